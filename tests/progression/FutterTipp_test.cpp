/*
 * Checks when the player is given the hint to use food. A level qualifies after two dives that
 * ended at exactly two stars, as long as its best is still two and food is on offer. The counters
 * live under "futter_tipp" in the save document: tauchgang_beendet() and futter_eingesetzt()
 * update them, gezeigt() records a display, and faellig() only decides.
 */
#include "progression/FutterTipp.h"

#include <gtest/gtest.h>

#include "support/SpielWelt.h"

namespace glimmaro {
namespace {

using engine::Value;
using test::SpielWelt;

class FutterTippTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.fish("a", "haeufig", 100);
        w.world("riff_1", "riff", 1, {"a"});
        w.world("riff_2", "riff", 2, {"a"});
        gs = &w.load();
        // Two dives of each level ended at exactly two stars.
        for (const char* id : {"riff_1", "riff_2"}) {
            w.daten()["worlds"][id] = Value{{"stars", 2}};
            FutterTipp::tauchgang_beendet(w.daten(), id, 2);
            FutterTipp::tauchgang_beendet(w.daten(), id, 2);
        }
    }
    SpielWelt w;
    GameState* gs = nullptr;
};

// After the display for riff_1, that level is done for good, while riff_2 is held back only until
// the next day.
TEST_F(FutterTippTest, DueOncePerLevelAndOncePerDay) {
    EXPECT_TRUE(FutterTipp::faellig("riff_1", "2026-12-10", true));
    FutterTipp::gezeigt("riff_1", "2026-12-10");
    EXPECT_TRUE(w.save_file_exists());
    EXPECT_FALSE(FutterTipp::faellig("riff_1", "2026-12-11", true));
    EXPECT_FALSE(FutterTipp::faellig("riff_2", "2026-12-10", true));
    EXPECT_TRUE(FutterTipp::faellig("riff_2", "2026-12-11", true));
}

// Breaks one condition at a time and restores it before the next, so each refusal has a single
// cause. One dive at two stars is too few, two are enough.
TEST_F(FutterTippTest, RuleChain) {
    EXPECT_FALSE(FutterTipp::faellig(*gs, "riff_1", "2026-12-10", false));  // no food on offer
    w.daten()["worlds"]["riff_1"]["stars"] = 3;
    EXPECT_FALSE(FutterTipp::faellig(*gs, "riff_1", "2026-12-10", true));
    w.daten()["worlds"]["riff_1"]["stars"] = 2;
    w.daten()["futter_tipp"]["zwei_sterne"]["riff_1"] = 1;
    EXPECT_FALSE(FutterTipp::faellig(*gs, "riff_1", "2026-12-10", true));
    w.daten()["futter_tipp"]["zwei_sterne"]["riff_1"] = 2;
    EXPECT_TRUE(FutterTipp::faellig(*gs, "riff_1", "2026-12-10", true));
    // Three uses of food show that the player knows it, and the hint stays away even though the
    // level still qualifies.
    for (int i = 0; i < 3; ++i)
        FutterTipp::futter_eingesetzt(w.daten());
    EXPECT_FALSE(FutterTipp::faellig(*gs, "riff_1", "2026-12-10", true));  // for good
}

// Dives ending at three or one stars leave the counter at 2. A record that is not an object is
// replaced by a new one, so counting restarts at 1 and riff_2's counter is gone too.
TEST_F(FutterTippTest, OnlyDivesPassingExactlyTwoStarsCount) {
    FutterTipp::tauchgang_beendet(w.daten(), "riff_1", 3);
    FutterTipp::tauchgang_beendet(w.daten(), "riff_1", 1);
    EXPECT_EQ(w.daten()["futter_tipp"]["zwei_sterne"]["riff_1"], 2);
    w.daten()["futter_tipp"] = "kaputt";
    FutterTipp::tauchgang_beendet(w.daten(), "riff_1", 2);
    EXPECT_EQ(w.daten()["futter_tipp"], (Value{{"zwei_sterne", {{"riff_1", 1}}}}));
}

TEST_F(FutterTippTest, TodayIsTheClocksLocalDate) {
    EXPECT_EQ(FutterTipp::heute(), "2026-12-10");
    // Thirteen hours ahead of UTC the same instant already falls on the next day.
    w.clock.set_utc_offset_seconds(13 * 3600);
    EXPECT_EQ(FutterTipp::heute(), "2026-12-11");
}

}  // namespace
}  // namespace glimmaro
