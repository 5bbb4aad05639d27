/*
 * Builds a row of readings the first time the panel enters the tree, from the figures GameState
 * holds at that moment. Taps on the first three readings are caught by `tippbar`; the food counter
 * detects its own. Both paths end in `angetippt`, so a listener needs one connection.
 */
#include "ui/menu/WerteLeiste.h"

#include "core/GameState.h"
#include "core/Registry.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Label.h"
#include "engine/gui/StyleBoxFlat.h"
#include "ui/BoosterZaehler.h"
#include "ui/UiTheme.h"

namespace glimmaro {

WerteLeiste::WerteLeiste() : engine::PanelContainer("leiste") {
    set_mouse_filter(engine::MouseFilter::Pass);
}

void WerteLeiste::enter_tree() {
    engine::PanelContainer::enter_tree();
    // Entering the tree again keeps the first row; building twice would double the children and
    // their connections.
    if (gebaut_)
        return;
    gebaut_ = true;
    add_theme_stylebox_override("panel", UiTheme::panel(GRUND, 18));
    const auto* gs = Registry::get<GameState>();
    auto* reihe = add_child<engine::HBoxContainer>("werte");
    reihe->set_separation(26);
    reihe->set_mouse_filter(engine::MouseFilter::Pass);

    auto* sterne = reihe->add_child(UiTheme::body(
        "\xE2\x98\x85 " + std::to_string(gs ? gs->total_stars() : 0), UiTheme::BRASS, SCHRIFT));
    sterne->set_name("sterne");
    sterne->set_vertical_alignment(engine::VAlign::Center);
    tippbar(*sterne, "sterne");
    auto* muscheln = reihe->add_child(UiTheme::waehrung("muschel", gs ? gs->shells() : 0, SCHRIFT));
    muscheln->set_name("muscheln");
    tippbar(*muscheln, "muschel");
    auto* prisma = reihe->add_child(
        UiTheme::waehrung("prisma", gs ? gs->prisma_shells() : 0, SCHRIFT, PRISMA));
    prisma->set_name("prisma");
    tippbar(*prisma, "prisma");

    auto* futter = reihe->add_child<BoosterZaehler>();
    futter->groesse = 50;
    futter->schrift = SCHRIFT;
    futter->abstand = 22;
    futter->einzeln_antippbar = true;
    futter->art_angetippt.connect(this, [this](const std::string& art) { angetippt.emit(art); });
}

void WerteLeiste::tippbar(engine::Control& wert, const std::string& art) {
    wert.set_mouse_filter(engine::MouseFilter::Stop);
    wert.set_cursor_shape(engine::CursorShape::PointingHand);
    // The direct children let the mouse through, so a press on an icon or a number lands on
    // `wert`, where the handler below is connected.
    for (engine::Node* kind : wert.children()) {
        if (auto* c = dynamic_cast<engine::Control*>(kind))
            c->set_mouse_filter(engine::MouseFilter::Ignore);
    }
    // `art` is captured by value because the handler outlives this call and the string behind the
    // reference.
    wert.gui_input_received.connect(this, [this, art](const engine::InputEvent& e) {
        if (UiTheme::ist_tipp(e))
            angetippt.emit(art);
    });
}

}  // namespace glimmaro
