/*
 * Follows the row that offers food for watching a video, from its first showing to the payout, on
 * the desktop and on a simulated phone. Each test builds its world with welt() first and mounts a
 * row after that, then taps the button and reads the outcome from the texts, the stored food or
 * the analytics events. On the desktop a tap pays at once; on the phone the fake network decides
 * how the video ends.
 */
#include "ui/services/VideoAngebot.h"

#include <gtest/gtest.h>

#include "../KitFixture.h"
#include "economy/AdService.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/io/Translations.h"
#include "support/VideoWelt.h"

namespace glimmaro::test {
namespace {

using engine::Value;

// A test screen with the German texts; `werte` tune the videos.
struct AngebotTest : KitFixture {
    engine::Translations texte{data_dir() / "translations"};
    std::unique_ptr<VideoWelt> v;

    // Must run before anything else in a test: `v` is null until then, and the German texts the
    // tests compare with become active here.
    void welt(const Value& werte = Value::object()) {
        v = std::make_unique<VideoWelt>(werte);
        Registry::set(std::make_unique<SafeArea>(true));
        texte.set_locale("de");
        engine::Translations::set_active(&texte);
    }
    // The active translations are a global pointer to the member `texte`. It is cleared before the
    // member dies, or later tests would read through a dangling pointer.
    ~AngebotTest() override { engine::Translations::set_active(nullptr); }

    VideoAngebot* angebot(const std::string& ort = "menue", bool erklaerung = true) {
        auto* a = add<VideoAngebot>(ort, 22, erklaerung);
        a->set_position({600, 400});
        a->set_size({700, 200});
        settle();
        return a;
    }
    // Asks for the button's place at each tap, since a changed text may have moved it.
    void tippen(VideoAngebot* a) { tap(a->knopf()->global_rect().center()); }
};

TEST_F(AngebotTest, OnTheDesktopATapPaysAndReservesSmallFoodAtOnce) {
    welt();
    auto* a = angebot();
    ASSERT_TRUE(a->bietet_an());
    EXPECT_EQ(a->knopf()->text(), "Video ansehen: +1 Maiskorn");
    std::vector<std::int64_t> belohnt;
    a->belohnt.connect([&](std::int64_t b) { belohnt.push_back(b); });

    tippen(a);
    EXPECT_EQ(belohnt, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(v->klein(), 1);
    EXPECT_EQ(v->welt.state->booster_vorgemerkt, GameState::BOOSTER_KLEIN);
    EXPECT_FALSE(a->knopf()->is_visible());
    EXPECT_TRUE(a->dank()->is_visible());
    EXPECT_FALSE(a->zeile()->is_visible());
    // The dive takes the reserved food.
    EXPECT_DOUBLE_EQ(v->welt.state->booster_einloesen(), 1.1);
    // Redeeming in the line above is what brings the stock from 1 back to 0; the two checks belong
    // together.
    EXPECT_EQ(v->klein(), 0);
}

TEST_F(AngebotTest, NoOfferWhereNoVideoIsPossible) {
    welt();
    v->tauchgaenge(1);  // the result screen offers from the second dive on
    auto* a = angebot("auswertung");
    EXPECT_FALSE(a->bietet_an());
    EXPECT_FALSE(a->is_visible());
    // Without an offer there is no button at all, so callers have to ask bietet_an() before they
    // use knopf().
    EXPECT_EQ(a->knopf(), nullptr);
    EXPECT_TRUE(v->analytics.named("video").empty());

    v->tauchgaenge(2);
    auto b = std::make_unique<VideoAngebot>("auswertung", 22, true);
    // The decision is ready after construction, before the row is in the tree.
    EXPECT_TRUE(b->bietet_an());
    // Hidden before it is added, so that joining the tree does not count as being shown.
    b->hide();
    auto* gezeigt = add(std::move(b));
    settle();
    EXPECT_TRUE(v->analytics.named("video").empty());
    gezeigt->show();
    gezeigt->hide();
    gezeigt->show();
    // Shown twice but reported once: the event stands for the offer, not for each show().
    EXPECT_EQ(v->video_events(), (std::vector<std::string>{"angebot"}));
}

TEST_F(AngebotTest, ThreeVideosPerFoodCountUpOnTheButtonAndTheLine) {
    welt(Value{{"videos_je_maiskorn", 3}});
    auto* a = angebot("menue", false);
    EXPECT_EQ(a->knopf()->text(), "Video ansehen (0/3)");
    // Without the explanation the line starts hidden; it appears only with the thanks after the
    // first video.
    EXPECT_FALSE(a->zeile()->is_visible());
    tippen(a);
    EXPECT_EQ(a->knopf()->text(), "Video ansehen (1/3)");
    EXPECT_FALSE(a->knopf()->is_disabled());
    EXPECT_TRUE(a->zeile()->is_visible());
    EXPECT_EQ(a->zeile()->text(), "Danke! Noch 1 von 3 Videos bis zum Maiskorn.");
    EXPECT_EQ(v->welt.state->booster_vorgemerkt, "");
}

TEST_F(AngebotTest, AfterTheDaysLastVideoTheRowGoesAndTheLineStays) {
    // The day's limit of 2 lies below the 3 videos a food costs, so the day ends before the food
    // is earned.
    welt(Value{{"videos_am_tag", 2}, {"videos_je_maiskorn", 3}});
    auto* a = angebot();
    tippen(a);
    settle();
    tippen(a);
    EXPECT_FALSE(a->reihe()->is_visible());
    EXPECT_EQ(a->zeile()->text(), "Danke! Noch 2 von 3 Videos bis zum Maiskorn.");
}

TEST_F(AngebotTest, OnAPhoneTheButtonWaitsAndEachEndShowsItsLine) {
    welt();
    v->telefon(tree);
    // Holds the video open, so the waiting state can be looked at; the test ends it by hand
    // through `held_events`.
    v->netz->video.hold = true;
    auto* a = angebot();
    tippen(a);
    EXPECT_TRUE(a->knopf()->is_disabled());
    EXPECT_EQ(a->knopf()->text(), "Video lädt …");

    // Closed early: the button comes back, the line says nothing new.
    v->netz->held_events.dismissed();
    EXPECT_FALSE(a->knopf()->is_disabled());
    EXPECT_EQ(a->zeile()->text(), "Ein kurzes Video, und Maiskörner locken seltene Gäste an.");

    // The video loaded ahead fails to show: the line says there is none.
    v->netz->video = FakeAdNetwork::Video{true, false, std::string("no surface"), false};
    frame();
    tippen(a);
    EXPECT_EQ(a->zeile()->text(), "Gerade ist kein Video da. Versuch es später noch mal.");
    // A failed video must not lock the button, so the player can try again.
    EXPECT_FALSE(a->knopf()->is_disabled());
}

}  // namespace
}  // namespace glimmaro::test
