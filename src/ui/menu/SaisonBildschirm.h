#pragma once

// The season page: the running season's reward track, one column per tier
// with a club tile above and a free tile below a rail of numbered nodes
// that fills as the season's points grow, under a header with the season's
// name, the tier reached, the points missing, the time left and a strip of
// the player's balances. A reached, unclaimed tile claims its reward
// through the season rules; its pieces then fly into the strip, which
// counts up. The track runs left to right in every language.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/gui/Control.h"
#include "engine/io/Value.h"

namespace engine {
class Label;
class ProgressBar;
class ScrollContainer;
}  // namespace engine

namespace glimmaro {

class EinsteigerTour;
class SaisonPass;
class SaisonSchiene;

class SaisonBildschirm final : public engine::Control {
public:
    static constexpr engine::Vec2 FELD{168, 168};
    static constexpr double SPALTE = 232;
    static constexpr double LUFT = 34;
    static constexpr double KNOTEN = 62;
    static constexpr double MITTE = 168 + 34 + 62 / 2;
    static constexpr double BAHN_HOEHE = 2 * 168 + 2 * 34 + 62;
    static constexpr double FREI_Y = 168 + 2 * 34 + 62;
    static constexpr double BESCHRIFTUNG_BREITE = 178;
    static constexpr double BESCHRIFTUNG_LUFT = 14;
    static constexpr double WISCHWEG = 14;
    static constexpr double ZIEHZONE = 12;
    static constexpr int ORDNUNG = 40;
    static constexpr int KARTEN_ORDNUNG = 10;
    static constexpr double SCHMAL_UNTER = 1400;
    static constexpr const char* TOUR_ID = "saison";
    static constexpr const char* HINTERGRUND = "welt_hochsee_hintergrund";

    SaisonBildschirm();
    ~SaisonBildschirm() override;

    // Run by the close button; without one the page removes itself.
    std::function<void()> zurueck;

    // The x up to which the rail is filled: the reached tier's node plus
    // `fortschritt` of the way to the next, never past the last node.
    static double schiene_bis(std::int64_t stufe, double fortschritt, std::int64_t anzahl);

    // A tap on the stage at a point in its own coordinates.
    void tippen(engine::Vec2 punkt);
    // Claims a reward with its flight starting at `start` (view coordinates).
    void abholen(std::int64_t nummer, const std::string& bahn, engine::Vec2 start);

    // --- what the page shows, for tests ------------------------------------
    SaisonPass& pass() const { return *pass_; }
    engine::Control* buehne() const { return buehne_.get(); }
    engine::ScrollContainer* spur() const { return spur_.get(); }
    SaisonSchiene* schiene() const { return schiene_.get(); }
    engine::Label* stufen_zeile() const { return stufen_zeile_.get(); }
    engine::ProgressBar* balken() const { return balken_.get(); }
    engine::Label* titel() const { return titel_.get(); }
    engine::Control* konto_box(const std::string& konto) const;
    engine::Label* konto_zahl(const std::string& konto) const;
    engine::Control* karte() const { return karte_.get(); }
    // The tile of a tier on a track ("club" or "frei"), null when none.
    engine::Control* feld(std::int64_t nummer, const std::string& bahn) const;
    EinsteigerTour* tour() const { return tour_.get(); }

protected:
    void enter_tree() override;

private:
    struct Konto {
        engine::ObjectRef<engine::Control> box;
        engine::ObjectRef<engine::Label> zahl;
    };

    void bauen();
    void hintergrund();
    void kopf(engine::Control& spalte);
    void konto_leiste(engine::Control& zeile, bool schmal);
    void spur_bauen(engine::Control& spalte);
    void zeichnen(bool mit_scroll);
    std::unique_ptr<engine::Control> spalte_fuer(std::int64_t nummer, const engine::Value& stufe,
                                                 bool erreicht);
    std::unique_ptr<engine::Control> kachel(std::int64_t nummer, const std::string& bahn,
                                            const engine::Value& belohnung);
    std::unique_ptr<engine::Control> knoten(std::int64_t nummer, bool erreicht);
    void karte_zeigen(std::int64_t nummer, const std::string& bahn, const engine::Value& belohnung,
                      engine::Vec2 feld_mitte);
    void karte_schliessen();
    void buehne_eingabe(const engine::InputEvent& e);
    void nachzaehlen();
    void _schliessen();
    void tour_anbieten();
    engine::Value belohnung(std::int64_t nummer, const std::string& bahn) const;
    engine::Vec2 feld_mitte(std::int64_t nummer, const std::string& bahn) const;

    std::unique_ptr<SaisonPass> pass_;
    engine::ObjectRef<engine::Label> titel_;
    engine::ObjectRef<engine::Label> stufen_zeile_;
    engine::ObjectRef<engine::ProgressBar> balken_;
    engine::ObjectRef<engine::ScrollContainer> spur_;
    engine::ObjectRef<engine::Control> buehne_;
    engine::ObjectRef<engine::Control> spalten_;
    engine::ObjectRef<SaisonSchiene> schiene_;
    engine::ObjectRef<engine::Control> karte_;
    engine::ObjectRef<EinsteigerTour> tour_;
    std::map<std::string, Konto> konto_;
    // The free track's tiles of the latest drawing, for the tour.
    std::shared_ptr<std::vector<engine::ObjectRef<engine::Control>>> tour_ziele_;
    engine::Vec2 druck_;
    bool gedrueckt_ = false;
    bool gebaut_ = false;
};

}  // namespace glimmaro
