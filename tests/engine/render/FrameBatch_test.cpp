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
    ASSERT_EQ(batch.batches().size(), 1u);
    EXPECT_TRUE(batch.batches().back().needs_blending());
}

}  // namespace
}  // namespace engine
