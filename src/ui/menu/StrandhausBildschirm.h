#pragma once

// The beach house: a painted beach on which the player builds areas stage
// by stage for shells and dresses them with styles and decoration pieces.
// As a full page it lies over its opener with price signs, "+" buttons on
// empty places, the shell counter and a close button; in backdrop mode
// (`nur_kulisse`) it only draws the beach for the main menu and reports
// taps on its pictures. Every position in the content file is a fraction
// of the backdrop picture scaled to cover the page, so the scene stays on
// the painted beach at any screen shape.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Rect2.h"
#include "engine/core/Signal.h"
#include "engine/gui/Control.h"
#include "engine/io/Value.h"

namespace engine {
class Button;
class TextureRect;
}  // namespace engine

namespace glimmaro {

class EinsteigerTour;
class StrandFenster;

class StrandhausBildschirm final : public engine::Control {
public:
    static constexpr const char* KULISSE_VORGABE = "strand_kulisse";
    static constexpr const char* DATEI = "strandhaus.json";
    static constexpr const char* SPEICHER = "strandhaus";
    static constexpr const char* TOUR_ID = "strandhaus";
    static constexpr std::int64_t BASAR_NACH_SAISONS = 2;
    static constexpr std::int64_t BASAR_FAKTOR = 10;
    // Above the opener's own elements; its windows above the close button.
    static constexpr int ORDNUNG = 40;
    static constexpr int FENSTER_ORDNUNG = 20;
    static constexpr int KNOPF_ORDNUNG = 5;
    // Signs and "+" buttons keep this far from the page's sides and bottom.
    static constexpr double SEITENRAND = 12.0;
    static constexpr double UNTENRAND = 132.0;

    // Category of a decoration piece in its catalogue, in this order.
    enum class Lage { BESITZT, KAUFBAR, LAUFENDE_SAISON, BASAR, VERBORGEN };

    StrandhausBildschirm();
    ~StrandhausBildschirm() override;

    // Run by the close button; without one the page removes itself.
    std::function<void()> zurueck;
    // Backdrop mode; set before the page is added.
    bool nur_kulisse = false;
    // Backdrop mode only: an area picture or a placed piece was tapped.
    engine::Signal<> angetippt;

    // The area's built stage as stored, never below 0 (the drawing clamps it
    // to the area's stages as well).
    static std::int64_t stufe(const std::string& bereich_id);
    // The content file read afresh; {} when missing or not a JSON object.
    static engine::Value _lesen();

    // The drawn size of the backdrop for the page's current size, and the
    // page point of a pair of backdrop fractions.
    engine::Vec2 _kulisse_masz() const;
    engine::Vec2 _kulisse_punkt(engine::Vec2 anteil) const;
    // A picture of `bild` pixels fitted into the box of width fraction
    // `breite` between the top fraction `oben` and the foot point (mitte, fuss).
    engine::Rect2 _eingepasst(engine::Vec2 bild, double mitte, double fuss, double breite,
                              double oben) const;

    // The catalogues (their tiles live in StrandKatalog).
    void _stil_katalog(const std::string& bereich_id, const engine::Value& auswahl);
    void _deko_katalog(const std::string& platz_id);
    static Lage _lage(const engine::Value& stueck);
    static std::int64_t _saisons_her(const engine::Value& stueck);

    // Closes an open window and runs the drawing pass (after a purchase or choice).
    void nach_wahl();

    // --- what the page shows, for tests and the main menu -------------------
    const engine::Value& inhalt() const { return inhalt_; }
    const std::string& gewaehlt() const { return _gewaehlt; }
    engine::Control* bereich_ebene() const { return bereiche_.get(); }
    engine::Control* schild_ebene() const { return schilder_.get(); }
    StrandFenster* fenster() const { return fenster_.get(); }
    EinsteigerTour* tour() const { return tour_.get(); }
    // The picture name the backdrop uses ("" when none is packaged).
    const std::string& kulisse() const { return kulisse_name_; }
    // The record of an area by id ({} when none).
    engine::Value bereich(const std::string& bereich_id) const;

    // The standing stage of an area record: the stored one clamped to its
    // stages (-1 for an area without stages), and whether it is finished.
    static std::int64_t stehend(const engine::Value& bereich);
    static bool fertig(const engine::Value& bereich);

protected:
    void enter_tree() override;

private:
    void bauen();
    void _kulisse_legen();
    void _kulisse_setzen();
    void _zeichnen();
    void _erster_offener();
    void _bereich_zeichnen(const engine::Value& bereich);
    void _schild_zeichnen(const engine::Value& bereich);
    void _deko_zeichnen();
    void _vordergrund_legen();
    void _vordergrund_setzen();
    void _bereich_oeffnen(const std::string& bereich_id);
    void _bau_fenster(const engine::Value& bereich);
    void _bauen(const std::string& bereich_id, std::int64_t von_stufe);
    void _muschel_anzeige();
    void _schliessen();
    void _erklaere_beim_ersten_mal();

    StrandFenster* fenster_oeffnen(const std::string& titel);
    // A picture (or its drawn stand-in) laid on the area layer that takes taps.
    engine::Control* tippbar_legen(std::unique_ptr<engine::Control> bild, engine::Rect2 rect,
                                   std::function<void()> aktion);
    void platz_knopf(engine::Button& knopf, engine::Vec2 punkt, double hoehe_mitte);

    engine::Value inhalt_ = engine::Value::object();
    std::string _gewaehlt;
    std::string kulisse_name_;
    engine::Vec2 kulisse_pixel_;
    engine::ObjectRef<engine::TextureRect> kulisse_;
    engine::ObjectRef<engine::Control> bereiche_;
    engine::ObjectRef<engine::TextureRect> vordergrund_;
    engine::ObjectRef<engine::Control> schilder_;
    engine::ObjectRef<engine::Control> muscheln_;
    engine::ObjectRef<StrandFenster> fenster_;
    engine::ObjectRef<EinsteigerTour> tour_;
    // The tour's targets, refilled by every drawing pass.
    std::shared_ptr<std::vector<engine::ObjectRef<engine::Control>>> schild_ziel_;
    std::shared_ptr<std::vector<engine::ObjectRef<engine::Control>>> plus_ziel_;
    bool gebaut_ = false;
};

}  // namespace glimmaro
