/*
 * Checks the season pass against small season records and a settable clock: which season runs,
 * what a tier costs, and how points turn into tiers, claimable rewards and bonus packages. Seasons
 * are added to the SpielWelt before load(), and a SaisonPass then works on the save data of that
 * world. Its state lives there under "saison", with lifetime points and best values beside it, so
 * a newly made pass carries on where an earlier one stopped. When the clock enters another season,
 * the old points are kept as a best value and the record starts anew.
 */
#include "economy/SaisonPass.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Translations.h"
#include "support/SpielWelt.h"

namespace glimmaro {
namespace {

using engine::Value;
using test::SpielWelt;

constexpr double kTag = 86400.0;

// Gives the start of a UTC day in Unix seconds as a double for the test clock, so subtracting 1
// lands in the last second of the day before.
double utc(const char* day) {
    return static_cast<double>(SaisonPass::tag_beginn(day));
}

// Tier i gives 10 * i muscheln on the free track and one prisma on the club track. The differing
// amounts let a test tell from the balance which tier was paid.
Value tiers(int n) {
    Value list = Value::array();
    for (int i = 1; i <= n; ++i) {
        list.push_back(Value{{"stufe", i},
                             {"frei", {{"art", "muscheln"}, {"menge", 10 * i}}},
                             {"club", {{"art", "prisma"}, {"menge", 1}}}});
    }
    return list;
}

TEST(SaisonPassTest, RunningSeasonByIdAndStart) {
    SpielWelt w;
    // The later season is added first, so the choice cannot rest on the order of adding.
    w.season("2026-12", Value{{"beginn", "2026-12-01"}, {"stufen", tiers(3)}});
    w.season("2026-11", Value{{"beginn", "2026-11-01"}, {"stufen", tiers(3)}});
    w.load();
    struct Case {
        double now;
        const char* id;
    };
    // A season runs from the first second of its start day, and one second earlier the previous
    // one still holds. Before any season has begun, the earliest is taken.
    for (const Case c :
         {Case{utc("2026-11-20"), "2026-11"}, Case{utc("2026-12-01"), "2026-12"},
          Case{utc("2026-12-01") - 1, "2026-11"}, Case{utc("2026-10-01"), "2026-11"}}) {
        w.clock.set_unix_time(c.now);
        EXPECT_EQ(SaisonPass().saison()["id"], c.id) << c.now;
    }
}

TEST(SaisonPassTest, EndsAndPointsPerTier) {
    struct Case {
        Value record;
        std::int64_t end;
        std::int64_t per_tier;
    };
    // Without "ende" a season lasts until the next month begins; with it, that last day is
    // included, so December 1 to 3 ends at the start of December 4. The tier price grows by 350 a
    // day: 31 days give 10850, 3 days give 1050. It never drops below 1000, which lifts both the
    // one-day season's 350 and the explicit 500. An empty record starts at 1970-01-01 and costs a
    // fixed 9000.
    const Case cases[] = {
        {Value{{"beginn", "2026-12-01"}}, SaisonPass::tag_beginn("2027-01-01"), 10850},
        {Value{{"beginn", "2026-11-01"}}, SaisonPass::tag_beginn("2026-12-01"), 10500},
        {Value{{"beginn", "2026-12-01"}, {"ende", "2026-12-03"}},
         SaisonPass::tag_beginn("2026-12-04"), 1050},
        {Value{{"beginn", "2026-12-01"}, {"ende", "2026-12-01"}},
         SaisonPass::tag_beginn("2026-12-02"), 1000},
        {Value{{"beginn", "2026-12-01"}, {"punkte_je_stufe", 500}},
         SaisonPass::tag_beginn("2027-01-01"), 1000},
        {Value::object(), SaisonPass::tag_beginn("1970-02-01"), 9000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaisonPass::saisonende(c.record), c.end) << c.record.dump();
        EXPECT_EQ(SaisonPass::stufe_fuer(c.record), c.per_tier) << c.record.dump();
    }
    // Text that is no date, or has a month 13, gives 0 and raises no error.
    EXPECT_EQ(SaisonPass::tag_beginn("kaputt"), 0);
    EXPECT_EQ(SaisonPass::tag_beginn("2026-13-01"), 0);
}

TEST(SaisonPassTest, TiersFromPoints) {
    SpielWelt w;
    w.season("2026-12", Value{{"beginn", "2026-12-01"}, {"stufen", tiers(3)}});
    w.load();
    SaisonPass pass;
    std::vector<std::int64_t> reached;
    pass.stufe_erreicht.connect([&](std::int64_t s) { reached.push_back(s); });
    // 25000 points are two tiers of 10850 with 3300 left over, so 7550 are missing and the
    // progress is 3300 / 10850.
    pass.punkte_dazu(25000);
    EXPECT_TRUE(w.save_file_exists());
    EXPECT_EQ(pass.punkte_je_stufe(), 10850);
    EXPECT_EQ(pass.stufe(), 2);
    EXPECT_EQ(pass.bis_naechste(), 7550);
    EXPECT_NEAR(pass.fortschritt(), 0.3041, 1e-4);
    // Passing two tiers in one go emits once, with the highest tier reached.
    EXPECT_EQ(reached, std::vector<std::int64_t>{2});
    // 125000 points would pay for eleven tiers, but the season has three: the tier stops there,
    // nothing is missing and the progress stays full.
    pass.punkte_dazu(100000);
    EXPECT_EQ(pass.stufe(), 3);
    EXPECT_EQ(pass.bis_naechste(), 0);
    EXPECT_DOUBLE_EQ(pass.fortschritt(), 1.0);
    // Zero and negative amounts are ignored, so points cannot be taken away by this call.
    pass.punkte_dazu(0);
    pass.punkte_dazu(-50);
    EXPECT_EQ(pass.punkte(), 125000);
    EXPECT_EQ(SaisonPass::gesamtpunkte(), 125000);
}

TEST(SaisonPassTest, BonusPackagesAtMostFiveADay) {
    SpielWelt w;
    w.season("2026-12", Value{{"beginn", "2026-12-01"}, {"stufen", tiers(20)}});
    GameState& gs = w.load();
    SaisonPass pass;
    pass.punkte_dazu(260400);  // 24 tiers' worth
    // The season has 20 tiers, so the four tiers' worth beyond them become bonus packages.
    EXPECT_EQ(pass.bonus_offen(), 4);
    EXPECT_EQ(pass.bonus_einloesen("2026-12-10"), 4);
    // Each package pays 150 shells: 4 * 150 = 600.
    EXPECT_EQ(gs.shells(), 600);
    EXPECT_EQ(pass.bonus_einloesen("2026-12-10"), 0);
    pass.punkte_dazu(8 * 10850);                       // 8 more open
    EXPECT_EQ(pass.bonus_einloesen("2026-12-10"), 1);  // 4 of 5 paid today
    EXPECT_EQ(pass.bonus_einloesen("2026-12-11"), 5);
    EXPECT_EQ(pass.bonus_einloesen("2026-12-12"), 2);
    EXPECT_EQ(pass.bonus_offen(), 0);
    // The record counts packages paid over the whole season, 4 + 1 + 5 + 2 = 12. What is open is
    // the number earned minus this count.
    EXPECT_EQ(w.daten()["saison"]["bonus"], 12);
}

TEST(SaisonPassTest, ClaimsOnBothTracks) {
    SpielWelt w;
    w.season("2026-12", Value{{"beginn", "2026-12-01"}, {"stufen", tiers(3)}});
    GameState& gs = w.load();
    SaisonPass pass;
    std::vector<std::string> claimed;
    pass.belohnung_abgeholt.connect(
        [&](std::int64_t n, const std::string& bahn, const std::string& art, std::int64_t menge) {
            claimed.push_back(std::to_string(n) + bahn + art + std::to_string(menge));
        });
    pass.punkte_dazu(2 * 10850);
    // Two reached tiers with two tracks each make four waiting rewards.
    EXPECT_EQ(pass.wartet(), 4);
    // Tier 3 is not reached yet. The refusals further down cover a reward already taken and tier
    // 0, which does not exist.
    EXPECT_FALSE(pass.abholen(3, SaisonPass::BAHN_CLUB));
    EXPECT_TRUE(pass.abholen(2, SaisonPass::BAHN_CLUB));
    EXPECT_FALSE(pass.abholen(2, SaisonPass::BAHN_CLUB));
    EXPECT_TRUE(pass.abholen(2, SaisonPass::BAHN_FREI));
    EXPECT_FALSE(pass.abholen(0, SaisonPass::BAHN_FREI));
    EXPECT_EQ(pass.wartet(), 2);
    EXPECT_TRUE(pass.abgeholt(2, "club"));
    // Claims are stored as tier and track in the order they were made, so the two tracks of a tier
    // are taken independently.
    EXPECT_EQ(w.daten()["saison"]["abgeholt"], (Value{"2:club", "2:frei"}));
    EXPECT_EQ(gs.prisma_shells(), 1);
    EXPECT_EQ(gs.shells(), 20);
    EXPECT_EQ(claimed, (std::vector<std::string>{"2clubprisma1", "2freimuscheln20"}));
}

TEST(SaisonPassTest, EveryRewardKindAndTheUnknownOne) {
    SpielWelt w;
    Value list = Value::array();
    // "stufe_art" names the food kind of a booster reward. Pictures and decorations are named by
    // "bild" and "stueck" and need no amount.
    list.push_back(Value{{"frei", {{"art", "booster"}, {"menge", 30}, {"stufe_art", "pro"}}},
                         {"club", {{"art", "profilbild"}, {"bild", "profil_krake"}}}});
    list.push_back(Value{{"frei", {{"art", "deko"}, {"stueck", "anker"}}},
                         {"club", {{"art", "gold"}, {"menge", 5}}}});
    w.season("2026-12", Value{{"beginn", "2026-12-01"}, {"stufen", list}});
    GameState& gs = w.load();
    SaisonPass pass;
    pass.punkte_dazu(30000);
    EXPECT_TRUE(pass.abholen(1, "frei"));
    EXPECT_EQ(gs.booster("pro"), 30);  // beyond the stock limit
    EXPECT_TRUE(pass.abholen(1, "club"));
    EXPECT_TRUE(gs.hat_profilbild("profil_krake"));
    EXPECT_TRUE(pass.abholen(2, "frei"));
    EXPECT_TRUE(gs.hat_deko("anker"));
    // The capture has to exist before the call that logs the warning.
    engine::LogCapture log;
    EXPECT_FALSE(pass.abholen(2, "club"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Unbekannte Belohnungsart: gold"));
    // A kind the pass cannot pay is not marked as taken, so the reward stays claimable.
    EXPECT_TRUE(pass.abholbar(2, "club"));
}

TEST(SaisonPassTest, SwitchingSeasonsKeepsTheBestValue) {
    SpielWelt w;
    w.season("2026-11", Value{{"beginn", "2026-11-01"}, {"stufen", tiers(3)}});
    w.season("2026-12", Value{{"beginn", "2026-12-01"}, {"stufen", tiers(3)}});
    w.load();
    w.clock.set_unix_time(utc("2026-11-15"));
    // An old save without lifetime points.
    w.daten()["saison"] = Value{{"id", "2026-11"}, {"punkte", 4000}, {"abgeholt", {"1:frei"}}};
    w.daten().erase("punkte_gesamt");
    // With no lifetime total in the save, the season's 4000 points are its starting value, and 500
    // more make 4500.
    SaisonPass().punkte_dazu(500);
    EXPECT_EQ(w.daten()["punkte_gesamt"], 4500);
    w.clock.set_unix_time(utc("2026-12-02"));
    // This pass is made after the clock has moved into December, so it finds a record with the
    // November id. The points and claims start again from nothing, and the 4500 move to the best
    // values.
    SaisonPass pass;
    EXPECT_EQ(pass.punkte(), 0);
    EXPECT_EQ(w.daten()["saison_bestwerte"], (Value{{"2026-11", 4500}}));
    EXPECT_EQ(w.daten()["saison"],
              (Value{{"id", "2026-12"}, {"punkte", 0}, {"abgeholt", Value::array()}}));
    EXPECT_EQ(SaisonPass::beste_saison(), (Value{{"saison", "2026-11"}, {"punkte", 4500}}));
    // The running season competes with the stored values: 4600 beats November's 4500 without a
    // further change of season. The lifetime total goes on across seasons, 4500 + 4600 = 9100.
    pass.punkte_dazu(4600);
    EXPECT_EQ(SaisonPass::beste_saison(), (Value{{"saison", "2026-12"}, {"punkte", 4600}}));
    EXPECT_EQ(SaisonPass::gesamtpunkte(), 9100);
}

TEST(SaisonPassTest, LeavingASeasonWithoutPointsWritesNoBestValue) {
    SpielWelt w;
    w.season("2026-11", Value{{"beginn", "2026-11-01"}});
    w.season("2026-12", Value{{"beginn", "2026-12-01"}});
    w.load();
    w.daten()["saison"] = Value{{"id", "2026-11"}, {"punkte", 0}};
    w.daten()["saison_bestwerte"] = "kaputt";
    // The result is dropped; the call is made so that the change of season takes place. With 0
    // points to keep, even the unreadable best values stay untouched, and beste_saison reads them
    // as none.
    SaisonPass().punkte();
    EXPECT_EQ(w.daten()["saison_bestwerte"], "kaputt");
    EXPECT_EQ(SaisonPass::beste_saison(), (Value{{"saison", ""}, {"punkte", 0}}));
}

TEST(SaisonPassTest, WithoutSeasonsPointsStillCount) {
    SpielWelt w;
    GameState& gs = w.load();
    SaisonPass pass;
    EXPECT_EQ(pass.saison(), Value::object());
    EXPECT_EQ(pass.hoechste_stufe(), 0);
    EXPECT_EQ(pass.punkte_je_stufe(), 9000);
    // Without tiers all points go to bonus packages: 18500 / 9000 gives two, worth 300 shells.
    pass.punkte_dazu(18500);
    EXPECT_EQ(w.daten()["saison"]["id"], "");
    EXPECT_EQ(pass.bonus_einloesen(), 2);
    EXPECT_EQ(gs.shells(), 300);
    EXPECT_EQ(pass.restzeit(), 0);
    // No translations are active here, so the key itself comes back.
    EXPECT_EQ(pass.restzeit_text(), "UI_SEASON_OVER");
}

TEST(SaisonPassTest, TimeLeftTexts) {
    SpielWelt w;
    w.season("2026-12", Value{{"beginn", "2026-12-01"}});
    w.load();
    const auto po = w.dir.path() / "tr";
    std::filesystem::create_directories(po);
    engine::write_text(po / "de.po",
                       "msgid \"UI_SEASON_LEFT_D\"\nmsgstr \"{t} T {h} h\"\n\n"
                       "msgid \"UI_SEASON_LEFT_H\"\nmsgstr \"{h} h {m} min\"\n");
    engine::Translations tr(po);
    tr.set_locale("de");
    engine::Translations::set_active(&tr);
    const double end = utc("2027-01-01");
    // 90061 seconds are one day, one hour, one minute and one second; from a day upwards the text
    // shows days and hours. The 3661 below fall under a day and use hours and minutes.
    w.clock.set_unix_time(end - 90061);
    EXPECT_EQ(SaisonPass().restzeit_text(), "1 T 1 h");
    w.clock.set_unix_time(end - 3661);
    EXPECT_EQ(SaisonPass().restzeit_text(), "1 h 1 min");
    w.clock.set_unix_time(end + kTag);
    // After the end the time left stays at 0 and does not turn negative.
    EXPECT_EQ(SaisonPass().restzeit(), 0);
    // tr is local, so the global pointer has to be reset before it goes out of scope; otherwise
    // later lookups would use a destroyed object.
    engine::Translations::set_active(nullptr);
}

}  // namespace
}  // namespace glimmaro
