/*
 * Checks the hint window about the videos, which closes by a tap on the dim around it or by its
 * button and reports each closing once. Its text depends on how many videos a food costs, which
 * the second test changes through a remote value. The last test renders the hint together with an
 * offer row in both languages.
 */
#include "ui/services/VideoHinweis.h"

#include <gtest/gtest.h>

#include "../KitFixture.h"
#include "DienstBild.h"
#include "economy/AdService.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "support/VideoWelt.h"
#include "ui/services/VideoAngebot.h"

namespace glimmaro::test {
namespace {

using engine::Value;

struct HinweisTest : KitFixture {
    VideoWelt v;
    HinweisTest() { Registry::set(std::make_unique<SafeArea>(true)); }

    VideoHinweis* oeffnen(int* zu) {
        auto fenster = std::make_unique<VideoHinweis>();
        // Counts through a pointer, so the caller's int has to outlive the window.
        fenster->geschlossen.connect([zu] { ++*zu; });
        auto* w = add(std::move(fenster));
        settle();
        return w;
    }
};

TEST_F(HinweisTest, TheDimClosesSilentlyAndTellsOnce) {
    int zu = 0;
    auto* w = oeffnen(&zu);
    EXPECT_EQ(w->layer(), 60);
    EXPECT_GE(w->panel()->size().x, 640 + 56);
    engine::ObjectRef<VideoHinweis> ref(w);
    // Ten pixels inside the panel's corner: only the dim closes, not the panel itself.
    tap(w->panel()->global_rect().position + engine::Vec2{10, 10});
    frame();
    EXPECT_TRUE(ref);
    tap({20, 500});
    // `w` is still valid because the window goes with the next frame; the count must stay at 1.
    w->schliessen();  // a second close in the same moment
    frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(zu, 1);
}

TEST_F(HinweisTest, TheButtonClosesWithItsSoundAndTheTextFollowsTheVideosPerFood) {
    int zu = 0;
    auto* w = oeffnen(&zu);
    auto* ok = dynamic_cast<engine::Button*>(w->find_child("ok"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->get_meta("ton"), "fenster_zu");
    // This window has no `dienst` set and shows the key ending in _1; with four videos per food
    // the second window must take the other key.
    EXPECT_EQ(dynamic_cast<engine::Label*>(w->find_child("text"))->text(),
              "UI_VIDEOHINWEIS_TEXT_1");
    tap(ok->global_rect().center());
    frame();
    EXPECT_EQ(zu, 1);

    v.welt.remote(Value{{"videos_je_maiskorn", 4}});
    auto* dienst = add<AdService>();
    auto fenster = std::make_unique<VideoHinweis>();
    // Set while the test still owns the window, so the service is in place before the window joins
    // the tree.
    fenster->dienst = dienst;
    auto* zweites = add(std::move(fenster));
    settle();
    // Without translations the key stands; the number is what counts here.
    EXPECT_EQ(dynamic_cast<engine::Label*>(zweites->find_child("text"))->text(),
              "UI_VIDEOHINWEIS_TEXT");
}

using DienstBilder = DienstBildTest;

TEST_F(DienstBilder, VideoHintAndOfferInGermanAndArabic) {
    for (const std::string sprache : {"de", "ar"}) {
        VideoWelt v(Value{{"videos_je_maiskorn", 3}});
        // On the result screen the offer starts with the second dive; with fewer the picture would
        // lack the row.
        v.tauchgaenge(2);
        aufnehmen(
            "videohinweis", sprache,
            [](engine::Node& wurzel) {
                auto* angebot = wurzel.add_child<VideoAngebot>("auswertung", 22, true);
                angebot->set_position({560, 60});
                angebot->set_size({800, 160});
                wurzel.add_child<VideoHinweis>();
            },
            [](engine::Node& wurzel) {
                auto* hinweis = dynamic_cast<VideoHinweis*>(wurzel.find_child("VideoHinweis"));
                ASSERT_TRUE(hinweis);
                const engine::Rect2 panel = hinweis->panel()->global_rect();
                EXPECT_NEAR(panel.center().x, 960, 2);
                EXPECT_GE(panel.position.y, 12);
                // Keeps 40 pixels free below the panel, so its lower edge may reach 1040 at most.
                EXPECT_LE(panel.end().y, 1080 - 40);
            });
    }
}

}  // namespace
}  // namespace glimmaro::test
