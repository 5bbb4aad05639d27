#pragma once

// The first-visit tour of a screen: the view is dimmed, pulsing rings mark
// one control after another and a speech bubble beside a fish mascot says
// what it is for, with Skip, Back and Next. A step may wait for the real
// control, and one step can ask for the player's name. Once finished or
// skipped a tour is recorded under the save key "tour" and never shown
// again. The screen decides the steps; the tour decides everything else.

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Rect2.h"
#include "engine/core/Signal.h"
#include "engine/gui/Control.h"

namespace engine {
class Button;
class CanvasLayer;
class Label;
class LineEdit;
class TextureRect;
}  // namespace engine

namespace glimmaro {

class EinsteigerTour final : public engine::Control {
public:
    using Ziel = std::function<std::optional<engine::Rect2>()>;

    struct Schritt {
        std::string text;
        // The target, asked anew each time it is needed; empty: none.
        Ziel auf;
        bool mitte = false;
        std::string platz;  // "", "links_mitte" or "links_unten"
        bool tippen = false;
        bool eingabe = false;
    };

    static constexpr const char* FELD = "tour";
    static constexpr std::array<const char*, 11> ALLE = {
        "hauptmenue", "weltkarte", "landkarte", "vorbereitung", "tauchgang", "strandhaus",
        "werft",      "sammlung",  "saison",    "profil",       "futtershop"};
    static constexpr int EBENE = 80;
    static constexpr int NAME_LAENGE = 16;

    static constexpr engine::Color BLASE_FARBE{0.99f, 0.98f, 0.95f, 0.93f};
    static constexpr engine::Color BLASE_RAND{0.7f, 0.82f, 0.88f, 0.9f};
    static constexpr engine::Color BLASE_SCHRIFT{0.1f, 0.14f, 0.18f, 1.0f};
    static constexpr engine::Color SCHLEIER{0.01f, 0.06f, 0.1f, 0.42f};
    static constexpr const char* FISCH_BILD = "ui_erklaerfisch";
    static constexpr engine::Vec2 FISCH_GROESSE{190, 132};
    static constexpr engine::Vec2 MUND{0.7, 0.56};
    static constexpr double ZIPFEL_LAENGE = 46;
    static constexpr double RAND = 24;

    // Null when the tour was seen or runs now; else the tour on its own
    // layer under `eltern`.
    static EinsteigerTour* zeige(engine::Node& eltern, const std::string& schluessel,
                                 std::vector<Schritt> folge);
    // A target over elements: the merged view rectangle of those that still
    // exist and are visible. The list is read at every call.
    static Ziel feld(std::shared_ptr<std::vector<engine::ObjectRef<engine::Control>>> knoten);
    static Ziel feld(const std::vector<engine::Control*>& knoten);
    static Ziel rechteck(engine::Rect2 r);
    static bool schon_gesehen(const std::string& schluessel);
    static void alle_ueberspringen();
    static bool laeuft(const std::string& schluessel);

    // The player pressed the real control of a waiting step.
    void getippt();

    std::string ecke;
    bool anhalten = false;
    // Whether the game runs on a phone (the keyboard lift waits for it).
    bool telefon = false;

    engine::Signal<> fertig;
    engine::Signal<int> schritt;

    // --- what the tour shows, for the screens' tests and its own ----------
    int index() const { return index_; }
    int anzahl() const { return static_cast<int>(schritte_.size()); }
    const std::string& schluessel() const { return schluessel_; }
    engine::Control* blase() const { return blase_.get(); }
    bool blase_bereit() const { return blase_bereit_; }
    engine::Control* fisch() const;
    engine::LineEdit* eingabe() const { return eingabe_.get(); }
    engine::Label* spitzname_hinweis() const { return hinweis_.get(); }
    // The target of the current step, clipped 4 inside the view.
    std::optional<engine::Rect2> loch() const;

    // At least min(620, half the view's width).
    static double blasen_breite(double ansicht_breite) {
        return std::min(620.0, ansicht_breite / 2);
    }
    // The rings of a target at pulse p: true for circles.
    static bool kreise(engine::Rect2 ziel);
    struct Ring {
        double abstand;
        engine::Color farbe;
        double breite;
    };
    static std::vector<Ring> ringe(double puls);
    // Where the bubble goes for a view of `ansicht`, bubble size `blase` and
    // room `f` for the mascot.
    struct Platz {
        engine::Vec2 blase;
        double fisch_y = 0;
    };
    Platz platz_fuer(engine::Vec2 ansicht, engine::Vec2 blase, double f) const;

    EinsteigerTour(std::string schluessel, std::vector<Schritt> folge);
    ~EinsteigerTour() override;

protected:
    void enter_tree() override;
    void exit_tree() override;
    void process(double delta) override;
    void draw(engine::DrawList& list) override;
    void size_changed() override;

private:
    void zeige_schritt();
    void weiter();
    void zurueck();
    void ueberspringen();
    void beenden();
    void blase_bauen();
    void eingabe_bauen(engine::Control& spalte, double innen);
    void spitzname_anbieten();
    void setze_blase();
    void ueber_tastatur();
    void kranz(engine::DrawList& list, engine::Rect2 ziel, double abstand, bool kreis,
               engine::Color farbe, double breite) const;
    void zipfel(engine::DrawList& list) const;
    engine::Vec2 ansicht() const;
    double fisch_raum() const;
    bool eingabe_hat_fokus() const;

    std::string schluessel_;
    std::vector<Schritt> schritte_;
    int index_ = 0;
    engine::ObjectRef<engine::Control> blase_;
    engine::ObjectRef<engine::Control> alte_blase_;
    engine::ObjectRef<engine::TextureRect> fisch_;
    engine::ObjectRef<engine::LineEdit> eingabe_;
    engine::ObjectRef<engine::Label> hinweis_;
    bool eingabe_beruehrt_ = false;
    bool fuellt_ = false;
    bool blase_bereit_ = false;
    bool gehoben_ = false;
    std::optional<double> fokus_seit_;
    double zeit_ = 0;
    double fisch_y_ = 0;
    int bauzaehler_ = 0;
    // Whether this tour holds its id in `laufend`, from `zeige` until it
    // leaves the tree or is freed, whichever comes first.
    bool laeuft_ = false;
    bool gestartet_ = false;
    bool beendet_ = false;
    bool spitzname_verbunden_ = false;

    static std::set<std::string>& laufend();
    void nicht_mehr_laufend();
};

}  // namespace glimmaro
