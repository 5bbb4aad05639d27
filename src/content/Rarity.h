#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace glimmaro {

// The five rarity levels: their order, the spawn defaults a species takes
// when its file lacks them, their colours and label keys.
class Rarity final {
public:
    static constexpr const char* HAEUFIG = "haeufig";
    static constexpr const char* UNGEWOEHNLICH = "ungewoehnlich";
    static constexpr const char* SELTEN = "selten";
    static constexpr const char* SEHR_SELTEN = "sehr_selten";
    static constexpr const char* PHANTOM = "phantom";

    // Rising rarity.
    static constexpr std::array<const char*, 5> ORDER = {HAEUFIG, UNGEWOEHNLICH, SELTEN,
                                                         SEHR_SELTEN, PHANTOM};

    struct Farbe {
        const char* rarity;
        const char* hex;
    };
    // Rarity id -> colour "#rrggbb", in ORDER.
    static constexpr std::array<Farbe, 5> COLORS = {{{HAEUFIG, "#b8c4cc"},
                                                     {UNGEWOEHNLICH, "#5fc98a"},
                                                     {SELTEN, "#4aa3f0"},
                                                     {SEHR_SELTEN, "#c07ef0"},
                                                     {PHANTOM, "#ffcc4d"}}};

    struct SpawnDefaults {
        // Seconds a guest stays; both 0 when it has none (residents).
        double window_least = 0.0;
        double window_most = 0.0;
        double spawn_chance_per_dive = 1.0;
        const char* hint_type = "kein";
    };

    // By rank; an unknown rarity takes those of HAEUFIG.
    static const SpawnDefaults& defaults(std::string_view rarity);
    // "#rrggbb"; white for an unknown rarity.
    static std::string color(std::string_view rarity);

    // Position in ORDER, -1 for any other text.
    static int rank(std::string_view rarity);
    // "RARITY_" + the id in upper case, and its translation.
    static std::string label_key(std::string_view rarity);
    static std::string label(std::string_view rarity);
    // Only common species are a level's resident cast.
    static bool is_always_present(std::string_view rarity);
};

}  // namespace glimmaro
