#pragma once

// The underwater main menu's sand bank: a plinth at the bottom centre with
// three places on which the player's favourite badges stand (filled up with
// the badges celebrated last). A badge opens its detail; an empty place
// leads to the collection's badges. Built with the menu and again for each
// new screen size.

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/gui/Control.h"
#include "engine/io/Value.h"

namespace glimmaro {

class Sandbank final : public engine::Control {
public:
    static constexpr double LIEBLING_GROESSE = 170;
    static constexpr double UNTEN_BELEGT = 760;
    static constexpr double SANDBANK_MASS = 0.88;
    static constexpr double SANDBANK_HOEHER = 26;
    static constexpr engine::Color SANDBANK_TOENUNG{0.76f, 0.88f, 0.97f, 0.92f};
    static constexpr const char* SOCKEL = "ui_abzeichen_sockel";
    static constexpr const char* LEERER_PLATZ = "profil_trophaeenplatz";
    static constexpr double SOCKEL_PLATEAUS[3] = {0.245, 0.51, 0.775};
    static constexpr double SOCKEL_ABSTAND = 0.265;
    static constexpr double SOCKEL_STANDHOEHE = 0.5;
    static constexpr double SOCKEL_VERHAELTNIS = 617.0 / 1500.0;
    static constexpr engine::Color PLUS{1.0f, 0.945f, 0.839f, 0.9f};      // #fff1d6
    static constexpr engine::Color PLUS_RAND{0.227f, 0.122f, 0.047f, 1};  // #3a1f0c

    // Where everything stands on a screen of `ansicht` with those margins.
    struct Masse {
        double groesse = 0;
        double hebung = 0;
        engine::Vec2 sockel;
        engine::Vec2 sockel_ecke;
    };
    static Masse masse(engine::Vec2 ansicht, double links, double rechts, double unten);

    Sandbank();

    // Set before it enters the screen: a badge pressed, and an empty place.
    std::function<void(const engine::Value& abzeichen)> abzeichen_oeffnen;
    std::function<void()> sammlung_oeffnen;

    engine::Control* platz(int i) const;

protected:
    void enter_tree() override;

private:
    void bauen(engine::Vec2 ansicht);
    void leerer_platz(engine::Control& knopf, double s);

    bool gebaut_ = false;
    engine::Vec2 gebaut_fuer_;
};

}  // namespace glimmaro
