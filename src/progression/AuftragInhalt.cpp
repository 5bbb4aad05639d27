/*
 * Builds the mission rules' content table from the registered ContentDB and keeps it in a static
 * that is rebuilt when the load number changes. Callers get a reference to that static, so a
 * rebuild changes what they already hold.
 */
#include "progression/AuftragInhalt.h"

#include "content/ContentDB.h"
#include "core/Registry.h"

namespace glimmaro {

const AuftragInhalt::Art* AuftragInhalt::art(const std::string& id) const {
    auto it = arten.find(id);
    return it == arten.end() ? nullptr : &it->second;
}

const AuftragInhalt::Level* AuftragInhalt::level(const std::string& id) const {
    for (const auto& l : levels)
        if (l.id == id)
            return &l;
    return nullptr;
}

const AuftragInhalt& AuftragInhalt::aus_content_db() {
    static const AuftragInhalt leer;
    static AuftragInhalt inhalt;
    static std::uint64_t von_ladung = 0;
    const auto* db = Registry::get<ContentDB>();
    if (db == nullptr)
        return leer;
    if (db->ladung() == von_ladung)
        return inhalt;
    von_ladung = db->ladung();
    // Starting from an empty table drops species and levels of the previous load; the loops below
    // only add or overwrite.
    inhalt = AuftragInhalt();
    auto arten_ids = db->all_fish_ids();
    for (const auto& id : db->saison_arten())
        arten_ids.push_back(id);
    for (const auto& id : arten_ids) {
        // Ids without a species record are skipped, so art() gives null for them.
        if (const auto fish = db->fish(id))
            inhalt.arten[id] = {fish->rarity, fish->hat_bild(), fish->name_key};
    }
    for (const auto& id : db->all_world_ids()) {
        const auto world = db->world(id);
        if (!world)
            continue;
        inhalt.levels.push_back(
            {world->id, world->fish_ids(), world->phantom_fish_id, world->missions});
    }
    return inhalt;
}

}  // namespace glimmaro
