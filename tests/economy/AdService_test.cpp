/*
 * Runs rewarded videos through AdService inside a VideoWelt, which supplies the clock, save data,
 * remote values and recorded analytics, and also checks the hint that points players to those
 * videos. A call of zeige_video ends either in a credit, which counts the video for the day and
 * emits video_belohnt, or in an abort, which emits video_abgebrochen with a reason. The counts
 * live in the save under "werbung", so the static queries answer without a service object, while
 * the list of offers already reported belongs to one object. VideoHinweis works on the same save
 * data and goes quiet once a video was credited.
 */
#include "economy/AdService.h"

#include <gtest/gtest.h>

#include "support/VideoWelt.h"
#include "ui/services/VideoHinweis.h"

namespace glimmaro {
namespace {

using engine::Value;
using test::VideoWelt;

// One day in seconds, the unit the test clock is advanced by.
constexpr double kTag = 86400.0;

// Records both outcomes of a request in order of arrival. The lambdas capture this, so the object
// has to stay where it is while the service can still emit. A 0 in belohnt is a credited video
// that added no food, which is different from an entry in abgebrochen.
struct Antworten {
    std::vector<std::int64_t> belohnt;
    std::vector<std::string> abgebrochen;
    explicit Antworten(AdService& dienst) {
        dienst.video_belohnt.connect([this](std::int64_t b) { belohnt.push_back(b); });
        dienst.video_abgebrochen.connect(
            [this](const std::string& g) { abgebrochen.push_back(g); });
    }
};

TEST(AdServiceTest, OffPhonesARequestIsCreditedWithinTheCall) {
    VideoWelt v;
    AdService dienst;
    Antworten a(dienst);
    dienst.zeige_video(AdService::ORT_AUSWERTUNG);
    EXPECT_EQ(a.belohnt, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(v.klein(), 1);
    EXPECT_EQ(v.werbung()["datum"], "2026-12-10");
    EXPECT_EQ(v.werbung()["videos"], 1);
    EXPECT_EQ(v.werbung()["fortschritt"], 0);
    // The credit reaches the save file within the same call, without a separate save.
    EXPECT_TRUE(v.welt.save_file_exists());
    EXPECT_EQ(v.video_events(), (std::vector<std::string>{"angefragt", "gezeigt"}));
    EXPECT_EQ(v.analytics.texts("video", "ort").back(), "auswertung");
    // The video hint learns of it and is never due again.
    EXPECT_EQ(v.welt.daten()[VideoHinweis::SPEICHER]["video"], true);
}

TEST(AdServiceTest, DailyCapEndsTheDayAndTheNextDayStartsAfresh) {
    // Eighteen credits would also fill the default stock of 18, and a full stock blocks offers
    // too. The larger stock leaves the daily cap as the only reason for the refusals below.
    VideoWelt v(Value{{"booster_lager_klein", 100}});
    AdService dienst;
    Antworten a(dienst);
    for (int i = 0; i < 18; ++i)
        dienst.zeige_video();
    EXPECT_EQ(a.belohnt.size(), 18u);
    EXPECT_EQ(AdService::verbleibend_heute(), 0);
    EXPECT_FALSE(AdService::angebot_moeglich());

    dienst.zeige_video();
    EXPECT_EQ(a.abgebrochen, (std::vector<std::string>{"tageslimit"}));
    EXPECT_EQ(v.video_events().back(), "tageslimit");
    // The refused request is not counted: 18 stays 18.
    EXPECT_EQ(v.werbung()["videos"], 18);

    // The new day reads 0 before any video; the first credit restarts the count.
    v.welt.clock.advance(kTag);
    EXPECT_EQ(AdService::gesehen_heute(), 0);
    EXPECT_TRUE(AdService::angebot_moeglich());
    dienst.zeige_video();
    EXPECT_EQ(v.werbung()["videos"], 1);
    EXPECT_EQ(v.werbung()["datum"], "2026-12-11");
}

TEST(AdServiceTest, SeveralVideosPerFoodCountTowardsIt) {
    VideoWelt v(Value{{"videos_je_maiskorn", 3}});
    AdService dienst;
    Antworten a(dienst);
    EXPECT_FALSE(AdService::ein_video());
    std::vector<std::int64_t> stand;
    // With three videos per food the third one pays 1 and sets the progress back to 0. Four
    // requests therefore pay 0, 0, 1, 0 and leave the progress at 1.
    for (int i = 0; i < 4; ++i) {
        dienst.zeige_video();
        stand.push_back(AdService::fortschritt());
    }
    EXPECT_EQ(a.belohnt, (std::vector<std::int64_t>{0, 0, 1, 0}));
    EXPECT_EQ(stand, (std::vector<std::int64_t>{1, 2, 0, 1}));
    EXPECT_EQ(v.klein(), 1);
}

TEST(AdServiceTest, FullStorageAddsNothingAndTheNextVideoStartsAnewCount) {
    VideoWelt v;
    // Fills the stock to its default limit, so the offer disappears, yet a direct request still
    // runs through and is credited with 0.
    v.welt.state->add_booster(18);
    AdService dienst;
    Antworten a(dienst);
    EXPECT_FALSE(AdService::angebot_moeglich());
    dienst.zeige_video();
    EXPECT_EQ(a.belohnt, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(v.klein(), 18);
    EXPECT_EQ(v.analytics.texts("futter_lager_voll", "art"), (std::vector<std::string>{"klein"}));
    // The save keeps the 1, but at one video per food that is already a full count, so the reader
    // below gives 0.
    EXPECT_EQ(v.werbung()["fortschritt"], 1);
    EXPECT_EQ(AdService::fortschritt(), 0);
}

TEST(AdServiceTest, OffersByPlace) {
    struct Fall {
        const char* name;
        Value werte;
        std::int64_t tauchgaenge;
        bool menue, auswertung, vorbereitung;
    };
    // By default the result offer starts with the second dive; video_angebot_ab_tauchgang moves
    // that, so with 4 set, 3 dives are too few. The menu offer changes only with werbung_an here,
    // and for that switch 2 counts as off just like 0.
    const Fall faelle[] = {
        {"defaults, first dive", Value::object(), 1, true, false, true},
        {"defaults, second dive", Value::object(), 2, true, true, true},
        {"result offer off", Value{{"video_angebot_auswertung", 0}}, 5, true, false, true},
        {"later result offer", Value{{"video_angebot_ab_tauchgang", 4}}, 3, true, false, true},
        {"preparation off", Value{{"video_angebot_vorbereitung", 0}}, 5, true, true, false},
        {"videos off", Value{{"werbung_an", 0}}, 5, false, false, false},
        {"videos 2 is not on", Value{{"werbung_an", 2}}, 5, false, false, false},
    };
    for (const Fall& f : faelle) {
        // A new world for each case keeps remote values and dive counts from carrying over.
        VideoWelt v(f.werte);
        v.tauchgaenge(f.tauchgaenge);
        EXPECT_EQ(AdService::angebot_moeglich(AdService::ORT_MENUE), f.menue) << f.name;
        EXPECT_EQ(AdService::angebot_moeglich(AdService::ORT_AUSWERTUNG), f.auswertung) << f.name;
        EXPECT_EQ(AdService::angebot_moeglich(AdService::ORT_VORBEREITUNG), f.vorbereitung)
            << f.name;
    }
}

TEST(AdServiceTest, VideosSwitchedOffEndWithoutAnyEvent) {
    VideoWelt v(Value{{"werbung_an", 0}});
    AdService dienst;
    Antworten a(dienst);
    dienst.zeige_video();
    EXPECT_EQ(a.abgebrochen, (std::vector<std::string>{"nicht_verfuegbar"}));
    // Not even a request is reported here, unlike at the daily cap, which has an event of its own.
    EXPECT_TRUE(v.analytics.named("video").empty());
    EXPECT_EQ(v.klein(), 0);
}

TEST(AdServiceTest, AnOfferIsReportedOncePerPlaceAndInstance) {
    VideoWelt v;
    AdService erster;
    erster.angebot_gesehen("menue");
    erster.angebot_gesehen("menue");
    erster.angebot_gesehen("auswertung");
    // The second service does not know what the first one reported, so "menue" appears again.
    AdService zweiter;
    zweiter.angebot_gesehen("menue");
    EXPECT_EQ(v.analytics.texts("video", "ort"),
              (std::vector<std::string>{"menue", "auswertung", "menue"}));
}

TEST(AdServiceTest, BrokenCountsInTheSaveReadAsNone) {
    VideoWelt v;
    // The date is the world's current day, so the negative counts themselves are put to the test
    // and not the change of day.
    v.welt.daten()["werbung"] =
        Value{{"datum", "2026-12-10"}, {"videos", -40}, {"fortschritt", -3}};
    EXPECT_EQ(AdService::gesehen_heute(), 0);
    EXPECT_EQ(AdService::fortschritt(), 0);
    v.welt.daten()["werbung"] = "kaputt";
    EXPECT_EQ(AdService::verbleibend_heute(), 18);
    AdService dienst;
    // The credit replaces the unreadable string with a proper record that counts from 1.
    dienst.zeige_video();
    EXPECT_EQ(v.werbung()["videos"], 1);
}

TEST(AdServiceTest, DebugBuildsOnlyEverGetTheTestUnit) {
    VideoWelt v;
    // The world starts out as a debug build on Android, so nothing has to be set for this first
    // case.
    EXPECT_EQ(AdService::belohnt_block_id(), "test-android");
    v.einstellungen->system = DienstEinstellungen::IOS;
    EXPECT_EQ(AdService::belohnt_block_id(), "test-ios");
    v.einstellungen->debug = false;
    EXPECT_EQ(AdService::belohnt_block_id(), "einheit-ios");
    // Every system that is not Android takes the iOS unit.
    v.einstellungen->system = "";
    EXPECT_EQ(AdService::belohnt_block_id(), "einheit-ios");
    v.einstellungen->system = DienstEinstellungen::ANDROID;
    EXPECT_EQ(AdService::belohnt_block_id(), "einheit-android");
    // A debug build without a test unit gets none, never the game's own.
    v.einstellungen->debug = true;
    v.einstellungen->werbung.test_einheit_android.clear();
    EXPECT_EQ(AdService::belohnt_block_id(), "");
}

TEST(VideoHinweisTest, DueAfterTheFirstDiveThenEveryFifthUntilAVideo) {
    VideoWelt v;
    AdService dienst;
    // A null service is accepted and means the hint is not due.
    EXPECT_FALSE(VideoHinweis::faellig(nullptr));
    EXPECT_FALSE(VideoHinweis::faellig(&dienst));
    v.tauchgaenge(1);
    EXPECT_TRUE(VideoHinweis::faellig(&dienst));
    VideoHinweis::gezeigt();
    EXPECT_EQ(v.welt.daten()[VideoHinweis::SPEICHER]["mal"], 1);
    EXPECT_EQ(v.welt.daten()[VideoHinweis::SPEICHER]["zuletzt"], 1);
    EXPECT_TRUE(v.welt.save_file_exists());
    // The hint was shown at dive 1, so it returns at 1 + 5 = 6; dive 5 is one too early.
    v.tauchgaenge(5);
    EXPECT_FALSE(VideoHinweis::faellig(&dienst));
    v.tauchgaenge(6);
    EXPECT_TRUE(VideoHinweis::faellig(&dienst));
    dienst.zeige_video();
    EXPECT_FALSE(VideoHinweis::faellig(&dienst));
    v.tauchgaenge(60);
    EXPECT_FALSE(VideoHinweis::faellig(&dienst));
}

TEST(VideoHinweisTest, NotDueWithoutVideosToday) {
    // One video a day, already seen, leaves none for today. The larger stock rules out full
    // storage as the cause, and three dives without a hint so far would otherwise make it due.
    VideoWelt v(Value{{"videos_am_tag", 1}, {"booster_lager_klein", 100}});
    v.tauchgaenge(3);
    v.welt.daten()["werbung"] = Value{{"datum", "2026-12-10"}, {"videos", 1}};
    AdService dienst;
    EXPECT_FALSE(VideoHinweis::faellig(&dienst));
}

}  // namespace
}  // namespace glimmaro
