#pragma once

// The diver level: the player's long-term rank along a power curve of the
// lifetime points, with a one-time shell reward every fifth level. Rules only;
// the one saved value is the highest level whose reward was paid.

#include <cstdint>

#include "engine/io/Value.h"

namespace glimmaro {

class GameState;

class Taucherlevel final {
public:
    static constexpr double FAKTOR = 405.0;
    static constexpr double EXPONENT = 2.17;
    static constexpr std::int64_t STUFE = 5;
    static constexpr std::int64_t STUFE_MUSCHELN = 50;
    static constexpr const char* GEMERKT = "level_belohnt";
    // No curve the remote values allow reaches this from real play; it keeps
    // the level search and the reward walk finite for any points total.
    static constexpr std::int64_t kHoechstesLevel = 1000000;
    // Steps paid by one call at most; the rest follow on later calls.
    static constexpr std::int64_t kStufenJeAufruf = 100;

    static std::int64_t schwelle(std::int64_t l);
    static std::int64_t level(std::int64_t punkte);
    static double anteil(std::int64_t punkte);
    static std::int64_t prozent(std::int64_t punkte);
    // Pays due step rewards through the game state; [{"level", "muscheln"}].
    // No save.
    static engine::Value belohnen(GameState& state);

    static double faktor();
    static double exponent();
};

}  // namespace glimmaro
