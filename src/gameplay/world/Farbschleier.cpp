/*
 * Paints a white rectangle reaching 64 units past the view on each side, and asks for a redraw
 * when the view's size changes.
 */
#include "gameplay/world/Farbschleier.h"

#include "engine/render/DrawList.h"
#include "gameplay/world/WorldView.h"

namespace glimmaro {

void Farbschleier::process(double /*delta*/) {
    if (!(WorldView::view_size(*this) == drawn_for_)) {
        queue_redraw();
    }
}

void Farbschleier::draw(engine::DrawList& list) {
    drawn_for_ = WorldView::view_size(*this);
    list.draw_rect(engine::Rect2({}, drawn_for_).grow(64), engine::Color(1, 1, 1, 1));
}

}  // namespace glimmaro
