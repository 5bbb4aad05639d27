/*
 * Shows an InfoFenster in the fixture's view and checks its layout and its ways of closing through
 * pointer events sent into the tree. settle() runs before anything is measured, so that positions
 * and sizes are final. An ObjectRef then tells whether a tap destroyed the window, since it turns
 * false together with its node.
 */
#include "ui/InfoFenster.h"

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"

namespace glimmaro::test {
namespace {

using InfoFensterTest = KitFixture;

TEST_F(InfoFensterTest, VeilTapClosesPanelTapDoesNot) {
    auto fenster = std::make_unique<InfoFenster>();
    fenster->titel = "Gesperrt";
    fenster->text = "Erst das Riff";
    auto* w = add(std::move(fenster));
    settle();
    EXPECT_EQ(w->layer(), 60);
    EXPECT_EQ(w->find_child("bild"), nullptr);
    auto* titel = dynamic_cast<engine::Label*>(w->find_child("titel"));
    auto* text = dynamic_cast<engine::Label*>(w->find_child("text"));
    auto* zu = dynamic_cast<engine::Button*>(w->find_child("schliessen"));
    ASSERT_TRUE(titel && text && zu);
    EXPECT_EQ(titel->text(), "Gesperrt");
    EXPECT_EQ(titel->theme_font_size(), 36);
    EXPECT_EQ(text->theme_font_size(), 26);
    EXPECT_GE(text->size().x, 520);
    EXPECT_EQ(zu->get_meta("ton"), "fenster_zu");
    EXPECT_EQ(zu->size(), (engine::Vec2{200, 64}));
    // Centred in the safe area between the phone margins.
    const engine::Rect2 panel = w->panel()->global_rect();
    EXPECT_NEAR(panel.center().x, 960, 1);
    // The margins take 12 above and 40 below, so 1080 - 52 = 1028 stay free and their middle lies
    // at 12 + 514 = 526.
    EXPECT_NEAR(panel.center().y, 12 + (1080 - 52) / 2.0, 1);

    tap(panel.position + engine::Vec2{5, 5});
    frame();
    ASSERT_TRUE(w->is_inside_tree());
    // The next tap destroys the window, after which w would dangle; only the reference may be
    // asked then.
    engine::ObjectRef<InfoFenster> ref(w);
    tap({30, 30});
    frame();
    EXPECT_FALSE(ref);
}

TEST_F(InfoFensterTest, CloseButtonCloses) {
    auto* w = add(std::make_unique<InfoFenster>());
    settle();
    engine::ObjectRef<InfoFenster> ref(w);
    auto* zu = dynamic_cast<engine::Button*>(w->find_child("schliessen"));
    tap(zu->global_rect().center());
    frame();
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace glimmaro::test
