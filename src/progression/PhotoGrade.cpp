/*
 * Derives a photo's grade from its quality and looks up what belongs to a grade. Multiplier and
 * colour go through rank, so their tables must keep the order of ORDER.
 */
#include "progression/PhotoGrade.h"

#include <cctype>

#include "engine/io/Translations.h"

namespace glimmaro {

std::string PhotoGrade::from_quality(double quality) {
    // Searches from the best grade down, so the first threshold met wins. "keine" has no
    // threshold, which shifts the indices by one: 0.8 misses 0.9, meets THRESHOLDS[2] = 0.75 and
    // yields ORDER[3], "gold".
    for (std::size_t i = THRESHOLDS.size(); i > 0; --i) {
        if (quality >= THRESHOLDS[i - 1])
            return ORDER[i];
    }
    return KEINE;
}

int PhotoGrade::rank(std::string_view grade) {
    for (std::size_t i = 0; i < ORDER.size(); ++i) {
        if (grade == ORDER[i])
            return static_cast<int>(i);
    }
    return -1;
}

bool PhotoGrade::is_better(std::string_view candidate, std::string_view current) {
    return rank(candidate) > rank(current);
}

double PhotoGrade::multiplier(std::string_view grade) {
    const int r = rank(grade);
    return r < 0 ? 0.0 : POINT_MULTIPLIER[static_cast<std::size_t>(r)];
}

std::string PhotoGrade::label_key(std::string_view grade) {
    std::string key = "GRADE_";
    for (char c : grade)
        key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

std::string PhotoGrade::label(std::string_view grade) {
    return engine::tr(label_key(grade));
}

engine::Color PhotoGrade::color(std::string_view grade) {
    const int r = rank(grade);
    return r < 0 ? engine::Color{} : engine::Color::from_hex(COLORS[static_cast<std::size_t>(r)]);
}

}  // namespace glimmaro
