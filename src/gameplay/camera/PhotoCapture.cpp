#include "gameplay/camera/PhotoCapture.h"

#include <algorithm>
#include <cmath>

#include "content/ContentDB.h"
#include "core/Registry.h"
#include "gameplay/camera/OcclusionSampler.h"
#include "gameplay/camera/PhotoScorer.h"
#include "gameplay/fish/Fish.h"
#include "progression/PhotoGrade.h"

namespace glimmaro {
namespace {

engine::Value entry_for(const Fish& fish, const engine::Rect2& box, const engine::Rect2& frame,
                        const std::vector<OcclusionSampler::Blocker>* areas) {
    if (!box.intersects(frame)) {
        return nullptr;
    }
    const double coverage = PhotoScorer::coverage_of(box, frame);
    const double containment = PhotoScorer::containment_of(box, frame);
    const double framing = PhotoScorer::framing_quality(containment, coverage);
    if (framing <= 0.0) {
        return nullptr;
    }
    const double centering =
        PhotoScorer::centering_quality(PhotoScorer::offset_ratio_of(box, frame));
    const double visibility =
        areas != nullptr ? OcclusionSampler::visibility_among(fish, box, *areas) : 1.0;
    const double pose = fish.brain ? fish.brain->pose_multiplier() * fish.brain->emergence() : 1.0;
    const double quality = PhotoScorer::combine(framing, centering, visibility, pose);
    const std::string grade = PhotoGrade::from_quality(quality);
    if (grade == PhotoGrade::KEINE) {
        return nullptr;
    }
    engine::Value entry = engine::Value::object();
    entry["fish_id"] = fish.species->id;
    entry["name_key"] = fish.species->name_key;
    entry["rarity"] = fish.species->rarity;
    entry["variant"] = fish.variant;
    entry["coverage"] = coverage;
    entry["visibility"] = visibility;
    entry["framing"] = framing;
    entry["centering"] = centering;
    entry["pose"] = pose;
    entry["quality"] = quality;
    entry["grade"] = grade;
    return entry;
}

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
    engine::Rect2 region = frame_world;
    for (engine::Node* node : fish_nodes) {
        const auto* fish = dynamic_cast<const Fish*>(node);
        if (fish == nullptr || !fish->species) {
            continue;
        }
        const engine::Rect2 box = fish->world_rect();
        if (box.intersects(frame_world)) {
            framed.push_back({fish, box});
            region = region.merge(OcclusionSampler::sample_box(box).abs());
        }
    }
    std::vector<OcclusionSampler::Blocker> areas;
    if (space != nullptr && !framed.empty()) {
        areas = OcclusionSampler::blockers(*space, region);
    }

    std::vector<engine::Value> kept;
    std::vector<const Fish*> kept_fish;
    for (const auto& [fish, box] : framed) {
        engine::Value entry =
            entry_for(*fish, box, frame_world, space != nullptr ? &areas : nullptr);
        if (entry.is_null()) {
            continue;
        }
        auto same = std::find_if(kept.begin(), kept.end(), [&](const engine::Value& e) {
            return e["fish_id"] == entry["fish_id"];
        });
        if (same == kept.end()) {
            kept.push_back(std::move(entry));
            kept_fish.push_back(fish);
        } else if (entry["quality"].get<double>() > (*same)["quality"].get<double>()) {
            kept_fish[static_cast<std::size_t>(same - kept.begin())] = fish;
            *same = std::move(entry);
        }
    }

    std::int64_t base_points = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        engine::Value& entry = kept[i];
        const std::string id = entry["fish_id"].get<std::string>();
        entry["first_time"] =
            std::find(known_species.begin(), known_species.end(), id) == known_species.end();
        const std::int64_t points = PhotoScorer::points_for(base_points_of(id, *kept_fish[i]),
                                                            entry["grade"].get<std::string>());
        entry["points"] = points;
        base_points += points;
    }
    std::stable_sort(kept.begin(), kept.end(), [](const engine::Value& a, const engine::Value& b) {
        return a["points"].get<std::int64_t>() > b["points"].get<std::int64_t>();
    });

    const auto distinct = static_cast<std::int64_t>(kept.size());
    const double bonus = PhotoScorer::multi_species_bonus(distinct);
    engine::Value result = engine::Value::object();
    result["entries"] = engine::Value::array();
    for (engine::Value& entry : kept) {
        result["entries"].push_back(std::move(entry));
    }
    result["distinct_species"] = distinct;
    result["bonus"] = bonus;
    result["base_points"] = base_points;
    result["total_points"] =
        static_cast<std::int64_t>(std::round(static_cast<double>(base_points) * bonus));
    return result;
}

}  // namespace glimmaro
