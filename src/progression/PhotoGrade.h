#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace glimmaro {

// The five grades a photo can earn from its quality, with their order, point
// multipliers, labels and colours. Rules only: no state.
class PhotoGrade final {
public:
    static constexpr const char* KEINE = "keine";
    static constexpr const char* BRONZE = "bronze";
    static constexpr const char* SILBER = "silber";
    static constexpr const char* GOLD = "gold";
    static constexpr const char* PERFEKT = "perfekt";

    // Rising; the rank of a grade is its index.
    static constexpr std::array<const char*, 5> ORDER = {KEINE, BRONZE, SILBER, GOLD, PERFEKT};
    // Lowest quality (inclusive) of bronze, silber, gold and perfekt.
    static constexpr std::array<double, 4> THRESHOLDS = {0.3, 0.55, 0.75, 0.9};
    static constexpr std::array<double, 5> POINT_MULTIPLIER = {0.0, 1.0, 1.35, 1.8, 2.5};
    static constexpr std::array<const char*, 5> COLORS = {"#4a545c", "#c17f4a", "#c4ccd4",
                                                          "#ffcc4d", "#7ce8ff"};

    static std::string from_quality(double quality);
    // -1 for an unknown id.
    static int rank(std::string_view grade);
    static bool is_better(std::string_view candidate, std::string_view current);
    // 0.0 for an unknown id.
    static double multiplier(std::string_view grade);
    // "GRADE_" + the id in upper case.
    static std::string label_key(std::string_view grade);
    static std::string label(std::string_view grade);
    // White for an unknown id.
    static engine::Color color(std::string_view grade);
};

}  // namespace glimmaro
