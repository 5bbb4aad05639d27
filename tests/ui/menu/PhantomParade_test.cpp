/*
 * Checks which phantoms join the menu's parade, the track each slot gets and how the swimmers are
 * spread over two layers. Phantoms are written to the world's folder first and read by
 * welt.load(). From them arten() makes its pick, bahn() works out a slot's track from its number
 * and the picture's proportions, and bauen() puts the swimmers into the layers.
 */
#include "ui/menu/PhantomParade.h"

#include <gtest/gtest.h>

#include "content/FishSpecies.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Control.h"
#include "engine/image/ImageCodec.h"
#include "engine/os/Rng.h"
#include "support/SpielWelt.h"
#include "ui/collection/SchwimmendesTier.h"

namespace glimmaro::test {
namespace {

using engine::Vec2;

struct ParadeTest : ::testing::Test {
    SpielWelt welt;

    // A phantom of the parade; with a picture of w x h pixels when w > 0.
    void phantom(const std::string& id, int w = 0, int h = 0) {
        welt.fish(id, "phantom", 100);
        if (w <= 0)
            return;
        std::filesystem::create_directories(welt.dir.path() / "bilder");
        ASSERT_TRUE(
            engine::ImageCodec::save_png(engine::Image(w, h, engine::Pixel{9, 9, 9, 255}),
                                         welt.dir.path() / "bilder" / ("fisch_" + id + ".png")));
    }
};

TEST_F(ParadeTest, OnlyPhantomsWithAPictureSwimAndAtMostFour) {
    phantom("krake", 40, 20);
    phantom("buckelwal");
    phantom("arapaima", 40, 10);
    welt.fish("clown", "haeufig", 1);
    welt.load();
    // The fixed seed keeps the run repeatable. buckelwal has no picture and clown is no phantom,
    // which leaves two.
    engine::Rng rng(7);
    auto arten = PhantomParade::arten(rng);
    ASSERT_EQ(arten.size(), 2u);
    for (const auto& a : arten)
        EXPECT_TRUE(a->id == "krake" || a->id == "arapaima") << a->id;

    // buckelwal is written again, now with a picture. Seven phantoms qualify, and the cap cuts
    // them to four.
    for (const char* id :
         {"perlmutt_manta", "weisser_orca", "goldene_muraene", "riesenkalmar", "buckelwal"})
        phantom(id, 30, 30);
    welt.load();
    EXPECT_EQ(PhantomParade::arten(rng).size(), 4u);
}

TEST_F(ParadeTest, EachSlotHasItsDepthRowDirectionAndWait) {
    const Vec2 menue{1920, 1080};
    const auto b0 = PhantomParade::bahn(0, 0.5, menue);
    EXPECT_DOUBLE_EQ(b0.warten, 0);
    EXPECT_TRUE(b0.nach_links);
    // With depth 0.35 the width is 220 + 84 = 304, and the ratio 0.5 makes the height 152. The
    // swimmer starts at x 1960 and ends at -344, out of view on both sides.
    EXPECT_DOUBLE_EQ(b0.groesse.x, 220 + 240 * 0.35);
    EXPECT_DOUBLE_EQ(b0.groesse.y, b0.groesse.x * 0.5);
    EXPECT_DOUBLE_EQ(b0.start_x, 1920 + 40);
    EXPECT_DOUBLE_EQ(b0.ziel_x, -b0.groesse.x - 40);
    EXPECT_DOUBLE_EQ(b0.y, 1080 * 0.2);
    EXPECT_DOUBLE_EQ(b0.dauer, 46 - 18 * 0.35);
    const auto b3 = PhantomParade::bahn(3, 1.0, menue);
    // The wait grows by 5.5 s a slot, so slot 3 waits 3 * 5.5 s.
    EXPECT_DOUBLE_EQ(b3.warten, 16.5);
    EXPECT_FALSE(b3.nach_links);
    EXPECT_DOUBLE_EQ(b3.start_x, -b3.groesse.x - 40);
    EXPECT_DOUBLE_EQ(b3.dauer, 46 - 18 * 0.9 + 9);
}

TEST_F(ParadeTest, EvenSlotsSwimLowerLeftwardOddOnesUpperRightward) {
    for (const char* id : {"krake", "arapaima", "buckelwal"})
        phantom(id, 40, 20);
    welt.load();
    engine::SceneTree tree;
    auto* unten = tree.root()->add_child<engine::Control>("unten");
    auto* oben = tree.root()->add_child<engine::Control>("oben");
    PhantomParade::bauen(*unten, *oben, {1920, 1080});
    ASSERT_EQ(unten->child_count(), 2);
    ASSERT_EQ(oben->child_count(), 1);
    auto* erster = dynamic_cast<SchwimmendesTier*>(unten->child(0));
    auto* zweiter = dynamic_cast<SchwimmendesTier*>(oben->child(0));
    EXPECT_TRUE(erster->nach_links);
    EXPECT_FALSE(zweiter->nach_links);
    const double x0 = erster->position().x;
    // Slot 0 sets off at once, slot 1 only after 5.5 s.
    for (int i = 0; i < 120; ++i)
        tree.step(1.0 / 60.0);
    EXPECT_LT(erster->position().x, x0);
    // Two seconds have passed, less than slot 1's wait. All pictures share the ratio 0.5, so the
    // expected start does not depend on which phantom got the slot.
    EXPECT_DOUBLE_EQ(zweiter->position().x, PhantomParade::bahn(1, 0.5, {1920, 1080}).start_x);
}

}  // namespace
}  // namespace glimmaro::test
