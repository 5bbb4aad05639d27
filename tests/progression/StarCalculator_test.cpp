/*
 * Checks how a level's species values turn into star thresholds, prism stages and the text for the
 * next goal. Each test describes species and levels in a SpielWelt, calls load() and then asks
 * StarCalculator about the resulting worlds. Points alone decide the stars, while a prism stage
 * also needs the right species photographed. Species are looked up in the registered content
 * database, so the same world gives other results once that is gone.
 */
#include "progression/StarCalculator.h"

#include <gtest/gtest.h>

#include "content/ContentDB.h"
#include "engine/io/Files.h"
#include "engine/io/Translations.h"
#include "support/SpielWelt.h"

namespace glimmaro {
namespace {

using engine::Value;
using test::SpielWelt;

// Common and uncommon 100, 80, 60, 50; rare 200, 150, 90; very rare and
// phantom add nothing.
void example_level(SpielWelt& w) {
    w.fish("a", "haeufig", 100);
    w.fish("b", "ungewoehnlich", 80);
    w.fish("c", "haeufig", 60);
    w.fish("d", "ungewoehnlich", 50);
    w.fish("r1", "selten", 200);
    w.fish("r2", "selten", 150);
    w.fish("r3", "selten", 90);
    w.fish("sr", "sehr_selten", 400);
    w.fish("ph", "phantom", 900);
    // "unbekannt" has no fish entry. It must neither add value nor block a prism stage, as nobody
    // could photograph it.
    w.world("bsp_1", "riff", 1, {"a", "b", "c", "d", "r1", "r2", "r3", "sr", "ph", "unbekannt"},
            "ph");
}

TEST(StarCalculatorTest, ThresholdsOfTheWorkedExample) {
    SpielWelt w;
    example_level(w);
    w.load();
    const auto world = w.content->world("bsp_1");
    // 100 + 80 + 60 + 50 = 290 from the common and uncommon species, plus 200 for the best of
    // three rare ones: 490 * 2.25 = 1102.5.
    EXPECT_DOUBLE_EQ(StarCalculator::good_run(*world), 1102.5);
    // The thresholds match 35, 70 and 170 percent of 1102.5 in whole points: 385.875, 771.75 and
    // 1874.25 become 386, 772 and 1874.
    EXPECT_EQ(StarCalculator::schwellen(world.get()), (StarCalculator::Thresholds{386, 772, 1874}));
    EXPECT_EQ(StarCalculator::schwellen(nullptr), (StarCalculator::Thresholds{0, 0, 0}));
}

TEST(StarCalculatorTest, RareSpeciesCountTheBetterHalf) {
    SpielWelt w;
    w.fish("r1", "selten", 200);
    w.fish("r2", "selten", 150);
    w.world("ein_1", "riff", 1, {"r1"});
    // The lower value stands first, so taking the first half of the list instead of the better
    // half would give 150.
    w.world("zwei_1", "riff", 2, {"r2", "r1"});
    // Twelve common values: only the ten highest count.
    std::vector<std::string> many;
    // The values run from 10 to 120. Dropping 10 and 20 leaves 30 to 120, which add up to 750.
    for (int i = 1; i <= 12; ++i) {
        w.fish("f" + std::to_string(i), "haeufig", i * 10);
        many.push_back("f" + std::to_string(i));
    }
    w.world("viel_1", "riff", 3, many);
    w.world("leer_1", "riff", 4, {"unbekannt"});
    w.load();
    // Half of one rare species rounds down to none, so this level is worth nothing.
    EXPECT_DOUBLE_EQ(StarCalculator::good_run(*w.content->world("ein_1")), 0.0);
    EXPECT_DOUBLE_EQ(StarCalculator::good_run(*w.content->world("zwei_1")), 200 * 2.25);
    EXPECT_DOUBLE_EQ(StarCalculator::good_run(*w.content->world("viel_1")), 750 * 2.25);
    // G = 0: any result, even 0 points, earns three stars.
    EXPECT_EQ(StarCalculator::evaluate(w.content->world("leer_1").get(), 0), 3);
}

TEST(StarCalculatorTest, StarsTestEachThresholdOnItsOwn) {
    SpielWelt w;
    w.fish("a", "haeufig", 100);
    // With "punkte_fest" the level's own points replace the computed ones, and those left out
    // count as 0.
    w.world("fest_1", "riff", 1, {"a"}, "",
            Value{{"star_thresholds", {{"punkte_fest", true}, {"one_star_points", 500}}}});
    w.world("fest_2", "riff", 2, {"a"}, "",
            Value{{"star_thresholds",
                   {{"punkte_fest", true},
                    {"one_star_points", 100},
                    {"two_star_points", 200},
                    {"three_star_points", 300}}}});
    w.load();
    const auto f1 = w.content->world("fest_1");
    // 0 points miss the first threshold but meet the third, so the result is 3. Counting the
    // thresholds met would give 2.
    EXPECT_EQ(StarCalculator::evaluate(f1.get(), 0), 3);  // 500, 0, 0
    const auto f2 = w.content->world("fest_2");
    struct Case {
        std::int64_t points;
        int stars;
    };
    for (const Case c : {Case{99, 0}, Case{100, 1}, Case{199, 1}, Case{200, 2}, Case{300, 3}})
        EXPECT_EQ(StarCalculator::evaluate(f2.get(), c.points), c.stars) << c.points;
    EXPECT_EQ(StarCalculator::evaluate(nullptr, 1000), 0);
}

TEST(StarCalculatorTest, PrismStagesTable) {
    SpielWelt w;
    example_level(w);
    w.load();
    const auto world = w.content->world("bsp_1");
    // The photo sets grow by rarity: up to rare, then with the very rare species, then with the
    // phantom.
    const StarCalculator::Ids lower = {"a", "b", "c", "d", "r1", "r2", "r3"};
    StarCalculator::Ids with_very_rare = lower;
    with_very_rare.push_back("sr");
    StarCalculator::Ids all = with_very_rare;
    all.push_back("ph");
    StarCalculator::Ids lower_and_phantom = lower;
    lower_and_phantom.push_back("ph");
    struct Case {
        std::int64_t points;
        StarCalculator::Ids photographed;
        int stage;
    };
    // A stage needs both its points and its species. 385 points with everything photographed give
    // 0, and so do 386 points with one species; 1874 points without the phantom stop at 2.
    for (const Case& c :
         {Case{385, all, 0}, Case{386, {"a"}, 0}, Case{386, lower, 1}, Case{772, lower, 1},
          Case{772, with_very_rare, 2}, Case{1874, with_very_rare, 2}, Case{1874, all, 3},
          // Very rare missing: stays at 1 even with the phantom.
          Case{1874, lower_and_phantom, 1}})
        EXPECT_EQ(StarCalculator::prisma_stufe(world.get(), c.points, c.photographed), c.stage)
            << c.points << " " << c.photographed.size();
    EXPECT_EQ(StarCalculator::prisma_stufe(nullptr, 5000, all), 0);
}

TEST(StarCalculatorTest, RaritySets) {
    // Stages outside 1 to 3 still get a set: 0 the smallest, 7 the largest. The phantom is in
    // neither, as the third stage asks for it separately.
    EXPECT_EQ(StarCalculator::stufen_fuer_prisma(0),
              (StarCalculator::Ids{"haeufig", "ungewoehnlich", "selten"}));
    EXPECT_EQ(StarCalculator::stufen_fuer_prisma(7),
              (StarCalculator::Ids{"haeufig", "ungewoehnlich", "selten", "sehr_selten"}));
    EXPECT_EQ(StarCalculator::stufen_fuer_drei(nullptr), StarCalculator::stufen_fuer_prisma(2));
}

TEST(StarCalculatorTest, NextGoalTexts) {
    SpielWelt w;
    example_level(w);
    // A level without very rare species or a phantom, so three stars and its one species leave no
    // goal open.
    w.world("ohne_1", "riff", 2, {"a"}, "",
            Value{{"star_thresholds",
                   {{"punkte_fest", true},
                    {"one_star_points", 10},
                    {"two_star_points", 20},
                    {"three_star_points", 30}}}});
    w.load();
    const auto po = w.dir.path() / "tr";
    std::filesystem::create_directories(po);
    engine::write_text(po / "de.po",
                       "msgid \"UI_GOAL_MISSING\"\nmsgstr \"Fehlt: {names}\"\n\n"
                       "msgid \"UI_GOAL_MISSING_MORE\"\nmsgstr \" +{count}\"\n\n"
                       "msgid \"UI_GOAL_POINTS_2\"\nmsgstr \"Noch {points}\"\n\n"
                       "msgid \"FISH_a\"\nmsgstr \"Anna\"\n\n"
                       "msgid \"FISH_b\"\nmsgstr \"Bert\"\n\n"
                       "msgid \"FISH_c\"\nmsgstr \"Cleo\"\n");
    engine::Translations tr(po);
    tr.set_locale("de");
    engine::Translations::set_active(&tr);
    const auto world = w.content->world("bsp_1");
    // One star, nothing photographed: five species missing for stage 1.
    EXPECT_EQ(StarCalculator::next_goal(world.get(), 400, {"r2", "r3"}),
              "Fehlt: Anna, Bert, Cleo +2");
    // One star and stage 1: the points to the second star, not species.
    EXPECT_EQ(StarCalculator::next_goal(world.get(), 400, {"a", "b", "c", "d", "r1", "r2", "r3"}),
              "Noch 372");
    // Cleared before `tr` goes out of scope; from here on the texts are plain keys.
    engine::Translations::set_active(nullptr);
    EXPECT_EQ(StarCalculator::next_goal(world.get(), 0, {}), "UI_GOAL_POINTS");
    // All three stars are reached and only the phantom photo is missing.
    EXPECT_EQ(
        StarCalculator::next_goal(world.get(), 1874, {"a", "b", "c", "d", "r1", "r2", "r3", "sr"}),
        "UI_GOAL_PRISMA");
    EXPECT_EQ(StarCalculator::next_goal(w.content->world("ohne_1").get(), 30, {"a"}),
              "UI_GOAL_ALL_DONE");
    EXPECT_EQ(StarCalculator::next_goal(nullptr, 0, {}), "");
}

TEST(StarCalculatorTest, WithoutContentEveryIdIsUnknown) {
    SpielWelt w;
    example_level(w);
    w.load();
    const auto world = w.content->world("bsp_1");
    // `world` was fetched before and is still held here, so only the species lookup loses its
    // source.
    Registry::reset("ContentDB");
    // With no known species the good run is 0, and so are the thresholds. That is why 0 points are
    // enough for stage 2 below.
    EXPECT_DOUBLE_EQ(StarCalculator::good_run(*world), 0.0);
    EXPECT_EQ(StarCalculator::prisma_stufe(world.get(), 0, {}),
              2);  // no species block, no phantom photo
    EXPECT_TRUE(StarCalculator::fehlende_arten(world.get(), 1, {}).empty());
}

}  // namespace
}  // namespace glimmaro
