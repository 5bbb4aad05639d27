/*
 * Checks the card that points players to another game: which store links it accepts, on which days
 * it is due, and what its buttons do. The schedule tests move a simulated clock day by day, ask
 * faellig several times a day and call gezeigt when it agrees, since that call is what ends the
 * day's turn. The card tests swap the link opener for a recorder, so no browser starts. The last
 * test takes pictures in two languages, with the game and without it.
 */
#include "ui/services/QuinGames.h"

#include <gtest/gtest.h>

#include "../KitFixture.h"
#include "DienstBild.h"
#include "engine/gui/Button.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Log.h"
#include "support/VideoWelt.h"

namespace glimmaro::test {
namespace {

using engine::Value;

// A day in seconds, the unit in which the simulated clock is advanced.
constexpr double kTag = 86400.0;
constexpr const char* kGoogle = "https://play.google.com/store/apps/details?id=spiel";
constexpr const char* kApple = "https://apps.apple.com/app/id123";

TEST(QuinGamesLink, OnlyHttpsIntoAPlatformStore) {
    struct Fall {
        const char* link;
        bool erlaubt;
    };
    // The host is matched without regard to case, while the scheme must be lower case as written.
    // The host has to match in full, so a longer name that begins with it fails. A user part, a
    // port, a space or a backslash also rules a link out.
    const Fall faelle[] = {
        {kGoogle, true},
        {kApple, true},
        {"https://APPS.apple.com/app", true},
        {"https://play.google.com", true},
        {"http://play.google.com/store", false},
        {"HTTPS://play.google.com/store", false},
        {"https://play.google.com.example.org/store", false},
        {"https://example.org/play.google.com", false},
        {"https://example.org@play.google.com/", false},
        {"https://play.google.com@example.org/", false},
        {"https://play.google.com:8443/store", false},
        {"https://play.google.com/store apps", false},
        {"https://play.google.com\\@example.org", false},
        {"javascript:alert(1)", false},
        {"market://details?id=spiel", false},
        {"", false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(QuinGames::link_erlaubt(f.link), f.erlaubt) << f.link;
}

TEST(QuinGamesLink, EachSystemReadsOnlyItsOwnLink) {
    // The spaces and the line break around the Apple link are deliberate: store_link has to trim
    // them.
    VideoWelt v(Value{{"quingames_link_ios", std::string("  ") + kApple + "\n"},
                      {"quingames_link_android", kGoogle}});
    EXPECT_EQ(QuinGames::store_link(), kGoogle);
    v.einstellungen->system = DienstEinstellungen::IOS;
    EXPECT_EQ(QuinGames::store_link(), kApple);
    // An empty system name falls back to the Android link.
    v.einstellungen->system = "";
    EXPECT_EQ(QuinGames::store_link(), kGoogle);
}

TEST(QuinGamesPlan, FirstAfterThreeDaysThenEveryFourth) {
    // Start day and interval are left unset, so the result shows the defaults: first on day 3,
    // then every 4 days, giving 3, 7 and 11.
    VideoWelt v(Value{{"quingames_link_android", kGoogle}, {"quingames_karte_an", 1}});
    std::vector<int> tage;
    for (int d = 0; d <= 12; ++d) {
        // Two openings a day: once the card was shown, the second must find it no longer due, or
        // the day would be listed twice.
        for (int oeffnung = 0; oeffnung < 2; ++oeffnung) {
            if (QuinGames::faellig()) {
                QuinGames::gezeigt();
                tage.push_back(d);
            }
        }
        v.welt.clock.advance(kTag);
    }
    EXPECT_EQ(tage, (std::vector<int>{3, 7, 11}));
    // The stored start is the clock's first moment, not day 3 when the card first appeared, so the
    // waiting time is counted from before any showing.
    EXPECT_EQ(v.welt.daten()["quingames"]["erster"], SpielWelt::kStart);
    EXPECT_TRUE(v.welt.save_file_exists());
}

TEST(QuinGamesPlan, SwitchesAndIntervals) {
    struct Fall {
        const char* name;
        Value werte;
        std::vector<int> tage;
    };
    // Each case lists the days from 0 to 3 on which the card appears. An interval below 1 is
    // raised to 1, which still allows one card a day at most. The switch counts as on at exactly
    // 1, so 2 leaves it off.
    const Fall faelle[] = {
        {"interval 0 acts as 1",
         Value{{"quingames_karte_an", 1},
               {"quingames_karte_ab_tag", 0},
               {"quingames_karte_abstand_tage", 0}},
         {0, 1, 2, 3}},
        {"a negative interval too",
         Value{{"quingames_karte_an", 1},
               {"quingames_karte_ab_tag", 1},
               {"quingames_karte_abstand_tage", -5}},
         {1, 2, 3}},
        {"switch 2 is off", Value{{"quingames_karte_an", 2}}, {}},
        {"off by default", Value::object(), {}},
        {"a link that is refused",
         Value{{"quingames_karte_an", 1},
               {"quingames_karte_ab_tag", 0},
               {"quingames_link_android", "https://example.org/spiel"}},
         {}},
    };
    for (const Fall& f : faelle) {
        // A good link is the base and the case's own values go over it. An empty day list is then
        // due to the switch or to the link the case itself sets.
        Value werte = {{"quingames_link_android", kGoogle}};
        for (const auto& [k, wert] : f.werte.items())
            werte[k] = wert;
        // A new world for each case, so no showing is carried over from the one before.
        VideoWelt v(werte);
        std::vector<int> tage;
        for (int d = 0; d <= 3; ++d) {
            for (int oeffnung = 0; oeffnung < 3; ++oeffnung)
                if (QuinGames::faellig()) {
                    QuinGames::gezeigt();
                    tage.push_back(d);
                }
            v.welt.clock.advance(kTag);
        }
        EXPECT_EQ(tage, f.tage) << f.name;
    }
}

struct KarteTest : KitFixture {
    std::unique_ptr<VideoWelt> v;
    // Links handed to the opener, in the order of the taps.
    std::vector<std::string> geoeffnet;

    void welt(const Value& werte, const std::string& website = "https://quingames.example/") {
        // Drops the old world before the new one is built. The assignment alone would build the
        // new one while the old still existed.
        v.reset();
        v = std::make_unique<VideoWelt>(werte);
        v->einstellungen->website = website;
        Registry::set(std::make_unique<SafeArea>(true));
    }
    QuinGames* karte() {
        auto k = std::make_unique<QuinGames>();
        // Records the link and reports success, as if the page had opened. It is set before the
        // card joins the tree.
        k->oeffnen = [this](const std::string& link) {
            geoeffnet.push_back(link);
            return true;
        };
        auto* raw = add(std::move(k));
        settle();
        return raw;
    }
    // Null both when the child is missing and when it is not a button, so the tests can use it to
    // check that a button is absent.
    engine::Button* knopf(QuinGames* k, const char* name) {
        return dynamic_cast<engine::Button*>(k->find_child(name));
    }
};

TEST_F(KarteTest, TheStoreButtonReportsOpensTheLinkAndTheCardStays) {
    welt(Value{{"quingames_link_android", kGoogle}});
    auto* k = karte();
    EXPECT_EQ(k->layer(), 60);
    ASSERT_TRUE(knopf(k, "store"));
    EXPECT_FALSE(knopf(k, "schliessen")->get_meta("ton").empty());
    tap(knopf(k, "store")->global_rect().center());
    tap(knopf(k, "website")->global_rect().center());
    frame();
    EXPECT_EQ(geoeffnet, (std::vector<std::string>{kGoogle, "https://quingames.example/"}));
    EXPECT_EQ(v->analytics.named("quingames_store").size(), 1u);
    // The reference turns empty once the card is freed, so its end can be checked without touching
    // a dead pointer.
    engine::ObjectRef<QuinGames> ref(k);
    EXPECT_TRUE(ref);
    tap(knopf(k, "schliessen")->global_rect().center());
    frame();
    EXPECT_FALSE(ref);
}

TEST_F(KarteTest, WithoutAGoodLinkOnlyTheMakerIsShown) {
    for (const char* link : {"", "ftp://play.google.com/x", "https://example.org/x"}) {
        welt(Value{{"quingames_link_android", link}});
        // Starts before the card is built, so that a warning given while building is caught.
        engine::LogCapture log;
        auto* k = karte();
        EXPECT_EQ(k->find_child("spiel"), nullptr) << link;
        EXPECT_EQ(knopf(k, "store"), nullptr) << link;
        EXPECT_TRUE(knopf(k, "website")) << link;
        // The first character is the terminator for the empty link alone. No link is a normal
        // setting and stays silent; a refused link is logged.
        EXPECT_EQ(*link != '\0', log.contains(engine::LogLevel::Warning, "[QuinGames]")) << link;
        k->schliessen();
        frame();
    }
    EXPECT_TRUE(geoeffnet.empty());
}

TEST_F(KarteTest, AVeilTapClosesAndAMissingWebsiteHidesItsButton) {
    welt(Value::object(), "");
    auto* k = karte();
    EXPECT_EQ(knopf(k, "website"), nullptr);
    engine::ObjectRef<QuinGames> ref(k);
    // 20 units inside the panel's corner, so the tap hits the card and must not close it. The
    // later tap at 20, 20 of the screen lands on the veil.
    tap(k->panel()->global_rect().position + engine::Vec2{20, 20});
    frame();
    EXPECT_TRUE(ref);
    tap({20, 20});
    frame();
    EXPECT_FALSE(ref);
}

using DienstBilder = DienstBildTest;

TEST_F(DienstBilder, CrossPromotionCardInGermanAndArabic) {
    for (const std::string sprache : {"de", "ar"}) {
        VideoWelt v(Value{{"quingames_link_android", kGoogle}});
        v.einstellungen->website = "https://quingames.example/";
        aufnehmen(
            "quingames", sprache, [](engine::Node& wurzel) { wurzel.add_child<QuinGames>(); },
            [](engine::Node& wurzel) {
                // Runs while the tree still stands; aufnehmen empties it right afterwards. A
                // failed ASSERT leaves just this lambda, and the test goes on.
                auto* k = dynamic_cast<QuinGames*>(wurzel.find_child("QuinGames"));
                ASSERT_TRUE(k);
                const engine::Rect2 panel = k->panel()->global_rect();
                // Half of the 1920 wide view, with 2 units of tolerance.
                EXPECT_NEAR(panel.center().x, 960, 2);
                EXPECT_GE(panel.position.x, 115);
                EXPECT_LE(panel.end().y, 1080 - 40);
                // The packaged label pictures, not empty boxes.
                for (const char* name : {"logo", "spiel_logo"}) {
                    auto* feld = dynamic_cast<engine::TextureRect*>(k->find_child(name));
                    ASSERT_TRUE(feld) << name;
                    EXPECT_TRUE(feld->texture()) << name;
                }
            });
        // Clears the link in the same world, so the second picture shows the card without its game
        // part.
        v.welt.remote(Value{{"quingames_link_android", ""}});
        aufnehmen("quingames_ohne_spiel", sprache,
                  [](engine::Node& wurzel) { wurzel.add_child<QuinGames>(); });
    }
}

}  // namespace
}  // namespace glimmaro::test
