/*
 * Feeds hand-built photo records to the mission tracker and checks which missions finish, how
 * progress moves and how missions read as text. The tests that track a dive call setup() with
 * mission records and then on_photo() per picture, comparing the returned missions with
 * open_missions() and noch_offen(). Progress runs on from photo to photo until setup() is called
 * again. The static queries take a content slice as an argument, while the live tests register a
 * content database through Spiel first. Tests that check texts also depend on the globally active
 * translations.
 */
#include "progression/MissionTracker.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "InhaltFixture.h"
#include "SpielFixture.h"
#include "content/ContentDB.h"
#include "core/Registry.h"
#include "engine/io/Files.h"
#include "engine/io/Translations.h"
#include "support/TestPaths.h"

namespace glimmaro {
namespace {

using engine::Value;

// A photo result record as the photo evaluation writes it: one entry per
// species, "distinct_species" the number of entries.
Value foto(std::initializer_list<std::pair<const char*, const char*>> fische) {
    // "distinct_species" below is the plain size of this list. A species named twice would count
    // twice, so each photo in these tests names a species once.
    Value entries = Value::array();
    for (const auto& [id, note] : fische)
        entries.push_back({{"fish_id", id}, {"grade", note}});
    return {{"entries", entries}, {"distinct_species", entries.size()}};
}

// Keeps the order of the missions, so one comparison checks both which missions are in the list
// and how they are sorted.
Value ids(const Value& missions) {
    Value out = Value::array();
    for (const auto& m : missions)
        out.push_back(m["id"]);
    return out;
}

class MissionTrackerTest : public ::testing::Test {
protected:
    // With a content slice of its own the tracker needs no registered database. GoogleTest builds
    // a new fixture object for each test, so no progress carries over.
    MissionTracker tracker{test::inhalt_fixture()};
};

// One mission of every kind fed the same photos; each kind advances by its
// own rule.
TEST_F(MissionTrackerTest, AllSixKindsCreditTheirOwnWay) {
    // The order fixes the indices used by progress() below: 0 is "s", 1 "g", 2 "m", 3 "a", 4 "h",
    // 5 "k". "kombi" has no "count"; its list of species says what it needs.
    const Value missions = Value::array({
        {{"id", "s"}, {"type", "species"}, {"fish", "kugel"}, {"count", 2}},
        {{"id", "g"}, {"type", "grade"}, {"min_grade", "silber"}, {"count", 2}},
        {{"id", "m"}, {"type", "multi"}, {"count", 3}},
        {{"id", "a"}, {"type", "arten"}, {"count", 4}},
        {{"id", "h"}, {"type", "seltenheit"}, {"rarity", "haeufig"}, {"count", 3}},
        {{"id", "k"}, {"type", "kombi"}, {"fische", {"clown", "rochen"}}},
    });
    // The second argument names missions to leave out; with an empty list all six are open.
    tracker.setup(missions, Value::array());

    // Two common species, one silver: "seltenheit" 2/3, "grade" 1/2, "multi"
    // still 0/3 (two species are fewer than three).
    Value fertig = tracker.on_photo(foto({{"clown", "silber"}, {"doktor", "bronze"}}));
    EXPECT_TRUE(fertig.empty());
    // Reads the mission again on each call, because every on_photo() may have moved it.
    const auto progress = [&](std::size_t i) {
        return engine::as_int(tracker.open_missions()[i]["progress"]);
    };
    EXPECT_EQ(progress(0), 0);
    EXPECT_EQ(progress(1), 1);
    EXPECT_EQ(progress(2), 0);
    EXPECT_EQ(progress(3), 2);
    EXPECT_EQ(progress(4), 2);
    // Clown is already half of "kombi", yet the reported progress stays 0 while rochen is missing.
    EXPECT_EQ(progress(5), 0);

    // Three species in one photo: "multi" is done at once (3/3); four
    // species seen in the dive finish "arten"; clown again finishes
    // "seltenheit"; rochen completes "kombi" across photos.
    fertig = tracker.on_photo(foto({{"rochen", "bronze"}, {"clown", "gold"}, {"kugel", "bronze"}}));
    // Finished missions come back in the order given to setup(), here without "s", which stands at
    // 1/2. "g" gets its second credit from the gold clown, as a better grade than "silber" counts
    // too.
    EXPECT_EQ(ids(fertig), Value::array({"g", "m", "a", "h", "k"}));
    EXPECT_EQ(progress(0), 1);
    EXPECT_EQ(progress(2), 3);
    // Clown, doktor, rochen and kugel make four; the second photo of clown adds nothing.
    EXPECT_EQ(progress(3), 4);
    EXPECT_EQ(tracker.open_missions()[3]["done"], true);

    // Done missions are skipped: only "species" still moves.
    fertig = tracker.on_photo(foto({{"kugel", "bronze"}, {"clown", "perfekt"}}));
    EXPECT_EQ(ids(fertig), Value::array({"s"}));
    // Clown is common and would raise "h" to 4 if done missions were still credited.
    EXPECT_EQ(progress(4), 3);
    EXPECT_TRUE(tracker.noch_offen().empty());
}

TEST_F(MissionTrackerTest, SeltenheitMayPassItsTarget) {
    tracker.setup(
        Value::array({{{"id", "h"}, {"type", "seltenheit"}, {"rarity", "haeufig"}, {"count", 3}}}),
        Value::array());
    // Leaves the mission at 2/3, so it is still open when the next photo brings two more common
    // species. Both are credited, 2 + 2 = 4, without a cap at the target.
    tracker.on_photo(foto({{"clown", "bronze"}, {"doktor", "bronze"}}));
    // Unknown species count for no rarity.
    tracker.on_photo(foto({{"falter", "bronze"}, {"grundel", "bronze"}, {"fremd", "gold"}}));
    // No translations are active here, so the rarity appears as its key.
    EXPECT_EQ(MissionTracker::kurzform(test::inhalt_fixture(), tracker.open_missions()[0]),
              "RARITY_HAEUFIG 4/3");
}

// A weekly "arten" progress is a floor: a dive must show more species than
// the best earlier dive before it moves.
TEST_F(MissionTrackerTest, ArtenStoredProgressIsAFloor) {
    const Value woche = Value::array({{{"id", "w"}, {"type", "arten"}, {"count", 8}}});
    // The third argument gives saved progress by mission id, so "w" starts at 5 of 8.
    tracker.setup(woche, Value::array(), {{"w", 5}});
    // This photo and the next show four different species, which is below the stored 5, so nothing
    // moves.
    tracker.on_photo(foto({{"clown", "bronze"}, {"doktor", "bronze"}}));
    tracker.on_photo(foto({{"falter", "bronze"}, {"grundel", "bronze"}}));
    EXPECT_EQ(tracker.open_missions()[0]["progress"], 5);
    // Now the dive has six species and passes the floor. Progress becomes 6, the count of this
    // dive, and not the sum 5 + 6.
    tracker.on_photo(foto({{"kugel", "bronze"}, {"muraene", "bronze"}}));
    EXPECT_EQ(tracker.open_missions()[0]["progress"], 6);
    // The same species again adds nothing.
    tracker.on_photo(foto({{"kugel", "bronze"}}));
    EXPECT_EQ(tracker.open_missions()[0]["progress"], 6);
}

TEST_F(MissionTrackerTest, SetupForgetsTheLastDive) {
    const Value missions = Value::array({
        {{"id", "k"}, {"type", "kombi"}, {"fische", {"clown", "rochen"}}},
        {{"id", "x"}, {"type", "species"}, {"fish", "clown"}},
        {{"id", "q"}, {"type", "unbekannt"}, {"count", 1}},
    });
    // "x" is named in the second argument and drops out of the open missions, so "q" moves up to
    // index 1.
    tracker.setup(missions, Value::array({"x"}));
    ASSERT_EQ(ids(tracker.open_missions()), Value::array({"k", "q"}));
    // Gives "kombi" its first half, which the second setup() must forget for the next check to
    // hold.
    tracker.on_photo(foto({{"clown", "gold"}}));
    // The next dive starts from nothing: rochen alone does not finish "kombi".
    tracker.setup(missions, Value::array({"x"}));
    EXPECT_TRUE(tracker.on_photo(foto({{"rochen", "gold"}})).empty());
    // A kind the game does not know is tracked but never done.
    EXPECT_EQ(tracker.noch_offen().size(), 2u);
    EXPECT_EQ(tracker.open_missions()[1]["progress"], 0);
}

TEST_F(MissionTrackerTest, GradeAndSpeciesDefaults) {
    tracker.setup(Value::array({
                      {{"id", "g"}, {"type", "grade"}},  // "gold" when absent
                      {{"id", "z"}, {"type", "grade"}, {"min_grade", "glitzer"}},
                      {{"id", "s"}, {"type", "species"}},  // no "fish": never matched
                  }),
                  Value::array());
    // Silver is enough for the unknown grade "glitzer" but not for the default gold. Without a
    // "count" one credit finishes a mission.
    EXPECT_EQ(ids(tracker.on_photo(foto({{"clown", "silber"}}))), Value::array({"z"}));
    EXPECT_EQ(ids(tracker.on_photo(foto({{"clown", "perfekt"}}))), Value::array({"g"}));
    // Only "s" is left, since a species mission without "fish" matches no photo.
    EXPECT_EQ(tracker.noch_offen().size(), 1u);
}

TEST(MissionTrackerStatic, SchaffbarAndGebietsgebunden) {
    const AuftragInhalt inhalt = test::inhalt_fixture();
    const auto* riff = inhalt.level("riff_1");
    const auto* eis = inhalt.level("eis_1");
    // One mission with the expected answer for each of the two levels.
    struct Fall {
        Value mission;
        bool im_riff;
        bool im_eis;
    };
    // Missing data makes a mission impossible, not trivially possible: a species mission without
    // "fish" and a "kombi" with an empty list are false in both levels. "arten" stays possible in
    // both even with a count of 30.
    const Fall faelle[] = {
        // The level's phantom counts as one of its species.
        {{{"type", "species"}, {"fish", "geist"}}, true, false},
        {{{"type", "species"}}, false, false},
        {{{"type", "kombi"}, {"fische", {"clown", "rochen"}}}, true, false},
        {{{"type", "kombi"}, {"fische", Value::array()}}, false, false},
        {{{"type", "seltenheit"}, {"rarity", "selten"}}, true, false},
        {{{"type", "seltenheit"}, {"rarity", "haeufig"}}, true, true},
        {{{"type", "arten"}, {"count", 30}}, true, true},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(MissionTracker::schaffbar(inhalt, f.mission, riff), f.im_riff) << f.mission;
        EXPECT_EQ(MissionTracker::schaffbar(inhalt, f.mission, eis), f.im_eis) << f.mission;
        // A null level means no restriction, so even the missions that fail in both levels pass
        // here.
        EXPECT_TRUE(MissionTracker::schaffbar(inhalt, f.mission, nullptr));
    }
    EXPECT_TRUE(MissionTracker::gebietsgebunden({{"type", "seltenheit"}}));
    EXPECT_FALSE(MissionTracker::gebietsgebunden({{"type", "multi"}}));
    // Ids the content does not know are dropped, which leaves clown and removes "nix".
    EXPECT_EQ(MissionTracker::arten(inhalt, {{"type", "kombi"}, {"fische", {"clown", "nix"}}}),
              Value::array({"clown"}));
}

// Without a content slice of its own the tracker reads the registered content
// database, season species included.
TEST(MissionTrackerLive, ReadsTheRegisteredContent) {
    // Has to exist before the tracker is used, as it registers the database the tracker reads.
    test::Spiel spiel;
    MissionTracker tracker;
    tracker.setup(Value::array({{{"id", "p"}, {"type", "seltenheit"}, {"rarity", "phantom"}}}),
                  Value::array());
    EXPECT_EQ(ids(tracker.on_photo(foto({{"s", "gold"}}))), Value::array({"p"}));

    // The level can be given as world data or as an id. An empty id sets no restriction, like the
    // null level in the static test.
    const auto* db = Registry::get<ContentDB>();
    const Value phantom = {{"type", "species"}, {"fish", "q"}};
    EXPECT_TRUE(MissionTracker::schaffbar(phantom, db->world("riff_2").get()));
    EXPECT_FALSE(MissionTracker::schaffbar(phantom, db->world("riff_1").get()));
    EXPECT_FALSE(MissionTracker::schaffbar(phantom, "tief_1"));
    EXPECT_TRUE(MissionTracker::schaffbar(phantom, ""));
}

TEST(MissionTrackerLive, ContentIsGatheredOncePerLoad) {
    test::Spiel spiel;
    auto* db = Registry::get<ContentDB>();
    const AuftragInhalt& inhalt = AuftragInhalt::aus_content_db();
    ASSERT_NE(inhalt.level("riff_2"), nullptr);
    // The address serves as the identity of the gathering: a second gathering would put its levels
    // elsewhere.
    const AuftragInhalt::Level* level = inhalt.level("riff_2");
    // Asked again: the same gathering, not a new one.
    EXPECT_EQ(AuftragInhalt::aus_content_db().level("riff_2"), level);
    const std::uint64_t ladung = db->ladung();
    // A reload changes the load number, which marks the gathered content as outdated. `level` is
    // not used after this; the lookups below fetch the level again.
    db->reload();
    EXPECT_NE(db->ladung(), ladung);
    ASSERT_NE(AuftragInhalt::aus_content_db().level("riff_2"), nullptr);
    EXPECT_EQ(AuftragInhalt::aus_content_db().level("riff_2")->phantom, "q");
}

TEST(MissionTrackerStatic, TextsFillTheirPlaceholders) {
    test::TempDir dir;
    // Holds only some of the keys on purpose, so the cases below can tell filled texts from
    // fallbacks.
    ASSERT_TRUE(engine::write_text(dir.path() / "de.po",
                                   "msgid \"FISH_CLOWN\"\nmsgstr \"Clownfisch\"\n\n"
                                   "msgid \"UI_MISSION_SPECIES\"\nmsgstr \"{count}x {name}\"\n\n"
                                   "msgid \"UI_MISSION_KOMBI\"\nmsgstr \"Zusammen: {namen}\"\n\n"
                                   "msgid \"UI_MISSION_ARTEN_SHORT\"\nmsgstr \"Arten\"\n"));
    engine::Translations texte(dir.path());
    texte.set_locale("de");
    engine::Translations::set_active(&texte);
    const AuftragInhalt inhalt = test::inhalt_fixture();

    // A "count" stored as 3.0 is still written as a whole number.
    EXPECT_EQ(
        MissionTracker::describe(inhalt, {{"type", "species"}, {"fish", "clown"}, {"count", 3.0}}),
        "3x Clownfisch");
    // A species without a translated name appears under its own id.
    EXPECT_EQ(
        MissionTracker::describe(inhalt, {{"type", "kombi"}, {"fische", {"clown", "fremdling"}}}),
        "Zusammen: Clownfisch, fremdling");
    EXPECT_EQ(MissionTracker::describe(inhalt, {{"type", "tanzen"}}), "?");
    EXPECT_EQ(MissionTracker::kurzform(inhalt, {{"type", "arten"}, {"count", 5}, {"progress", 2}}),
              "Arten 2/5");
    // Without "fish" there is no name to show, hence "?"; missing progress reads as 0 and a
    // missing "count" as 1. An unknown kind, in the next check, has no name part at all.
    EXPECT_EQ(MissionTracker::kurzform(inhalt, {{"type", "species"}}), "? 0/1");
    EXPECT_EQ(MissionTracker::kurzform(inhalt, {{"type", "tanzen"}, {"count", 2}}), "0/2");
    // `texte` is a local object, so the global pointer must be cleared before it goes out of
    // scope.
    engine::Translations::set_active(nullptr);
}

TEST(MissionTrackerStatic, CountsOfOneAndTwoTakeTextsOfTheirOwn) {
    // The checks below compare keys, so no catalogue may be active.
    engine::Translations::set_active(nullptr);
    const AuftragInhalt inhalt = test::inhalt_fixture();
    struct Fall {
        const char* typ;
        const char* eins;
        const char* zwei;
        const char* mehr;
    };
    // "grade" is the odd one out: its general text ends in _MANY, while the others use the bare
    // key.
    for (const Fall& f :
         {Fall{"species", "UI_MISSION_SPECIES_ONE", "UI_MISSION_SPECIES_TWO", "UI_MISSION_SPECIES"},
          Fall{"grade", "UI_MISSION_GRADE_ONE", "UI_MISSION_GRADE_TWO", "UI_MISSION_GRADE_MANY"},
          Fall{"multi", "UI_MISSION_MULTI_ONE", "UI_MISSION_MULTI_TWO", "UI_MISSION_MULTI"},
          Fall{"arten", "UI_MISSION_ARTEN_ONE", "UI_MISSION_ARTEN_TWO", "UI_MISSION_ARTEN"},
          Fall{"seltenheit", "UI_MISSION_SELTENHEIT_ONE", "UI_MISSION_SELTENHEIT_TWO",
               "UI_MISSION_SELTENHEIT"}}) {
        SCOPED_TRACE(f.typ);
        // A missing translation shows its key; "count" is 1 when absent.
        EXPECT_EQ(MissionTracker::describe(inhalt, {{"type", f.typ}, {"count", 1}}), f.eins);
        EXPECT_EQ(MissionTracker::describe(inhalt, {{"type", f.typ}}), f.eins);
        EXPECT_EQ(MissionTracker::describe(inhalt, {{"type", f.typ}, {"count", 2}}), f.zwei);
        EXPECT_EQ(MissionTracker::describe(inhalt, {{"type", f.typ}, {"count", 3}}), f.mehr);
        // 11 takes the general text: the whole number decides, not its last digit.
        EXPECT_EQ(MissionTracker::describe(inhalt, {{"type", f.typ}, {"count", 11}}), f.mehr);
    }
}

}  // namespace
}  // namespace glimmaro
