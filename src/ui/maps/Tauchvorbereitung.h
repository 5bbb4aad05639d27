#pragma once

// The window the level map lays over itself for an open level before its
// dive: what the dive holds (the level's conditions, its missions, today's
// and this week's missions and whether they can be advanced here), and the
// two choices a dive takes from outside: the camera lens, bought once and
// then chosen freely, and one food kind set aside for the next dive. Its
// dive button hands the level id to the opener, which starts the dive;
// after that press the window does nothing more. It is an element of the
// opener's screen, not a window layer, and rebuilds itself from the state
// after every choice.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/WorldData.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Rect2.h"
#include "engine/core/Signal.h"
#include "engine/gui/Control.h"
#include "engine/io/Value.h"
#include "ui/maps/Objektive.h"

namespace engine {
class Button;
class PanelContainer;
class VBoxContainer;
}  // namespace engine

namespace glimmaro {

class EinsteigerTour;
class TouchRolle;

class Tauchvorbereitung final : public engine::Control {
public:
    static constexpr double BANNER_HOEHE = 116;
    static constexpr engine::Vec2 KARTE{132, 150};
    static constexpr engine::Vec2 AUFTRAG_ART{112, 76};
    static constexpr const char* TOUR = "vorbereitung";
    static constexpr int TOUR_NACH = 3;
    static constexpr engine::Color SCHLEIER{0.01f, 0.06f, 0.1f, 0.72f};
    static constexpr engine::Color PANEL{0.05f, 0.19f, 0.28f, 0.98f};
    static constexpr engine::Color BANNER_SCHLEIER{0.02f, 0.1f, 0.16f, 0.35f};
    static constexpr engine::Color KARTEN_KOPF{1.0f, 0xd7 / 255.0f, 0x6a / 255.0f, 1.0f};
    static constexpr engine::Color GRUEN{0x8f / 255.0f, 0xe8 / 255.0f, 0xa0 / 255.0f, 1.0f};
    static constexpr engine::Color ERLEDIGT_TON{0.6f, 1.0f, 0.7f, 1.0f};
    static constexpr engine::Color FREMD_TON{0.7f, 0.75f, 0.8f, 0.8f};
    static constexpr engine::Color LEISTBAR{1.0f, 0xd7 / 255.0f, 0x6a / 255.0f, 1.0f};
    static constexpr engine::Color ZU_TEUER{1.0f, 0x9a / 255.0f, 0x6b / 255.0f, 1.0f};

    Tauchvorbereitung();
    ~Tauchvorbereitung() override;

    // The level shown; set by the opener before adding the window.
    std::shared_ptr<const WorldData> world;
    // The dive button was pressed, with the level id.
    engine::Signal<const std::string&> abgetaucht;

    // One condition card: its picture and its text key.
    struct Bedingung {
        const char* bild;
        const char* text;
    };
    // The cards a level's modifiers call for, in their order; "calm" alone
    // when none holds.
    static std::vector<Bedingung> bedingungen(const engine::Value& modifiers);
    // The banner's picture names in the order they are tried.
    static std::vector<std::string> banner_namen(const WorldData& welt, const engine::Value& biom);

    // --- what the window shows, for tests and the tour -----------------------
    engine::PanelContainer* panel() const { return panel_.get(); }
    TouchRolle* rolle() const { return rolle_.get(); }
    // A tour target ("bedingung", "futter", "abtauchen", ...) while it stands.
    engine::Control* ziel(const std::string& schluessel) const;
    // The highlight of a tour step over the targets of that key.
    std::optional<engine::Rect2> hervorhebung(const std::string& schluessel) const;
    // Any element of the current build by name ("abtauchen", "objektiv_keins").
    engine::Control* teil(const std::string& name) const;
    bool zeigt_tipp() const { return tipp_; }
    bool ist_abgetaucht() const { return abgetaucht_; }
    EinsteigerTour* tour() const;

    void neu_bauen();

protected:
    void enter_tree() override;

private:
    void _oeffnen();
    void _tipp_entscheiden();
    void _banner(engine::VBoxContainer& spalte);
    engine::VBoxContainer* _spalte(engine::Control& reihe, const char* name, double anteil);
    void _bedingungen(engine::VBoxContainer& spalte);
    void _auftraege(engine::VBoxContainer& spalte);
    void _zeitauftraege(engine::VBoxContainer& spalte);
    void _auftragszeile(engine::VBoxContainer& spalte, const engine::Value& mission,
                        const std::string& text, bool erledigt);
    void _objektive(engine::VBoxContainer& spalte);
    void _objektivkarte(engine::Control& reihe, const Objektive::Objektiv& objektiv);
    void _futter(engine::VBoxContainer& spalte);
    void _ohne_futter(engine::VBoxContainer& bereich);
    void _futterknopf(engine::VBoxContainer& bereich, const char* art);
    void _fuss(engine::VBoxContainer& spalte);
    engine::Control* _kopf(engine::VBoxContainer& spalte, const char* key);
    void _merken(const std::string& schluessel, engine::Control* element);

    void _objektiv_gedrueckt(const std::string& id);
    void _futter_gedrueckt(const std::string& art);
    // Once the dive is on its way no button leads anywhere.
    bool _gesperrt() const;
    void _abtauchen();
    void _sterne_info();
    // The exchange or the food shop, after whose end this window rebuilds.
    template <class Fenster>
    void _daneben_neu_bauen();
    void _schliessen();
    void _einpassen();
    void _einpassen_spaeter();
    void _tour_zeigen();
    std::optional<engine::Rect2> _rechteck(const engine::Control& element) const;

    engine::ObjectRef<engine::PanelContainer> panel_;
    engine::ObjectRef<engine::VBoxContainer> inhalt_;
    engine::ObjectRef<TouchRolle> rolle_;
    std::map<std::string, engine::ObjectRef<engine::Control>> ziele_;
    engine::ObjectRef<EinsteigerTour> tour_;
    bool geoeffnet_ = false;
    bool tipp_ = false;
    bool passt_ein_ = false;
    // Set by the dive button: from then on no press leads anywhere.
    bool abgetaucht_ = false;
};

}  // namespace glimmaro
