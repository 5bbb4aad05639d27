#pragma once

// The player's profile: the chosen picture (a tap opens the chooser), the
// name on a wooden plate that is edited in place, the diver level with its
// progress, the four best badges on a trophy shelf and eight statistics
// tiles. Built once from the values of the moment it opens; its close button
// leads to the main menu. A first visit shows the tour "profil".
//
// Also the one way to a profile, crown or plate picture by id (`_bild`),
// which the main menu and the leaderboard card use too.

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/gui/Control.h"

namespace engine {
class Texture;
}  // namespace engine

namespace glimmaro {

class ProfilAnsicht final : public engine::Control {
public:
    // A profile, crown or plate picture by id (the one placeholder).
    static constexpr const char* BILD = "assets/ki/%s.png";
    static constexpr int NAME_LAENGE = 16;
    static constexpr double BREITE_HOECHSTENS = 1600.0;
    static constexpr double KOPF_BREITE = 560.0;
    static constexpr double ABZEICHEN_PLATZ = 134.0;
    static constexpr double KACHEL_BREITE = 176.0;
    static constexpr double KACHEL_HOEHE = 92.0;
    static constexpr engine::Color HOLZSCHRIFT{1.0f, 0.945f, 0.839f, 1.0f};  // #fff1d6
    static constexpr const char* TOUR = "profil";
    static constexpr int TOUR_NACH = 3;

    // Order of badge metals; any other metal counts 0.
    static int metall_rang(const std::string& metall);

    // The picture of a profile id. Ids come from the save, player cards and
    // rewards: one that is no safe picture name, or that names no packaged
    // picture, shows the start picture instead. Null only when that is
    // missing too.
    static std::shared_ptr<engine::Texture> _bild(const std::string& id);

    ProfilAnsicht();
    ~ProfilAnsicht() override;
};

}  // namespace glimmaro
