#pragma once

// A screen that shows every element of the interface kit in the current
// language and direction, with a message window and a demo tour over it;
// for looking at the kit and for the screenshot tests.

#include "engine/gui/Control.h"

namespace glimmaro {

class EinsteigerTour;
class InfoFenster;

class KitGalerie final : public engine::Control {
public:
    static constexpr const char* TOUR = "galerie";

    // `mit_fenster`: the message window and the demo tour open over it.
    explicit KitGalerie(bool mit_fenster = true);

    InfoFenster* fenster() const { return fenster_; }
    EinsteigerTour* tour() const { return tour_; }

protected:
    void enter_tree() override;

private:
    void bauen();

    bool mit_fenster_;
    bool gebaut_ = false;
    InfoFenster* fenster_ = nullptr;
    EinsteigerTour* tour_ = nullptr;
};

}  // namespace glimmaro
