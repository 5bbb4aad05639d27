#pragma once

// The kit's 1920 x 1080 view with a small game behind it: a save in a
// temporary folder, content the test writes (or the packaged beach house
// and seasons), and the game state on the test clock, 2026-12-10 in the
// season "2026-12" when the packaged seasons are used.

#include <filesystem>
#include <memory>
#include <string>

#include "../KitFixture.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/SafeArea.h"
#include "engine/gui/Button.h"
#include "engine/io/Files.h"
#include "engine/io/Translations.h"
#include "engine/io/Value.h"
#include "support/SpielWelt.h"
#include "support/TestPaths.h"

namespace glimmaro::test {

struct MenuFixture : KitFixture {
    SpielWelt welt;

    std::unique_ptr<engine::Translations> texte;

    // The world's start empties the registry; the view's margins come back.
    MenuFixture() { Registry::set(std::make_unique<SafeArea>(true)); }
    ~MenuFixture() override {
        if (texte)
            engine::Translations::set_active(nullptr);
    }

    // The packaged German texts, for tests that read filled-in texts.
    void deutsch() {
        texte = std::make_unique<engine::Translations>(data_dir() / "translations");
        texte->set_locale("de");
        engine::Translations::set_active(texte.get());
    }

    std::filesystem::path inhalt_ordner() const { return welt.dir.path() / "content"; }
    void inhalt(const std::string& datei, const engine::Value& v) {
        engine::write_text(inhalt_ordner() / datei, engine::to_json_text(v));
    }
    // The packaged beach house and seasons.
    void echter_inhalt() {
        const auto von = data_dir() / "content";
        std::filesystem::copy_file(von / "strandhaus.json", inhalt_ordner() / "strandhaus.json");
        for (const auto& f : std::filesystem::directory_iterator(von / "seasons"))
            std::filesystem::copy_file(f.path(), inhalt_ordner() / "seasons" / f.path().filename());
    }
    GameState& laden() { return welt.load(); }
    GameState& gs() { return *welt.state; }

    // As a player taps: on what the last frame laid out.
    void tippe(engine::Control* c) {
        ASSERT_NE(c, nullptr);
        frame();
        tap(c->global_rect().center());
    }
    template <class T = engine::Control>
    T* suche(engine::Node* wo, const std::string& name) {
        return wo ? dynamic_cast<T*>(wo->find_child(name)) : nullptr;
    }
};

}  // namespace glimmaro::test
