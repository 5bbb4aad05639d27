#pragma once

// The interface start-up: sets up once what the whole interface shares (the
// back request, the performance level of the window, the language of the
// command line, fonts, base theme, layout direction and the title font) and
// then answers every back request with the quit question. Makes the GUI of
// the tree and the interface texts when nobody else has.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ObjectRef.h"

namespace engine {
class App;
class Font;
class Gui;
class Os;
class SceneTree;
class Translations;
}  // namespace engine

namespace glimmaro {

class BeendenFrage;
class LeistungsFenster;

class UiBoot final {
public:
    static constexpr const char* kName = "UiBoot";
    static constexpr const char* FETT = "assets/fonts/Grandstander-Bold.ttf";
    static constexpr const char* EXTRAFETT = "assets/fonts/Grandstander-Bold.ttf";
    static constexpr const char* ARABISCH = "assets/fonts/BalooBhaijaan2.ttf";
    static constexpr const char* SYMBOLE = "assets/fonts/symbols.ttf";
    static constexpr int ARABISCH_GEWICHT = 700;
    static constexpr const char* VORWAERMEN =
        "\xE2\x98\x85\xE2\x97\x86\xE2\x9C\x93\xE2\x9C\x94\xC3\x97\xE2\x80\xA6";
    static constexpr int VORWAERMEN_GROESSE = 38;
    static constexpr const char* SPRACHE = "sprache";

    struct Umgebung {
        engine::SceneTree& tree;
        const engine::Os& os;
        // The running app (window, frame cap, back request); null in tests.
        engine::App* app = nullptr;
        // The window the performance level is applied to; made over `app`
        // when null and there is an app.
        LeistungsFenster* fenster = nullptr;
        // Ends the game after the save; the tree's quit when empty.
        std::function<void()> beenden;
    };

    explicit UiBoot(Umgebung umgebung);
    ~UiBoot();
    UiBoot(const UiBoot&) = delete;
    UiBoot& operator=(const UiBoot&) = delete;

    // The start-up, once.
    void start();

    // The title font of the kit's titles; null until the start-up set it.
    static std::shared_ptr<engine::Font> titelschrift;

    engine::Gui& gui() const { return *gui_; }
    // Whether the game runs on a phone.
    bool telefon() const;
    engine::Translations& texte() const { return *texte_; }
    const std::shared_ptr<engine::Font>& schrift() const { return schrift_; }

    // The back request: opens the quit question, or closes the open one.
    void zurueck();
    BeendenFrage* frage() const { return frage_.get(); }
    // Saves, then ends the game.
    void beenden();
    // Tells the player, once per run, that progress cannot be saved.
    void speichern_unmoeglich();

private:
    void sprache_waehlen();
    void schriften_laden();
    void speichern_beobachten();

    Umgebung umgebung_;
    std::unique_ptr<engine::Gui> eigene_gui_;
    engine::Gui* gui_ = nullptr;
    std::unique_ptr<engine::Translations> eigene_texte_;
    engine::Translations* texte_ = nullptr;
    std::unique_ptr<LeistungsFenster> eigenes_fenster_;
    std::shared_ptr<engine::Font> schrift_;
    engine::ObjectRef<BeendenFrage> frage_;
    std::uint64_t verbindung_ = 0;
    // The save system outlives us; its notice reaches us through this.
    std::shared_ptr<UiBoot*> selbst_ = std::make_shared<UiBoot*>(this);
    bool gestartet_ = false;
    bool speicherwarnung_gezeigt_ = false;
};

}  // namespace glimmaro
