/*
 * Turns the species ids that MissionTracker::arten finds in a mission into CodexThumb children of
 * one box, which the caller then owns.
 */
#include "ui/dive/AuftragsBild.h"

#include "content/ContentDB.h"
#include "core/Registry.h"
#include "engine/gui/BoxContainer.h"
#include "progression/MissionTracker.h"

namespace glimmaro {

std::unique_ptr<CodexThumb> AuftragsBild::bild(const std::string& fish_id, engine::Vec2 groesse) {
    auto thumb = std::make_unique<CodexThumb>();
    if (const auto* db = Registry::get<ContentDB>()) {
        thumb->species = db->fish(fish_id);
    }
    thumb->state = CodexThumb::FOTO;
    thumb->fuellung = FUELLUNG;
    // The minimum size holds the thumb's place inside a box; set_size serves a caller that
    // positions it by hand, as the HUD does.
    thumb->set_custom_minimum_size(groesse);
    thumb->set_size(groesse);
    return thumb;
}

std::unique_ptr<engine::Control> AuftragsBild::fuer(const engine::Value& mission,
                                                    engine::Vec2 groesse, bool senkrecht) {
    const engine::Value ids = MissionTracker::arten(mission);
    if (engine::as_list(ids).empty()) {
        return nullptr;
    }
    auto box = std::make_unique<engine::BoxContainer>(senkrecht);
    box->set_separation(4);
    // Touches pass through the row to whatever lies beneath it.
    box->set_mouse_filter(engine::MouseFilter::Ignore);
    for (const auto& id : engine::as_list(ids)) {
        box->add_child(bild(engine::as_text(id), groesse));
    }
    return box;
}

}  // namespace glimmaro
