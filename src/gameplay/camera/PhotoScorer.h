/*
 * Declares static functions that hold no state between calls: rectangles go in for the
 * measurements, and plain numbers pass on to the quality, bonus and point functions.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Rect2.h"

namespace glimmaro {

// The formulas that turn a fish's place in the viewfinder into a quality.
class PhotoScorer final {
public:
    static constexpr double KNAPPHEIT_BONUS = 0.12;
    static constexpr double IDEAL_COVERAGE_MIN = 0.3;
    static constexpr double OCCLUSION_EXPONENT = 1.5;
    static constexpr double MULTI_SPECIES_BONUS = 0.25;

    static double coverage_of(const engine::Rect2& fish_rect, const engine::Rect2& frame);
    static double containment_of(const engine::Rect2& fish_rect, const engine::Rect2& frame);
    static double offset_ratio_of(const engine::Rect2& fish_rect, const engine::Rect2& frame);
    // Leaving out the coverage is the same as passing 0.0, so a caller that has measured it must
    // hand it over.
    static double framing_quality(double containment, double coverage = 0.0);
    static double centering_quality(double offset_ratio);
    static double combine(double framing, double centering, double visibility, double pose);
    static double multi_species_bonus(std::int64_t distinct_species);
    static std::int64_t points_for(std::int64_t base_points, std::string_view grade);
};

}  // namespace glimmaro
