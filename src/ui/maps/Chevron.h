#pragma once

// The arrow drawn in the maps' round back buttons when the back-button
// picture is missing: two strokes meeting in a tip, with a soft shadow.

#include <array>

#include "engine/core/Color.h"
#include "engine/gui/Control.h"

namespace glimmaro {

class Chevron final : public engine::Control {
public:
    enum class Richtung { LINKS, RECHTS, OBEN, UNTEN };
    static constexpr engine::Color SCHATTEN{0.02f, 0.1f, 0.16f, 0.45f};

    Chevron();

    Richtung richtung = Richtung::LINKS;
    engine::Color farbe;
    double staerke = 7;

    // Upper end, tip and lower end of the arrow in a rectangle of `groesse`.
    static std::array<engine::Vec2, 3> punkte(engine::Vec2 groesse, Richtung richtung);

protected:
    void draw(engine::DrawList& list) override;
    void size_changed() override;
};

}  // namespace glimmaro
