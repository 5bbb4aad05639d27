/*
 * Checks how mission progress is kept in the save document and when a round, a day or a week
 * starts over. Most tests use a JSON value as the document, a fake clock and a counter in place of
 * saving, so each write and each change of date can be observed. Level rounds move on when a check
 * finds every mission done, while timed missions restart when their stored key no longer matches
 * the date. The last test runs the same calls through the registered game state with a real save
 * file.
 */
#include "progression/AuftragRunden.h"

#include <gtest/gtest.h>

#include "InhaltFixture.h"
#include "content/ContentDB.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "engine/io/Files.h"
#include "engine/os/FakeClock.h"
#include "progression/AuftragGenerator.h"
#include "support/TestPaths.h"

namespace glimmaro {
namespace {

using engine::Value;

class AuftragRundenTest : public ::testing::Test {
protected:
    // Ten minutes before local midnight, so a short advance is enough to reach a new day.
    AuftragRundenTest() { uhr.set_local_time({{2026, 12, 25}, 23, 50, 0}); }

    // Each call gives a new object working on the same document, clock and counter. Its callbacks
    // capture this, so it must not outlive the fixture.
    AuftragRunden runden() {
        AuftragRunden::Umgebung u;
        u.dokument = [this]() -> Value& { return doc; };
        u.inhalt = []() -> const AuftragInhalt& {
            // Static because the callback returns a reference, and a local object would be gone by
            // the time the caller reads it.
            static const AuftragInhalt inhalt = test::inhalt_fixture();
            return inhalt;
        };
        u.uhr = &uhr;
        u.speichern = [this] { ++gespeichert; };
        return AuftragRunden(u);
    }

    Value doc = {{"worlds", Value::object()}};
    // The offset of 3600 seconds puts local time one hour ahead of UTC, so a day key taken from
    // UTC by mistake would be noticed.
    engine::FakeClock uhr{0.0, 3600};
    int gespeichert = 0;
};

TEST(AuftragRundenKeys, DayAndWeekKeys) {
    struct Fall {
        engine::LocalDate datum;
        const char* tag;
        const char* woche;
    };
    const Fall faelle[] = {
        {{2026, 12, 25}, "2026-12-25", "2026-W06"},  // Friday
        {{2026, 12, 28}, "2026-12-28", "2026-W07"},  // Monday: a new block
        {{2026, 12, 31}, "2026-12-31", "2026-W07"},
        {{2027, 1, 1}, "2027-01-01", "2027-W07"},  // same block, new year
        {{2027, 1, 4}, "2027-01-04", "2027-W08"},
    };
    // The year comes from the date and the number from the running block. The week key therefore
    // changes on 1 January although the block goes on.
    for (const auto& f : faelle) {
        EXPECT_EQ(AuftragRunden::tag_schluessel(f.datum), f.tag);
        EXPECT_EQ(AuftragRunden::wochen_schluessel(f.datum), f.woche);
    }
}

TEST_F(AuftragRundenTest, KeysFollowTheLocalDate) {
    auto r = runden();
    // 23:50 local is 22:50 UTC: still the 25th, either way.
    EXPECT_EQ(r.heutiger_tag(), "2026-12-25");
    uhr.advance(15 * 60);  // 00:05 local on the 26th, still the 25th in UTC
    EXPECT_EQ(r.heutiger_tag(), "2026-12-26");
    EXPECT_EQ(r.laufende_woche(), "2026-W06");
}

TEST_F(AuftragRundenTest, RoundClosesWhenEveryMissionIsDone) {
    auto r = runden();
    ASSERT_EQ(r.auftraege("riff_1").size(), 3u);
    r.mark_mission_done("riff_1", "riff_1_a");
    r.mark_mission_done("riff_1", "riff_1_a");  // counted once
    r.mark_mission_done("riff_1", "riff_1_b");
    // One mission is still open, so the check changes nothing and must not save either.
    EXPECT_FALSE(r.auftrag_runde_pruefen("riff_1"));
    EXPECT_EQ(gespeichert, 0);
    EXPECT_EQ(r.auftraege_erfuellt(), 2);

    r.mark_mission_done("riff_1", "riff_1_c");
    EXPECT_TRUE(r.auftrag_runde_pruefen("riff_1"));
    EXPECT_EQ(gespeichert, 1);
    EXPECT_EQ(r.auftrag_runde("riff_1"), 1);
    // The done list has to be emptied with the round, while the round number goes up by one and
    // selects the generated missions that follow.
    EXPECT_TRUE(r.missions_done("riff_1").empty());
    EXPECT_EQ(r.auftraege("riff_1"),
              AuftragGenerator::fuer_level(test::inhalt_fixture(), "riff_1", 1));
    // The total still counts the closed round's missions, so it cannot be derived from the done
    // list alone.
    EXPECT_EQ(r.auftraege_erfuellt(), 3);

    // The generated round closes the same way, one step per check.
    for (const auto& m : r.auftraege("riff_1"))
        r.mark_mission_done("riff_1", m["id"]);
    EXPECT_TRUE(r.auftrag_runde_pruefen("riff_1"));
    // The new round has nothing done yet, so a second check right after closing must not skip
    // ahead.
    EXPECT_FALSE(r.auftrag_runde_pruefen("riff_1"));
    EXPECT_EQ(r.auftrag_runde("riff_1"), 2);
}

TEST_F(AuftragRundenTest, LevelsWithoutMissionsNeverClose) {
    auto r = runden();
    // "All done" is trivially true for an empty list. Without a guard, each check would close a
    // round and write the save file.
    EXPECT_FALSE(r.auftrag_runde_pruefen("riff_2"));  // authored list is empty
    EXPECT_FALSE(r.auftrag_runde_pruefen("nirgends"));
    // Only phantoms and species without pictures: no generated round either.
    doc["worlds"]["leer_1"] = {{"auftrag_runde", 3.0}};
    // The round is stored as 3.0, as a number read from JSON may be, and a round above 0 uses
    // generated missions instead of authored ones.
    EXPECT_TRUE(r.auftraege("leer_1").empty());
    EXPECT_FALSE(r.auftrag_runde_pruefen("leer_1"));
    EXPECT_EQ(gespeichert, 0);
}

TEST_F(AuftragRundenTest, DailyStateStartsAfreshOnANewDay) {
    auto r = runden();
    const Value heute = r.zeitauftraege("tag");
    ASSERT_EQ(heute.size(), 3u);
    const std::string id = heute[0]["id"];
    r.zeitauftrag_merken("tag", id, 1, false);
    r.zeitauftrag_merken("woche", "woche_2026-W06_0", 4, true);
    r.zeitauftrag_merken("woche", "woche_2026-W06_0", 5, true);  // done once, counted once
    // Progress is merged into the generated missions when they are read, so the document needs to
    // hold no more than ids and numbers.
    EXPECT_EQ(r.zeitauftraege("tag")[0]["progress"], 1);
    EXPECT_EQ(r.zeitauftraege("tag")[0]["done"], false);
    // The week mission was reported done twice but adds one to the total. The day mission is
    // unfinished and adds none.
    EXPECT_EQ(r.auftraege_erfuellt(), 1);

    uhr.advance(20 * 60);  // past local midnight, same week
    // Twenty minutes after 23:50 it is 00:10 on the 26th. Reading is enough to drop the old day's
    // state; no separate reset call is needed.
    const Value morgen = r.zeitauftraege("tag");
    EXPECT_EQ(morgen.size(), 3u);
    for (const auto& m : morgen) {
        EXPECT_EQ(m["progress"], 0);
        EXPECT_EQ(m["done"], false);
        EXPECT_EQ(std::string(m["id"]).rfind("tag_2026-12-26_", 0), 0u);
    }
    EXPECT_EQ(doc["zeitauftraege"]["tag"]["schluessel"], "2026-12-26");
    // The week is untouched by the new day.
    EXPECT_EQ(r.zeitauftrag_stand("woche"), Value({{"woche_2026-W06_0", 5}}));
    EXPECT_EQ(r.zeitauftrag_erledigt("woche"), Value::array({"woche_2026-W06_0"}));

    // Monday: the week starts from nothing.
    uhr.advance(3 * 86400);
    // Three days after the 26th is 29 December, which lies in block W07, so the stored W06 state
    // no longer applies.
    EXPECT_TRUE(r.zeitauftrag_stand("woche").empty());
    EXPECT_EQ(doc["zeitauftraege"]["woche"]["schluessel"], "2026-W07");
    // Booking timed missions changes the document but does not save it; writing it is up to the
    // caller.
    EXPECT_EQ(gespeichert, 0);
}

TEST_F(AuftragRundenTest, MalformedTimedStateIsReplaced) {
    doc["zeitauftraege"] = {{"tag", "kaputt"},
                            {"woche", {{"schluessel", 7}, {"fortschritt", Value::array()}}}};
    auto r = runden();
    // A text where an object belongs must read as no progress, not as an error.
    EXPECT_TRUE(r.zeitauftrag_stand("tag").empty());
    EXPECT_TRUE(r.zeitauftrag_erledigt("woche").empty());
    r.zeitauftrag_merken("woche", "w", 2, false);
    // The whole entry is rebuilt with the current week, including the "erledigt" list that the
    // broken one lacked.
    EXPECT_EQ(doc["zeitauftraege"]["woche"], Value({{"schluessel", "2026-W06"},
                                                    {"fortschritt", {{"w", 2}}},
                                                    {"erledigt", Value::array()}}));

    // Even the section as a whole may be of the wrong type, and the week's two missions still come
    // back.
    doc["zeitauftraege"] = 12;
    EXPECT_EQ(r.zeitauftraege("woche").size(), 2u);
}

// The game state's mission members work on the registered save document
// and write the file only when a round closes.
TEST(AuftragRundenGameState, MembersBookIntoTheSaveDocument) {
    test::TempDir dir;
    engine::FakeClock uhr;
    uhr.set_local_time({{2026, 12, 25}, 12, 0, 0});
    const auto datei = dir.path() / "save.json";
    // The registry takes ownership and returns a plain pointer, which is valid until the matching
    // reset at the end.
    auto* save = Registry::set(std::make_unique<SaveSystem>(datei));
    save->load_game();
    ContentDB::Options optionen{test::data_dir() / "content", dir.path() / "bilder"};
    Registry::set(std::make_unique<ContentDB>(nullptr, optionen));
    auto* gs = Registry::set(std::make_unique<GameState>(&uhr));

    const std::string level = "korallenriff_1";
    const Value missions = gs->auftraege(level);
    ASSERT_EQ(missions.size(), 3u);
    for (const auto& m : missions)
        gs->mark_mission_done(level, m["id"]);
    // Marking missions done stays in memory; closing the round below creates the file.
    EXPECT_FALSE(engine::file_exists(datei));
    EXPECT_TRUE(gs->auftrag_runde_pruefen(level));
    EXPECT_TRUE(engine::file_exists(datei));
    EXPECT_EQ(gs->auftrag_runde(level), 1);
    EXPECT_EQ(gs->auftraege_erfuellt(), 3);

    gs->zeitauftrag_merken("tag", "tag_2026-12-25_0", 2, false);
    // The entry must appear in the save system's own document, which shows that the game state
    // does not work on a copy.
    EXPECT_EQ(save->data()["zeitauftraege"]["tag"]["schluessel"], gs->heutiger_tag());
    EXPECT_EQ(gs->zeitauftrag_stand("tag"), Value({{"tag_2026-12-25_0", 2}}));
    EXPECT_EQ(gs->laufende_woche(), "2026-W06");

    // The registry outlives this test, but the game state points to the local clock. The services
    // are therefore removed here, in reverse order of creation, before the clock and the temporary
    // folder go away.
    Registry::reset(GameState::kName);
    Registry::reset(ContentDB::kName);
    Registry::reset(SaveSystem::kName);
}

}  // namespace
}  // namespace glimmaro
