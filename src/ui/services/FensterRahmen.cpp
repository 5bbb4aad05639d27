/*
 * Assembles a window frame under the given layer: a holder filling the view, in it the veil and
 * then the panel with its column. The returned pointers own nothing and hold only as long as those
 * nodes do.
 */
#include "ui/services/FensterRahmen.h"

#include "engine/gui/BoxContainer.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/StyleBoxFlat.h"
#include "ui/UiTheme.h"

namespace glimmaro {

FensterRahmen::Teile FensterRahmen::bauen(engine::Node& ebene, engine::Color panel_farbe,
                                          float schleier_deckkraft, int abstand) {
    Teile t;
    t.halter = ebene.add_child<engine::Control>("halter");
    t.halter->set_offsets_preset(engine::LayoutPreset::FullRect);
    // The holder covers the whole view, so it must let presses through to what lies beneath it.
    t.halter->set_mouse_filter(engine::MouseFilter::Ignore);

    t.schleier = t.halter->add_child<engine::ColorRect>(
        engine::Color{0.0f, 0.0f, 0.0f, schleier_deckkraft}, "schleier");
    t.schleier->set_offsets_preset(engine::LayoutPreset::FullRect);

    t.panel = t.halter->add_child<engine::PanelContainer>("panel");
    auto box = UiTheme::pill(panel_farbe, RADIUS);
    box->set_content_margin(engine::Side::Left, 28);
    box->set_content_margin(engine::Side::Right, 28);
    box->set_content_margin(engine::Side::Top, 18);
    box->set_content_margin(engine::Side::Bottom, 22);
    // Kept so that the window can still restyle the panel's box, such as its border, after this
    // call.
    t.stil = box.get();
    t.panel->add_theme_stylebox_override("panel", box);

    t.spalte = t.panel->add_child<engine::VBoxContainer>("spalte");
    t.spalte->set_separation(abstand);
    UiTheme::haelt_mittig(t.halter, t.panel);
    return t;
}

}  // namespace glimmaro
