/*
 * Scores the fish in a camera frame and returns the result as a Value object. evaluate first keeps
 * the fish whose box meets the frame, then collects the areas that may hide them with one query,
 * and shot_of scores each fish against that shared list. The best shot of each species survives;
 * only then are points set, the shots sorted and the records written. Shots hold plain pointers to
 * the fish, so the nodes must outlive the call.
 */
#include "gameplay/camera/PhotoCapture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "content/ContentDB.h"
#include "core/Registry.h"
#include "gameplay/camera/OcclusionSampler.h"
#include "gameplay/camera/PhotoScorer.h"
#include "gameplay/fish/Fish.h"
#include "progression/PhotoGrade.h"

namespace glimmaro {
namespace {

// One fish's scores; only the best shot of each species becomes a record.
struct Shot {
    const Fish* fish = nullptr;
    double coverage = 0.0;
    double visibility = 0.0;
    double framing = 0.0;
    double centering = 0.0;
    double pose = 0.0;
    double quality = 0.0;
    std::string grade;
    // Stays 0 until evaluate prices the kept shots; shot_of does not set it.
    std::int64_t points = 0;
};

// Gives no shot when the fish has no area inside the frame or its grade is KEINE. Such a fish
// yields no record and does not count towards the species bonus.
std::optional<Shot> shot_of(const Fish& fish, const engine::Rect2& box, const engine::Rect2& frame,
                            const std::vector<OcclusionSampler::Blocker>* areas) {
    Shot shot;
    shot.fish = &fish;
    shot.coverage = PhotoScorer::coverage_of(box, frame);
    shot.framing =
        PhotoScorer::framing_quality(PhotoScorer::containment_of(box, frame), shot.coverage);
    // Tested before visibility, so no sample points are checked for a fish that is dropped anyway.
    if (shot.framing <= 0.0) {
        return std::nullopt;
    }
    shot.centering = PhotoScorer::centering_quality(PhotoScorer::offset_ratio_of(box, frame));
    // A null list means there was no physics space to ask, and the fish counts as fully visible.
    // An empty list gives 1.0 as well.
    shot.visibility =
        areas != nullptr ? OcclusionSampler::visibility_among(fish, box, *areas) : 1.0;
    // A fish without a brain has a neutral pose, which leaves the quality unchanged.
    shot.pose = fish.brain ? fish.brain->pose_multiplier() * fish.brain->emergence() : 1.0;
    shot.quality = PhotoScorer::combine(shot.framing, shot.centering, shot.visibility, shot.pose);
    shot.grade = PhotoGrade::from_quality(shot.quality);
    if (shot.grade == PhotoGrade::KEINE) {
        return std::nullopt;
    }
    return shot;
}

// Needs a fish whose `species` is set; evaluate filters out the others. `points` must already be
// priced.
engine::Value record_of(const Shot& shot, bool first_time) {
    const FishSpecies& species = *shot.fish->species;
    // The keys are distinct and in the record's order: appended without the
    // map's look-up of each key.
    engine::Value entry = engine::Value::object();
    auto& fields = entry.get_ref<engine::Value::object_t&>();
    // Matches the number of fields appended below.
    fields.reserve(13);
    fields.emplace_back("fish_id", species.id);
    fields.emplace_back("name_key", species.name_key);
    fields.emplace_back("rarity", species.rarity);
    fields.emplace_back("variant", shot.fish->variant);
    fields.emplace_back("coverage", shot.coverage);
    fields.emplace_back("visibility", shot.visibility);
    fields.emplace_back("framing", shot.framing);
    fields.emplace_back("centering", shot.centering);
    fields.emplace_back("pose", shot.pose);
    fields.emplace_back("quality", shot.quality);
    fields.emplace_back("grade", shot.grade);
    fields.emplace_back("first_time", first_time);
    fields.emplace_back("points", shot.points);
    return entry;
}

// Prefers the value in the ContentDB and falls back to the fish's own species when the database is
// not registered or does not know the id.
std::int64_t base_points_of(const std::string& fish_id, const Fish& fish) {
    if (ContentDB* db = Registry::get<ContentDB>("ContentDB")) {
        if (auto species = db->fish(fish_id)) {
            return species->base_points;
        }
    }
    return fish.species->base_points;
}

}  // namespace

engine::Value PhotoCapture::evaluate(const engine::Rect2& frame_world,
                                     const std::vector<engine::Node*>& fish_nodes,
                                     const engine::PhysicsSpace* space,
                                     const std::vector<std::string>& known_species) {
    // The rectangle test first; then one area query covers every fish left.
    struct Framed {
        const Fish* fish;
        engine::Rect2 box;
    };
    std::vector<Framed> framed;
    // Starts as the frame and grows with each framed fish. A fish may stick out of the frame, and
    // its sample points out there can be covered by areas that do not touch the frame.
    engine::Rect2 region = frame_world;
    // The lowest depth among the framed fish. An area hides a fish only from a strictly greater
    // depth, so areas at or below this value can hide none of them and the query leaves them out.
    double shallowest = std::numeric_limits<double>::infinity();
    for (engine::Node* node : fish_nodes) {
        const auto* fish = dynamic_cast<const Fish*>(node);
        // The cast gives null for nodes that are not fish; the code further on dereferences
        // `species` without asking again.
        if (fish == nullptr || !fish->species) {
            continue;
        }
        const engine::Rect2 box = fish->world_rect();
        if (box.intersects(frame_world)) {
            framed.push_back({fish, box});
            shallowest = std::min(shallowest, fish->depth_layer);
            region = region.merge(OcclusionSampler::sample_box(box).abs());
        }
    }
    std::vector<OcclusionSampler::Blocker> areas;
    // With nothing framed, `shallowest` is still infinite and there is nothing to hide, so the
    // query is skipped.
    if (space != nullptr && !framed.empty()) {
        areas = OcclusionSampler::blockers(*space, region, shallowest);
    }

    std::vector<Shot> kept;
    for (const auto& [fish, box] : framed) {
        std::optional<Shot> shot =
            shot_of(*fish, box, frame_world, space != nullptr ? &areas : nullptr);
        if (!shot) {
            continue;
        }
        // Of equal qualities the shot met first stays. The id is named
        // first: clang 14 lets no lambda capture a structured binding.
        const std::string& species_id = fish->species->id;
        auto same = std::find_if(kept.begin(), kept.end(),
                                 [&](const Shot& k) { return k.fish->species->id == species_id; });
        if (same == kept.end()) {
            // A better shot takes the old one's place in the list, so `kept` stays ordered by when
            // each species was first met.
            kept.push_back(std::move(*shot));
        } else if (shot->quality > same->quality) {
            *same = std::move(*shot);
        }
    }

    std::int64_t base_points = 0;
    for (Shot& shot : kept) {
        // Priced after the selection, so the lookup runs once per species and not for each fish.
        shot.points =
            PhotoScorer::points_for(base_points_of(shot.fish->species->id, *shot.fish), shot.grade);
        base_points += shot.points;
    }
    // Stable, so species with equal points keep the order in which they were met.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Shot& a, const Shot& b) { return a.points > b.points; });

    const auto distinct = static_cast<std::int64_t>(kept.size());
    const double bonus = PhotoScorer::multi_species_bonus(distinct);
    engine::Value entries = engine::Value::array();
    entries.get_ref<engine::Value::array_t&>().reserve(kept.size());
    for (const Shot& shot : kept) {
        const std::string& id = shot.fish->species->id;
        // `kept` holds one shot per species, so a new species is marked as first only once in a
        // photo.
        const bool first_time =
            std::find(known_species.begin(), known_species.end(), id) == known_species.end();
        entries.push_back(record_of(shot, first_time));
    }
    engine::Value result = engine::Value::object();
    auto& fields = result.get_ref<engine::Value::object_t&>();
    fields.reserve(5);
    fields.emplace_back("entries", std::move(entries));
    fields.emplace_back("distinct_species", distinct);
    fields.emplace_back("bonus", bonus);
    fields.emplace_back("base_points", base_points);
    // The bonus applies to the sum, which is rounded once here and not per entry.
    fields.emplace_back("total_points", static_cast<std::int64_t>(
                                            std::round(static_cast<double>(base_points) * bonus)));
    return result;
}

}  // namespace glimmaro
