/*
 * Checks that missions generated for levels, days and weeks are repeatable and obey the rules for
 * their kinds, counts and rewards. A content slice and a seed, made from a level with a round
 * number or from a day or week key, go in, and a JSON list of missions comes out. One test
 * compares whole lists with a stored table; others run many rounds or days and check each mission
 * against its rule. Where a rule depends on a rare draw, a counter or flag proves that the draw
 * really occurred.
 */
#include "progression/AuftragGenerator.h"

#include <gtest/gtest.h>

#include "InhaltFixture.h"
#include "engine/io/Files.h"
#include "support/TestPaths.h"

namespace glimmaro {
namespace {

using engine::Value;

// Generated missions are never stored, only their ids and progress: the
// same seed must give the same missions on every machine and version. The
// committed table pins the output for a fixed content slice.
TEST(AuftragGenerator, PinnedOutputForFixedSeeds) {
    const AuftragInhalt inhalt = test::inhalt_fixture();
    const auto text = engine::read_text(test::fixture("progression/generator_erwartet.json"));
    ASSERT_TRUE(text.has_value());
    // A file that cannot be parsed becomes an empty object and fails on the next line. Otherwise
    // the loop would run zero times and the test would pass without comparing anything.
    const Value erwartet = engine::parse_json(*text).value_or(Value::object());
    ASSERT_FALSE(erwartet.empty());

    for (const auto& [key, missions] : erwartet.items()) {
        Value got;
        // rfind with position 0 tests for a prefix. The 4 and 6 in the substr calls are the
        // lengths of "tag:" and "woche:".
        if (key.rfind("tag:", 0) == 0)
            got = AuftragGenerator::taeglich(inhalt, key.substr(4));
        else if (key.rfind("woche:", 0) == 0)
            got = AuftragGenerator::woechentlich(inhalt, key.substr(6));
        else {
            // Other keys join level and round with '#', so "riff_1#2" would mean round 2 of
            // riff_1. The level id itself may contain underscores.
            const auto hash = key.find('#');
            got = AuftragGenerator::fuer_level(inhalt, key.substr(0, hash),
                                               std::stoi(key.substr(hash + 1)));
        }
        EXPECT_TRUE(engine::values_equal(got, missions))
            << key << "\n got: " << engine::to_json_text(got, true)
            << "\nwant: " << engine::to_json_text(missions, true);
    }
}

TEST(AuftragGenerator, SameSeedSameListOtherRoundOtherList) {
    const AuftragInhalt inhalt = test::inhalt_fixture();
    const Value a = AuftragGenerator::fuer_level(inhalt, "riff_1", 2);
    // A freshly built content object is used on purpose: the list must depend on the data and the
    // seed, not on one particular object or on earlier calls.
    EXPECT_EQ(a, AuftragGenerator::fuer_level(test::inhalt_fixture(), "riff_1", 2));
    EXPECT_EQ(AuftragGenerator::taeglich(inhalt, "2026-12-25"),
              AuftragGenerator::taeglich(inhalt, "2026-12-25"));
    ASSERT_EQ(a.size(), 3u);
    // The id holds level, round and position in the list. Progress is stored under it, so changing
    // the format would orphan saved progress.
    EXPECT_EQ(a[0]["id"], "gen_riff_1_2_0");
    EXPECT_NE(a, AuftragGenerator::fuer_level(inhalt, "riff_1", 3));
}

TEST(AuftragGenerator, LevelRoundsFollowTheLevelsSpecies) {
    const AuftragInhalt inhalt = test::inhalt_fixture();
    // Only a common species: "arten" would ask for 1 and gives none, so the
    // three draws are "seltenheit" twice (the bag refills).
    const Value eis = AuftragGenerator::fuer_level(inhalt, "eis_1", 1);
    ASSERT_FALSE(eis.empty());
    for (const auto& m : eis) {
        // All three missions are alike because one kind is left to draw from. The lowest rarity
        // asks for 3 and pays the base of 40.
        EXPECT_EQ(m["type"], "seltenheit");
        EXPECT_EQ(m["rarity"], "haeufig");
        EXPECT_EQ(m["count"], 3);
        EXPECT_EQ(m["reward_shells"], 40);
    }
    // Phantoms, species without a picture and unknown ids are not eligible.
    EXPECT_TRUE(AuftragGenerator::fuer_level(inhalt, "leer_1", 1).empty());
    EXPECT_TRUE(AuftragGenerator::fuer_level(inhalt, "nirgends", 1).empty());
}

// A spawn table may list a species more than once. Counted per row, the
// expected count would let "arten" ask for three species and "multi" for
// three in one photo, where the level only ever shows two.
TEST(AuftragGenerator, SpeciesListedTwiceCountsOnce) {
    AuftragInhalt inhalt;
    inhalt.arten["a"] = {"haeufig", true, "a"};
    inhalt.arten["b"] = {"haeufig", true, "b"};
    // Six rows but two species, each with chance 1.0, so the expected number of species is 2 and
    // not 6.
    inhalt.levels.push_back({"doppelt_1", {"a", "a", "a", "a", "b", "b"}, "", Value::array()});
    int arten = 0;
    for (int runde = 1; runde <= 40; ++runde) {
        for (const auto& m : AuftragGenerator::fuer_level(inhalt, "doppelt_1", runde)) {
            EXPECT_NE(m["type"], "multi") << runde;
            if (m["type"] == "arten") {
                EXPECT_EQ(m["count"], 2) << runde;
                ++arten;
            }
            if (m["type"] == "kombi") {
                // A pair drawn from the rows instead of the species could name the same fish
                // twice.
                EXPECT_NE(m["fische"][0], m["fische"][1]);
            }
        }
    }
    // Without this, the count check above could pass merely because no "arten" mission was ever
    // drawn.
    EXPECT_GT(arten, 0);
}

TEST(AuftragGenerator, LevelRoundKindsStayWithinTheirRules) {
    const AuftragInhalt inhalt = test::inhalt_fixture();
    std::set<std::string> kinds;
    // Each list holds at most three missions, so many rounds are needed before every kind has
    // turned up.
    for (int runde = 1; runde <= 60; ++runde) {
        const Value list = AuftragGenerator::fuer_level(inhalt, "riff_1", runde);
        EXPECT_LE(list.size(), 3u);
        for (const auto& m : list) {
            const std::string typ = m["type"];
            kinds.insert(typ);
            const auto count = engine::as_int(m["count"]);
            const auto shells = engine::as_int(m["reward_shells"]);
            if (typ == "arten") {
                // E = 4 x 1.0 + 2 x 0.8 + 2 x 0.35 + 0.12 = 6.42, cap 4.
                EXPECT_GE(count, 4);
                EXPECT_LE(count, 4);
                // With the count fixed at 4 this pays 28 + 24 = 52.
                EXPECT_EQ(shells, 28 + 6 * count);
            } else if (typ == "multi") {
                EXPECT_TRUE(count == 2 || count == 3);
                // Two fish in one photo pay 69, three pay 81.
                EXPECT_EQ(shells, 45 + 12 * count);
            } else if (typ == "kombi") {
                EXPECT_EQ(shells, 72);
                for (const auto& f : m["fische"])
                    EXPECT_TRUE(f == "clown" || f == "doktor" || f == "falter" || f == "grundel" ||
                                f == "kugel" || f == "muraene");
            } else if (typ == "seltenheit") {
                // "selten" qualifies with two species (0.5775); "sehr_selten" never.
                const std::string r = m["rarity"];
                const int want_count = r == "haeufig" ? 3 : r == "ungewoehnlich" ? 2 : 1;
                EXPECT_NE(r, "sehr_selten");
                EXPECT_EQ(count, want_count);
                // Each step in rarity adds 22: 40, 62, then 84. The rarer ones ask for fewer
                // photos but pay more.
                EXPECT_EQ(shells, 40 + 22 * (r == "haeufig" ? 0 : r == "ungewoehnlich" ? 1 : 2));
            }
        }
    }
    // Comparing the whole set proves two things: each of the four kinds appeared, and no other
    // kind did.
    EXPECT_EQ(kinds, (std::set<std::string>{"arten", "kombi", "multi", "seltenheit"}));
}

TEST(AuftragGenerator, DayAndWeekRewardsTruncateTheProduct) {
    const AuftragInhalt inhalt = test::inhalt_fixture();
    std::set<std::string> seen;
    for (int tag = 1; tag <= 28; ++tag) {
        // The leading zero keeps the key in the same form as a real day key; the text is the seed,
        // so "2027-02-5" would be a different one.
        const std::string key = "2027-02-" + std::string(tag < 10 ? "0" : "") + std::to_string(tag);
        for (const auto& m : AuftragGenerator::taeglich(inhalt, key)) {
            const std::string typ = m["type"];
            const auto shells = engine::as_int(m["reward_shells"]);
            if (typ == "kombi") {
                EXPECT_EQ(shells, 62);
            }
            if (typ == "seltenheit") {
                const std::string r = m["rarity"];
                // Collected from the day lists alone, because week missions may ask for
                // "sehr_selten".
                seen.insert(r);
                EXPECT_EQ(shells, r == "haeufig" ? 35 : r == "ungewoehnlich" ? 62 : 91);
            }
            if (typ == "arten") {
                // 12 eligible non-phantom species: the count is the drawn n.
                const auto n = engine::as_int(m["count"]);
                // The cast cuts the fraction off: n = 5 gives 65 * 0.7 = 45.5 and pays 45.
                // Rounding would also differ for 90 * 0.7, which lies just below 63 as a double
                // and is cut to 62.
                EXPECT_EQ(shells, static_cast<std::int64_t>((40 + 5 * n) * 0.7));
            }
        }
        // The day text serves as the week key too, since the generator needs a seed here and not a
        // real week.
        for (const auto& m : AuftragGenerator::woechentlich(inhalt, key)) {
            const std::string typ = m["type"];
            const auto shells = engine::as_int(m["reward_shells"]);
            if (typ == "kombi") {
                EXPECT_EQ(shells, 206);
            }
            if (typ == "species") {
                EXPECT_EQ(shells, 598);
                EXPECT_TRUE(m["fish"] == "geist" || m["fish"] == "nebelgeist");
            }
            if (typ == "seltenheit") {
                const std::string r = m["rarity"];
                const std::map<std::string, std::pair<int, int>> want{{"haeufig", {6, 114}},
                                                                      {"ungewoehnlich", {5, 206}},
                                                                      {"selten", {2, 299}},
                                                                      {"sehr_selten", {1, 390}}};
                // Stops on an unknown rarity, since at() below would throw instead of giving a
                // readable failure.
                ASSERT_TRUE(want.count(r)) << r;
                EXPECT_EQ(m["count"], want.at(r).first);
                EXPECT_EQ(shells, want.at(r).second);
            }
        }
    }
    EXPECT_EQ(seen.count("sehr_selten"), 0u);
}

TEST(AuftragGenerator, DayArtenCountCappedByAllSpecies) {
    // Seven eligible species in all: a day drawing n above 7 asks for 7 but
    // pays for the drawn n.
    AuftragInhalt inhalt;
    AuftragInhalt::Level level{"klein_1", {}, "", Value::array()};
    // All seven are common and have a picture, so none is filtered out and the limit is exactly 7.
    for (const char* id : {"a", "b", "c", "d", "e", "f", "g"}) {
        inhalt.arten[id] = {"haeufig", true, id};
        level.spawn.push_back(id);
    }
    inhalt.levels.push_back(level);
    bool capped = false;
    for (int tag = 1; tag <= 60 && !capped; ++tag) {
        for (const auto& m : AuftragGenerator::taeglich(inhalt, "k" + std::to_string(tag))) {
            if (m["type"] != "arten")
                continue;
            EXPECT_LE(engine::as_int(m["count"]), 7);
            // 56 is (40 + 5 * 8) * 0.7, so a higher reward proves that at least 9 was drawn. The
            // count must then have been lowered to 7 while the reward was not.
            if (engine::as_int(m["reward_shells"]) > 56) {
                EXPECT_EQ(m["count"], 7);
                capped = true;
            }
        }
    }
    // Shows that a draw above the limit came up within the 60 keys, so the capped case was really
    // tested.
    EXPECT_TRUE(capped);

    AuftragInhalt einzeln;
    einzeln.arten["a"] = {"haeufig", true, "a"};
    einzeln.levels.push_back({"l", {"a", "a"}, "", Value::array()});
    // One species listed twice is still one species, and that is too little for any day mission.
    EXPECT_TRUE(AuftragGenerator::taeglich(einzeln, "2026-12-25").empty());
}

TEST(AuftragGenerator, Chances) {
    EXPECT_DOUBLE_EQ(AuftragGenerator::chance("selten"), 0.35);
    // An unknown rarity counts as certain to appear, like a common one.
    EXPECT_DOUBLE_EQ(AuftragGenerator::chance("was"), 1.0);
    // Chance of meeting at least one of two species: 1 - 0.65 * 0.65 = 0.5775. A negative number
    // of species gives 0 rather than a negative chance.
    EXPECT_NEAR(AuftragGenerator::stufen_chance("selten", 2), 0.5775, 1e-12);
    EXPECT_DOUBLE_EQ(AuftragGenerator::stufen_chance("selten", -3), 0.0);
}

}  // namespace
}  // namespace glimmaro
