/*
 * Merges the rebuilds a map screen asks for into one and starts its tour a few frames later, both
 * as work queued on the scene tree.
 */
#include "ui/maps/KartenBildschirm.h"

#include "engine/core/SceneTree.h"
#include "engine/render/Material.h"
#include "ui/EinsteigerTour.h"
#include "ui/maps/KartenKnopf.h"

namespace glimmaro {

KartenBildschirm::KartenBildschirm(std::string name, SceneRouter& router)
    : engine::Control(std::move(name)), router_(router) {
    set_offsets_preset(engine::LayoutPreset::FullRect);
    // A chart is the same in every language.
    set_layout_direction(engine::LayoutDirection::Ltr);
}

KartenBildschirm::~KartenBildschirm() = default;

EinsteigerTour* KartenBildschirm::tour() const {
    return tour_.get();
}

void KartenBildschirm::umbau_planen() {
    // A request made outside the tree is dropped, not kept for later.
    if (umbau_geplant_ || !is_inside_tree())
        return;
    umbau_geplant_ = true;
    get_tree()->call_deferred(this, [this] {
        // Cleared before umbauen runs, so a request made during the rebuild queues another one.
        umbau_geplant_ = false;
        umbauen();
    });
}

std::shared_ptr<engine::Material> KartenBildschirm::grau() {
    // The flag, not the pointer, records the attempt: a null result is kept and not tried again
    // for each button.
    if (!grau_versucht_) {
        grau_versucht_ = true;
        grau_ = KartenKnopf::grau();
    }
    return grau_;
}

void KartenBildschirm::tour_planen(std::string id, std::string text) {
    get_tree()->after_frames(
        TOUR_NACH,
        [this, id = std::move(id), text = std::move(text)] {
            EinsteigerTour::Schritt schritt;
            schritt.text = text;
            schritt.tippen = true;
            schritt.auf = EinsteigerTour::feld(tour_ziel);
            tour_ = engine::ObjectRef<EinsteigerTour>(EinsteigerTour::zeige(*this, id, {schritt}));
        },
        this);
}

void KartenBildschirm::tour_getippt() {
    if (EinsteigerTour* t = tour_.get())
        t->getippt();
}

}  // namespace glimmaro
