/*
 * Checks that an answer to the statistics question reaches the saved data, the analytics consent
 * and the local log. The question is open only while no answer is stored, so the fixture erases
 * the stored one before each test. The window tests then open it through frage() and tap a button,
 * while the tour test answers without any window. The last test only looks at the layout in both
 * reading directions.
 */
#include "ui/services/StatistikFrage.h"

#include <gtest/gtest.h>

#include "../KitFixture.h"
#include "DienstBild.h"
#include "core/Auswertung.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "support/VideoWelt.h"
#include "ui/EinsteigerTour.h"

namespace glimmaro::test {
namespace {

struct FrageTest : KitFixture {
    VideoWelt v;
    std::vector<bool> antworten;
    // Empty until an answer arrives, so comparing it with `true` also fails when the signal never
    // came.
    std::optional<bool> gespeichert_bei_antwort;

    FrageTest() {
        Registry::set(std::make_unique<SafeArea>(true));
        v.welt.daten().erase(Auswertung::FELD);
    }
    StatistikFrage* frage() {
        auto* f = add<StatistikFrage>();
        f->entschieden.connect([this](bool ja) {
            antworten.push_back(ja);
            // Looked up while the signal is still running: a check after the tap could not tell
            // whether the save was there before the listeners heard the answer.
            gespeichert_bei_antwort = v.welt.save_file_exists();
        });
        settle();
        return f;
    }
    engine::Button* knopf(StatistikFrage* f, const char* name) {
        return dynamic_cast<engine::Button*>(f->find_child(name));
    }
};

TEST_F(FrageTest, NoIsStoredAppliedAndTheLocalLogIsEmptied) {
    ASSERT_TRUE(v.auswertung->frage_offen());
    // Events the player allowed earlier in this run stay in the local log.
    v.welt.daten()[Auswertung::FELD] = true;
    // Logged while permission is stored, so that "no" has something to empty.
    v.auswertung->melden("bildschirm", engine::Value{{"ziel", "profil"}});
    ASSERT_EQ(v.auswertung->protokoll().size(), 1u);
    // Taking the permission away reopens the question, yet the logged event stays.
    v.welt.daten().erase(Auswertung::FELD);

    auto* f = frage();
    engine::ObjectRef<StatistikFrage> ref(f);
    tap(knopf(f, "nein")->global_rect().center());
    frame();
    EXPECT_EQ(antworten, std::vector<bool>{false});
    EXPECT_EQ(gespeichert_bei_antwort, true);
    // A stored `false` is an answer, unlike a missing field, which would leave the question open.
    EXPECT_EQ(v.welt.daten()[Auswertung::FELD], false);
    EXPECT_FALSE(v.auswertung->frage_offen());
    EXPECT_TRUE(v.auswertung->protokoll().empty());
    EXPECT_EQ(v.analytics.record->consent["analytics_storage"], "denied");
    EXPECT_EQ(v.analytics.record->collecting, false);
    EXPECT_FALSE(ref);

    // Compared as before and after, because earlier steps may have recorded events of their own.
    const auto vorher = v.analytics.record->events.size();
    v.auswertung->melden("tour_fertig", engine::Value{{"tour", "hauptmenue"}});
    EXPECT_EQ(v.analytics.record->events.size(), vorher);
}

TEST_F(FrageTest, YesIsStoredAndEventsAreSentFromThenOn) {
    auto* f = frage();
    tap(knopf(f, "ja")->global_rect().center());
    EXPECT_EQ(antworten, std::vector<bool>{true});
    EXPECT_EQ(v.welt.daten()[Auswertung::FELD], true);
    EXPECT_EQ(v.analytics.record->consent["analytics_storage"], "granted");
    // "Yes" covers the statistics only; storage for ads stays denied.
    EXPECT_EQ(v.analytics.record->consent["ad_storage"], "denied");
    EXPECT_EQ(v.analytics.record->collecting, true);
    v.auswertung->melden("tour_fertig", engine::Value{{"tour", "hauptmenue"}});
    EXPECT_EQ(v.analytics.named("tour_fertig").size(), 1u);
}

TEST_F(FrageTest, ItDemandsAChoice) {
    auto* f = frage();
    EXPECT_EQ(f->layer(), 70);
    // With no close button, the two answers are the only controls that end the window.
    EXPECT_EQ(f->find_child("schliessen"), nullptr);
    for (const char* name : {"nein", "ja"}) {
        // Both answers are equally large and sound alike; the name is streamed so a failure tells
        // which button it was.
        EXPECT_EQ(knopf(f, name)->size(), (engine::Vec2{240, 66})) << name;
        EXPECT_EQ(knopf(f, name)->get_meta("ton"), "fenster_zu") << name;
    }
    // "No" comes first at the reading start.
    EXPECT_LT(knopf(f, "nein")->global_rect().center().x, knopf(f, "ja")->global_rect().center().x);
    EXPECT_GE(dynamic_cast<engine::Label*>(f->find_child("text"))->size().x, 620);

    engine::ObjectRef<StatistikFrage> ref(f);
    // Two taps near opposite corners of the screen, both beside the panel. Neither may close the
    // window or count as a "no", so the question is still open afterwards.
    tap({30, 30});
    tap({1900, 1060});
    frame();
    EXPECT_TRUE(ref);
    EXPECT_TRUE(antworten.empty());
    EXPECT_TRUE(v.auswertung->frage_offen());
}

TEST_F(FrageTest, SkippingEveryTourAnswersNo) {
    EinsteigerTour::alle_ueberspringen();
    EXPECT_FALSE(v.auswertung->frage_offen());
    // Needed besides the check above: a closed question alone would also fit a "yes".
    EXPECT_FALSE(v.auswertung->erlaubt());
}

using DienstBilder = DienstBildTest;

TEST_F(DienstBilder, ConsentQuestionInGermanAndArabic) {
    for (const std::string sprache : {"de", "ar"}) {
        // A fresh world for each language, declared outside the call so that it lives through both
        // callbacks.
        VideoWelt v;
        aufnehmen(
            "statistikfrage", sprache,
            [](engine::Node& wurzel) { wurzel.add_child<StatistikFrage>(); },
            [&](engine::Node& wurzel) {
                auto* f = dynamic_cast<StatistikFrage*>(wurzel.find_child("StatistikFrage"));
                ASSERT_TRUE(f);
                const engine::Rect2 panel = f->panel()->global_rect();
                // 960 is the middle of a 1920 wide screen; two pixels are left for rounding.
                EXPECT_NEAR(panel.center().x, 960, 2);
                auto* nein = dynamic_cast<engine::Control*>(f->find_child("nein"));
                auto* ja = dynamic_cast<engine::Control*>(f->find_child("ja"));
                // Mirrored in Arabic: "no" stays at the reading start.
                if (sprache == "ar")
                    EXPECT_GT(nein->global_rect().center().x, ja->global_rect().center().x);
                else
                    EXPECT_LT(nein->global_rect().center().x, ja->global_rect().center().x);
            });
    }
}

}  // namespace
}  // namespace glimmaro::test
