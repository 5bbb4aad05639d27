#pragma once

// The result screen's three stars: the gold ones grow in one after another
// with a rising "stern" sound each, then breathe gently; the places not
// earned stay grey. Tappable only when its creator says so.

#include "engine/core/Signal.h"
#include "engine/gui/Control.h"

namespace glimmaro {

class ErgebnisSterne final : public engine::Control {
public:
    // Seconds between two stars.
    static constexpr double TAKT = 0.22;
    static constexpr double WACHSTUM = 3.4;
    static constexpr double TONHOEHEN[3] = {1.0, 1.26, 1.5};

    ErgebnisSterne();

    // Set before it enters the screen.
    int stars = 0;
    bool antippbar = false;

    engine::Signal<> angetippt;

    double zeit() const { return zeit_; }
    int toene() const { return toene_; }

    // The drawn size of place `i` (0 to 2) at time `t`, as a share of R.
    static double groesse(int i, int stars, double t);

protected:
    void enter_tree() override;
    void process(double delta) override;
    void draw(engine::DrawList& list) override;
    void gui_input(const engine::InputEvent& event) override;

private:
    double zeit_ = 0.0;
    int toene_ = 0;
};

}  // namespace glimmaro
