#pragma once

// The licences window over the settings: the engine's own licence, the
// parts the game ships of others with their rights holders and licences,
// the full licence texts, and the sections of the packaged lizenzen.json.
// The engine's parts and texts come from content/bestandteile.json, which
// tools/lizenzen.py writes from the installed packages' copyright files.
// Texts are shown as they stand, left to right in every language.

#include <string>
#include <vector>

#include "engine/gui/Control.h"

namespace glimmaro {

class LizenzenDialog final : public engine::Control {
public:
    static constexpr const char* DATEI = "lizenzen.json";
    static constexpr const char* BESTANDTEILE = "bestandteile.json";
    static constexpr int SCHRIFT = 24;
    static constexpr int UEBERSCHRIFT = 30;
    static constexpr double BREITE = 1000;
    static constexpr double MINDESTHOEHE = 260;
    static constexpr double HOEHE_WENIGER = 230;
    static constexpr const char* ENGINE = "Glimmaro Engine";
    static constexpr const char* ENGINE_LIZENZ =
        "Copyright \xC2\xA9 2026 QuinGames. All rights reserved.\n\n"
        "The engine is the game's own; it is part of Glimmaro and licensed with it, under "
        "the game's terms.";

    struct Abschnitt {
        std::string titel;
        std::string text;
    };

    LizenzenDialog();

    // Every section in display order: the engine's three kinds, then the file's.
    static std::vector<Abschnitt> abschnitte();
    // The height of the scroll list for a view of that height.
    static double rollen_hoehe(double ansicht_hoehe);

    void schliessen();

    engine::Control* panel() const { return panel_; }
    engine::Control* rolle() const { return rolle_; }

protected:
    void enter_tree() override;

private:
    void bauen();

    engine::Control* panel_ = nullptr;
    engine::Control* rolle_ = nullptr;
    bool gebaut_ = false;
    bool zu_ = false;
};

}  // namespace glimmaro
