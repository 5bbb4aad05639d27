/*
 * Follows a rewarded video from the request to its end, against a fake ad network: consent,
 * service start, loading, showing and credit. Most requests go in through AdService::zeige_video
 * and come back as a signal, video_belohnt with an amount or video_abgebrochen with a reason,
 * which the fixture collects in two vectors. Unless told otherwise the fake answers inside the
 * call, so the result can be checked right after asking. Answers and videos set to hold stay open
 * until the test finishes them by hand. Time moves only through SceneTree::step, so waits are
 * simulated seconds.
 */
#include "economy/WerbeSdk.h"

#include <gtest/gtest.h>

#include "economy/AdService.h"
#include "engine/io/Log.h"
#include "support/VideoWelt.h"

namespace glimmaro {
namespace {

using engine::Value;
using platform::ConsentStatus;
using test::FakeAdNetwork;
using test::VideoWelt;

// A phone with the fake service behind the wrapper, and one asker.
struct WerbeSdkTest : ::testing::Test {
    // sdk, netz, wurzel and dienst are initialised from the members above them, so this order must
    // stay. In particular telefon has to run before v.netz is dereferenced.
    engine::SceneTree tree;
    VideoWelt v;
    WerbeSdk& sdk = v.telefon(tree);
    FakeAdNetwork& netz = *v.netz;
    engine::Node* wurzel = tree.root();
    AdService* dienst = wurzel->add_child<AdService>();
    // Reasons of the requests that ended without credit, oldest first. Credited amounts go to
    // gutschriften, so a test can tell a refusal, a credit and a request still open (nothing in
    // either) apart.
    std::vector<std::string> enden;
    std::vector<std::int64_t> gutschriften;

    void SetUp() override {
        dienst->video_belohnt.connect([this](std::int64_t b) { gutschriften.push_back(b); });
        dienst->video_abgebrochen.connect([this](const std::string& g) { enden.push_back(g); });
    }
    // Runs the tree in half-second frames rather than one jump, so timers fire close to their due
    // time. A length between two steps is rounded up: 8.5 gives 17 frames, 0.3 gives one.
    void sekunden(double s) {
        for (double t = 0; t < s; t += 0.5)
            tree.step(0.5);
    }
    bool master_stumm() const { return v.mixer.is_bus_muted(engine::AudioMixer::kMaster); }
};

TEST(WerbeSdkOhneDienst, OffPhonesEveryRequestEndsAtOnce) {
    VideoWelt v;
    WerbeSdk sdk(WerbeSdk::Umgebung{});
    std::vector<std::string> enden;
    // The end callback has already run when zeige returns, so an asker off phones is not left
    // waiting for an answer.
    sdk.zeige({[] {}, [&](const std::string& g) { enden.push_back(g); }});
    EXPECT_EQ(enden, (std::vector<std::string>{"nicht_verfuegbar"}));
    EXPECT_FALSE(sdk.aktiv());
    EXPECT_FALSE(sdk.datenschutz_knopf_noetig());
    // Has no expectation of its own: it only has to return without a service behind it.
    sdk.zeige_datenschutz_optionen();
}

TEST_F(WerbeSdkTest, NothingIsTouchedAtLaunchUntilThePlayerAskedForAVideoOnce) {
    // start() looks for the stored GENUTZT mark. Without it neither consent nor ads are touched;
    // the first request below sets it.
    sdk.start();
    EXPECT_FALSE(netz.touched());

    dienst->zeige_video();
    EXPECT_EQ(gutschriften, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(v.werbung()[WerbeSdk::GENUTZT], true);
}

TEST(WerbeSdkStart, APlayerWhoAskedBeforeGetsConsentAndTheServiceAtLaunch) {
    engine::SceneTree tree;
    VideoWelt v;
    // Stored before start(), which then runs one consent update, brings the service up and loads a
    // video ahead, all without a request.
    v.welt.daten()["werbung"] = Value{{WerbeSdk::GENUTZT, true}};
    WerbeSdk& sdk = v.telefon(tree);
    sdk.start();
    EXPECT_EQ(v.netz->updates, 1);
    EXPECT_TRUE(sdk.bereit());
    EXPECT_TRUE(sdk.haelt_video());
}

TEST_F(WerbeSdkTest, ServiceIsConfiguredOnceWithTheSettings) {
    // The empty string and the number are there to be dropped: only the two usable ids reach the
    // configuration, in their order.
    v.welt.remote(Value{{"werbung_testgeraete", Value::array({"geraet-1", "", 7, "geraet-2"})}});
    // Asked twice, so that a second initialization would show in the count.
    dienst->zeige_video();
    dienst->zeige_video();
    EXPECT_EQ(netz.initializations, 1);
    EXPECT_EQ(netz.app_id, "app-android");
    EXPECT_EQ(netz.pause_on_background, true);
    ASSERT_TRUE(netz.configuration);
    EXPECT_EQ(netz.configuration->max_ad_content_rating, "G");
    EXPECT_TRUE(netz.configuration->child_directed_unspecified);
    EXPECT_EQ(netz.configuration->test_device_ids,
              (std::vector<std::string>{"geraet-1", "geraet-2"}));
    // A debug build loads the test unit only.
    for (const std::string& unit : netz.loads)
        EXPECT_EQ(unit, "test-android");
}

TEST_F(WerbeSdkTest, ConsentRefusedInTheFormLoadsNothing) {
    netz.status = ConsentStatus::Required;
    // The status stays Required after the form, which is how the fake plays a refusal.
    netz.status_after_form = ConsentStatus::Required;
    dienst->zeige_video();
    EXPECT_EQ(netz.forms_shown, 1);
    EXPECT_EQ(enden, (std::vector<std::string>{"keine_einwilligung"}));
    EXPECT_EQ(netz.initializations, 0);
    EXPECT_TRUE(netz.loads.empty());
    // Not counted against the day: the entry still reads as an empty Value, not as a number.
    EXPECT_EQ(v.werbung()["videos"], Value());

    // Given later in the privacy options, the service starts.
    netz.privacy_required = true;
    EXPECT_TRUE(sdk.datenschutz_knopf_noetig());
    sdk.zeige_datenschutz_optionen();
    EXPECT_EQ(netz.privacy_forms_shown, 1);
    EXPECT_TRUE(sdk.bereit());
}

// Each row sets the consent state the fake starts from, what its update does, and the number of
// forms and the end expected. A form is shown only when the status is Required after the update; a
// status still Unknown after a failed update ends the request like a refusal.
TEST(WerbeSdkEinwilligung, ConsentPaths) {
    struct Fall {
        const char* name;
        ConsentStatus vorher;
        // Status the update switches to. Empty means the update brings no new one, so vorher
        // decides.
        std::optional<ConsentStatus> nach_update;
        bool formular_da;
        bool update_scheitert;
        int formulare;
        const char* ende;  // "" = credited
    };
    const Fall faelle[] = {
        {"obtained", ConsentStatus::Obtained, {}, true, false, 0, ""},
        {"not required", ConsentStatus::NotRequired, {}, true, false, 0, ""},
        {"required, form given", ConsentStatus::Required, {}, true, false, 1, ""},
        {"required without form",
         ConsentStatus::Required,
         {},
         false,
         false,
         0,
         "keine_einwilligung"},
        {"unknown, then required: form shown unasked", ConsentStatus::Unknown,
         ConsentStatus::Required, false, false, 1, ""},
        {"unknown, then obtained", ConsentStatus::Unknown, ConsentStatus::Obtained, true, false, 0,
         ""},
        {"unknown, update fails", ConsentStatus::Unknown, {}, true, true, 0, "keine_einwilligung"},
    };
    // Tree, world and service are new for each row, so consent given in one cannot carry over to
    // the next.
    for (const Fall& f : faelle) {
        engine::SceneTree t;
        VideoWelt w;
        w.telefon(t);
        w.netz->status = f.vorher;
        w.netz->status_after_update = f.nach_update;
        w.netz->form_available = f.formular_da;
        w.netz->update_fails = f.update_scheitert;
        auto* d = t.root()->add_child<AdService>();
        // A start value no row expects. With an empty string here, a request that never ended
        // would pass as credited.
        std::string ende = "-";
        d->video_belohnt.connect([&](std::int64_t) { ende = ""; });
        d->video_abgebrochen.connect([&](const std::string& g) { ende = g; });
        // Must exist before the request, because the warning about the update is written while
        // zeige_video runs.
        engine::LogCapture log;
        d->zeige_video();
        EXPECT_EQ(ende, f.ende) << f.name;
        EXPECT_EQ(w.netz->forms_shown, f.formulare) << f.name;
        if (f.update_scheitert) {
            EXPECT_TRUE(
                log.contains(engine::LogLevel::Warning,
                             "[Werbung] Einwilligungsstand unbekannt: network unreachable"));
        }
    }
}

// A form that fails to load is not an end of its own. The status is still Required afterwards, so
// the request ends for lack of consent and the load error appears only in the log.
TEST_F(WerbeSdkTest, TheFormThatCannotLoadIsLoggedAndTheStatusDecides) {
    netz.status = ConsentStatus::Required;
    netz.form_load_fails = true;
    engine::LogCapture log;
    dienst->zeige_video();
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "[Werbung] Einwilligungsfenster nicht geladen: form missing"));
    EXPECT_EQ(enden, (std::vector<std::string>{"keine_einwilligung"}));
}

TEST_F(WerbeSdkTest, AHeldVideoPlaysAtOnceAndTheNextIsLoadedAhead) {
    sdk.start();  // nothing yet: first launch
    dienst->zeige_video();
    ASSERT_EQ(gutschriften.size(), 1u);
    // One load for the video just watched, one for the video kept ready for next time.
    EXPECT_EQ(netz.loads.size(), 2u);
    EXPECT_TRUE(sdk.haelt_video());
    // From here on loads stay open, so the second credit can only come from the video already
    // held. The pending load is its replacement.
    netz.load_answer = FakeAdNetwork::Answer::Hold;
    dienst->zeige_video();
    EXPECT_EQ(gutschriften.size(), 2u);
    EXPECT_EQ(netz.videos_shown, 2);
    EXPECT_TRUE(netz.load_pending());
}

TEST_F(WerbeSdkTest, NoFillEndsWithKeinVideoAndAWarning) {
    netz.load_answer = FakeAdNetwork::Answer::Fail;
    engine::LogCapture log;
    dienst->zeige_video();
    EXPECT_EQ(enden, (std::vector<std::string>{"kein_video"}));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "[Werbung] Kein Video geladen: No fill"));
    EXPECT_EQ(v.video_events().back(), "kein_video");
    // A request that found no video costs the player nothing of the day's count.
    EXPECT_EQ(v.werbung()["videos"], Value());
}

TEST_F(WerbeSdkTest, TheLoadWaitLastsFifteenSecondsAndALateVideoIsKept) {
    netz.load_answer = FakeAdNetwork::Answer::Hold;
    dienst->zeige_video();
    // 29 half-second frames end at 14.5 s, just short of the limit; the two frames after that
    // cross 15 s.
    sekunden(14.5);
    EXPECT_TRUE(enden.empty());
    EXPECT_TRUE(sdk.laeuft());
    sekunden(1.0);
    EXPECT_EQ(enden, (std::vector<std::string>{"kein_video"}));
    EXPECT_FALSE(sdk.laeuft());

    // The answer comes after its request has ended. The video is kept instead of being shown to a
    // player who no longer waits for it.
    netz.finish_load(true);
    EXPECT_TRUE(sdk.haelt_video());
    EXPECT_EQ(netz.videos_shown, 0);
    // Load answers are still on hold, so this credit proves that the kept video was played.
    dienst->zeige_video();
    EXPECT_EQ(gutschriften, (std::vector<std::int64_t>{1}));
}

// The first wait starts at 0 s and its timer is due at 15 s; the second starts at 10 s and is due
// at 25 s. After 5 + 5 + 7 = 17 s the old timer has run out while the new wait is only 7 s old.
// Another 8.5 s makes it 15.5 s old, and only then may it end.
TEST_F(WerbeSdkTest, AnOldWaitsTimerDoesNotCutANewWaitShort) {
    netz.load_answer = FakeAdNetwork::Answer::Hold;
    dienst->zeige_video();
    sekunden(5);
    netz.finish_load(true);  // plays, is watched; the next load is held
    ASSERT_EQ(gutschriften.size(), 1u);
    sekunden(5);
    dienst->zeige_video();  // waits on the load ahead
    sekunden(7);            // the first wait's timer runs out here
    EXPECT_TRUE(enden.empty());
    sekunden(8.5);
    EXPECT_EQ(enden, (std::vector<std::string>{"kein_video"}));
}

TEST_F(WerbeSdkTest, EveryEndOfAVideo) {
    struct Fall {
        const char* name;
        FakeAdNetwork::Video video;
        const char* ende;
        const char* warnung;
    };
    const Fall faelle[] = {
        {"watched", {true, true, {}, false}, "", nullptr},
        {"closed early", {true, false, {}, false}, "abgebrochen", nullptr},
        {"failed to show",
         {true, false, std::string("renderer lost"), false},
         "fehler",
         "[Werbung] Video liess sich nicht zeigen: renderer lost"},
    };
    // The rows share one fixture, so both vectors are emptied each round, while the day's count
    // runs on through all three and is checked at the end.
    for (const Fall& f : faelle) {
        netz.video = f.video;
        enden.clear();
        gutschriften.clear();
        engine::LogCapture log;
        dienst->zeige_video();
        if (*f.ende == '\0') {
            EXPECT_EQ(gutschriften.size(), 1u) << f.name;
        } else {
            EXPECT_EQ(enden, (std::vector<std::string>{f.ende})) << f.name;
            EXPECT_EQ(v.video_events().back(), f.ende) << f.name;
        }
        if (f.warnung) {
            EXPECT_TRUE(log.contains(engine::LogLevel::Warning, f.warnung)) << f.name;
        }
        // Every played video is destroyed once its report has returned.
        tree.step(0.01);
        EXPECT_EQ(netz.videos_alive, 1) << f.name;  // the one loaded ahead
    }
    // Only the watched one counted against the day.
    EXPECT_EQ(v.werbung()["videos"], 1);
}

TEST_F(WerbeSdkTest, TheSoundIsMutedDuringAVideoAndPutBackAsItWas) {
    // With hold the fake leaves its callbacks in held_events, so the test can fire each stage
    // itself and look at the state in between.
    netz.video.hold = true;
    // Both starting states are needed: simply unmuting at the end would pass for false but turn
    // the sound on for a player who had it muted.
    for (bool vorher : {false, true}) {
        v.mixer.set_bus_mute(engine::AudioMixer::kMaster, vorher);
        dienst->zeige_video();
        netz.held_events.shown();
        EXPECT_TRUE(master_stumm());
        netz.held_events.reward_earned();
        netz.held_events.dismissed();
        EXPECT_EQ(master_stumm(), vorher);
    }
    EXPECT_EQ(gutschriften.size(), 2u);
}

TEST_F(WerbeSdkTest, AFailureBeforeTheVideoShowedRestoresNothing) {
    netz.video.hold = true;
    v.mixer.set_bus_mute(engine::AudioMixer::kMaster, true);
    dienst->zeige_video();
    // shown() never came, so no earlier mute state was taken over. Writing one back here could
    // unmute a muted game.
    netz.held_events.failed_to_show("no surface");
    EXPECT_TRUE(master_stumm());
    EXPECT_EQ(enden, (std::vector<std::string>{"fehler"}));
    // A late second report of the same video changes nothing.
    netz.held_events.dismissed();
    EXPECT_EQ(enden.size(), 1u);
}

TEST_F(WerbeSdkTest, OneRequestAtATimeAndOneEarnedVideoIsCreditedOnce) {
    netz.video.hold = true;
    auto* zweiter = wurzel->add_child<AdService>();
    std::vector<std::string> zweite_enden;
    int zweite_gutschriften = 0;
    zweiter->video_belohnt.connect([&](std::int64_t) { ++zweite_gutschriften; });
    zweiter->video_abgebrochen.connect([&](const std::string& g) { zweite_enden.push_back(g); });

    dienst->zeige_video();
    // The first video is still open, so this request is turned away at once instead of being
    // queued, and the running one goes on undisturbed.
    zweiter->zeige_video();
    EXPECT_EQ(zweite_enden, (std::vector<std::string>{"nicht_verfuegbar"}));
    EXPECT_EQ(netz.videos_shown, 1);

    netz.held_events.shown();
    netz.held_events.reward_earned();
    // The reward is reported twice for the same video; amount, day's count and klein must all stay
    // at 1.
    netz.held_events.reward_earned();
    netz.held_events.dismissed();
    EXPECT_EQ(gutschriften, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(zweite_gutschriften, 0);
    EXPECT_EQ(v.werbung()["videos"], 1);
    EXPECT_EQ(v.klein(), 1);
}

TEST_F(WerbeSdkTest, AnEarnedVideoIsBookedWhenTheAskerIsGone) {
    netz.video.hold = true;
    dienst->zeige_video();
    // The returned owner is dropped, which destroys the service, so dienst must not be used below
    // this line.
    wurzel->remove_child(dienst);  // freed with its screen
    netz.held_events.shown();
    netz.held_events.reward_earned();
    netz.held_events.dismissed();
    // The booking does not depend on the asker: the count and klein still move, while no signal
    // reaches gutschriften. The wrapper is also free for the next request.
    EXPECT_EQ(v.klein(), 1);
    EXPECT_EQ(v.werbung()["videos"], 1);
    EXPECT_TRUE(gutschriften.empty());
    EXPECT_FALSE(sdk.laeuft());
}

TEST_F(WerbeSdkTest, ARequestBeforeTheServiceIsReadyWaitsThroughItsStart) {
    netz.initialize_answer = FakeAdNetwork::Answer::Hold;
    dienst->zeige_video();
    EXPECT_TRUE(netz.loads.empty());
    sekunden(3);
    // Loading may not begin before the service is up. Its completion then carries the waiting
    // request through load, show and credit without the player asking again; 3 s is well inside
    // the load wait.
    netz.complete_initialization();
    EXPECT_EQ(gutschriften.size(), 1u);
}

}  // namespace
}  // namespace glimmaro
