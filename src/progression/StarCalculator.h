#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/FishSpecies.h"
#include "content/WorldData.h"

namespace glimmaro {

// A level's star thresholds, the stars a points result earns, its prism stage
// and the wording of the player's next goal there. Rules only: species are
// looked up in the content database on every call, and a missing database
// makes every id unknown. A null level means "no level given".
class StarCalculator final {
public:
    static constexpr std::int64_t FILM_GRUND = 10;
    static constexpr double NOTE_GUT = 1.8;
    static constexpr double MEHRARTEN = 1.25;
    static constexpr double ANTEIL_EIN_STERN = 0.35;
    static constexpr double ANTEIL_ZWEI_STERNE = 0.7;
    static constexpr double ANTEIL_DREI_STERNE = 1.7;

    using Thresholds = std::array<std::int64_t, 3>;
    using Ids = std::vector<std::string>;

    static Thresholds schwellen(const WorldData* world);
    static int evaluate(const WorldData* world, std::int64_t best_points, const Ids& unused = {});
    static int prisma_stufe(const WorldData* world, std::int64_t best_points,
                            const Ids& photographed);
    static std::string next_goal(const WorldData* world, std::int64_t best_points,
                                 const Ids& photographed);
    // The rarity set of prism stage 1 or 2 (clamped).
    static Ids stufen_fuer_prisma(int stufe);
    static Ids stufen_fuer_drei(const WorldData* world);
    static std::vector<std::shared_ptr<const FishSpecies>> fehlende_arten(const WorldData* world,
                                                                          int stufe,
                                                                          const Ids& photographed);

    // The good run G of a level without fixed thresholds.
    static double good_run(const WorldData& world);
};

}  // namespace glimmaro
