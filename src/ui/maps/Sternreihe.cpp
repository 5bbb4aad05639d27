/*
 * Draws a centred row of stars whose size follows from the element's own; only prism rows run
 * process, which advances zeit_ and asks for the next drawing.
 */
#include "ui/maps/Sternreihe.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "ui/PrismaStern.h"

namespace glimmaro {

Sternreihe::Sternreihe(int anzahl, bool prisma)
    : engine::Control("Sternreihe"), anzahl_(anzahl), prisma_(prisma) {
    set_mouse_filter(engine::MouseFilter::Ignore);
    set_process(prisma_);
}

double Sternreihe::radius(engine::Vec2 groesse) {
    // The width limit is made for three stars, which span 5.8 radii. At 140 by 38 the height
    // decides: 0.46 * 38 = 17.48 against 23.3.
    return std::min(0.46 * groesse.y, groesse.x / 6);
}

void Sternreihe::process(double delta) {
    zeit_ += delta;
    queue_redraw();
}

void Sternreihe::draw(engine::DrawList& list) {
    const double r = radius(size());
    if (r <= 0 || anzahl_ <= 0)
        return;
    const double abstand = 1.9 * r;
    const double x0 = size().x / 2 - abstand * (anzahl_ - 1) / 2;
    for (int i = 0; i < anzahl_; ++i) {
        const engine::Vec2 mitte{x0 + abstand * i, size().y / 2};
        list.draw_polygon(PrismaStern::sternpunkte(mitte, r + 3), SCHATTEN);
        // The offset of 0.4 per star keeps neighbours from shimmering in step.
        if (prisma_)
            PrismaStern::zeichne(list, mitte, r, zeit_ + 0.4 * i);
        else
            list.draw_polygon(PrismaStern::sternpunkte(mitte, r), GOLD);
    }
}

}  // namespace glimmaro
