/*
 * Gives the widget tests a scene tree with a GUI, a packaged folder they can fill and shortcuts
 * for frames and pointer input. The constructor redirects process-wide state (packaged root,
 * registered SafeArea, theme) and the destructor puts it back. Tests add nodes below the root,
 * advance time by frame() or settle(), and send input through the tree, so events take the same
 * path to a control as in a running GUI.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Registry.h"
#include "core/SafeArea.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Control.h"
#include "engine/gui/Gui.h"
#include "engine/image/Image.h"
#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/os/InputEvent.h"
#include "support/TestPaths.h"
#include "ui/UiTheme.h"

namespace glimmaro::test {

// A 1920 x 1080 view with a GUI, the phone margins before their first
// measurement (115, 12, 115, 40) and a packaged folder of its own, into
// which a test puts the pictures it wants to exist (fonts come from the
// staged data folder).
struct KitFixture : ::testing::Test {
    TempDir packaged;
    // Read while members are initialised, before the constructor body changes the root, so it
    // holds the value to restore.
    std::filesystem::path old_packaged = engine::DataRoots::packaged();
    // Must stay declared before gui, which is built on it and has to be destroyed first.
    engine::SceneTree tree;
    engine::Gui gui{tree};

    KitFixture() {
        engine::DataRoots::set_packaged(packaged.path());
        // This also creates "assets", the parent folder that the font link below needs.
        std::filesystem::create_directories(packaged.path() / "assets/ki/vorschau");
        std::filesystem::create_directory_symlink(data_dir() / "assets/fonts",
                                                  packaged.path() / "assets/fonts");
        gui.set_window_size({1920, 1080});
        Registry::set(std::make_unique<SafeArea>(true));
        UiTheme::zuruecksetzen();
    }
    ~KitFixture() override {
        Registry::reset(SafeArea::kName);
        UiTheme::zuruecksetzen();
        engine::DataRoots::set_packaged(old_packaged);
    }

    // A packaged picture "assets/ki/<name>.png" (or its small copy).
    void picture(const std::string& name, int w = 40, int h = 20, bool vorschau = false) {
        const auto folder = packaged.path() / (vorschau ? "assets/ki/vorschau" : "assets/ki");
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(engine::ImageCodec::save_png(
            engine::Image(w, h, engine::Pixel{200, 100, 50, 255}), folder / (name + ".png")));
    }

    template <class T, class... Args>
    T* add(Args&&... args) {
        return tree.root()->add_child<T>(std::forward<Args>(args)...);
    }
    template <class T>
    T* add(std::unique_ptr<T> node) {
        return tree.root()->add_child(std::move(node));
    }
    void frame(double dt = 1.0 / 60.0) { tree.step(dt); }
    void settle() {
        frame();
        frame();
        frame();
    }

    bool press(engine::Vec2 at) {
        return tree.push_input(
            engine::InputEvent::pointer(engine::InputEvent::Type::PointerPress, at));
    }
    bool release(engine::Vec2 at) {
        return tree.push_input(
            engine::InputEvent::pointer(engine::InputEvent::Type::PointerRelease, at));
    }
    bool move(engine::Vec2 at) {
        auto e = engine::InputEvent::pointer(engine::InputEvent::Type::PointerMotion, at);
        // Marks the pointer as held down, so the motion reads as a drag and not as hovering.
        e.pressed = true;
        return tree.push_input(e);
    }
    // The result is that of the release alone; whether the press was taken is dropped.
    bool tap(engine::Vec2 at) {
        press(at);
        return release(at);
    }
};

}  // namespace glimmaro::test
