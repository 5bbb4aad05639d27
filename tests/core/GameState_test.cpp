/*
 * Exercises GameState against a small invented game world and checks what players' actions do to
 * the save document. A test describes its content through SpielWelt, calls load() for the
 * GameState, drives it, and then looks at three places: the getters, the raw document behind
 * daten(), and the events on the bus. Many tests also write straight into the document, to reach
 * states that play would take long to produce or that only a damaged save holds. The presence or
 * absence of the save file shows which operations write to disk and which stay in memory until a
 * later save.
 */
#include "core/GameState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Translations.h"
#include "support/SpielWelt.h"

namespace glimmaro {
namespace {

using engine::Value;
using test::SpielWelt;

// Round limits let a reader take the stars straight from the points: 150 points give one star, 320
// give three.
const Value kFest = Value{{"star_thresholds",
                           {{"punkte_fest", true},
                            {"one_star_points", 100},
                            {"two_star_points", 200},
                            {"three_star_points", 300}}}};

// Two biomes of two levels each; "riff_2" has a phantom unlocked after two
// other species.
void small_world(SpielWelt& w) {
    w.fish("clown", "haeufig", 100);
    w.fish("doktor", "ungewoehnlich", 80);
    w.fish("hai", "selten", 200);
    w.fish("geist", "phantom", 500);
    // The only species here with a season argument; the counting tests rely on it being left out
    // of the totals although it has an ordinary rarity.
    w.fish("weihnacht", "haeufig", 50, "2026-12");
    Value extra = kFest;
    w.world("riff_1", "riff", 1, {"clown", "doktor"}, "", extra);
    // The phantom entry is added only after riff_1 has been created from the same value, so riff_1
    // stays without one. Moving this up would give both levels a phantom.
    extra["phantom"] = Value{
        {"fish", "geist"}, {"unlock_condition", {{"type", "species_photographed"}, {"value", 2}}}};
    // "hai" is listed twice on purpose: completion counts rows, so one photo of it fills two of
    // them.
    w.world("riff_2", "riff", 2, {"clown", "hai", "hai", "geist"}, "geist", extra);
    w.world("tief_1", "tief", 3, {"hai"}, "", kFest);
    w.world("tief_2", "tief", 4, {"doktor"}, "", kFest);
    w.biome("riff");
    // tief opens once both riff levels have at least two stars. riff gets no rule because the
    // first biome needs none.
    w.biome("tief", Value{{"name_key", "BIOME_TIEF"},
                          {"freischaltung", {{"vorheriges_alle_mindestens", 2}}}});
}

// Records bus events in the order they arrive, so a test can compare whole sequences and also
// notice a surplus signal. The callbacks hold this object's address: it must not be copied or
// moved after construction, and nothing may be sent on the bus once it is gone. Tests create it
// after load(), so it sees only what they trigger themselves.
struct Signals {
    std::vector<std::string> discovered;
    std::vector<std::string> improved;
    std::vector<std::int64_t> shells;
    std::vector<std::int64_t> prisma;
    explicit Signals(EventBus& bus) {
        bus.species_discovered.connect([this](const std::string& id) { discovered.push_back(id); });
        bus.grade_improved.connect(
            [this](const std::string& id, const std::string& a, const std::string& b) {
                // Packs the three arguments into one string, old grade before new, for example
                // "clown:silber>perfekt".
                improved.push_back(id + ":" + a + ">" + b);
            });
        bus.shells_changed.connect([this](std::int64_t t) { shells.push_back(t); });
        bus.prisma_changed.connect([this](std::int64_t t) { prisma.push_back(t); });
    }
};

// ---- Collection -----------------------------------------------------------------

TEST(GameStateCollection, PhotoBelowBronzeBooksNothing) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    Signals s(*w.bus);
    EXPECT_FALSE(gs.record_photo("clown", 0.25, "riff_1"));
    EXPECT_FALSE(gs.has_photographed("clown"));
    EXPECT_TRUE(gs.species_photographed_in("riff_1").empty());
    // Looks at the raw document after the getters have run, which shows that neither the rejected
    // photo nor the reads before it created a level record.
    EXPECT_FALSE(w.daten()["worlds"].contains("riff_1"));
    EXPECT_TRUE(s.discovered.empty());
    // A species without an entry reads as a full set of defaults, so callers need not test for
    // missing keys.
    EXPECT_EQ(gs.codex_entry("clown"), (Value{{"best_grade", "keine"},
                                              {"best_quality", 0.0},
                                              {"first_world", ""},
                                              {"photo_count", 0}}));
}

TEST(GameStateCollection, PhotosOfOneSpeciesBookCountsGradesAndSignals) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    Signals s(*w.bus);
    // The return value tells whether this is the species' first counted photo, not whether the
    // photo improved anything; even the later jump to "perfekt" returns false.
    EXPECT_TRUE(gs.record_photo("clown", 0.56, "riff_1"));   // silber
    EXPECT_FALSE(gs.record_photo("clown", 0.60, "riff_2"));  // same grade, better quality
    Value e = gs.codex_entry("clown");
    EXPECT_EQ(e["best_grade"], "silber");
    EXPECT_DOUBLE_EQ(e["best_quality"].get<double>(), 0.60);
    // The second photo came from riff_2, yet the world of the first photo stays.
    EXPECT_EQ(e["first_world"], "riff_1");
    EXPECT_EQ(e["photo_count"], 2);
    EXPECT_TRUE(s.improved.empty());

    EXPECT_FALSE(gs.record_photo("clown", 0.5, "riff_1"));  // lower grade: count only
    EXPECT_FALSE(gs.record_photo("clown", 0.9, "riff_1"));  // perfekt
    EXPECT_FALSE(gs.record_photo("clown", 0.95, "riff_1"));
    e = gs.codex_entry("clown");
    EXPECT_EQ(e["photo_count"], 5);
    EXPECT_EQ(gs.best_grade("clown"), "perfekt");
    EXPECT_DOUBLE_EQ(e["best_quality"].get<double>(), 0.95);
    EXPECT_EQ(s.discovered, std::vector<std::string>{"clown"});
    // Five photos make one improvement signal: 0.60 stays within silber, 0.5 is below it, 0.9
    // reaches perfekt and 0.95 stays there. The first photo is reported as a discovery instead.
    EXPECT_EQ(s.improved, std::vector<std::string>{"clown:silber>perfekt"});
    // Each level lists the species once, in first-photo order.
    EXPECT_EQ(gs.species_photographed_in("riff_1"), std::vector<std::string>{"clown"});
    EXPECT_EQ(gs.species_photographed_in("riff_2"), std::vector<std::string>{"clown"});
}

TEST(GameStateCollection, HigherGradeWithLowerQualityReplacesBoth) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    // The two qualities sit on either side of the gold limit: 0.74 is still silber, 0.75 is
    // already gold.
    gs.record_photo("hai", 0.74, "riff_2");  // silber 0.74
    gs.record_photo("hai", 0.75, "riff_2");  // gold 0.75: both replaced
    EXPECT_EQ(gs.best_grade("hai"), "gold");
    EXPECT_DOUBLE_EQ(gs.codex_entry("hai")["best_quality"].get<double>(), 0.75);
}

TEST(GameStateCollection, SightingsStayFirstAndSkipPhotographed) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    gs.record_photo("clown", 0.8, "riff_1");
    // The species already has a photo, so this sighting leaves no trace. For "hai" the order is
    // reversed: its sighting comes first and survives the later photo.
    gs.record_sighting("clown", "riff_1");
    gs.record_sighting("hai", "riff_2");
    // A second sighting in another level does not move the stored place; riff_2 remains the
    // answer.
    gs.record_sighting("hai", "tief_1");
    EXPECT_FALSE(gs.has_sighted("clown"));
    EXPECT_TRUE(gs.has_sighted("hai"));
    EXPECT_EQ(gs.sighting_world("hai"), "riff_2");
    EXPECT_EQ(gs.sighting_world("doktor"), "");
    gs.record_photo("hai", 0.8, "riff_2");
    EXPECT_TRUE(gs.has_sighted("hai"));  // stays after the photo
}

TEST(GameStateCollection, CountsLeaveOutSeasonSpeciesButKeepUnknownIds) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    gs.record_photo("weihnacht", 0.95, "riff_1");
    gs.record_photo("clown", 0.95, "riff_1");
    gs.record_photo("geist", 0.4, "riff_2");
    // An id the content does not know can only come from an older or foreign document, so it is
    // written in directly. It has no season to exclude it and still counts as collected.
    w.daten()["codex"]["verschwunden"] = Value{{"best_grade", "gold"}};
    // clown, geist and verschwunden make three; the seasonal species is skipped. At gold or better
    // are clown (perfekt) and verschwunden (gold), so asking for a grade means that grade or
    // higher.
    EXPECT_EQ(gs.arten_gesammelt(), 3);
    EXPECT_EQ(gs.arten_mit_note("gold"), 2);
    EXPECT_EQ(gs.arten_mit_note("perfekt"), 1);
    EXPECT_EQ(gs.arten_mit_seltenheit("phantom"), 1);
    EXPECT_EQ(gs.arten_mit_seltenheit("haeufig"), 1);
}

TEST(GameStateCollection, CompleteBiomesLeaveOutPhantoms) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    EXPECT_EQ(gs.vollstaendige_biome(), 0);
    // All three photos are taken in riff_1, but tief becomes complete too: what matters is whether
    // a biome's species are in the collection, not where they were photographed.
    for (const char* id : {"clown", "doktor", "hai"})
        gs.record_photo(id, 0.5, "riff_1");
    // riff: clown, doktor, hai (geist left out); tief: hai, doktor.
    EXPECT_EQ(gs.vollstaendige_biome(), 2);
}

// ---- Level progress ---------------------------------------------------------------

TEST(GameStateLevels, DiveResultNeverLowersAndCountsTheDive) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    int submitted = 0;
    // The callback stands in for the score submission. It has to run once per dive, even for the
    // second dive, which sets no new best.
    gs.set_bestenliste_melden([&] { ++submitted; });
    gs.record_dive_result("riff_1", 250, 2, 1);
    // Worse than the first dive in points, stars and prism level, so each stored best must survive
    // it, while the dive counter still goes up.
    gs.record_dive_result("riff_1", 120, 1, 0);
    const Value p = gs.world_progress("riff_1");
    EXPECT_EQ(p["best_points"], 250);
    EXPECT_EQ(p["stars"], 2);
    EXPECT_EQ(gs.prisma_stufe("riff_1"), 1);
    EXPECT_EQ(gs.tauchgaenge(), 2);
    EXPECT_EQ(submitted, 2);
    EXPECT_TRUE(w.save_file_exists());
    // Season and lifetime points follow every dive's points.
    EXPECT_EQ(w.daten()["punkte_gesamt"], 370);
    // The food tip counts dives that end with the passed stars at exactly 2.
    EXPECT_EQ(w.daten()["futter_tipp"]["zwei_sterne"]["riff_1"], 1);
    // An unknown level still gets its record.
    gs.record_dive_result("weg_1", 5, 0);
    EXPECT_TRUE(w.daten()["worlds"].contains("weg_1"));
}

TEST(GameStateLevels, StartUpRecomputesSavedLevelsExactly) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    // A reference into the live document. The checks further down read through it, so they see the
    // recomputed values only because the recomputation edits the records in place.
    Value& worlds = w.daten()["worlds"];
    // Stored 3 stars that 150 points no longer reach; prism stored as text.
    worlds["riff_1"] = Value{{"stars", 3},
                             {"best_points", 150},
                             {"prisma", "x"},
                             {"species_photographed", {"clown", "doktor"}}};
    // The opposite case: 320 points are worth three stars but 0 are stored. Its species list is
    // empty, and its prism value stays 0.
    worlds["tief_1"] = Value{{"stars", 0},
                             {"best_points", 320},
                             {"prisma", 0},
                             {"species_photographed", Value::array()}};
    // This level is missing from the content, so there are no limits to measure its single point
    // against, and its stars must be left alone.
    worlds["alt_9"] = Value{{"stars", 3}, {"best_points", 1}};
    EXPECT_TRUE(gs.sterne_neu_rechnen());
    EXPECT_TRUE(w.save_file_exists());
    EXPECT_EQ(worlds["riff_1"]["stars"], 1);
    EXPECT_EQ(worlds["riff_1"]["prisma"], 1);
    EXPECT_EQ(worlds["tief_1"]["stars"], 3);  // raised as well
    EXPECT_EQ(worlds["tief_1"]["prisma"], 0);
    EXPECT_EQ(worlds["alt_9"]["stars"], 3);  // unknown level untouched

    // Deleting the file makes a second write visible; otherwise the file from the first run would
    // hide it.
    w.remove_save_file();
    EXPECT_FALSE(gs.sterne_neu_rechnen());
    EXPECT_FALSE(w.save_file_exists());  // nothing changed, nothing written
}

TEST(GameStateLevels, PhantomPityCountsOnlyWhileUnlocked) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    EXPECT_FALSE(gs.is_phantom_unlocked("riff_2"));
    // While the phantom is locked, a failed dive must not count towards the pity, nor even create
    // the level's record.
    gs.update_phantom_pity("riff_2", false);
    EXPECT_FALSE(w.daten()["worlds"].contains("riff_2"));
    gs.record_photo("clown", 0.5, "riff_2");
    gs.record_photo("geist", 0.5, "riff_2");  // the phantom itself does not count
    EXPECT_FALSE(gs.is_phantom_unlocked("riff_2"));
    // The condition asks for two species: clown was the first, geist did not count, and hai is the
    // second.
    gs.record_photo("hai", 0.5, "riff_2");
    EXPECT_TRUE(gs.is_phantom_unlocked("riff_2"));
    gs.update_phantom_pity("riff_2", false);
    gs.update_phantom_pity("riff_2", false);
    EXPECT_EQ(gs.phantom_pity("riff_2"), 2);
    // Meeting the phantom (true) sets the counter back to zero; each dive without it (false) had
    // raised it by one.
    gs.update_phantom_pity("riff_2", true);
    EXPECT_EQ(gs.phantom_pity("riff_2"), 0);
    EXPECT_FALSE(gs.is_phantom_unlocked("weg"));
}

TEST(GameStateLevels, CompletionCountsRowsOneByOne) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    // One photo fills both hai rows, giving 2/3. Counting distinct species would give 1/2.
    gs.record_photo("hai", 0.5, "riff_2");
    // Rows clown, hai, hai (phantom left out): two of three.
    EXPECT_DOUBLE_EQ(gs.world_completion("riff_2"), 2.0 / 3.0);
    // An unknown level has no rows and reads as 0.0, so the ratio never divides by zero.
    EXPECT_DOUBLE_EQ(gs.world_completion("weg"), 0.0);
}

TEST(GameStateLevels, StatisticsOverAllRecords) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    // The "alt" level is not in the content and stores its stars as 2.0. The total still takes it,
    // 3 + 2 + 3 = 8, while the sum for riff takes only riff_1, as "alt" belongs to no biome.
    w.daten()["worlds"] =
        Value{{"riff_1", {{"stars", 3}}}, {"alt", {{"stars", 2.0}}}, {"tief_1", {{"stars", 3}}}};
    EXPECT_EQ(gs.total_stars(), 8);
    EXPECT_EQ(gs.level_mit_drei_sternen(), 2);
    EXPECT_EQ(gs.biome_stars("riff"), 3);
    // Without the statistics block the dive counter reads as zero instead of failing.
    w.daten().erase("statistik");
    EXPECT_EQ(gs.tauchgaenge(), 0);
}

TEST(GameStateDocument, ReadsTheDocumentInForceAtEachCall) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    gs.add_shells(10);
    Value other = SaveSystem::default_data();
    other["shells"] = 777;
    other["codex"]["hai"] = Value{{"best_grade", "gold"}};
    // Swaps the content behind the same reference. GameState may not keep copies of balances or
    // collection entries between calls, or it would still answer 10 here; the second swap brings
    // the first document back unchanged.
    std::swap(w.daten(), other);
    EXPECT_EQ(gs.shells(), 777);
    EXPECT_TRUE(gs.has_photographed("hai"));
    std::swap(w.daten(), other);
    EXPECT_EQ(gs.shells(), 10);
}

TEST(GameStateDocument, BrokenValuesReadAsDefaultsAndClamp) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    // Each of these values has the wrong size or type. 1e300 does not fit into 64 bits and is
    // clamped to the largest value, because converting such a double directly is undefined in C++.
    // Text in place of a number reads as 0, an array in place of the codex as an empty collection,
    // and a number in place of a level record as a level without stars.
    w.daten()["shells"] = 1e300;
    w.daten()["prisma_shells"] = "viel";
    w.daten()["codex"] = Value::array();
    w.daten()["worlds"]["riff_1"] = 5;
    EXPECT_EQ(gs.shells(), std::numeric_limits<std::int64_t>::max());
    gs.add_shells(5);  // saturates instead of overflowing
    EXPECT_EQ(gs.shells(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(gs.prisma_shells(), 0);
    EXPECT_FALSE(gs.has_photographed("clown"));
    EXPECT_EQ(gs.world_progress("riff_1")["stars"], 0);
    // Writing must cope with the same damage: the photo is booked although both the codex and the
    // level record have the wrong type, and both read back properly afterwards.
    EXPECT_TRUE(gs.record_photo("clown", 0.5, "riff_1"));
    EXPECT_EQ(gs.species_photographed_in("riff_1"), std::vector<std::string>{"clown"});
}

// ---- Test mode -----------------------------------------------------------------------

#ifdef GLIMMARO_DEBUG
TEST(GameStateTestMode, SwitchingOnTopsUpAndOpensEverything) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    Signals s(*w.bus);
    bool announced = false;
    w.bus->testmodus_geaendert.connect([&](bool an) { announced = an; });
    gs.add_shells(600000);
    // Drops the signal from add_shells, so that the list below holds only what switching the mode
    // sends.
    s.shells.clear();
    EXPECT_FALSE(gs.is_biome_unlocked("tief"));
    gs.setze_testmodus(true);
    EXPECT_TRUE(announced);
    EXPECT_TRUE(gs.testmodus());
    EXPECT_EQ(gs.shells(), 600000);  // a higher balance stays
    // The top-up raises a balance to its mark and never lowers one: shells are already above
    // theirs and stay, prism shells rise from 0 to 50.
    EXPECT_EQ(gs.prisma_shells(), GameState::TESTGELD_PRISMA);
    // Switching on announces both balances, including the shells, whose amount did not change.
    EXPECT_EQ(s.shells, std::vector<std::int64_t>{600000});
    EXPECT_EQ(s.prisma, std::vector<std::int64_t>{50});
    EXPECT_TRUE(gs.is_biome_unlocked("tief"));
    EXPECT_TRUE(gs.is_world_unlocked("tief_2"));
    // Test mode opens levels that exist; an id without content stays closed.
    EXPECT_FALSE(gs.is_world_unlocked("weg_1"));
    gs.testgeld_auffuellen();  // nothing below the marks: no signal
    EXPECT_EQ(s.prisma.size(), 1u);
    gs.setze_testmodus(false);
    // The opening depends on the mode alone. No stars were stored, so tief is closed again as soon
    // as the mode is off.
    EXPECT_FALSE(gs.is_biome_unlocked("tief"));
}
#else
TEST(GameStateTestMode, ReleaseBuildsIgnoreAStoredFlag) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    // Sets the flag the way a save from a debug build would carry it. start() must neither switch
    // the mode on nor top up the balances.
    w.daten()["testmodus"] = true;
    gs.start();
    EXPECT_FALSE(gs.testmodus());
    EXPECT_EQ(gs.shells(), 0);
}
#endif

// ---- Currencies ------------------------------------------------------------------------

TEST(GameStateCurrencies, DiveYieldTable) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    struct Case {
        std::int64_t points;
        std::int64_t full;
        std::int64_t reduced;
    };
    // The full column fits 30 plus a fiftieth of the points, rounded, with halves going up: 25
    // points give 30.5 and so 31. The reduced column fits a quarter of that: 1000 points give 50,
    // then 12.5 and so 13. Very negative points still yield 1.
    for (const Case c :
         {Case{0, 30, 8}, Case{1000, 50, 13}, Case{-100000, 1, 1}, Case{25, 31, 8}}) {
        // Has to be set anew for each case, because every call to shells_for_dive counts a dive.
        // The date matches the one passed in, so the count is not restarted.
        w.daten()["daily"] = Value{{"date", "2026-12-10"}, {"dives", 0}};
        EXPECT_EQ(gs.shells_for_dive(c.points, "2026-12-10"), c.full) << c.points;
        // Ten dives already made today use up the full yield; this call is the eleventh.
        w.daten()["daily"]["dives"] = 10;
        EXPECT_EQ(gs.shells_for_dive(c.points, "2026-12-10"), c.reduced) << c.points;
    }
}

TEST(GameStateCurrencies, DayCountRestartsAtLocalMidnight) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    // 23:30 local in a zone two hours east of UTC.
    w.clock.set_utc_offset_seconds(7200);
    // kStart is noon UTC, so 9.5 hours later it is 21:30 UTC and 23:30 local time.
    w.clock.set_unix_time(SpielWelt::kStart + 9.5 * 3600);  // 21:30 UTC
    const std::string day = gs.heute();
    EXPECT_EQ(day, "2026-12-10");
    for (int i = 0; i < 10; ++i)
        gs.shells_for_dive(0);
    EXPECT_EQ(gs.shells_for_dive(0), 8);
    // The local date changes while the UTC date does not. A day count based on UTC would still pay
    // the reduced 8 here.
    w.clock.advance(3600);  // 00:30 local, still 22:30 UTC
    EXPECT_EQ(gs.heute(), "2026-12-11");
    EXPECT_EQ(gs.shells_for_dive(0), 30);
    // The new day starts from zero and then counts the dive just paid, hence 1.
    EXPECT_EQ(w.daten()["daily"], (Value{{"date", "2026-12-11"}, {"dives", 1}}));
}

TEST(GameStateCurrencies, NoFullYieldDivesFromRemote) {
    SpielWelt w;
    small_world(w);
    // Zero is a valid setting and must not be mistaken for "not set": even the day's first dive
    // then pays the reduced yield, 13 instead of 50.
    w.remote(Value{{"full_yield_dives", 0}});
    GameState& gs = w.load();
    EXPECT_EQ(gs.full_yield_dives(), 0);
    EXPECT_EQ(gs.shells_for_dive(1000), 13);
}

TEST(GameStateCurrencies, BalancesAnnounceEveryChange) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    Signals s(*w.bus);
    gs.add_shells(100);
    gs.add_shells(-30);
    gs.add_prisma_shells(2);
    // The signals carry the new balance and not the difference: 100, then 70 after taking 30 away.
    EXPECT_EQ(s.shells, (std::vector<std::int64_t>{100, 70}));
    EXPECT_EQ(s.prisma, std::vector<std::int64_t>{2});
    // Changing a balance touches memory only; it reaches the disk with the next operation that
    // saves, such as record_dive_result.
    EXPECT_FALSE(w.save_file_exists());
}

TEST(GameStateCurrencies, PhantomPrismShellsWithPity) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    Signals s(*w.bus);
    // The second argument is the random draw, passed in so that the outcome is fixed. A draw below
    // 0.15 wins, but the first photo of a phantom pays whatever the draw, even at 0.99.
    EXPECT_EQ(gs.award_prisma_for_phantom("geist", 0.99), 1);  // first photo
    EXPECT_EQ(gs.award_prisma_for_phantom("geist", 0.149), 1);
    // Exactly 0.15 already loses. Five losses in a row build up the pity, and the next repeat pays
    // despite losing the draw.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(gs.award_prisma_for_phantom("geist", 0.15), 0) << i;
    EXPECT_EQ(gs.award_prisma_for_phantom("geist", 0.15), 1);  // sixth repeat
    // The payout before it had cleared the pity, so this loss starts again at 1.
    EXPECT_EQ(gs.award_prisma_for_phantom("geist", 0.5), 0);
    EXPECT_EQ(w.daten()["prisma_meta"]["pity"], 1);
    // A first photo of another phantom pays and also clears the pity. Together with the first
    // photo, the won draw and the pity payout that makes 4 prism shells.
    EXPECT_EQ(gs.award_prisma_for_phantom("nebel", 0.99), 1);  // another first photo
    EXPECT_EQ(w.daten()["prisma_meta"]["pity"], 0);
    EXPECT_EQ(w.daten()["prisma_meta"]["first_worlds"], (Value{"geist", "nebel"}));
    EXPECT_EQ(gs.prisma_shells(), 4);
    EXPECT_EQ(s.prisma.back(), 4);
}

// ---- Food ------------------------------------------------------------------------------

TEST(GameStateFood, WithoutLifetimeFutureItemsNeverExpire) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    const double now = 1000.0;
    // With no lifetime configured, an item whose end lies ahead (2000 against now = 1000) turns
    // into one that never expires, marked by -1. Those ending at 500 or 0, the one without an end
    // and the bare number 7 are dropped.
    w.daten()["booster"] = Value{{{"art", "klein"}, {"bis", 2000.0}},
                                 {{"art", "klein"}, {"bis", 500.0}},
                                 {{"art", "klein"}, {"bis", 0}},
                                 {{"art", "pro"}},
                                 7,
                                 {{"art", "super"}, {"bis", -1}}};
    const Value list = gs.booster_liste(now);
    EXPECT_EQ(list, (Value{{{"art", "klein"}, {"bis", -1}}, {{"art", "super"}, {"bis", -1}}}));
    // Reading the list also tidies the document: the cleaned list is stored back, so it may differ
    // after a mere query.
    EXPECT_EQ(w.daten()["booster"], list);
    EXPECT_FALSE(gs.booster_verfallen());
}

TEST(GameStateFood, WithLifetimeItemsExpireAndSort) {
    SpielWelt w;
    small_world(w);
    w.remote(Value{{"booster_stunden", 3.0}});
    GameState& gs = w.load();
    const double t = 10000.0;
    gs.add_booster(1, t);
    // Inserted before the earlier-ending "pro" to show that the list is sorted: soonest end first,
    // items without an end last.
    w.daten()["booster"].push_back(Value{{"art", "klein"}, {"bis", -1}});
    w.daten()["booster"].push_back(Value{{"art", "pro"}, {"bis", t + 60.0}});
    const Value list = gs.booster_liste(t);
    EXPECT_EQ(list[0]["art"], "pro");
    EXPECT_DOUBLE_EQ(list[1]["bis"].get<double>(), t + 3 * 3600.0);
    EXPECT_EQ(list[2]["bis"], -1);
    // 59.9 seconds remain and are cut to whole seconds, not rounded up to 60.
    EXPECT_EQ(gs.booster_restzeit("pro", t + 0.1), 59);
    EXPECT_EQ(gs.booster("klein", t + 3 * 3600.0 - 1), 2);
    // An item is gone at the very second it ends; one second earlier it still counted. The one
    // left never expires, so its remaining time reads -1, while 0 means there is no such item.
    EXPECT_EQ(gs.booster("klein", t + 3 * 3600.0), 1);
    EXPECT_EQ(gs.booster_restzeit("klein", t + 3 * 3600.0), -1);
    EXPECT_EQ(gs.booster_restzeit("super", t), 0);
}

TEST(GameStateFood, StockLimitAndSeasonOverflow) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    // Asks for more than fits. The surplus is dropped without an error, leaving the limit of 18.
    gs.add_booster(30);
    EXPECT_EQ(gs.booster("klein"), 18);
    EXPECT_FALSE(gs.booster_platz("klein"));
    gs.add_booster(1);
    EXPECT_EQ(gs.booster("klein"), 18);
    // The last argument lets rewards go past the stock limit, so that something earned is not
    // lost.
    gs.add_booster(1, -1.0, "klein", true);
    EXPECT_EQ(gs.booster("klein"), 19);
    // A reward's count is bounded before it drives the loop.
    gs.add_booster(1000000000, -1.0, "super", true);
    EXPECT_EQ(gs.booster("super"), GameState::kMaxBoosterJeAufruf);
}

TEST(GameStateFood, LimitsAndFactorsFromRemote) {
    SpielWelt w;
    small_world(w);
    // Remote values are bounded only where a bad one would break the game: a stock limit of 0
    // becomes 1 and an exchange price of -4 becomes 1. The factor 0.5 is taken as it is, even
    // though it lowers the result.
    w.remote(Value{{"booster_lager_pro", 0},
                   {"booster_faktor_maiskorn", 1.3},
                   {"booster_faktor_super", 0.5},
                   {"maiskoerner_je_frischfutter", -4}});
    GameState& gs = w.load();
    EXPECT_EQ(gs.booster_lager("pro"), 1);
    EXPECT_EQ(gs.booster_lager("super"), 4);
    // An unknown kind gets the same limit as "klein", but the neutral factor 1.0.
    EXPECT_EQ(gs.booster_lager("unbekannt"), 18);
    EXPECT_DOUBLE_EQ(gs.booster_faktor("klein"), 1.3);
    EXPECT_DOUBLE_EQ(gs.booster_faktor("pro"), 1.6);
    EXPECT_DOUBLE_EQ(gs.booster_faktor("super"), 0.5);
    EXPECT_DOUBLE_EQ(gs.booster_faktor("unbekannt"), 1.0);
    EXPECT_EQ(gs.booster_tausch_kosten("pro"), (Value{"klein", 1}));
    EXPECT_EQ(gs.booster_tausch_kosten("super"), (Value{"pro", 2}));
    // "klein" is the lowest kind and cannot be obtained by exchange, which an empty list
    // expresses.
    EXPECT_EQ(gs.booster_tausch_kosten("klein"), Value::array());
}

TEST(GameStateFood, ExchangeTakesTheSoonestAndRespectsTheTargetLimit) {
    SpielWelt w;
    small_world(w);
    w.remote(Value{{"booster_stunden", 1.0}});
    GameState& gs = w.load();
    const double t = 5000.0;
    Value stock = Value::array();
    // Ends run from t + 1000 down to t + 100, so the stock is stored latest first. An exchange
    // that simply took items from the front would use up the wrong ones.
    for (int i = 0; i < 10; ++i)
        stock.push_back(Value{{"art", "klein"}, {"bis", t + 100.0 * (10 - i)}});
    for (int i = 0; i < 6; ++i)
        stock.push_back(Value{{"art", "pro"}, {"bis", -1}});
    w.daten()["booster"] = stock;
    // Nine of the ten "klein" would pay for it, but a seventh "pro" has no room. The offer
    // therefore moves on to "super", which costs two "pro".
    EXPECT_FALSE(gs.booster_tausch_moeglich("pro", t));  // six "pro": full
    EXPECT_EQ(gs.booster_tausch_angebot(t), "super");
    // The last item is a "pro" whether or not the list has been sorted in between, as items
    // without an end come last. Removing it makes room for exactly one.
    w.daten()["booster"].erase(w.daten()["booster"].size() - 1);
    EXPECT_TRUE(gs.booster_tauschen("pro", t));
    EXPECT_TRUE(w.save_file_exists());
    const Value list = gs.booster_liste(t);
    // The latest "klein" (t + 1000) is the one left.
    EXPECT_EQ(gs.booster("klein", t), 1);
    EXPECT_DOUBLE_EQ(list[0]["bis"].get<double>(), t + 1000.0);
    EXPECT_EQ(gs.booster("pro", t), 6);
    EXPECT_FALSE(gs.booster_tauschen("klein", t));
    EXPECT_FALSE(gs.booster_tausch_moeglich("unbekannt", t));
}

TEST(GameStateFood, RedeemingTakesTheSoonestOfTheChosenKind) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    w.daten()["booster"] =
        Value{{{"art", "super"}, {"bis", -1}}, {{"art", "super"}, {"bis", 9000.0}}};
    // Set after load() and still effective, so the setting is read when it is needed. With a
    // lifetime in force the item ending at 9000 keeps its end and is the soonest.
    w.remote(Value{{"booster_stunden", 5.0}});
    gs.booster_vorgemerkt = "super";
    // Returns the factor of the redeemed kind and clears the choice, so a second dive cannot use
    // the same choice again.
    EXPECT_DOUBLE_EQ(gs.booster_einloesen(100.0), 2.0);
    EXPECT_EQ(gs.booster_vorgemerkt, "");
    EXPECT_EQ(w.daten()["booster"], (Value{{{"art", "super"}, {"bis", -1}}}));
    EXPECT_EQ(w.daten()["futter_tipp"]["eingesetzt"], 1);
    // None of this kind is in stock: the factor is the neutral 1.0, and the choice is cleared all
    // the same.
    gs.booster_vorgemerkt = "pro";
    EXPECT_DOUBLE_EQ(gs.booster_einloesen(100.0), 1.0);
    EXPECT_EQ(gs.booster_vorgemerkt, "");
    EXPECT_DOUBLE_EQ(gs.booster_einloesen(100.0), 1.0);
    EXPECT_FALSE(w.save_file_exists());
}

// ---- Part payment and ownership ----------------------------------------------------------

TEST(GameStateOwnership, PartPaymentTable) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    gs.add_booster(5, -1.0, "pro");
    struct Case {
        std::int64_t preis;
        std::int64_t pro;
    };
    // The results fit a worth of 200 shells per item, covering at most half the price and never
    // more than three items. 1000 gives 500 / 200, so 2; 2400 would give 6 and is cut to 3,
    // although five are in stock; 300 gives 150, which is not enough for one.
    for (const Case c : {Case{1000, 2}, Case{2400, 3}, Case{300, 0}, Case{0, 0}, Case{-50, 0}})
        EXPECT_EQ(gs.deko_pro_einsatz(c.preis), c.pro) << c.preis;
}

TEST(GameStateOwnership, PayingWithFoodChecksTheShellsFirst) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    gs.add_booster(5, -1.0, "pro");
    gs.add_shells(500);
    // Two "pro" cover 400 of the 1000, leaving 600 shells to pay, but only 500 are there. The
    // check must come before any food is taken, or a refused purchase would still cost two items.
    EXPECT_FALSE(gs.deko_bezahlen(1000, 2));
    EXPECT_EQ(gs.booster("pro"), 5);
    EXPECT_EQ(gs.shells(), 500);
    gs.add_shells(100);
    EXPECT_TRUE(gs.deko_bezahlen(1000, 2));
    EXPECT_EQ(gs.booster("pro"), 3);
    EXPECT_EQ(gs.shells(), 0);
    // More food than allowed is cut to the allowed number.
    gs.add_shells(300);
    // A price of 400 allows one item, so one "pro" goes and the other 200 come from the shells,
    // leaving 100 of 300.
    EXPECT_TRUE(gs.deko_bezahlen(400, 9));
    EXPECT_EQ(gs.booster("pro"), 2);
    EXPECT_EQ(gs.shells(), 100);
}

TEST(GameStateOwnership, DecorationsAndSlots) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    EXPECT_TRUE(gs.deko_freischaltbar("muschel"));
    EXPECT_TRUE(gs.deko_freischalten("muschel"));
    EXPECT_FALSE(gs.deko_freischaltbar("muschel"));
    EXPECT_FALSE(gs.deko_freischalten("muschel"));
    EXPECT_FALSE(gs.deko_freischalten(""));
    EXPECT_TRUE(gs.hat_deko("muschel"));
    gs.deko_setzen("a", "muschel");
    // A decoration can stand in one place only, so putting it on "b" clears "a".
    gs.deko_setzen("b", "muschel");
    EXPECT_EQ(gs.deko_auf("a"), "");
    EXPECT_EQ(gs.deko_auf("b"), "muschel");
    EXPECT_EQ(gs.deko_steht_auf("muschel"), "b");
    // An empty id clears the slot; the decoration itself remains owned.
    gs.deko_setzen("b", "");
    EXPECT_EQ(gs.deko_steht_auf("muschel"), "");
    EXPECT_EQ(gs.deko_besitz(), std::vector<std::string>{"muschel"});
}

TEST(GameStateOwnership, StylesAndProfilePictures) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    // The empty style and "standard" count as owned from the start, so they can never be unlocked
    // or paid for.
    EXPECT_TRUE(gs.hat_stil(""));
    EXPECT_TRUE(gs.hat_stil("standard"));
    EXPECT_FALSE(gs.stil_freischaltbar("standard"));
    EXPECT_FALSE(gs.stil_freischalten("standard"));
    EXPECT_TRUE(gs.stil_freischalten("tropen"));
    gs.stil_setzen("terrasse", "tropen");
    EXPECT_EQ(gs.stil_von("terrasse"), "tropen");
    EXPECT_EQ(gs.stil_von("garten"), "");

    EXPECT_EQ(gs.profilbild(), GameState::PROFILBILD_START);
    EXPECT_FALSE(gs.profilbild_waehlen("profil_krake"));
    EXPECT_TRUE(gs.profilbild_freischaltbar("profil_krake"));
    gs.profilbild_freischalten("profil_krake");
    // Unlocking twice, or unlocking the starting picture, adds no second entry. The starting
    // picture is always owned and comes first in the list.
    gs.profilbild_freischalten("profil_krake");
    gs.profilbild_freischalten(GameState::PROFILBILD_START);
    EXPECT_EQ(gs.profilbilder(), (std::vector<std::string>{"profil_bullauge", "profil_krake"}));
    EXPECT_TRUE(gs.profilbild_waehlen("profil_krake"));
    EXPECT_EQ(gs.profilbild(), "profil_krake");
    // Takes the chosen picture out of the owned ones without touching the choice. The getter
    // checks ownership on each read and falls back to the starting picture.
    w.daten()["profil"]["bilder"] = Value::array();  // no longer owned
    EXPECT_EQ(gs.profilbild(), GameState::PROFILBILD_START);
}

Value boats() {
    // "floss" has two stages, the second also costing prism shells; a cost left out counts as
    // zero. "kutter" becomes available only once "floss" is complete.
    return Value{{{"id", "floss"},
                  {"name_key", "VEHICLE_FLOSS"},
                  {"stages", {{{"cost_shells", 100}}, {{"cost_shells", 50}, {"cost_prisma", 2}}}}},
                 {{"id", "kutter"}, {"braucht", "floss"}, {"stages", {{{"cost_shells", 10}}}}}};
}

TEST(GameStateOwnership, VehiclesNeedTheirPredecessorAndMoney) {
    SpielWelt w;
    small_world(w);
    w.vehicles(boats());
    GameState& gs = w.load();
    Signals s(*w.bus);
    gs.add_shells(1000);
    EXPECT_FALSE(gs.vehicle_available("kutter"));
    EXPECT_FALSE(gs.upgrade_vehicle("kutter"));
    EXPECT_TRUE(gs.upgrade_vehicle("floss"));
    EXPECT_EQ(gs.vehicle_level("floss"), 1);
    EXPECT_EQ(gs.shells(), 900);
    EXPECT_FALSE(gs.vehicle_upgrade_moeglich("floss"));  // no prism shells
    // Shells would suffice but prism shells are missing, so neither currency may be touched. The
    // later balance of 850 = 900 - 50 confirms that nothing was taken here.
    EXPECT_FALSE(gs.upgrade_vehicle("floss"));
    gs.add_prisma_shells(2);
    s.shells.clear();
    s.prisma.clear();
    EXPECT_TRUE(gs.upgrade_vehicle("floss"));
    // One signal per currency, each with the balance after the purchase.
    EXPECT_EQ(s.shells, std::vector<std::int64_t>{850});
    EXPECT_EQ(s.prisma, std::vector<std::int64_t>{0});
    EXPECT_TRUE(gs.is_vehicle_complete("floss"));
    EXPECT_EQ(gs.next_vehicle_stage("floss"), Value::object());
    EXPECT_TRUE(gs.vehicle_available("kutter"));
    EXPECT_TRUE(gs.upgrade_vehicle("kutter"));
    EXPECT_EQ(w.daten()["equipment"]["kutter_level"], 1);
    // Unknown vehicles: never complete, never built, yet available.
    EXPECT_FALSE(gs.is_vehicle_complete("zeppelin"));
    EXPECT_FALSE(gs.upgrade_vehicle("zeppelin"));
    EXPECT_TRUE(gs.vehicle_available("zeppelin"));
    EXPECT_EQ(gs.vehicle_data("zeppelin"), Value::object());
}

// ---- Unlocking ------------------------------------------------------------------------------

void stars(SpielWelt& w, const std::string& id, int n) {
    // Replaces the whole level record. The points are chosen to fit the stars under kFest, 2 stars
    // with 200 points, so a recomputation would not change them.
    w.daten()["worlds"][id] = Value{{"stars", n}, {"best_points", n * 100}};
}

TEST(GameStateUnlocking, BiomesOpenByTheRuleOfThePreviousBiome) {
    SpielWelt w;
    small_world(w);
    // Defines tief again with a stricter rule: every riff level at two stars and, in addition, one
    // of them at three.
    w.biome("tief", Value{{"freischaltung",
                           {{"vorheriges_alle_mindestens", 2}, {"vorheriges_drei_sterne", 1}}}});
    w.world("kalt_1", "kalt", 5, {"hai"});
    w.biome("kalt");  // no rule: never opens
    GameState& gs = w.load();
    EXPECT_TRUE(gs.is_biome_unlocked("riff"));
    EXPECT_FALSE(gs.is_biome_unlocked("tief"));
    stars(w, "riff_1", 2);
    stars(w, "riff_2", 2);
    EXPECT_FALSE(gs.is_biome_unlocked("tief"));  // a three-star level missing
    stars(w, "riff_2", 3);
    EXPECT_TRUE(gs.is_biome_unlocked("tief"));
    stars(w, "tief_1", 3);
    stars(w, "tief_2", 3);
    // The biome before it is fully at three stars, yet without a rule of its own kalt stays
    // closed. Only the first biome is open without one.
    EXPECT_FALSE(gs.is_biome_unlocked("kalt"));
    EXPECT_FALSE(gs.is_biome_unlocked("nirgends"));
    const Value h = gs.biom_huerde("kalt");
    EXPECT_EQ(h["vorher"], "");
    EXPECT_FALSE(h["erfuellt"].get<bool>());
    EXPECT_EQ(gs.huerde_text(h), "★★ 0/0");
}

TEST(GameStateUnlocking, RemoteThreeStarHurdleReplacesTheRule) {
    SpielWelt w;
    small_world(w);
    // The key ends in the biome's id. The content rule asks for no three-star levels; the remote
    // value adds a demand for two, while the two-star part stays in force.
    w.remote(Value{{"huerde_drei_sterne_tief", 2}});
    GameState& gs = w.load();
    stars(w, "riff_1", 3);
    stars(w, "riff_2", 2);
    const Value h = gs.biom_huerde("tief");
    EXPECT_EQ(h, (Value{{"vorher", "riff"},
                        {"zwei_noetig", 2},
                        {"zwei_fehlen", 0},
                        {"drei", 1},
                        {"drei_noetig", 2},
                        {"erfuellt", false}}));
}

TEST(GameStateUnlocking, RequiredVehicleStages) {
    SpielWelt w;
    small_world(w);
    w.vehicles(boats());
    // A minimum of 0 stars is met from the start, so the vehicle alone decides whether the biome
    // opens.
    w.biome("tief", Value{{"freischaltung", Value::object({{"vorheriges_alle_mindestens", 0}})},
                          {"required_vehicle", "floss"}});
    GameState& gs = w.load();
    EXPECT_FALSE(gs.is_biome_unlocked("tief"));
    w.daten()["equipment"]["floss_level"] = 1;
    EXPECT_FALSE(gs.is_biome_unlocked("tief"));  // all stages needed
    EXPECT_EQ(gs.biom_sperre_text("tief"), "UI_NEEDS_VEHICLE");
    w.daten()["equipment"]["floss_level"] = 2;
    EXPECT_TRUE(gs.is_biome_unlocked("tief"));

    SpielWelt w2;
    small_world(w2);
    w2.vehicles(boats());
    // The same setup with an explicit level: the first of the two stages is now enough.
    w2.biome("tief", Value{{"freischaltung", Value::object({{"vorheriges_alle_mindestens", 0}})},
                           {"required_vehicle", "floss"},
                           {"required_vehicle_level", 1}});
    GameState& gs2 = w2.load();
    w2.daten()["equipment"]["floss_level"] = 1;
    EXPECT_TRUE(gs2.is_biome_unlocked("tief"));
}

TEST(GameStateUnlocking, LevelsOpenOneAfterAnother) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    EXPECT_TRUE(gs.is_world_unlocked("riff_1"));
    EXPECT_FALSE(gs.is_world_unlocked("riff_2"));
    // Points earned in a level keep it open even when the level before it has no star, so progress
    // already made is not locked away.
    w.daten()["worlds"]["riff_2"] = Value{{"stars", 0}, {"best_points", 5}};
    EXPECT_TRUE(gs.is_world_unlocked("riff_2"));  // its own points
    w.daten()["worlds"].erase("riff_2");
    stars(w, "riff_1", 1);
    EXPECT_TRUE(gs.is_world_unlocked("riff_2"));
    EXPECT_FALSE(gs.is_world_unlocked("tief_1"));  // biome closed
    EXPECT_FALSE(gs.is_world_unlocked("weg_1"));
    // The following level may lie in the next biome, and it is named even though that biome is
    // still closed.
    EXPECT_EQ(gs.naechstes_level("riff_2"), "tief_1");
    EXPECT_EQ(gs.naechstes_level("tief_2"), "");
    EXPECT_EQ(gs.naechstes_level("weg"), "");
}

TEST(GameStateUnlocking, HurdleTextTable) {
    SpielWelt w;
    w.fish("clown", "haeufig", 100);
    for (int i = 1; i <= 5; ++i)
        w.world("a_" + std::to_string(i), "a", i, {"clown"});
    w.world("b_1", "b", 10, {"clown"});
    w.biome("a", Value{{"name_key", "BIOME_A"}});
    w.biome("b", Value{{"freischaltung", {{"vorheriges_drei_sterne", 2}}}});
    GameState& gs = w.load();
    const auto po = w.dir.path() / "tr";
    std::filesystem::create_directories(po);
    engine::write_text(po / "de.po",
                       "msgid \"UI_UNLOCK_IN\"\nmsgstr \"Frei nach {biom}\"\n\n"
                       "msgid \"BIOME_A\"\nmsgstr \"Lagune\"\n");
    engine::Translations tr(po);
    tr.set_locale("de");
    // The active translation is a global pointer to a local object. It must be reset before this
    // test ends, or later tests would read through a dangling pointer and no longer see the bare
    // keys they expect.
    engine::Translations::set_active(&tr);
    struct Case {
        std::int64_t fehlen;
        std::int64_t drei;
        std::int64_t noetig;
        const char* text;
    };
    // Biome "a" has five levels, so one missing shows as 4/5. Three-star levels beyond the demand
    // are capped, 3 of 2 reading 2/2, and a demand of 0 drops that part of the line.
    for (const Case c : {Case{1, 1, 2, "Frei nach Lagune\n★★ 4/5 · ★★★ 1/2"},
                         Case{1, 3, 2, "Frei nach Lagune\n★★ 4/5 · ★★★ 2/2"},
                         Case{0, 0, 0, "Frei nach Lagune\n★★ 5/5"}}) {
        const Value h = {{"vorher", "a"},
                         {"zwei_fehlen", c.fehlen},
                         {"drei", c.drei},
                         {"drei_noetig", c.noetig},
                         {"erfuellt", false}};
        EXPECT_EQ(gs.huerde_text(h), c.text);
    }
    engine::Translations::set_active(nullptr);
    // Untranslated name equal to nothing but its key: the key shows as the name.
    const Value h = gs.biom_huerde("b");
    // This rule names only three-star levels, yet the two-star count still covers all five levels
    // of "a", none of which has been played.
    EXPECT_EQ(h["zwei_fehlen"], 5);
    // Without an active translation the key itself is the text. It contains no {biom} placeholder,
    // so no biome name shows up in the line.
    EXPECT_EQ(gs.biom_sperre_text("b"), "UI_UNLOCK_IN\n★★ 0/5 · ★★★ 0/2");
}

}  // namespace
}  // namespace glimmaro

namespace glimmaro {
namespace {

TEST(GameStateMended, NegativePricesAndCostsNeverPayThePlayer) {
    SpielWelt w;
    small_world(w);
    w.vehicles(
        Value{{{"id", "floss"}, {"stages", {{{"cost_shells", -500}, {"cost_prisma", -3}}}}}});
    GameState& gs = w.load();
    // A negative price is refused outright; paying it would otherwise add 100 shells.
    EXPECT_FALSE(gs.deko_bezahlen(-100, 0));
    EXPECT_EQ(gs.shells(), 0);
    // Negative stage costs count as zero: the stage is built for free and neither balance grows.
    EXPECT_TRUE(gs.upgrade_vehicle("floss"));
    EXPECT_EQ(gs.shells(), 0);
    EXPECT_EQ(gs.prisma_shells(), 0);
}

// The end of a dive in the order the dive scene calls it.
TEST(GameStateDiveEnd, BooksPhotosAndTheResultIntoTheDocument) {
    SpielWelt w;
    small_world(w);
    w.season("2026-12", Value{{"beginn", "2026-12-01"}, {"stufen", Value::array()}});
    GameState& gs = w.load();
    Signals s(*w.bus);
    int submitted = 0;
    gs.set_bestenliste_melden([&] { ++submitted; });

    // Photos during the dive: in memory only.
    EXPECT_TRUE(gs.record_photo("clown", 0.8, "riff_2"));
    EXPECT_TRUE(gs.record_photo("hai", 0.6, "riff_2"));
    EXPECT_FALSE(gs.record_photo("hai", 0.91, "riff_2"));
    EXPECT_TRUE(gs.record_photo("geist", 0.5, "riff_2"));
    EXPECT_EQ(gs.award_prisma_for_phantom("geist", 0.9), 1);
    EXPECT_FALSE(w.save_file_exists());

    const std::int64_t points = 320;
    const std::int64_t yield = gs.shells_for_dive(points);
    gs.add_shells(yield);
    gs.update_phantom_pity("riff_2", true);
    // Comes last because it writes the save file, and with it everything the calls above changed
    // only in memory.
    gs.record_dive_result("riff_2", points, 3, 3);
    EXPECT_TRUE(w.save_file_exists());

    const Value& d = w.daten();
    EXPECT_EQ(yield, 36);  // round(30 + 6.4)
    EXPECT_EQ(d["shells"], 36);
    EXPECT_EQ(d["prisma_shells"], 1);
    EXPECT_EQ(d["daily"], (Value{{"date", "2026-12-10"}, {"dives", 1}}));
    EXPECT_EQ(d["worlds"]["riff_2"]["species_photographed"], (Value{"clown", "hai", "geist"}));
    EXPECT_EQ(d["worlds"]["riff_2"]["stars"], 3);
    EXPECT_EQ(d["worlds"]["riff_2"]["prisma"], 3);
    EXPECT_EQ(d["worlds"]["riff_2"]["phantom_pity"], 0);
    EXPECT_EQ(d["codex"]["hai"]["best_grade"], "perfekt");
    EXPECT_EQ(d["statistik"]["tauchgaenge"], 1);
    EXPECT_EQ(d["saison"]["punkte"], 320);
    EXPECT_EQ(d["punkte_gesamt"], 320);
    EXPECT_EQ(s.discovered, (std::vector<std::string>{"clown", "hai", "geist"}));
    EXPECT_EQ(s.improved, std::vector<std::string>{"hai:silber>perfekt"});
    EXPECT_EQ(s.shells, std::vector<std::int64_t>{36});
    EXPECT_EQ(s.prisma, std::vector<std::int64_t>{1});
    EXPECT_EQ(submitted, 1);

    // What was written is what a fresh start reads, and the start-up
    // recomputation finds nothing to change.
    SaveSystem reread(w.dir.path() / "save.json");
    reread.load_game();
    EXPECT_TRUE(engine::values_equal(reread.data()["worlds"], d["worlds"]));
    // With the file gone, any write by start() would show. None comes, since 320 points already
    // match the stored three stars.
    w.remove_save_file();
    gs.start();
    EXPECT_FALSE(w.save_file_exists());
}

}  // namespace
}  // namespace glimmaro

namespace glimmaro {
namespace {

TEST(GameStateDocument, WithoutSaveSystemOrContentEverythingReadsEmpty) {
    SpielWelt w;
    small_world(w);
    GameState& gs = w.load();
    // Takes the services away after loading. GameState has to look them up on each call and cope
    // with finding none, instead of holding on to what it found at start.
    Registry::reset(SaveSystem::kName);
    Registry::reset("ContentDB");
    gs.add_shells(5);
    EXPECT_EQ(gs.shells(), 5);  // a scratch document, never written
    gs.record_dive_result("riff_1", 100, 1);
    EXPECT_FALSE(w.save_file_exists());
    // Even the first level of the first biome, normally open, counts as closed when there is no
    // content to confirm that it exists.
    EXPECT_FALSE(gs.is_world_unlocked("riff_1"));
    EXPECT_FALSE(gs.is_biome_unlocked("riff"));
    EXPECT_TRUE(gs.biome_worlds("riff").empty());
    EXPECT_EQ(gs.vehicle_data("floss"), Value::object());
    EXPECT_FALSE(gs.sterne_neu_rechnen());
}

}  // namespace
}  // namespace glimmaro
