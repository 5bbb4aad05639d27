/*
 * Keeps the wished menu as a string in the save data and tests the house stage apart from it, so a
 * beach wish may be stored before the stage allows it and takes effect once strand_aktiv finds
 * both.
 */
#include "ui/menu/HauptmenueWahl.h"

#include "content/ContentDB.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "engine/io/Value.h"
#include "ui/menu/StrandhausBildschirm.h"

namespace glimmaro {

bool HauptmenueWahl::strand_moeglich() {
    return StrandhausBildschirm::stufe(HAUS) >= HAUS_AB;
}

bool HauptmenueWahl::strand_gewaehlt() {
    const auto* save = Registry::get<SaveSystem>();
    if (!save)
        return false;
    const engine::Value& wahl = engine::member(save->data(), SCHLUESSEL);
    return wahl.is_string() && wahl.get<std::string>() == STRAND;
}

bool HauptmenueWahl::strand_aktiv() {
    return strand_gewaehlt() && strand_moeglich();
}

void HauptmenueWahl::setzen(bool strand) {
    auto* save = Registry::get<SaveSystem>();
    if (!save)
        return;
    save->data()[SCHLUESSEL] = strand ? STRAND : UNTERWASSER;
    save->save_game();
}

std::string HauptmenueWahl::boot_am_strand() {
    const auto* db = Registry::get<ContentDB>();
    const auto* gs = Registry::get<GameState>();
    if (!db || !gs)
        return {};
    const engine::Value fahrzeuge = db->equipment("vehicles");
    std::string boot;
    for (const engine::Value& fahrzeug : engine::as_list(fahrzeuge)) {
        const std::string id = engine::as_text(engine::member(fahrzeug, "id"));
        // The loop has no break, so a later complete vehicle replaces an earlier one: with a, b
        // and c listed and a and c complete, boot goes from a to c.
        if (!id.empty() && gs->is_vehicle_complete(id))
            boot = id;
    }
    return boot;
}

}  // namespace glimmaro
