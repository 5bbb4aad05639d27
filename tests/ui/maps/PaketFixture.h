#pragma once

// The kit's 1920 x 1080 view over the packaged game (PaketSpiel), with the
// interface font for measuring, the player's data in a folder of its own
// and, on request, the packaged German texts.

#include <memory>
#include <string>

#include "../KitFixture.h"
#include "PaketSpiel.h"
#include "engine/io/Files.h"
#include "engine/io/Translations.h"
#include "engine/text/Font.h"

namespace glimmaro::test {

struct PaketFixture : KitFixture {
    PaketSpiel spiel;
    TempDir user;
    std::shared_ptr<engine::Font> schrift =
        engine::Font::load(data_dir() / "assets/fonts/Grandstander-Bold.ttf");
    std::unique_ptr<engine::Translations> texte;

    PaketFixture() {
        gui.set_fallback_font(schrift);
        engine::DataRoots::set_user(user.path());
    }
    ~PaketFixture() override {
        if (texte)
            engine::Translations::set_active(nullptr);
    }
    void deutsch() {
        texte = std::make_unique<engine::Translations>(data_dir() / "translations");
        texte->set_locale("de");
        engine::Translations::set_active(texte.get());
    }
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
