#pragma once

// The living sea behind the underwater main menu, built from the dive's own
// scenery pieces and fish: light rays, a far and a near reef layer, framing
// rocks and plants at both sides, two seabed landmarks, rising bubbles and
// seven small fish of the coral reef. Over the painted backdrop it holds only
// the bubbles and the fish. The same seed builds the same reef at every
// opening; a new size builds it again to cover the whole screen.

#include <cstdint>

#include "engine/core/Vec2.h"
#include "engine/os/Rng.h"
#include "engine/render/Node2D.h"

namespace glimmaro {

class MenuBackdrop final : public engine::Node2D {
public:
    static constexpr std::uint64_t SAAT = 20260831;
    static constexpr const char* MENUE_BIOM = "korallenriff";
    static constexpr int FISCHE = 7;
    static constexpr int BLASEN_GEMALT = 12;
    static constexpr int BLASEN = 14;

    MenuBackdrop();

    // Set by the menu before the scene enters the screen: the painting exists.
    bool painted_scene = false;

    engine::Vec2 area() const { return area_; }
    // The menu's size; a change builds the scene again at the end of the frame.
    void set_area(engine::Vec2 area);

    // The species that may swim in the menu, in content order.
    static std::vector<std::string> kandidaten();

protected:
    void enter_tree() override;

private:
    struct Schicht {
        const char* boden;
        const char* farbe;
        double hoehe;
        int stuecke;
        double fade;
        bool nur_fels;
    };

    void bauen();
    void schicht(const Schicht& s);
    void rahmen(double x);
    void wahrzeichen(const char* art, double fade, engine::Vec2 at);
    void blasen(int anzahl);
    void fische();

    engine::Vec2 area_{1280, 720};
    engine::Rng rng_;
    bool gebaut_ = false;
    bool umbau_geplant_ = false;
};

}  // namespace glimmaro
