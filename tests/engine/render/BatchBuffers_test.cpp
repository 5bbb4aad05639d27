/*
 * Renders small scenes into a 64 by 64 window and counts the vertices uploaded per frame, to check
 * that unchanged items are drawn from buffers already filled. Pixels are read back as well, since
 * a low count alone would not show that the picture is right.
 */
#include "engine/render/BatchBuffers.h"

#include <gtest/gtest.h>

#include "GlTestContext.h"
#include "engine/core/SceneTree.h"
#include "engine/os/Display.h"
#include "engine/render/Node2D.h"

namespace engine {
namespace {

using test::near;

class Square : public Node2D {
public:
    Square(Vec2 at, Color color) : color_(color) { set_position(at); }
    void recolour(Color color) {
        color_ = color;
        // Without this the stored drawing would keep the old colour, as draw is not called for
        // each frame.
        queue_redraw();
    }

protected:
    void draw(DrawList& list) override { list.draw_rect({0, 0, 8, 8}, color_); }

private:
    Color color_;
};

struct Retained : test::GlTest {
    SceneTree tree;
    Display display;
    Node2D* layer = nullptr;

    void SetUp() override {
        test::GlTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself.
        if (IsSkipped()) {
            return;
        }
        display.set_window_size({64, 64});
        display.set_content_scale_mode(ContentScaleMode::WindowResolution);
        // 1920 view units across 64 pixels: 30 to a pixel.
        layer = tree.root()->add_child<Node2D>("layer");
        // Cancels the view scale, so positions and sizes in the tests read as pixels.
        layer->set_scale({30, 30});
    }
    int frame() {
        canvas->render_frame(tree, display);
        return canvas->renderer().stats().uploaded_vertices;
    }
    Pixel at(int x, int y) const {
        // Turns a pixel back into view units, 30 for each.
        return canvas->capture_region({x * 30.0, y * 30.0, 1, 1}).get_pixel(0, 0);
    }
};

TEST_F(Retained, OnlyWhatChangedIsWrittenAgain) {
    auto* red = layer->add_child<Square>(Vec2{0, 0}, Color{1, 0, 0, 1});
    auto* green = layer->add_child<Square>(Vec2{10, 0}, Color{0, 1, 0, 1});
    layer->add_child<Square>(Vec2{20, 0}, Color{0, 0, 1, 1});
    // Three squares with four vertices each.
    EXPECT_EQ(frame(), 12);
    EXPECT_EQ(frame(), 0);
    // The layer moves: the batch is drawn from its buffers at the new place.
    layer->set_position({60, 60});
    EXPECT_EQ(frame(), 0);
    // 60 view units are 2 pixels, so the red square now starts at 2,2 and pixel 1,1 shows the
    // background.
    EXPECT_PRED2(near, at(4, 4), (Pixel{255, 0, 0, 255}));
    EXPECT_PRED2(near, at(1, 1), (Pixel{0, 0, 0, 255}));
    // One item recorded anew, one tinted, one moved on its own: their vertices only.
    green->recolour(Color{1, 1, 1, 1});
    EXPECT_EQ(frame(), 4);
    red->set_modulate({0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(frame(), 4);
    red->set_position({0, 20});
    EXPECT_EQ(frame(), 4);
    // Half of 255 is 127.5, hence 128, at the place the square moved to.
    EXPECT_PRED2(near, at(4, 24), (Pixel{128, 0, 0, 255}));
    EXPECT_PRED2(near, at(14, 4), (Pixel{255, 255, 255, 255}));
}

TEST_F(Retained, AnItemInTheFreedOnesPlaceIsNeverDrawnFromItsBuffers) {
    auto* red = layer->add_child<Square>(Vec2{0, 0}, Color{1, 0, 0, 1});
    frame();
    layer->remove_child(red);
    layer->add_child<Square>(Vec2{0, 0}, Color{0, 1, 0, 1});
    // The new square matches the removed one in place, size and vertex count, so only a fresh
    // upload of its four vertices gives green instead of leftover red.
    EXPECT_EQ(frame(), 4);
    EXPECT_PRED2(near, at(3, 3), (Pixel{0, 255, 0, 255}));
}

}  // namespace
}  // namespace engine
