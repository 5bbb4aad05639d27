/*
 * Chooses the resident species of a dive and shares out the number of fish among them. The cast is
 * filled in stages, missions first, then species not yet photographed, then a shuffled rest, each
 * stage skipping what is already listed. The counts it returns are wishes, which standard_zuteilen
 * can shrink to a budget.
 */
#include "gameplay/fish/SpawnCast.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Value.h"
#include "progression/Ganzzahl.h"

namespace glimmaro {
namespace {

const SpawnEntry* find_in(const std::vector<SpawnEntry>& pool, const std::string& id) {
    for (const SpawnEntry& entry : pool) {
        if (entry.fish_id == id) {
            return &entry;
        }
    }
    return nullptr;
}

bool listed(const std::vector<SpawnCast::Entry>& list, const std::string& id) {
    return std::any_of(list.begin(), list.end(),
                       [&](const SpawnCast::Entry& e) { return e.species_id == id; });
}

}  // namespace

std::vector<SpawnCast::Entry> SpawnCast::stammbesetzung(const WorldData& world,
                                                        const std::vector<SpawnEntry>& biome_pool,
                                                        const Lookup& lookup, engine::Rng& rng) {
    // A species in both lists keeps the biome's entry and so the biome's largest count; the
    // level's table only adds common species the biome lacks.
    std::vector<SpawnEntry> pool = biome_pool;
    for (const SpawnEntry& row : world.spawn_table) {
        if (find_in(pool, row.fish_id) == nullptr && lookup.is_common &&
            lookup.is_common(row.fish_id)) {
            pool.push_back(row);
        }
    }

    std::vector<Entry> cast;
    auto add = [&](const std::string& id) {
        const SpawnEntry* entry = find_in(pool, id);
        // Ids outside the pool are passed over silently, so a mission for a rarer species puts
        // nothing in the cast.
        if (entry != nullptr && !listed(cast, id)) {
            cast.push_back({id, entry->max_concurrent});
        }
    };

    // The missions' species are never cut, even past seven.
    for (const engine::Value& mission : engine::as_list(world.missions)) {
        const std::string id = engine::as_text(engine::member(mission, "fish"));
        if (!id.empty()) {
            add(id);
        }
    }
    for (const SpawnEntry& row : world.spawn_table) {
        if (cast.size() >= kStammArten) {
            break;
        }
        // Without a lookup function every species counts as still missing.
        if (!lookup.photographed_here || !lookup.photographed_here(row.fish_id)) {
            add(row.fish_id);
        }
    }

    std::vector<SpawnEntry> rest;
    for (const SpawnEntry& entry : pool) {
        if (!listed(cast, entry.fish_id)) {
            rest.push_back(entry);
        }
    }
    // Sorting by id first makes the shuffle depend on the generator alone, not on the order in
    // which the pool was listed.
    std::stable_sort(rest.begin(), rest.end(), [](const SpawnEntry& a, const SpawnEntry& b) {
        return a.fish_id < b.fish_id;
    });
    for (std::size_t i = rest.size(); i-- > 1;) {
        std::swap(rest[i],
                  rest[static_cast<std::size_t>(rng.randi_range(0, static_cast<std::int64_t>(i)))]);
    }
    for (const SpawnEntry& entry : rest) {
        if (cast.size() >= kStammArten) {
            break;
        }
        cast.push_back({entry.fish_id, entry.max_concurrent});
    }
    return cast;
}

std::vector<std::int64_t> SpawnCast::standard_zuteilen(const std::vector<std::int64_t>& wishes,
                                                       std::int64_t budget) {
    // Wishes come from content and remote values: any may be huge, so the
    // sum is taken as a real (exact for every count a level really has).
    double sum = 0.0;
    for (std::int64_t w : wishes) {
        sum += static_cast<double>(w);
    }
    if (sum <= static_cast<double>(budget) || sum <= 0.0) {
        return wishes;
    }
    const double factor = static_cast<double>(budget) / sum;
    std::vector<std::int64_t> scaled;
    scaled.reserve(wishes.size());
    for (std::int64_t w : wishes) {
        const std::int64_t rounded = Ganzzahl::runden(static_cast<double>(w) * factor);
        // The floor is two fish, or the wish itself if smaller, so a wish of zero stays zero.
        // Wishes of 20, 10 and 2 with a budget of 16 become 10, 5 and 2, one over the budget.
        scaled.push_back(std::max(std::min(kMindestSchwarm, w), rounded));
    }
    return scaled;
}

}  // namespace glimmaro
