/*
 * Feeds DrawList commands into a FrameBatch and checks how they are grouped into batches, which
 * batches need blending, and which layers vanish into the clear colour. State (material and clip)
 * is set before each append, and the append brings the transform and the tint. The folding tests
 * also call begin first, because folding needs the target's size and the colour to fold into.
 * Blending belongs to a whole batch, so one translucent piece decides for everything that shares
 * it.
 */
#include "engine/render/FrameBatch.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// One large plain rectangle per case, so that each starts a batch of its own.
TEST(FrameBatch, OnlyFullyOpaquePlainColourSkipsBlending) {
    struct Case {
        const char* name;
        Color color;
        Color modulate;
        bool blends;
    };
    const Case cases[] = {
        {"opaque", {0.2f, 0.6f, 0.3f, 1}, {1, 1, 1, 1}, false},
        {"translucent colour", {0.2f, 0.6f, 0.3f, 0.5f}, {1, 1, 1, 1}, true},
        {"translucent tint", {0.2f, 0.6f, 0.3f, 1}, {1, 1, 1, 0.9f}, true},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.draw_rect(Rect2{0, 0, 200, 200}, c.color);
        FrameBatch batch;
        batch.set_state(nullptr, std::nullopt);
        // The tint multiplies the drawn colour, so an opaque rectangle under a tint of alpha 0.9
        // ends at 1 * 0.9 and has to blend.
        batch.append(list, list.commands().front(), {}, Transform2D{}, c.modulate);
        ASSERT_EQ(batch.batches().size(), 1u) << c.name;
        EXPECT_EQ(batch.batches().front().needs_blending(), c.blends) << c.name;
    }
}

TEST(FrameBatch, ATranslucentPieceMakesTheBatchItJoinsBlend) {
    // Small pieces share one batch.
    DrawList opaque;
    opaque.draw_rect(Rect2{0, 0, 20, 20}, Color{1, 0, 0, 1});
    DrawList faint;
    faint.draw_rect(Rect2{30, 0, 20, 20}, Color{1, 0, 0, 0.4f});
    FrameBatch batch;
    batch.set_state(nullptr, std::nullopt);
    batch.append(opaque, opaque.commands().front(), {}, Transform2D{}, Color{1, 1, 1, 1});
    ASSERT_FALSE(batch.batches().back().needs_blending());
    batch.append(faint, faint.commands().front(), {}, Transform2D{}, Color{1, 1, 1, 1});
    // Still one batch, so the append must have changed the answer of a batch that already existed.
    ASSERT_EQ(batch.batches().size(), 1u);
    EXPECT_TRUE(batch.batches().back().needs_blending());
}

TEST(FrameBatch, LargeOpaquePlainColourKeepsABatchThatDoesNotBlend) {
    // Side 20: joins whatever it meets; side 200: large enough for a draw call.
    struct Case {
        const char* name;
        double first_side;
        float first_alpha;
        double second_side;
        float second_alpha;
        std::size_t batches;
    };
    // A large opaque piece is kept apart from translucent ones in either order, since sharing
    // would make it blend. A small one is not worth a draw call and joins, even if that costs it
    // the unblended path.
    const Case cases[] = {
        {"large opaque after translucent", 200, 0.5f, 200, 1, 2},
        {"small opaque after translucent", 200, 0.5f, 20, 1, 1},
        {"translucent after large opaque", 200, 1, 20, 0.5f, 2},
        {"translucent after small opaque", 20, 1, 200, 0.5f, 1},
        {"opaque after opaque", 200, 1, 200, 1, 1},
    };
    for (const Case& c : cases) {
        DrawList first;
        first.draw_rect(Rect2{0, 0, c.first_side, c.first_side}, Color{1, 0, 0, c.first_alpha});
        DrawList second;
        second.draw_rect(Rect2{0, 0, c.second_side, c.second_side}, Color{0, 1, 0, c.second_alpha});
        FrameBatch batch;
        batch.set_state(nullptr, std::nullopt);
        batch.append(first, first.commands().front(), {}, Transform2D{}, Color{1, 1, 1, 1});
        batch.append(second, second.commands().front(), {}, Transform2D{}, Color{1, 1, 1, 1});
        ASSERT_EQ(batch.batches().size(), c.batches) << c.name;
        // The last batch stays unblended if the second piece is opaque and either has a batch to
        // itself or joined an opaque one. For the small opaque piece after a translucent one,
        // batches is 1 and first_alpha 0.5, so blending is expected.
        const bool opaque_last = c.second_alpha >= 1 && (c.batches == 2 || c.first_alpha >= 1);
        EXPECT_EQ(batch.batches().back().needs_blending(), !opaque_last) << c.name;
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Two triangles over a rectangle, one colour.
void cover(DrawList& list, const Rect2& r, const Color& c) {
    // The corners run around the rectangle and both triangles share the diagonal from corner 0 to
    // corner 2. No texture coordinates are given.
    list.add_triangles(nullptr,
                       {r.position, {r.end().x, r.position.y}, r.end(), {r.position.x, r.end().y}},
                       {}, {c}, {0, 1, 2, 0, 2, 3});
}

TEST(FrameBatch, LayersOverTheWholeTargetFoldIntoTheClearUntilSomethingElseIsDrawn) {
    DrawList list;
    cover(list, {-10, -10, 120, 80}, Color{1, 0, 0, 0.5f});
    cover(list, {0, 0, 100, 50}, Color{0, 0, 1, 0.5f});
    cover(list, {0, 0, 50, 50}, Color{0, 1, 0, 1});      // half the target: drawn
    // This covers the whole target too, but folding it into the clear would put it underneath the
    // green half drawn before it.
    cover(list, {0, 0, 100, 50}, Color{1, 1, 1, 0.5f});  // after it: drawn too
    FrameBatch batch;
    batch.begin({100, 50}, Color{0, 0, 0, 1});
    batch.set_state(nullptr, std::nullopt);
    batch.append(list, list.commands().front(), {}, Transform2D{}, Color{1, 1, 1, 1});
    EXPECT_EQ(batch.folded_layers(), 2);
    // Red half over black, then blue half over that, as GL blends.
    EXPECT_NEAR(batch.clear_color().r, 0.25f, 1e-6);
    EXPECT_NEAR(batch.clear_color().g, 0.0f, 1e-6);
    EXPECT_NEAR(batch.clear_color().b, 0.5f, 1e-6);
    // Alpha adds the layer's alpha unweighted: 0.5 + 1 * (1 - 0.5) = 1. Weighting it by itself, as
    // the colours are, would give 0.75.
    EXPECT_NEAR(batch.clear_color().a, 1.0f, 1e-6);
    ASSERT_EQ(batch.batches().size(), 1u);
    // Two rectangles of six indices are left, the green half and the white layer after it.
    EXPECT_EQ(batch.index_count(), 12u);
}

TEST(FrameBatch, NothingFoldsUnderAClipAMaterialOrWhenTheLayerMissesACorner) {
    DrawList full;
    cover(full, {0, 0, 100, 50}, Color{1, 0, 0, 0.5f});
    DrawList short_of_it;
    cover(short_of_it, {0, 0, 100, 49}, Color{1, 0, 0, 0.5f});
    Material material;
    struct Case {
        const char* name;
        // A reference, so the lists above must outlive the table.
        const DrawList& list;
        const Material* material;
        std::optional<PixelRect> clip;
    };
    // The clip here equals the whole target and hides nothing, yet having a clip at all is enough
    // to prevent folding.
    const Case cases[] = {
        {"short of the edge", short_of_it, nullptr, std::nullopt},
        {"under a material", full, &material, std::nullopt},
        {"clipped", full, nullptr, PixelRect{0, 0, 100, 50}},
    };
    for (const Case& c : cases) {
        FrameBatch batch;
        batch.begin({100, 50}, Color{0, 0, 0, 1});
        batch.set_state(c.material, c.clip);
        batch.append(c.list, c.list.commands().front(), {}, Transform2D{}, Color{1, 1, 1, 1});
        EXPECT_EQ(batch.folded_layers(), 0) << c.name;
        // Six indices show that the layer was really drawn and not merely left out of the fold.
        EXPECT_EQ(batch.index_count(), 6u) << c.name;
    }
}

}  // namespace
}  // namespace engine
