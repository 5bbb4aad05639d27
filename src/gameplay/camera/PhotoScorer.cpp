/*
 * Holds the formulas that turn a fish's box and the frame into ratios, the ratios into a quality
 * from 0 to 1, and a grade into points. The functions keep no state; combine expects the results
 * of framing_quality and centering_quality.
 */
#include "gameplay/camera/PhotoScorer.h"

#include <algorithm>
#include <cmath>

#include "progression/PhotoGrade.h"

namespace glimmaro {

// Compares widths only and is not capped: a fish twice as wide as the frame gives 2.
double PhotoScorer::coverage_of(const engine::Rect2& fish_rect, const engine::Rect2& frame) {
    return frame.size.x > 0.0 ? fish_rect.size.x / frame.size.x : 0.0;
}

double PhotoScorer::containment_of(const engine::Rect2& fish_rect, const engine::Rect2& frame) {
    const double area = fish_rect.area();
    if (area <= 0.0 || !fish_rect.intersects(frame)) {
        return 0.0;
    }
    return std::clamp(fish_rect.intersection(frame).area() / area, 0.0, 1.0);
}

double PhotoScorer::offset_ratio_of(const engine::Rect2& fish_rect, const engine::Rect2& frame) {
    const engine::Vec2 half = frame.size * 0.5;
    if (half.x <= 0.0 || half.y <= 0.0) {
        // A frame without size counts as fully off centre, which also avoids dividing by zero.
        return 1.0;
    }
    const engine::Vec2 d = fish_rect.center() - frame.center();
    const engine::Vec2 scaled{d.x / half.x, d.y / half.y};
    // A centre on a frame corner scales to (1, 1), whose length is the root of 2, and gives 1. The
    // middle of an edge gives about 0.71.
    return std::clamp(scaled.length() / std::sqrt(2.0), 0.0, 1.0);
}

double PhotoScorer::framing_quality(double containment, double coverage) {
    const double c = std::clamp(containment, 0.0, 1.0);
    if (c <= 0.0) {
        return 0.0;
    }
    // The weights add up to 1 for a fish wholly in the frame with coverage at or above
    // IDEAL_COVERAGE_MIN.
    const double base = 0.25 + (0.75 - KNAPPHEIT_BONUS) * std::pow(c, 1.6);
    const double tight = std::clamp(coverage / IDEAL_COVERAGE_MIN, 0.0, 1.0) * KNAPPHEIT_BONUS;
    return std::clamp(base + tight * c, 0.0, 1.0);
}

double PhotoScorer::centering_quality(double offset_ratio) {
    // Runs from 1.0 at the centre down to 0.45; an offset of 0.71 gives about 0.61.
    return 1.0 - 0.55 * std::clamp(offset_ratio, 0.0, 1.0);
}

double PhotoScorer::combine(double framing, double centering, double visibility, double pose) {
    if (framing <= 0.0) {
        return 0.0;
    }
    const double seen = std::pow(std::clamp(visibility, 0.0, 1.0), OCCLUSION_EXPONENT);
    // As a product, one factor of 0 makes the quality 0. The clamp caps a pose above 1.
    return std::clamp(framing * centering * seen * pose, 0.0, 1.0);
}

double PhotoScorer::multi_species_bonus(std::int64_t distinct_species) {
    // Zero or one species gives exactly 1.0.
    return 1.0 + MULTI_SPECIES_BONUS *
                     static_cast<double>(std::max<std::int64_t>(0, distinct_species - 1));
}

std::int64_t PhotoScorer::points_for(std::int64_t base_points, std::string_view grade) {
    return static_cast<std::int64_t>(
        std::round(static_cast<double>(base_points) * PhotoGrade::multiplier(grade)));
}

}  // namespace glimmaro
