#pragma once

#include <memory>

#include "KitFixture.h"
#include "engine/io/Translations.h"
#include "engine/text/Font.h"
#include "support/SpielWelt.h"

namespace glimmaro::test {

// The kit's view with a small game behind it and the German texts: the
// screens around the dive read and change the game state, and their tests
// read the texts a player reads, measured in the game's font. `spiel`
// writes content first, then loads.
struct KitSpiel : KitFixture {
    engine::Translations texte{data_dir() / "translations"};
    SpielWelt welt;

    KitSpiel() {
        gui.set_fallback_font(
            engine::Font::load(data_dir() / "assets/fonts/Grandstander-Bold.ttf"));
        texte.set_locale("de");
        engine::Translations::set_active(&texte);
        // The game's registry was cleared by the small game.
        Registry::set(std::make_unique<SafeArea>(true));
    }
    ~KitSpiel() override { engine::Translations::set_active(nullptr); }

    GameState& spiel(const engine::Value& werte = engine::Value::object()) {
        if (!werte.empty())
            welt.remote(werte);
        return welt.load();
    }
    GameState& state() { return *welt.state; }
    std::int64_t futter(const char* art) { return welt.state->booster(art); }
};

}  // namespace glimmaro::test
