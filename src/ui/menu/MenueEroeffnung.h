#pragma once

// The main menu's opening pop-ups, one after another so that two windows
// never wait for the player at once: the queued season crowns, then the
// maker's card when it is due, then the analytics question while it is
// unanswered, then the menu's first-visit tour; the video hint comes from
// 1.2 seconds on, once none of them is up. Windows are laid over the menu.

#include <functional>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Signal.h"
#include "engine/render/CanvasLayer.h"
#include "ui/EinsteigerTour.h"

namespace engine {
class Control;
}

namespace glimmaro {

class AdService;
class InfoFenster;

class MenueEroeffnung final : public engine::Node {
public:
    static constexpr double HINWEIS_NACH = 1.2;
    static constexpr int FENSTER_AB = 50;
    static constexpr const char* TOUR = "hauptmenue";

    enum class Schritt { KRONEN, KARTE, FRAGE, TOUR, FERTIG };

    // `schritte` gives the tour's steps when its turn comes.
    MenueEroeffnung(engine::Control& menue,
                    std::function<std::vector<EinsteigerTour::Schritt>()> schritte,
                    engine::ObjectRef<AdService> dienst);

    // At the end of the menu's build frame.
    void starten();
    // A crown awarded while the menu is open: shown when nothing else is up.
    void krone_vergeben();
    // Nothing more is shown, and what is up goes: a page opened over the
    // menu at start (the debug start on a page) is not covered by them.
    void auslassen();

    // Whether one of the menu's own children is a visible window layer.
    static bool fenster_offen(const engine::Node& menue);

    Schritt schritt() const { return schritt_; }
    EinsteigerTour* tour() const { return tour_.get(); }
    InfoFenster* krone() const { return krone_.get(); }
    engine::Node* offen() const { return offen_.get(); }

    // The video hint was closed.
    engine::Signal<> hinweis_zu;

protected:
    void ready() override;

private:
    void weiter();
    bool krone_zeigen();
    bool karte_zeigen();
    bool frage_zeigen();
    void tour_zeigen();
    void hinweis_versuchen();
    // `fenster` waits for the player; the next step comes once it has gone.
    void warten_auf(engine::Node& fenster);

    engine::Control& menue_;
    std::function<std::vector<EinsteigerTour::Schritt>()> schritte_;
    engine::ObjectRef<AdService> dienst_;
    Schritt schritt_ = Schritt::KRONEN;
    engine::ObjectRef<engine::Node> offen_;
    engine::ObjectRef<InfoFenster> krone_;
    engine::ObjectRef<EinsteigerTour> tour_;
    bool hinweis_faellig_ = false;
    bool hinweis_zeit_ = false;
    bool aus_ = false;
};

}  // namespace glimmaro
