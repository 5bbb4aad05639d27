/*
 * Gives the GUI tests a scene tree with a GUI on top, helpers that feed pointer events in through
 * the tree, and readable output for failed comparisons. A test adds controls under the root with
 * add(), calls settle() where containers have to sort, then sends input or compares rectangles.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "engine/core/SceneTree.h"
#include "engine/gui/Control.h"
#include "engine/gui/Gui.h"
#include "engine/os/InputEvent.h"

namespace engine::test {

// A tree with a GUI over a 1920 x 1080 view (one window pixel per view unit).
struct GuiFixture : ::testing::Test {
    // Must stay declared before gui, which is built from it and, by the reverse order of
    // destruction, goes first.
    SceneTree tree;
    Gui gui{tree};

    GuiFixture() { gui.set_window_size({1920, 1080}); }

    template <class T, class... Args>
    T* add(Args&&... args) {
        return tree.root()->add_child<T>(std::forward<Args>(args)...);
    }
    // Lets queued container sorts run.
    void settle() {
        tree.flush();
        // A second pass, for sorts that are queued while the first one runs.
        tree.flush();
    }

    bool press(Vec2 at) {
        return tree.push_input(InputEvent::pointer(InputEvent::Type::PointerPress, at));
    }
    bool release(Vec2 at) {
        return tree.push_input(InputEvent::pointer(InputEvent::Type::PointerRelease, at));
    }
    bool move(Vec2 at) {
        InputEvent e = InputEvent::pointer(InputEvent::Type::PointerMotion, at);
        // Marks the motion as made with the pointer held, so it continues a press as a drag.
        e.pressed = true;
        return tree.push_input(e);
    }
    bool tap(Vec2 at) {
        // The result of the press is dropped; the caller learns just what became of the release.
        press(at);
        return release(at);
    }
};

// A failure is reported at this helper's line, not the caller's, so the message names the control.
inline void expect_rect(const Control& c, Rect2 want) {
    EXPECT_EQ(c.rect(), want) << c.name() << " at (" << c.position().x << ", " << c.position().y
                              << ") size (" << c.size().x << ", " << c.size().y << ")";
}

}  // namespace engine::test

namespace engine {
// Found by GoogleTest through the argument's namespace, so it has to live in engine and not in
// engine::test.
inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Rect2& r, std::ostream* os) {
    *os << "(" << r.position.x << ", " << r.position.y << " " << r.size.x << " x " << r.size.y
        << ")";
}
}  // namespace engine
