#pragma once

// The player's profile: the chosen picture (a tap opens the chooser), the
// name on a wooden plate that is edited in place, the diver level with its
// progress, the four best badges on a trophy shelf and eight statistics
// tiles. Built once from the values of the moment it opens; its close button
// leads to the main menu. A first visit shows the tour "profil".
//
// Also the one way to a profile, crown or plate picture by id (`_bild`),
// which the main menu and the leaderboard card use too.

#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/gui/Control.h"
#include "engine/io/Value.h"

namespace engine {
class Texture;
class TextureRect;
}  // namespace engine

namespace glimmaro {

class EinsteigerTour;
class ErfolgDetail;
class NamensSchild;
class ProfilBildWahl;
class SceneRouter;

class ProfilAnsicht final : public engine::Control {
public:
    // A profile, crown or plate picture by id (the one placeholder).
    static constexpr const char* BILD = "assets/ki/%s.png";
    static constexpr int NAME_LAENGE = 16;
    static constexpr double BREITE_HOECHSTENS = 1600.0;
    static constexpr double KOPF_BREITE = 560.0;
    static constexpr double KOPF_BILD = 236.0;
    static constexpr double ABZEICHEN_PLATZ = 134.0;
    static constexpr double KACHEL_BREITE = 176.0;
    static constexpr double KACHEL_HOEHE = 92.0;
    static constexpr double MUENZE = 88.0;
    static constexpr engine::Color HOLZSCHRIFT{1.0f, 0.945f, 0.839f, 1.0f};  // #fff1d6
    static constexpr const char* PERGAMENT = "profil_pergament";
    static constexpr const char* TROPHAEENPLATZ = "profil_trophaeenplatz";
    static constexpr const char* TOUR = "profil";
    static constexpr int TOUR_NACH = 3;

    // Order of badge metals; any other metal counts 0.
    static int metall_rang(const std::string& metall);

    // The picture of a profile id. Ids come from the save, player cards and
    // rewards: one that is no safe picture name, or that names no packaged
    // picture, shows the start picture instead. Null only when that is
    // missing too.
    static std::shared_ptr<engine::Texture> _bild(const std::string& id);

    // The best earned badge of each kind but crowns and biomes, highest metal
    // and then highest stage first.
    static engine::Value beste_abzeichen();
    // Statistics tile columns, and their scale, for a view of that size.
    static int spalten(engine::Vec2 ansicht);
    static double kachel_massstab(engine::Vec2 ansicht, int spalten);

    explicit ProfilAnsicht(SceneRouter& router);
    ~ProfilAnsicht() override;

    // --- what the scene shows, for tests and the tour -----------------------
    engine::TextureRect* kopfbild() const { return kopfbild_.get(); }
    NamensSchild* namensschild() const;
    ProfilBildWahl* bildwahl() const { return wahl_.get(); }
    ErfolgDetail* detail() const { return detail_.get(); }
    EinsteigerTour* tour() const { return tour_.get(); }
    double massstab() const { return massstab_; }
    // The tour targets: "bild", "name", "level", "abzeichen", "leisten".
    engine::Control* ziel(const std::string& kennung) const;

protected:
    void enter_tree() override;

private:
    void bauen();
    void kopf(engine::Control& spalte);
    void level_block(engine::Control& spalte);
    std::unique_ptr<engine::Control> abzeichen_panel();
    std::unique_ptr<engine::Control> leisten_panel(int spalten);
    std::unique_ptr<engine::Control> kachel(const std::string& titel, const std::string& wert,
                                            const std::string& waehrung = "");
    void bild_antippen();
    void zur_sammlung();
    void detail_zeigen(const engine::Value& abzeichen);
    void tour_anbieten();

    SceneRouter& router_;
    engine::ObjectRef<engine::TextureRect> kopfbild_;
    engine::ObjectRef<ProfilBildWahl> wahl_;
    engine::ObjectRef<ErfolgDetail> detail_;
    engine::ObjectRef<EinsteigerTour> tour_;
    std::map<std::string, engine::ObjectRef<engine::Control>> ziele_;
    double massstab_ = 1.0;
    bool gebaut_ = false;
};

}  // namespace glimmaro
