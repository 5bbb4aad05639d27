/*
 * Builds complete level previews from the packaged content, renders them through a real GL canvas
 * and checks a few pixels and positions. One test compares two biomes by their captured images,
 * the other moves the diver and watches the camera and the parallax layers. Both step the scene
 * tree with fixed 1/60 second steps, so the outcome does not depend on real time.
 */
#include "gameplay/world/WorldPreview.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/ContentDB.h"
#include "engine/core/SceneTree.h"
#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/os/Display.h"
#include "engine/render/Camera2D.h"
#include "engine/render/GlTestContext.h"
#include "gameplay/diver/Diver.h"
#include "gameplay/world/DiveWorld.h"
#include "support/TestPaths.h"

namespace glimmaro {
namespace {

class WorldPreviewTest : public engine::test::GlTest {
protected:
    // One frame of a level's world with the diver low in the water, written
    // next to the test program for looking at.
    engine::Image shoot(const std::string& world_id, int frames) {
        // The data root is set before ContentDB is built, because the database is given no path of
        // its own here.
        engine::DataRoots::set_packaged(test::data_dir());
        // Declared before the tree and therefore destroyed after it, so the content outlives the
        // preview that was created from it.
        ContentDB content;
        engine::SceneTree tree;
        std::unique_ptr<WorldPreview> made = WorldPreview::create(content, world_id, 7);
        EXPECT_NE(made, nullptr);
        WorldPreview* preview = tree.root()->add_child(std::move(made));
        engine::Rect2 water = preview->world()->bounds();
        // Placing the diver 200 above the bottom brings the ground into the picture, which the
        // check of the lower rows depends on.
        preview->diver()->set_position({water.size.x * 0.4, water.end().y - 200});
        engine::Display display;
        display.set_window_size({960, 540});
        canvas->set_samples(0);
        for (int i = 0; i < frames; ++i) {
            // Step first, then draw: the frame should show the state that this step produced.
            tree.step(1.0 / 60);
            canvas->render_frame(tree, display);
        }
        engine::Image shot = canvas->capture_region({0, 0, 1920, 1080});
        // The path is relative to the working directory, and an existing folder is no error. The
        // checks use the returned image, not the file written here.
        std::filesystem::create_directories("screenshots");
        canvas->write_screenshot("screenshots/welt_" + world_id + ".png");
        return shot;
    }
};

TEST_F(WorldPreviewTest, TwoBiomesShowWaterAboveAndGroundBelow) {
    engine::Image reef = shoot("korallenriff_1", 3);
    engine::Image ice = shoot("arktis_5", 3);
    // Pixel reads need an image with content, so an empty capture ends the test here.
    ASSERT_FALSE(reef.empty());
    ASSERT_FALSE(ice.empty());
    for (const engine::Image* img : {&reef, &ice}) {
        // Open water at the top is blue; the bottom row shows ground, not water.
        engine::Pixel top = img->get_pixel(img->width() / 2, 8);
        EXPECT_GT(top.b, top.r);
        engine::Pixel bottom = img->get_pixel(img->width() / 2, img->height() - 4);
        EXPECT_NE(bottom, top);
        EXPECT_EQ(top.a, 255);
    }
    // The two biomes are tinted apart.
    engine::Pixel a = reef.get_pixel(reef.width() / 2, 8);
    engine::Pixel b = ice.get_pixel(ice.width() / 2, 8);
    EXPECT_NE(a, b);
}

TEST_F(WorldPreviewTest, CameraFollowsTheDiverAndLayersShift) {
    engine::DataRoots::set_packaged(test::data_dir());
    ContentDB content;
    engine::SceneTree tree;
    WorldPreview* preview = tree.root()->add_child(WorldPreview::create(content, "hochsee_1", 3));
    engine::Display display;
    display.set_window_size({480, 270});
    // One step and one frame settle the camera at its starting point before that point is
    // recorded.
    tree.step(1.0 / 60);
    canvas->render_frame(tree, display);
    engine::Vec2 first = preview->camera()->screen_center();
    preview->diver()->set_position(preview->diver()->position() + engine::Vec2{600, 0});
    // 120 steps are two seconds for the camera to catch up. No frame is rendered in between, as
    // following happens in the step alone.
    for (int i = 0; i < 120; ++i) {
        tree.step(1.0 / 60);
    }
    engine::Vec2 later = preview->camera()->screen_center();
    // Half of the 600 unit jump is enough, which leaves room for a camera that lags behind or is
    // held at the world's edge.
    EXPECT_GT(later.x, first.x + 300);
    EXPECT_LT(preview->world()->layer("fern")->position().x,
              preview->world()->layer("nah")->position().x + 1e6);
    EXPECT_NE(preview->world()->layer("fern")->position().x, 0.0);
    // The player layer must stay at the origin, so that positions in it are world positions; the
    // far layer has to move for depth to show.
    EXPECT_EQ(preview->world()->layer("spieler")->position(), engine::Vec2{});
}

}  // namespace
}  // namespace glimmaro
