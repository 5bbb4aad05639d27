/*
 * Draws fish positions at random within the water bounds and translates them into depth layers
 * that shift against the player's layer. Stationary spots come from repeated draws weighed against
 * a shared list of taken x positions and the keep-out zones, which are given up step by step when
 * room runs out. Swimming fish get a target in the view and an entry point beside it. Every draw
 * advances the caller's generator, so the order and number of calls shape all later results. Layer
 * conversion passes points through unchanged until the camera has been set.
 */
#include "gameplay/fish/SpawnPlacement.h"

#include <algorithm>
#include <cmath>

namespace glimmaro {
namespace {

// Distance reported while no spot is taken, large enough that the first permitted draw normally
// satisfies the spacing at once.
constexpr double kNoNeighbour = 100000.0;

// Accepts its limits in either order, since std::clamp is undefined when the lower limit exceeds
// the upper.
double clamp_between(double v, double a, double b) {
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

}  // namespace

// Reach to each side of the diver, in screen widths: 2.0 allows 2560 px either way. Zero means no
// restriction, so other rarities use the whole water.
double SpawnPlacement::proximity_screens(const std::string& rarity) {
    if (rarity == "selten") {
        return 2.0;
    }
    if (rarity == "sehr_selten") {
        return 1.5;
    }
    if (rarity == "phantom") {
        return 1.0;
    }
    return 0.0;
}

void SpawnPlacement::kamera_setzen(const engine::Rect2& grenzen, engine::Vec2 sicht,
                                   engine::Vec2 ebenen_mitte, double senkrecht) {
    half_view_ = sicht * 0.5;
    engine::Vec2 low = grenzen.position + half_view_;
    engine::Vec2 high = grenzen.end() - half_view_;
    // A view wider than the limits can only sit in their middle.
    if (low.x > high.x) {
        low.x = high.x = grenzen.center().x;
    }
    if (low.y > high.y) {
        low.y = high.y = grenzen.center().y;
    }
    // Holds the positions the view's centre can take, not the camera limits themselves. Limits
    // from 0 to 4000 with a 1280 wide view give 640 to 3360; a collapsed axis has size zero.
    camera_range_ = {low, high - low};
    layer_centre_ = ebenen_mitte;
    vertical_share_ = senkrecht;
    camera_set_ = true;
}

void SpawnPlacement::besetzte_plaetze_vorgeben(const std::vector<double>& stellen) {
    // Appends, so repeated calls add up and spots already handed out stay taken.
    occupied_.insert(occupied_.end(), stellen.begin(), stellen.end());
}

void SpawnPlacement::band(const FishSpecies& species, double& top, double& bottom) const {
    // Band values are percentages of the water's height: with the water starting at 60 and 1000
    // high, a band of 20 to 50 spans 260 to 560.
    top = bounds_.position.y + bounds_.size.y * static_cast<double>(species.depth_band[0]) / 100.0;
    bottom =
        bounds_.position.y + bounds_.size.y * static_cast<double>(species.depth_band[1]) / 100.0;
}

engine::Vec2 SpawnPlacement::pick_spawn_position(const FishSpecies& species) {
    double top = 0.0;
    double bottom = 0.0;
    band(species, top, bottom);
    double low = bounds_.position.x + 80.0;
    double high = bounds_.end().x - 80.0;
    const double screens = proximity_screens(species.rarity);
    if (screens > 0.0 && diver_x_) {
        low = std::max(low, *diver_x_ - screens * kScreenWidth);
        high = std::min(high, *diver_x_ + screens * kScreenWidth);
    }
    // The upper limit is kept at least 1 px above the lower, so a diver far outside the range
    // cannot invert it.
    const double x = rng_.randf_range(low, std::max(low + 1.0, high));
    // The band always offers at least its lowest 40 px.
    const double y = rng_.randf_range(std::min(top, bottom - 40.0), bottom);
    return {x, y};
}

double SpawnPlacement::hoehe(const FishSpecies& species) {
    // Draws an x as well and discards it, so each call advances the generator by a full position.
    return pick_spawn_position(species).y;
}

double SpawnPlacement::spacing_for(const FishSpecies& species) {
    return std::max(110.0, 1.6 * species.body_length);
}

double SpawnPlacement::nearest_occupied(double x) const {
    double nearest = kNoNeighbour;
    for (double spot : occupied_) {
        nearest = std::min(nearest, std::abs(x - spot));
    }
    return nearest;
}

bool SpawnPlacement::blockiert(double x, int stage) const {
    if (stage == kNichtsMeiden) {
        return false;
    }
    for (const KeepOutZone& zone : keep_out_) {
        if (stage == kNurBlickfaenge && !zone.wichtig) {
            continue;
        }
        // Only horizontal distance counts, and a spot exactly on a zone's edge is free.
        if (std::abs(x - zone.x) < zone.half) {
            return true;
        }
    }
    return false;
}

// Tries 24 random draws first, then sweeps the water in 25 px steps if none kept the spacing.
// Falls back to the roomiest spot seen; if every candidate was ruled out, the result is the
// water's centre with distance -1, which the caller reads as failure.
SpawnPlacement::Found SpawnPlacement::suche(const FishSpecies& species, double spacing, int stage,
                                            const std::optional<engine::Rect2>& avoid) {
    auto avoided = [&](double x) { return avoid && x >= avoid->position.x && x <= avoid->end().x; };
    Found best{bounds_.center().x, -1.0};
    for (int attempt = 0; attempt < 24; ++attempt) {
        const double x = pick_spawn_position(species).x;
        if (blockiert(x, stage) || avoided(x)) {
            continue;
        }
        const double d = nearest_occupied(x);
        if (d >= spacing) {
            return {x, d};
        }
        if (d > best.distance) {
            best = {x, d};
        }
    }
    for (double x = bounds_.position.x + 60.0; x <= bounds_.end().x - 60.0; x += 25.0) {
        if (best.distance >= spacing) {
            break;
        }
        if (blockiert(x, stage) || avoided(x)) {
            continue;
        }
        const double d = nearest_occupied(x);
        if (d > best.distance) {
            best = {x, d};
        }
    }
    return best;
}

engine::Vec2 SpawnPlacement::freier_platz(const FishSpecies& species,
                                          std::optional<engine::Rect2> avoid) {
    const double spacing = spacing_for(species);
    Found found;
    // Each stage drops more keep-out zones, but `avoid` holds throughout. If even the last stage
    // lacks the spacing, its best spot is taken anyway, so a position always comes back.
    for (int stage = kAllesMeiden; stage <= kNichtsMeiden; ++stage) {
        found = suche(species, spacing, stage, avoid);
        if (found.distance >= spacing) {
            break;
        }
    }
    occupied_.push_back(found.x);
    return {found.x, hoehe(species)};
}

engine::Vec2 SpawnPlacement::platz_am_rand(const FishSpecies& species, const engine::Rect2& view,
                                           bool right) {
    const double spacing = spacing_for(species);
    double best_score = -1.0;
    std::optional<engine::Vec2> best;
    for (int attempt = 0; attempt < 24; ++attempt) {
        const double inset = rng_.randf_range(70.0, 260.0);
        const double x = right ? view.end().x - inset : view.position.x + inset;
        if (x < bounds_.position.x + 60.0 || x > bounds_.end().x - 60.0) {
            continue;
        }
        double score = nearest_occupied(x);
        // Landmarks cost half the spacing instead of excluding the spot. With a spacing of 110, a
        // blocked spot needs a neighbour at least 165 away to end the search early.
        if (blockiert(x, kNurBlickfaenge)) {
            score -= spacing / 2.0;
        }
        if (score > best_score) {
            best_score = score;
            best = engine::Vec2{x, hoehe(species)};
        }
        if (score >= spacing) {
            break;
        }
    }
    if (!best) {
        // Reached when no draw lay inside the water or none scored above -1. The fallback searches
        // outside the widened view and records its spot itself, so returning here avoids a second
        // entry.
        return freier_platz(species, view.grow(60.0));
    }
    occupied_.push_back(best->x);
    return *best;
}

double SpawnPlacement::hoehe_im_bild(const FishSpecies& species, const engine::Rect2& view) {
    double top = 0.0;
    double bottom = 0.0;
    band(species, top, bottom);
    const double upper = std::max(top, view.position.y + 110.0);
    const double lower = std::min(bottom, view.end().y - 110.0);
    if (upper < lower) {
        return rng_.randf_range(upper, lower);
    }
    // Without overlap between band and view margins, the band's nearest height to the view's
    // centre is used: a band of 200 to 400 under a centre of 900 gives 400.
    return clamp_between(view.center().y, top, bottom);
}

engine::Vec2 SpawnPlacement::ziel_im_bild(const FishSpecies& species, const engine::Rect2& view,
                                          bool right) {
    const double inset = rng_.randf_range(150.0, 420.0);
    double x = right ? view.end().x - inset : view.position.x + inset;
    x = clamp_between(x, bounds_.position.x + 80.0, bounds_.end().x - 80.0);
    return {x, hoehe_im_bild(species, view)};
}

engine::Vec2 SpawnPlacement::einschwimmpunkt(engine::Vec2 target, const engine::Rect2& view,
                                             double margin) const {
    // A target outside the view, or within 20 px of its edge, needs no swim-in and serves as its
    // own start.
    if (!view.grow(-20.0).has_point(target)) {
        return target;
    }
    const double left_x = view.position.x - margin;
    const double right_x = view.end().x + margin;
    bool from_left = target.x < view.center().x;
    if (from_left && left_x < bounds_.position.x) {
        from_left = false;
    }
    // Runs after the left check and may reverse it: if neither side has room, the fish comes from
    // the left, clamped to the water's edge.
    if (!from_left && right_x > bounds_.end().x) {
        from_left = true;
    }
    const double x =
        clamp_between(from_left ? left_x : right_x, bounds_.position.x, bounds_.end().x);
    return {x, target.y};
}

double SpawnPlacement::anlauf(double display_length) {
    // A length of 100 gives 80; lengths below about 33 stay at 40 and those above 200 at 140.
    return std::clamp(0.6 * display_length + 20.0, 40.0, 140.0);
}

engine::Vec2 SpawnPlacement::factor(double depth) const {
    // Share of the camera's movement by which a layer is displaced; zero at depth 1, the player's
    // layer.
    return {1.0 - depth, (1.0 - depth) * vertical_share_};
}

bool SpawnPlacement::converts(double depth) const {
    return camera_set_ && depth != 1.0;
}

engine::Vec2 SpawnPlacement::in_ebene(engine::Vec2 point, double depth, bool stationary) const {
    if (!converts(depth)) {
        return point;
    }
    const engine::Vec2 f = factor(depth);
    // Assumes the camera is centred on the point, or as close as its range allows, because the
    // displacement depends on where the camera stands.
    const engine::Vec2 c{clamp_between(point.x, camera_range_.position.x, camera_range_.end().x),
                         clamp_between(point.y, camera_range_.position.y, camera_range_.end().y)};
    // With a factor of 0.4, a layer centre of 2000 and point and camera both at 1000, x becomes
    // 1000 - 400 + 800 = 1400.
    engine::Vec2 carried = point - f * c + f * layer_centre_;
    if (stationary) {
        // Stationary fish keep their original height; only x is carried over.
        carried.y = point.y;
    }
    return carried;
}

engine::Rect2 SpawnPlacement::ebenen_rahmen(double depth) const {
    if (!converts(depth)) {
        return {};
    }
    const engine::Vec2 f = factor(depth);
    const engine::Vec2 one_minus{1.0 - f.x, 1.0 - f.y};
    const engine::Vec2 margin = half_view_ * 0.8;
    // The corners are the extreme camera centres carried into the layer as in in_ebene, widened by
    // 40% of the view's size on each side.
    const engine::Vec2 a = one_minus * camera_range_.position + f * layer_centre_ - margin;
    const engine::Vec2 b = one_minus * camera_range_.end() + f * layer_centre_ + margin;
    const engine::Rect2 frame = engine::Rect2{a, b - a}.abs();
    const engine::Rect2 cut = frame.intersection(bounds_);
    // A frame covering the whole water restricts nothing, so it is reported as empty, just like
    // one that misses the water.
    if (!cut.has_area() || cut == bounds_) {
        return {};
    }
    return cut;
}

}  // namespace glimmaro
