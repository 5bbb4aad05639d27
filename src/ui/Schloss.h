#pragma once

// A padlock drawn over locked things, centred in its rectangle.

#include "engine/core/Color.h"
#include "engine/core/Rect2.h"
#include "engine/gui/Control.h"

namespace glimmaro {

class Schloss final : public engine::Control {
public:
    Schloss();

    engine::Color farbe;
    engine::Color rand;

    // The measures for a rectangle of the given size.
    struct Masse {
        double b = 0;
        engine::Rect2 koerper;
        engine::Vec2 buegel_mitte;
        double buegel_radius = 0;
        engine::Vec2 loch_mitte;
        double loch_radius = 0;
        engine::Rect2 steg;
    };
    static Masse masse(engine::Vec2 groesse);

protected:
    void draw(engine::DrawList& list) override;
    void size_changed() override;
};

}  // namespace glimmaro
