/*
 * Checks the curve from total points to diver level and the shell rewards paid along it. The curve
 * has a factor and an exponent that remote values can change within limits. belohnen() reads the
 * total and the last rewarded level from the save data, pays what is due and moves that mark on.
 */
#include "progression/Taucherlevel.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/SpielWelt.h"

namespace glimmaro {
namespace {

using engine::Value;
using test::SpielWelt;

TEST(TaucherlevelTest, ThresholdCurveWithTheDefaults) {
    struct Case {
        std::int64_t level;
        std::int64_t points;
    };
    // Levels 0 and 1 both start at 0 points, so every player has at least level 1.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 405}, Case{3, 1823}, Case{4, 4393},
                         Case{5, 8202}, Case{6, 13311}, Case{10, 47661}, Case{20, 241185}})
        EXPECT_EQ(Taucherlevel::schwelle(c.level), c.points) << c.level;
}

TEST(TaucherlevelTest, LevelAndProgress) {
    struct Case {
        std::int64_t points;
        std::int64_t level;
    };
    for (const Case c : {Case{-5, 1}, Case{0, 1}, Case{404, 1}, Case{405, 2}, Case{1822, 2},
                         Case{1823, 3}, Case{241185, 20}, Case{241184, 19}})
        EXPECT_EQ(Taucherlevel::level(c.points), c.level) << c.points;
    // Level 2 runs from 405 to 1823, so 1822 is 1417 of 1418 points: 99.9 percent, rounded down to
    // 99.
    EXPECT_EQ(Taucherlevel::prozent(1822), 99);
    EXPECT_EQ(Taucherlevel::prozent(405), 0);
    EXPECT_DOUBLE_EQ(Taucherlevel::anteil(404), 404.0 / 405.0);
    EXPECT_EQ(Taucherlevel::prozent(0), 0);
}

TEST(TaucherlevelTest, AnyPointsTotalEndsTheSearch) {
    SpielWelt w;
    // Both values are too low and are raised to their minimum. This is the flattest curve allowed,
    // where a huge total would climb furthest, so the level cap has to end the search.
    w.remote(Value{{"taucherlevel_faktor", 0.5}, {"taucherlevel_exponent", 0.2}});
    EXPECT_DOUBLE_EQ(Taucherlevel::faktor(), 1.0);
    EXPECT_DOUBLE_EQ(Taucherlevel::exponent(), 1.1);
    const std::int64_t top = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(Taucherlevel::level(top), Taucherlevel::kHoechstesLevel);
    EXPECT_LE(Taucherlevel::prozent(top), 99);
}

TEST(TaucherlevelTest, RemoteCurveIsClamped) {
    SpielWelt w;
    w.remote(Value{{"taucherlevel_faktor", 100.0}, {"taucherlevel_exponent", 5.0}});
    EXPECT_DOUBLE_EQ(Taucherlevel::exponent(), 4.0);
    // Level 3 lies two steps above level 1, and the exponent 5 is cut to 4.
    EXPECT_EQ(Taucherlevel::schwelle(3), 1600);  // 100 * 2^4
}

TEST(TaucherlevelTest, StepRewardsPayEachFifthLevelOnce) {
    SpielWelt w;
    GameState& gs = w.load();
    w.daten()["punkte_gesamt"] = 47661;  // level 10, from level 3 before
    w.daten()["level_belohnt"] = 0;
    // Levels 5 and 10 are both due in one call. Each pays 50 shells per level, 250 + 500 = 750.
    EXPECT_EQ(Taucherlevel::belohnen(gs),
              (Value{{{"level", 5}, {"muscheln", 250}}, {{"level", 10}, {"muscheln", 500}}}));
    EXPECT_EQ(gs.shells(), 750);
    EXPECT_EQ(w.daten()["level_belohnt"], 10);
    // Level 14 reaches no new fifth level, so nothing is paid and the mark stays at 10.
    w.daten()["punkte_gesamt"] = Taucherlevel::schwelle(14);
    EXPECT_EQ(Taucherlevel::belohnen(gs), Value::array());
    EXPECT_EQ(w.daten()["level_belohnt"], 10);
    w.daten()["punkte_gesamt"] = Taucherlevel::schwelle(15);
    EXPECT_EQ(Taucherlevel::belohnen(gs), (Value{{{"level", 15}, {"muscheln", 750}}}));
    // belohnen() changes only the data in memory; writing the save is left to the caller.
    EXPECT_FALSE(w.save_file_exists());
}

TEST(TaucherlevelTest, BrokenSavedValuesNeverPayBackwardsOrForever) {
    SpielWelt w;
    GameState& gs = w.load();
    w.daten()["punkte_gesamt"] = 0;
    w.daten()["level_belohnt"] = -1e18;
    EXPECT_EQ(Taucherlevel::belohnen(gs), Value::array());
    EXPECT_EQ(gs.shells(), 0);
    w.daten()["punkte_gesamt"] = 9e18;
    const Value steps = Taucherlevel::belohnen(gs);
    // One call pays a limited number of steps. The mark ends at that number times five, so
    // counting began at 0 and not at the broken -1e18.
    EXPECT_EQ(steps.size(), static_cast<std::size_t>(Taucherlevel::kStufenJeAufruf));
    EXPECT_EQ(w.daten()["level_belohnt"], Taucherlevel::kStufenJeAufruf * 5);
}

}  // namespace
}  // namespace glimmaro
