#include "ui/services/DienstFenster.h"

#include "core/AudioDirector.h"
#include "core/Registry.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/StyleBoxFlat.h"
#include "ui/UiTheme.h"

namespace glimmaro {

DienstFenster::DienstFenster(std::string name, int ebene)
    : engine::CanvasLayer(std::move(name), ebene) {}

void DienstFenster::enter_tree() {
    engine::CanvasLayer::enter_tree();
    if (gebaut_)
        return;
    gebaut_ = true;
    bauen();
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton("fenster_auf");
}

DienstFenster::Teile DienstFenster::rahmen(engine::Color panel_farbe, float schleier_deckkraft,
                                           int abstand, bool mittig) {
    Teile t;
    auto* halter = add_child<engine::Control>("halter");
    t.halter = halter;
    halter->set_offsets_preset(engine::LayoutPreset::FullRect);
    halter->set_mouse_filter(engine::MouseFilter::Ignore);

    t.schleier = halter->add_child<engine::ColorRect>(
        engine::Color{0.0f, 0.0f, 0.0f, schleier_deckkraft}, "schleier");
    t.schleier->set_offsets_preset(engine::LayoutPreset::FullRect);

    auto* panel = halter->add_child<engine::PanelContainer>("panel");
    panel_ = panel;
    auto box = UiTheme::pill(panel_farbe, RADIUS);
    box->set_content_margin(engine::Side::Left, 28);
    box->set_content_margin(engine::Side::Right, 28);
    box->set_content_margin(engine::Side::Top, 18);
    box->set_content_margin(engine::Side::Bottom, 22);
    t.stil = box.get();
    panel->add_theme_stylebox_override("panel", box);

    t.spalte = panel->add_child<engine::VBoxContainer>("spalte");
    t.spalte->set_separation(abstand);
    if (mittig)
        UiTheme::haelt_mittig(halter, panel);
    return t;
}

bool DienstFenster::entfernen() {
    if (!is_inside_tree() || is_queued_for_deletion())
        return false;
    hide();
    queue_free();
    return true;
}

bool DienstFenster::zumachen(engine::Signal<>& geschlossen) {
    if (geht_zu_)
        return false;
    geht_zu_ = true;
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton("fenster_zu");
    geschlossen.emit();
    entfernen();
    return true;
}

}  // namespace glimmaro
