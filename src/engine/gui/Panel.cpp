/*
 * Paints the theme's "panel" box across the control, or nothing without one.
 */
#include "engine/gui/Panel.h"

#include "engine/gui/StyleBox.h"

namespace engine {

void Panel::draw(DrawList& list) {
    if (auto box = theme_stylebox("panel")) {
        box->draw(list, {{}, size()});
    }
}

}  // namespace engine
