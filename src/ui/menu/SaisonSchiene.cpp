/*
 * Draws the rail as two thick lines along one height, first the empty length and then the filled
 * part over it, neither reaching past bis().
 */
#include "ui/menu/SaisonSchiene.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace glimmaro {

SaisonSchiene::SaisonSchiene() : engine::Control("schiene") {
    set_mouse_filter(engine::MouseFilter::Ignore);
}

// A width of 300 with the default thickness of 22 puts the rail's right end at 289 at most.
double SaisonSchiene::bis() const {
    const double rechts = size().x - dicke / 2;
    return ende < 0 ? rechts : std::min(ende, rechts);
}

double SaisonSchiene::voll_bis() const {
    return std::min(gefuellt_bis, bis());
}

void SaisonSchiene::draw(engine::DrawList& list) {
    const double r = dicke / 2;
    // A track without tiers has no rail.
    if (bis() <= r)
        return;
    list.draw_line({r, hoehe_mitte}, {bis(), hoehe_mitte}, LEER, dicke);
    if (gefuellt_bis > r)
        list.draw_line({r, hoehe_mitte}, {voll_bis(), hoehe_mitte}, VOLL, dicke);
}

}  // namespace glimmaro
