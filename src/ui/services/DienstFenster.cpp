/*
 * Carries a service window from its first entry into the tree, where the subclass fills it in
 * `bauen`, to its end. A window leaves through `entfernen` alone, or through `zumachen`, which
 * adds the sound and the signal.
 */
#include "ui/services/DienstFenster.h"

#include "core/AudioDirector.h"
#include "core/Registry.h"
#include "engine/gui/PanelContainer.h"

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

FensterRahmen DienstFenster::rahmen(engine::Color panel_farbe, float schleier_deckkraft,
                                    int abstand, bool mittig) {
    FensterRahmen r = FensterRahmen::bauen(*this, panel_farbe, schleier_deckkraft, abstand, mittig);
    panel_ = r.panel;
    return r;
}

bool DienstFenster::entfernen() {
    // The second test makes a repeated call within the same frame return false.
    if (!is_inside_tree() || is_queued_for_deletion())
        return false;
    hide();
    queue_free();
    return true;
}

bool DienstFenster::zumachen(engine::Signal<>& geschlossen) {
    if (geht_zu_)
        return false;
    // Set before the emit, so a listener that calls back in cannot report the end twice.
    geht_zu_ = true;
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton("fenster_zu");
    geschlossen.emit();
    entfernen();
    return true;
}

}  // namespace glimmaro
