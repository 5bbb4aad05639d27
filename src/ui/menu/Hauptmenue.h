#pragma once

// The main menu, the hub of the game: its backdrop (the living sea with the
// phantom parade and the favourite-badge sand bank, or the player's beach
// with the moored boat), the corner buttons that lead to every other screen
// and page, the value panel, and the opening pop-ups. Built anew each time
// the router opens it; every page it lays over itself returns by reloading
// it, so every value and opening condition is read afresh.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/gui/Control.h"
#include "ui/Bilder.h"
#include "ui/EinsteigerTour.h"

namespace engine {
class Button;
class VBoxContainer;
}  // namespace engine

namespace glimmaro {

class AdService;
class FishSpecies;
class MenueEroeffnung;
class SaisonPass;
class SceneRouter;
class WerteLeiste;

class Hauptmenue final : public engine::Control {
public:
    static constexpr double START_GROESSE = 176;
    static constexpr double WERFT_GROESSE = 132;
    static constexpr double SAISON_GROESSE = 132;
    static constexpr double SAMMLUNG_HOEHE = 172;
    static constexpr double SHOP_LEUCHTEN_ABSTAND = 6.0;
    static constexpr double SHOP_LEUCHTEN_AB = 1.5;
    static constexpr const char* MUSIK = "menue";
    static constexpr const char* HINTERGRUND = "menue_hintergrund";
    static constexpr const char* LOGO = "logo_glimmaro";
    static constexpr engine::Color VIGNETTE{0.0f, 0.02f, 0.05f, 0.32f};
    static constexpr engine::Color SAISON_ROT{0.85f, 0.2f, 0.18f, 0.96f};

    explicit Hauptmenue(SceneRouter& router);
    ~Hauptmenue() override;

    // The packaged pictures the menu opens with as things stand, chosen as
    // the building chooses them, for the loading screen to have them ready.
    static std::vector<Bilder::Name> vorab_bilder();
    // The texts of the menu's labels, joined by font size, for the loading
    // screen to have their glyphs ready.
    struct Beschriftung {
        std::string text;
        int schrift = 0;
    };
    static std::vector<Beschriftung> vorab_texte();
    // The species whose pictures the menu's parade may swim with.
    static std::vector<std::shared_ptr<const FishSpecies>> vorab_arten();

    // --- what the menu shows, for tests and the tour --------------------------
    bool strand() const { return strand_; }
    // A tour target ("leiste", "sammlung", "werft", "haus", "shop", "saison",
    // "profil", "bestenliste", "start"); null when it is not built.
    engine::Control* ziel(const std::string& schluessel) const;
    engine::Button* knopf(const std::string& name) const;
    engine::Button* boot() const { return boot_.get(); }
    WerteLeiste* leiste() const { return leiste_.get(); }
    MenueEroeffnung* eroeffnung() const { return eroeffnung_.get(); }
    engine::Control* parade_unten() const { return parade_unten_.get(); }
    engine::Control* parade_oben() const { return parade_oben_.get(); }
    // Pulses of the shop button so far.
    int leuchten() const { return leuchten_; }

protected:
    void ready() override;

private:
    void _unterwasser();
    void _strand();
    void _vignette();
    void _parade_ebenen();
    void _einstellungen();
    void _profil_spalte();
    void _dekor();
    void _leiste();
    void _sammlung();
    void _werft();
    void _start();
    void _shop();
    void _saison();
    void _strandhaus();
    void _eroeffnung();

    engine::VBoxContainer* _spalte_unten_links(const std::string& name, const char* bild,
                                               const char* text, int reihe);
    void _ziel(const std::string& schluessel, engine::Control* c);
    void _futter_info(const std::string& art);
    void _leiste_neu();
    void _leuchten_planen(double nach);
    void _leuchten();
    void _zurueck();
    std::vector<EinsteigerTour::Schritt> _tour_schritte() const;

    SceneRouter& router_;
    bool strand_ = false;
    std::map<std::string, engine::ObjectRef<engine::Control>> ziele_;
    engine::ObjectRef<engine::Button> boot_;
    engine::ObjectRef<WerteLeiste> leiste_;
    engine::ObjectRef<engine::Control> parade_unten_;
    engine::ObjectRef<engine::Control> parade_oben_;
    engine::ObjectRef<AdService> dienst_;
    engine::ObjectRef<MenueEroeffnung> eroeffnung_;
    std::unique_ptr<SaisonPass> saison_;
    bool leiste_verbunden_ = false;
    int leuchten_ = 0;
};

}  // namespace glimmaro
