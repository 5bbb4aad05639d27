/*
 * Builds the node tree of a small window and returns bare pointers to its parts in a struct that
 * owns none of them. bauen() has to run first, since innen() writes through stil and
 * tipp_daneben() connects to schleier, and both are null in a default struct.
 */
#include "ui/FensterRahmen.h"

#include "engine/gui/BoxContainer.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/os/InputEvent.h"
#include "ui/UiTheme.h"

namespace glimmaro {

FensterRahmen FensterRahmen::bauen(engine::Node& ebene, engine::Color panel_farbe,
                                   float schleier_deckkraft, int abstand, bool mittig) {
    FensterRahmen r;
    r.halter = ebene.add_child<engine::Control>("halter");
    r.halter->set_offsets_preset(engine::LayoutPreset::FullRect);
    r.halter->set_mouse_filter(engine::MouseFilter::Ignore);

    r.schleier = r.halter->add_child<engine::ColorRect>(
        engine::Color{0.0f, 0.0f, 0.0f, schleier_deckkraft}, "schleier");
    r.schleier->set_offsets_preset(engine::LayoutPreset::FullRect);
    r.schleier->set_mouse_filter(engine::MouseFilter::Stop);

    r.panel = r.halter->add_child<engine::PanelContainer>("panel");
    auto box = UiTheme::pill(panel_farbe, RADIUS);
    r.stil = box.get();
    // innen() writes through r.stil, so this must follow the assignment above. The bare pointer
    // does not keep the style box alive.
    r.innen(28, 18, 22);
    r.panel->add_theme_stylebox_override("panel", box);

    r.spalte = r.panel->add_child<engine::VBoxContainer>("spalte");
    r.spalte->set_separation(abstand);
    if (mittig)
        UiTheme::haelt_mittig(r.halter, r.panel);
    return r;
}

void FensterRahmen::innen(int seite, int oben, int unten) const {
    stil->set_content_margin(engine::Side::Left, seite);
    stil->set_content_margin(engine::Side::Right, seite);
    stil->set_content_margin(engine::Side::Top, oben);
    stil->set_content_margin(engine::Side::Bottom, unten);
}

void FensterRahmen::tipp_daneben(std::function<void()> aktion) const {
    // The handler captures the action and not the struct, so the FensterRahmen may be a local that
    // is gone before the first tap. The action must not be empty, as calling an empty
    // std::function throws.
    schleier->gui_input_received.connect(schleier,
                                         [aktion = std::move(aktion)](const engine::InputEvent& e) {
                                             if (UiTheme::ist_tipp(e))
                                                 aktion();
                                         });
}

}  // namespace glimmaro
