#pragma once

// The shipyard: a full-screen page over the screen that opens it, with one
// tab per vehicle. The player builds a vehicle stage by stage with shells
// and prism shells and watches it grow on the building ramp; a complete
// vehicle can be painted. Closing runs the opener's return action, or opens
// the world map when it passed none.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/gui/Control.h"
#include "engine/io/Value.h"

namespace engine {
class Button;
class Label;
class RichTextLabel;
class Texture;
class VBoxContainer;
}  // namespace engine

namespace glimmaro {

class EinsteigerTour;
class WerftBuehne;

class WerftBildschirm final : public engine::Control {
public:
    static constexpr int ORDNUNG = 40;
    static constexpr engine::Vec2 ANSTRICH_FELD{104, 66};
    static constexpr double SCHRITT_BILD = 88;
    static constexpr double REITER_LUECKE = 78;
    static constexpr double ZEILE_BREITE = 370;
    static constexpr double INFO_BREITE = 420;
    static constexpr const char* WERKSTATT = "welt_werft_werkstatt";
    static constexpr const char* TOUR = "werft";
    static constexpr int TOUR_NACH = 3;
    static constexpr const char* ERSTES = "ruderboot";

    static constexpr engine::Color GESPERRT_FARBE{1.0f, 0.604f, 0.42f, 1.0f};  // #ff9a6b
    static constexpr engine::Color FERTIG_FARBE{0.561f, 0.91f, 0.627f, 1.0f};  // #8fe8a0
    static constexpr engine::Color PRISMA_FARBE{0.749f, 0.914f, 1.0f, 1.0f};   // #bfe9ff
    static constexpr engine::Color GEIST_HELL{0.55f, 0.7f, 0.8f, 0.28f};
    static constexpr engine::Color GEIST_DUNKEL{0.25f, 0.3f, 0.36f, 0.55f};
    static constexpr engine::Color OFFENE_STUFE{0.45f, 0.55f, 0.62f, 0.45f};

    WerftBildschirm();
    ~WerftBildschirm() override;

    // The vehicle whose tab shows; each tab change overwrites it.
    std::string vehicle_id = ERSTES;
    // Run by the close button; without one it opens the world map.
    std::function<void()> zurueck;

    // The first vehicle in content order that is not complete.
    static std::string naechstes_fahrzeug();

    // --- what the page shows, for tests and the tour ---------------------
    WerftBuehne* buehne() const { return buehne_.get(); }
    engine::Button* reiter(const std::string& fahrzeug) const;
    engine::Button* bauknopf() const { return bauknopf_.get(); }
    engine::Button* anstrich_knopf(const std::string& farb_id) const;
    engine::Control* info() const { return info_.get(); }
    engine::RichTextLabel* hinweis() const { return hinweis_.get(); }
    const std::string& vorschau() const { return vorschau_; }
    EinsteigerTour* tour() const { return tour_.get(); }
    // The texts of the info panel, top to bottom.
    std::vector<std::string> zeilen() const;

protected:
    void enter_tree() override;

private:
    void _bauen();
    void _reiterzeile(engine::Control& spalte);
    void _zeige(const std::string& kennung);
    void _buehne_fuer(const engine::Value& fahrzeug, std::int64_t stand, bool frei);
    void _info(engine::Control& zeile, const engine::Value& fahrzeug, std::int64_t stand,
               bool frei);
    void _bauzeile(engine::Control& spalte, const engine::Value& stufe, std::int64_t stand);
    void _bauen_gedrueckt(std::int64_t stufe);
    std::unique_ptr<engine::Control> _balken(std::int64_t stand, std::int64_t stufen);
    std::unique_ptr<engine::Control> _schrittreihe(const engine::Value& stufen, std::int64_t stand);
    std::string _biom_fuer(const std::string& kennung) const;
    void _anstriche(engine::Control& spalte, const std::string& kennung,
                    const engine::Value& fahrzeug);
    void _anstrich_gedrueckt(const std::string& farb_id);
    void _feldrahmen(engine::Button& knopf, bool aktiv);
    void _schliessen();
    void _erklaere_beim_ersten_mal();
    static std::shared_ptr<engine::Texture> _bild(const std::string& name);

    bool gebaut_ = false;
    engine::ObjectRef<WerftBuehne> buehne_;
    engine::ObjectRef<engine::Control> inhalt_;
    engine::ObjectRef<engine::Control> info_;
    engine::ObjectRef<engine::Button> bauknopf_;
    engine::ObjectRef<engine::RichTextLabel> hinweis_;
    std::map<std::string, engine::ObjectRef<engine::Button>> reiter_;
    std::map<std::string, engine::ObjectRef<engine::Button>> anstriche_;
    std::string gewaehlt_;
    std::string vorschau_;
    std::shared_ptr<std::vector<engine::ObjectRef<engine::Control>>> reiter_ziel_;
    std::shared_ptr<std::vector<engine::ObjectRef<engine::Control>>> fortschritt_ziel_;
    std::shared_ptr<std::vector<engine::ObjectRef<engine::Control>>> bauen_ziel_;
    engine::ObjectRef<EinsteigerTour> tour_;
};

}  // namespace glimmaro
