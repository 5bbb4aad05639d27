/*
 * Draws creatures into draw lists without a screen and compares the vertices and colours that come
 * out. All tests start from the same parameters and change only what they examine, such as the
 * seed, the alpha or the pattern.
 */
#include "gameplay/fish/FishArt.h"

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"

namespace glimmaro {
namespace {

// The phase is fixed, so two pictures of one archetype can differ only through what a test
// changes.
FishArt::Params params(const char* archetype) {
    FishArt::Params p;
    p.archetype = archetype;
    p.length = 80;
    p.phase = 0.8;
    p.body_color = engine::Color(0.9f, 0.5f, 0.2f);
    p.mark_color = engine::Color(0.2f, 0.4f, 0.9f);
    p.pattern = "punkte";
    return p;
}

TEST(FishArt, AspectTable) {
    EXPECT_DOUBLE_EQ(FishArt::aspect("qualle"), 1.35);
    EXPECT_DOUBLE_EQ(FishArt::aspect("hammerhai"), 0.32);
    // An empty name and an unlisted one both fall back to 0.35.
    EXPECT_DOUBLE_EQ(FishArt::aspect(""), 0.35);
    EXPECT_DOUBLE_EQ(FishArt::aspect("drache"), 0.35);
}

// The unlisted "unbekannt" must draw something too, through the fallback.
TEST(FishArt, EveryRecipeDrawsAndOneSeedGivesOnePicture) {
    for (const char* a : {"schlank", "hochrueckig", "aalfoermig", "rochen", "qualle", "krebs",
                          "hai", "hammerhai", "unbekannt"}) {
        engine::DrawList first, second, other;
        FishArt::Params p = params(a);
        // Seed 42 is drawn twice to show that nothing but the parameters feeds the picture; seed
        // 43 is the counter-check that the seed has an effect.
        p.seed = 42;
        FishArt::draw_creature(first, p);
        FishArt::draw_creature(second, p);
        p.seed = 43;
        FishArt::draw_creature(other, p);
        ASSERT_FALSE(first.empty()) << a;
        ASSERT_EQ(first.vertices().size(), second.vertices().size()) << a;
        for (std::size_t i = 0; i < first.vertices().size(); ++i) {
            EXPECT_EQ(first.vertices()[i].x, second.vertices()[i].x) << a;
        }
        // Spots move with the seed for every recipe but the unpatterned sharks and jellyfish.
        std::string arch = a;
        if (arch != "hai" && arch != "hammerhai" && arch != "qualle") {
            bool moved = false;
            for (std::size_t i = 0; i < first.vertices().size(); ++i) {
                moved = moved || first.vertices()[i].x != other.vertices()[i].x;
            }
            EXPECT_TRUE(moved) << a;
        }
    }
}

TEST(FishArt, BodyStaysAtAlphaZeroWhileDetailsVanish) {
    FishArt::Params p = params("schlank");
    p.alpha = 0.0;
    engine::DrawList list;
    FishArt::draw_creature(list, p);
    // Vertices that are fully transparent are skipped; whatever remains visible at alpha 0 must
    // have one of three colours.
    for (const engine::DrawVertex& v : list.vertices()) {
        if (v.color.a > 0.0f) {
            // Only the body, tail and fins remain, in the colours passed.
            bool body_or_fin = v.color == p.body_color || v.color == p.mark_color ||
                               v.color == p.mark_color.darkened(0.08f);
            EXPECT_TRUE(body_or_fin);
        }
    }
    // The unlisted archetype is drawn 0.35 L high: the body reaches 0.175 L above the midline.
    engine::DrawList plain;
    FishArt::Params q = params("unbekannt");
    q.pattern = "keine";
    FishArt::draw_creature(plain, q);
    // The body alone is 0.35 * 80 = 28 px high, so the strict comparison demands something drawn
    // beyond it.
    EXPECT_GT(plain.bounds().size.y, 0.35 * 80);
}

}  // namespace
}  // namespace glimmaro
