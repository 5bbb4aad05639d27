/*
 * Renders small scenes through a real GL context and compares single pixels, pixel counts and
 * renderer statistics with values worked out by hand. One group draws a node tree straight into an
 * image, another renders whole frames for a display and reads them back, and a last group covers
 * text, edge smoothing and draw savings. The tests share the canvas that the fixture supplies, so
 * those that depend on sampling, scale mode or counters set or restart these before they draw.
 * Colours are compared with a tolerance, because blending and rounding may differ a little between
 * drivers.
 */
#include "engine/render/CanvasRenderer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "GlTestContext.h"
#include "engine/core/SceneTree.h"
#include "engine/image/ImageCodec.h"
#include "engine/os/Display.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/CanvasOrder.h"
#include "engine/render/Node2D.h"
#include "engine/render/Viewport.h"
#include "engine/text/Font.h"
#include "support/TestPaths.h"

namespace engine {
namespace {

using test::near;

// A filled rectangle that can also clip its children to that same rectangle. With a fully
// transparent colour it leaves no mark itself and acts purely as a clipper.
class Box : public Node2D {
public:
    Box(Rect2 rect, Color color, bool clip = false) : rect_(rect), color_(color) {
        set_clip_children(clip);
    }
    Rect2 clip_rect() const override { return rect_; }

protected:
    void draw(DrawList& list) override { list.draw_rect(rect_, color_); }

private:
    Rect2 rect_;
    Color color_;
};

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// Turns what lies beneath into its brightness.
std::shared_ptr<Shader> grey_shader() {
    // The weights add up to 1, so white stays white. Pure red comes out as 0.2126 * 255 = 54 and
    // pure green as 0.7152 * 255 = 182, the numbers the tests below expect.
    return Shader::from_source(R"(void main() {
    vec4 under = texture(u_screen_texture, screen_uv());
    float l = dot(under.rgb, vec3(0.2126, 0.7152, 0.0722));
    frag_color = vec4(l, l, l, 1.0);
})",
                               "grey");
}

struct CanvasTest : test::GlTest {
    // Clears to opaque black before drawing, so a pixel that nothing touched compares equal to
    // kBlack. No camera takes part: node coordinates are image pixels.
    Image draw(Node& root, int w = 64, int h = 64) {
        return canvas->render_to_image(root, w, h, Color{0, 0, 0, 1});
    }
};

TEST_F(CanvasTest, ZOrderModulateAndClipping) {
    Node root;
    auto* back = root.add_child<Box>(Rect2{0, 0, 32, 32}, Color{1, 0, 0, 1});
    back->set_z_index(1);  // above its later sibling
    root.add_child<Box>(Rect2{16, 16, 32, 32}, Color{0, 1, 0, 1});
    auto* frame = root.add_child<Box>(Rect2{40, 0, 10, 10}, Color{0, 0, 0, 0}, true);
    frame->add_child<Box>(Rect2{30, 0, 40, 40}, Color{0, 0, 1, 1});  // cut to the frame
    auto* tinted = root.add_child<Box>(Rect2{0, 48, 8, 8}, Color{1, 1, 1, 1});
    tinted->set_modulate({0, 0, 1, 1});
    Image img = draw(root);
    // Both boxes cover this pixel. Tree order would leave green on top, and the red box wins by
    // its z index.
    EXPECT_PRED2(near, img.get_pixel(20, 20), kRed);
    EXPECT_PRED2(near, img.get_pixel(40, 40), kGreen);
    EXPECT_PRED2(near, img.get_pixel(45, 5), kBlue);
    // The blue child spans x 30 to 70 and y 0 to 40, while its frame spans 40 to 50 and 0 to 10.
    // This pixel and the next two lie inside the child but left of, right of and below the frame.
    EXPECT_PRED2(near, img.get_pixel(35, 5), kBlack);
    EXPECT_PRED2(near, img.get_pixel(55, 5), kBlack);
    EXPECT_PRED2(near, img.get_pixel(45, 12), kBlack);
    EXPECT_PRED2(near, img.get_pixel(4, 52), kBlue);
}

TEST_F(CanvasTest, WhatLiesWhollyOutsideItsClipIsNotSent) {
    Node root;
    auto* frame = root.add_child<Box>(Rect2{0, 0, 32, 32}, Color{0, 0, 0, 0}, true);
    frame->add_child<Box>(Rect2{8, 8, 8, 8}, Color{0, 1, 0, 1});
    // The counters are restarted before both draws, so the two triangle counts cover one picture
    // each and can be compared.
    canvas->renderer().begin_frame();
    draw(root);
    const int eines = canvas->renderer().stats().triangles;
    // A long list's rows far below the visible part.
    for (int i = 1; i <= 20; ++i)
        frame->add_child<Box>(Rect2{8, 40.0 * i, 8, 8}, Color{1, 0, 0, 1});
    // The rows start at y 40, 80 and so on, below the clip's bottom edge at 32. The first of them
    // would still fall inside the 64 pixel image, so it is the clip and not the image border that
    // has to drop it.
    canvas->renderer().begin_frame();
    Image img = draw(root);
    EXPECT_EQ(canvas->renderer().stats().triangles, eines);
    EXPECT_PRED2(near, img.get_pixel(12, 12), kGreen);
}

TEST_F(CanvasTest, ConcavePolygonLeavesItsNotchEmpty) {
    Node2D shape;
    shape.set_draw_function([](DrawList& list) {
        // A "U": the middle of the top is outside.
        list.draw_polygon(
            {{4, 4}, {20, 4}, {20, 40}, {44, 40}, {44, 4}, {60, 4}, {60, 60}, {4, 60}},
            Color{1, 1, 1, 1});
    });
    Image img = draw(shape);
    // A plain fan from the first corner would contain the triangle (4, 4), (44, 40), (44, 4) and
    // paint this pixel, so the outline has to be split with its inward corners in mind.
    EXPECT_PRED2(near, img.get_pixel(32, 20), kBlack);
    EXPECT_PRED2(near, img.get_pixel(10, 20), (Pixel{255, 255, 255, 255}));
    EXPECT_PRED2(near, img.get_pixel(52, 20), (Pixel{255, 255, 255, 255}));
    EXPECT_PRED2(near, img.get_pixel(32, 50), (Pixel{255, 255, 255, 255}));
}

TEST_F(CanvasTest, TranslucentThickPolylineHasNoDarkerJoins) {
    Node2D line;
    line.set_draw_function([](DrawList& list) {
        list.draw_polyline({{8, 8}, {56, 8}, {56, 56}, {20, 30}}, Color{1, 1, 1, 0.5f}, 10.0);
    });
    Image img = draw(line);
    Pixel along = img.get_pixel(30, 8);
    // One layer of half-transparent white over black gives about 128. Two overlapping layers would
    // give about 191, so the tolerance of 3 tells a doubled join from a single one.
    EXPECT_NEAR(along.r, 128, 3);
    // The corners, where two segments meet, are no brighter than one layer.
    EXPECT_PRED2(near, img.get_pixel(56, 8), along);
    EXPECT_PRED2(near, img.get_pixel(54, 10), along);
    EXPECT_PRED2(near, img.get_pixel(55, 53), along);
}

TEST_F(CanvasTest, TexturedMeshAndFlippedRegion) {
    Image checker(2, 2);
    checker.set_pixel(0, 0, kRed);
    checker.set_pixel(1, 0, kGreen);
    checker.set_pixel(0, 1, kBlue);
    checker.set_pixel(1, 1, Pixel{255, 255, 255, 255});
    // Nearest filtering keeps the four texels as flat blocks. Blending between them would shift
    // the sampled colours away from the pure ones.
    auto tex = Texture::from_image(checker, Texture::Filter::Nearest);
    ASSERT_NE(tex, nullptr);
    Node2D mesh;
    mesh.set_draw_function([&](DrawList& list) {
        // The 2 x 2 picture is stretched over 32 pixels, so a texel covers 16 x 16, and the sample
        // points below sit in the middle of these blocks.
        list.draw_mesh(tex, {{0, 0}, {32, 0}, {32, 32}, {0, 32}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                       {0, 1, 2, 0, 2, 3});
        // The source region is the top row, red then green, and the last argument mirrors it
        // horizontally. Blue and white must therefore not show up in this square.
        list.draw_texture_rect_region(tex, {32, 32, 32, 32}, {0, 0, 2, 1}, Color{}, true);
    });
    Image img = draw(mesh);
    EXPECT_PRED2(near, img.get_pixel(8, 8), kRed);
    EXPECT_PRED2(near, img.get_pixel(24, 8), kGreen);
    EXPECT_PRED2(near, img.get_pixel(8, 24), kBlue);
    // The top row of the picture, mirrored: green on the left.
    EXPECT_PRED2(near, img.get_pixel(40, 48), kGreen);
    EXPECT_PRED2(near, img.get_pixel(56, 48), kRed);
}

TEST_F(CanvasTest, APlainWhitePictureDrawsAsItsTintUntilItIsPaintedOn) {
    auto white = Texture::from_image(Image(4, 4, Pixel{255, 255, 255, 255}));
    ASSERT_NE(white, nullptr);
    EXPECT_TRUE(white->opaque_white());
    // One step less than full alpha is enough to lose the flag, since such a picture no longer
    // draws exactly as its tint.
    EXPECT_FALSE(Texture::from_image(Image(4, 4, Pixel{255, 255, 255, 254}))->opaque_white());
    EXPECT_FALSE(Texture::create_empty(4, 4)->opaque_white());
    Node2D mesh;
    mesh.set_draw_function([&](DrawList& list) {
        // A single colour is given for four corners and tints the whole mesh.
        list.draw_mesh(white, {{0, 0}, {64, 0}, {64, 64}, {0, 64}},
                       {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 1, 2, 0, 2, 3},
                       {Color{1, 0.5f, 0, 1}});
    });
    EXPECT_PRED2(near, draw(mesh).get_pixel(10, 10), (Pixel{255, 128, 0, 255}));
    // A picture painted on is sampled again.
    ASSERT_TRUE(white->update_region(0, 0, Image(2, 4, Pixel{0, 0, 255, 255})));
    EXPECT_FALSE(white->opaque_white());
    mesh.queue_redraw();
    Image img = draw(mesh);
    // Blue (0, 0, 1) times the tint (1, 0.5, 0) is 0 in all three channels. Were the picture still
    // taken for plain white, the tint would show here.
    EXPECT_PRED2(near, img.get_pixel(10, 10), kBlack);  // blue times orange
    EXPECT_PRED2(near, img.get_pixel(50, 10), (Pixel{255, 128, 0, 255}));
}

TEST_F(CanvasTest, ScreenReadingShaderTurnsWhatIsBeneathGrey) {
    auto grey = grey_shader();
    ASSERT_NE(grey, nullptr);
    ASSERT_TRUE(grey->reads_screen());
    Node root;
    root.add_child<Box>(Rect2{0, 0, 32, 64}, Color{1, 0, 0, 1});
    root.add_child<Box>(Rect2{32, 0, 32, 64}, Color{0, 1, 0, 1});
    // The veil comes last in tree order, so both boxes are already in the picture when its shader
    // reads the screen. It covers the upper half, and the lower half shows that the rest keeps its
    // colour.
    auto* veil = root.add_child<Box>(Rect2{0, 0, 64, 32}, Color{});
    veil->set_material(std::make_shared<Material>(grey));
    Image img = draw(root);
    EXPECT_PRED2(near, img.get_pixel(10, 10), (Pixel{54, 54, 54, 255}));
    EXPECT_PRED2(near, img.get_pixel(50, 10), (Pixel{182, 182, 182, 255}));
    EXPECT_PRED2(near, img.get_pixel(10, 50), kRed);
    EXPECT_EQ(canvas->renderer().stats().screen_copies, 1);
}

TEST_F(CanvasTest, MaterialUniformsReachTheShader) {
    auto tint = Shader::from_source(R"(uniform vec4 u_tint;
uniform float u_gain;
void main() { frag_color = vec4(u_tint.rgb * u_gain, 1.0); })");
    ASSERT_NE(tint, nullptr);
    auto material = std::make_shared<Material>(tint);
    material->set_color("u_tint", Color{1, 0.5f, 0, 1});
    material->set_float("u_gain", 0.5f);
    Box box(Rect2{0, 0, 64, 64}, Color{});
    box.set_material(material);
    Image img = draw(box);
    // Green passes through both uniforms: 0.5 * 0.5 * 255 is about 64. If either one failed to
    // arrive, red or green would miss its value.
    EXPECT_PRED2(near, img.get_pixel(5, 5), (Pixel{128, 64, 0, 255}));
}

TEST_F(CanvasTest, OffscreenViewportRendersOnlyItsOwnCanvas) {
    SceneTree tree;
    tree.root()->add_child<Box>(Rect2{0, 0, 16, 16}, Color{1, 0, 0, 1});
    auto* view = tree.root()->add_child<Viewport>("card", Vec2{16, 8});
    view->set_background({0, 0, 1, 1});
    view->add_child<Box>(Rect2{8, 0, 8, 8}, Color{0, 1, 0, 1});
    Image img = canvas->render_viewport(*view);
    ASSERT_EQ(img.width(), 16);
    ASSERT_EQ(img.height(), 8);
    // The red box of the main tree would cover this spot if it leaked into the viewport, so blue
    // proves both the background colour and the separation.
    EXPECT_PRED2(near, img.get_pixel(2, 2), kBlue);
    EXPECT_PRED2(near, img.get_pixel(12, 2), kGreen);
}

TEST_F(CanvasTest, ScaleModesScreenshotAndReadbacks) {
    SceneTree tree;
    auto* box = tree.root()->add_child<Box>(Rect2{0, 0, 960, 540}, Color{0, 1, 0, 1});
    auto* hud = tree.root()->add_child<CanvasLayer>("hud", 10);
    hud->add_child<Box>(Rect2{1820, 980, 100, 100}, Color{0, 0, 1, 1});
    Display display;
    // The window is a sixth of the 1920 x 1080 base size in both directions, so one window pixel
    // stands for 6 view units in the checks below.
    display.set_window_size({320, 180});
    canvas->set_samples(0);

    display.set_content_scale_mode(ContentScaleMode::ScaledBase);
    canvas->render_frame(tree, display);
    ASSERT_EQ(canvas->frame()->width(), 1920);
    // Capture regions are given in view units, not frame pixels. In this mode the two are the
    // same, because the frame keeps the base size whatever the window measures.
    EXPECT_PRED2(near, canvas->capture_region({1900, 1060, 1, 1}).get_pixel(0, 0), kBlue);

    display.set_content_scale_mode(ContentScaleMode::WindowResolution);
    canvas->render_frame(tree, display);
    ASSERT_EQ(canvas->frame()->width(), 320);
    EXPECT_DOUBLE_EQ(canvas->frame_scale(), 320.0 / 1920.0);
    Image region = canvas->capture_region({0, 0, 1920, 1080});
    ASSERT_EQ(region.width(), 320);
    // Pixel (100, 50) is view point (600, 300), inside the green box. Pixel (200, 50) is x 1200,
    // past its right edge at 960, and (315, 175) is (1890, 1050), inside the corner box on the
    // layer.
    EXPECT_PRED2(near, region.get_pixel(100, 50), kGreen);
    EXPECT_PRED2(near, region.get_pixel(200, 50), kBlack);
    EXPECT_PRED2(near, region.get_pixel(315, 175), kBlue);

    auto pending = canvas->start_readback({0, 0, 960, 540}, 2);
    ASSERT_NE(pending, nullptr);
    // The readback was started with a delay of 2, so the first two polls must come back empty even
    // if the GPU has finished already.
    EXPECT_FALSE(pending->poll().has_value());
    EXPECT_FALSE(pending->poll().has_value());
    std::optional<Image> late;
    // How long the GPU takes after the delay is not fixed. The loop gives it up to 2000 polls, a
    // millisecond or more apart, and the assertion after it turns a readback that never arrives
    // into a failure instead of a hang.
    for (int i = 0; i < 2000 && !late; ++i) {
        late = pending->poll();  // one poll per frame; frames here are short
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(late.has_value());
    // 960 view units at 6 to a pixel make 160.
    EXPECT_EQ(late->width(), 160);
    EXPECT_PRED2(near, late->get_pixel(80, 45), kGreen);

    // Hiding the box and rendering again proves that the screenshot shows the latest frame: the
    // same pixel was green in the capture above.
    box->hide();
    canvas->render_frame(tree, display);
    glimmaro::test::TempDir dir;
    auto file = dir.path() / "shot.png";
    ASSERT_TRUE(canvas->write_screenshot(file.string()));
    auto shot = ImageCodec::load_file(file);
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->width(), 320);
    EXPECT_PRED2(near, shot->get_pixel(100, 50), kBlack);
}

// A pixel of the window's framebuffer as the next swap would show it.
Pixel window_pixel(int x, int y, int window_width, int window_height) {
    // Rows count from the top, as in an image. The window must still hold the frame in question,
    // so call it after render_frame() and before anything else draws there.
    return RenderTarget::window(window_width, window_height)
        ->read_pixels(x, y, 1, 1)
        .get_pixel(0, 0);
}

TEST_F(CanvasTest, WindowGetsTheFrameCopiedOrStretchedTheRightWayUp) {
    SceneTree tree;
    tree.root()->add_child<Box>(Rect2{0, 0, 960, 1080}, Color{1, 0, 0, 1});
    // Red fills the left half and blue the lower right quarter, which leaves the upper right
    // black. No mirroring or half turn maps this pattern onto itself, so a frame that arrives
    // flipped fails at least one check.
    tree.root()->add_child<Box>(Rect2{960, 540, 960, 540}, Color{0, 0, 1, 1});
    canvas->set_samples(0);
    const int w = 64;  // the test window's width; the frame takes its lower 36 rows
    const int h = 36;
    Display display;
    display.set_window_size({static_cast<double>(w), static_cast<double>(h)});
    // The first mode renders at the window's own size, the second at 1920 wide and shrinks the
    // result into the window. Both have to put the same picture there.
    for (auto mode : {ContentScaleMode::WindowResolution, ContentScaleMode::ScaledBase}) {
        display.set_content_scale_mode(mode);
        canvas->render_frame(tree, display);
        SCOPED_TRACE(canvas->frame()->width());
        EXPECT_PRED2(near, window_pixel(w / 4, h / 2, w, h), kRed);
        EXPECT_PRED2(near, window_pixel(w * 3 / 4, h / 4, w, h), (Pixel{0, 0, 0, 255}));
        EXPECT_PRED2(near, window_pixel(w * 3 / 4, h * 3 / 4, w, h), kBlue);
        EXPECT_PRED2(near, window_pixel(w - 1, h - 1, w, h), kBlue);
    }
}

TEST_F(CanvasTest, FrameDrawnIntoTheWindowReadsLikeAPictureFrame) {
    auto grey = grey_shader();
    ASSERT_NE(grey, nullptr);
    // The 64 x 64 test window shows 1920 x 1920 view units, 30 to a pixel.
    SceneTree tree;
    tree.root()->add_child<Box>(Rect2{0, 0, 960, 960}, Color{1, 0, 0, 1});
    tree.root()->add_child<Box>(Rect2{960, 960, 960, 960}, Color{0, 0, 1, 1});
    // In pixels the clipper spans x 32 to 48 and y 0 to 16, with a much larger green child. If
    // clip rows were counted from the wrong end of the window, the green square would turn up
    // elsewhere.
    auto* clipper = tree.root()->add_child<Box>(Rect2{960, 0, 480, 480}, Color{0, 0, 0, 0}, true);
    clipper->add_child<Box>(Rect2{0, 0, 1920, 1920}, Color{0, 1, 0, 1});
    auto* veil = tree.root()->add_child<Box>(Rect2{0, 480, 960, 960}, Color{});
    veil->set_material(std::make_shared<Material>(grey));
    Display display;
    display.set_window_size({64, 64});
    display.set_content_scale_mode(ContentScaleMode::WindowResolution);

    canvas->set_samples(0);
    canvas->render_frame(tree, display);
    // The frame must be the window itself here, or the checks below would merely repeat the case
    // of a separate picture.
    ASSERT_TRUE(canvas->frame()->is_window());
    Image direct = canvas->capture_region({0, 0, 1920, 1920});

    ASSERT_EQ(direct.width(), 64);
    ASSERT_EQ(direct.height(), 64);
    const Pixel grey_red{54, 54, 54, 255};
    struct Expect {
        int x, y;
        Pixel p;
    };
    // The points sit close to the edges on purpose. (47, 15) is the last pixel inside the clip,
    // (48, 8) and (40, 16) are the first ones outside it, and (8, 16) is the first row under the
    // veil. At (8, 40) the veil lies over bare black, which stays black.
    const Expect expected[] = {
        {8, 8, kRed},     {31, 8, kRed},   {8, 16, grey_red}, {8, 40, kBlack}, {32, 0, kGreen},
        {47, 15, kGreen}, {48, 8, kBlack}, {40, 16, kBlack},  {48, 48, kBlue}, {63, 63, kBlue},
    };
    for (const Expect& e : expected) {
        EXPECT_PRED2(near, direct.get_pixel(e.x, e.y), e.p) << e.x << "," << e.y;
    }

    // 960 view units at 30 to a pixel make 32. This corner is blue throughout, and reading from
    // the wrong end of the window would yield the green square instead.
    auto pending = canvas->start_readback({960, 960, 960, 960}, 0);
    ASSERT_NE(pending, nullptr);
    // With no delay asked for, finish() fetches the picture directly and no polling loop is
    // needed.
    std::optional<Image> corner = pending->finish();
    ASSERT_TRUE(corner.has_value());
    EXPECT_EQ(corner->width(), 32);
    EXPECT_PRED2(near, corner->get_pixel(0, 0), kBlue);
    glimmaro::test::TempDir dir;
    auto file = dir.path() / "shot.png";
    ASSERT_TRUE(canvas->write_screenshot(file.string()));
    auto shot = ImageCodec::load_file(file);
    ASSERT_TRUE(shot.has_value());
    EXPECT_PRED2(near, shot->get_pixel(8, 8), kRed);
    EXPECT_PRED2(near, shot->get_pixel(48, 48), kBlue);
}

TEST_F(CanvasTest, AWideReadbackIsShrunkBeforeItLeavesTheGpu) {
    SceneTree tree;
    tree.root()->add_child<Box>(Rect2{0, 0, 960, 540}, Color{0, 1, 0, 1});
    tree.root()->add_child<Box>(Rect2{960, 540, 960, 540}, Color{0, 0, 1, 1});
    Display display;
    display.set_window_size({1920, 1080});
    canvas->set_samples(0);
    // A picture frame at base size, and the window itself (bottom row first).
    for (const ContentScaleMode mode :
         {ContentScaleMode::ScaledBase, ContentScaleMode::WindowResolution}) {
        SCOPED_TRACE(static_cast<int>(mode));
        display.set_content_scale_mode(mode);
        canvas->render_frame(tree, display);
        // The last argument limits the width. The region is 1600 wide, twice that limit, so both
        // sides are halved and 1600 x 1080 arrives as 800 x 540.
        auto pending = canvas->start_readback({0, 0, 1600, 1080}, 0, 800);
        ASSERT_NE(pending, nullptr);
        std::optional<Image> small = pending->finish();
        ASSERT_TRUE(small.has_value());
        EXPECT_EQ(small->width(), 800);
        EXPECT_EQ(small->height(), 540);
        // A pixel of the small picture stands for 2 view units: (100, 100) is (200, 200) in the
        // green box, and (700, 440) is (1400, 880) in the blue one. The two black points are the
        // other quarters, which would swap with these if rows were upside down.
        EXPECT_PRED2(near, small->get_pixel(100, 100), kGreen);
        EXPECT_PRED2(near, small->get_pixel(700, 100), kBlack);
        EXPECT_PRED2(near, small->get_pixel(100, 440), kBlack);
        EXPECT_PRED2(near, small->get_pixel(700, 440), kBlue);
        // No narrower than asked: read as it is.
        pending = canvas->start_readback({0, 0, 600, 300}, 0, 800);
        ASSERT_NE(pending, nullptr);
        EXPECT_EQ(pending->finish()->width(), 600);
    }
}

TEST_F(CanvasTest, ManyPicturesShareOneDrawCallAndKeepTheirColours) {
    std::vector<std::shared_ptr<Texture>> pictures;
    for (int i = 0; i < 8; ++i) {
        // The red level tells the pictures apart. It runs from 0 to 7 * 32 = 224, so it fits in a
        // byte.
        auto level = static_cast<std::uint8_t>(i * 32);
        pictures.push_back(Texture::from_image(Image(3, 5, Pixel{level, 255, 0, 255})));
    }
    Node root;
    for (int i = 0; i < 40; ++i) {
        auto* item = root.add_child<Node2D>();
        item->set_position({static_cast<double>(i % 8) * 8, static_cast<double>(i / 8) * 8});
        // The list of pictures is captured by reference and must outlive the drawing, while i is
        // copied, as the loop variable is gone by the time the function runs.
        item->set_draw_function([&pictures, i](DrawList& list) {
            list.draw_rect({0, 0, 4, 8}, Color{0, 0, 1, 1});
            list.draw_texture_rect(pictures[static_cast<size_t>(i % 8)], {4, 0, 4, 8});
        });
    }
    canvas->renderer().begin_frame();
    Image img = draw(root);
    // Plain rectangles and eight different textures alternate 40 times. One draw call is possible
    // just when neither a change of picture nor a change between plain and textured splits the
    // batch.
    EXPECT_EQ(canvas->renderer().stats().draw_calls, 1);
    for (int i = 0; i < 8; ++i) {
        auto level = static_cast<std::uint8_t>(i * 32);
        // Row 12 lies in the second line of items, where column i still shows picture i. Offset 6
        // falls in the textured right half of the cell and offset 1 in the blue left half.
        EXPECT_PRED2(near, img.get_pixel(i * 8 + 6, 12), (Pixel{level, 255, 0, 255})) << i;
        EXPECT_PRED2(near, img.get_pixel(i * 8 + 1, 12), kBlue) << i;
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Lit pixels (any channel above 128) inside a rectangle of `img`.
int lit(const Image& img, int x0, int y0, int x1, int y1) {
    // The rectangle is cut to the image first, so callers may pass glyph boxes that reach past its
    // border. The right and lower bounds are exclusive, and an empty or inverted rectangle counts
    // 0.
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x) {
            Pixel p = img.get_pixel(x, y);
            n += (p.r > 128 || p.g > 128 || p.b > 128) ? 1 : 0;
        }
    }
    return n;
}

TEST_F(CanvasTest, LatinArabicAndFallbackSymbolText) {
    auto fonts = glimmaro::test::data_dir() / "assets" / "fonts";
    auto font = Font::load(fonts / "Grandstander-Bold.ttf");
    ASSERT_NE(font, nullptr);
    // The order of these calls sets the face numbers checked below: the main font is 0, this
    // fallback 1 and the symbols 2.
    ASSERT_TRUE(font->add_fallback(fonts / "BalooBhaijaan2.ttf", {{"wght", 700}}));
    ASSERT_TRUE(font->add_fallback(fonts / "symbols.ttf"));
    LayoutOptions options;
    options.size = 32;
    TextLayout latin = font->layout("Perle \u2605", options);
    TextLayout arabic = font->layout("\u0644\u0624\u0644\u0624\u0629", options);
    ASSERT_FALSE(latin.glyphs.empty());
    ASSERT_FALSE(arabic.glyphs.empty());
    // The symbol ends the string, so its quad is the last one in the layout.
    const GlyphQuad& star = latin.glyphs.back();
    EXPECT_EQ(star.face, 2);
    for (const GlyphQuad& q : arabic.glyphs) {
        EXPECT_EQ(q.face, 1);
    }

    Node2D label;
    label.set_draw_function([&](DrawList& list) {
        list.draw_text(latin, {4, 40}, TextStyle{Color{1, 1, 1, 1}});
        list.draw_text(arabic, {4, 100}, TextStyle{Color{0, 1, 0, 1}});
    });
    Image img = draw(label, 256, 128);
    // Quad positions are relative to the point the text is drawn at, so that point is added to
    // find the star in the image.
    int sx = 4 + static_cast<int>(star.x);
    int sy = 40 + static_cast<int>(star.y);
    EXPECT_GT(lit(img, sx, sy, sx + static_cast<int>(star.w), sy + static_cast<int>(star.h)), 20);
    EXPECT_GT(lit(img, 4, 60, 4 + static_cast<int>(arabic.width), 110), 50);
    EXPECT_EQ(lit(img, 0, 0, 256, 4), 0);  // nothing above the text
    // Latin and Arabic share one draw call: their glyph pages share an atlas page.
    EXPECT_EQ(canvas->last_batch().batches().size(), 1u);
}

// A glyph page drawn from the atlas lets its own texture go; text must still
// come out right when the page gains glyphs and when the atlas is emptied.
TEST_F(CanvasTest, TextStaysRightWhenItsPageGrowsAndWhenTheAtlasIsEmptied) {
    auto font =
        Font::load(glimmaro::test::data_dir() / "assets" / "fonts" / "Grandstander-Bold.ttf");
    ASSERT_NE(font, nullptr);
    LayoutOptions options;
    options.size = 32;
    const TextLayout first = font->layout("Ab", options);
    TextLayout later;
    bool with_later = false;
    std::vector<std::shared_ptr<Texture>> filler;
    Node2D label;
    // The function reads filler, later and with_later by reference. A change to them reaches the
    // picture after queue_redraw(), since the kept list would be replayed otherwise.
    label.set_draw_function([&](DrawList& list) {
        // Pictures first, so a refilled atlas puts them where the text's page was.
        for (size_t i = 0; i < filler.size(); ++i) {
            list.draw_texture_rect(filler[i], {200.0 + static_cast<double>(i), 0, 1, 1});
        }
        list.draw_text(first, {4, 40}, TextStyle{Color{1, 1, 1, 1}});
        if (with_later) {
            list.draw_text(later, {4, 80}, TextStyle{Color{1, 1, 1, 1}});
        }
    });
    auto first_lit = [&](const Image& img) {
        // The box ends at row 60, above the second text at y 80, so the count covers the first
        // text alone and can be compared exactly between frames.
        return lit(img, 4, 0, 4 + static_cast<int>(first.width), 60);
    };
    const int alone = first_lit(draw(label, 256, 128));
    ASSERT_GT(alone, 50);

    // New glyphs on the same page, on a shelf below the first: the page's
    // picture grows by rows while the first text keeps its place.
    const int rows_before = first.atlas->pages().at(0).rows;
    // The layout is thrown away: the call is made for the glyphs it adds to the font's page. The
    // assertion on the row count below confirms that the page did grow, without which the
    // comparison would prove nothing.
    font->layout("cdefghijklmnopqrstuvCDEFGHIJKLMNOPRSTUV0123456789", options);
    later = font->layout("xyzQW", options);
    ASSERT_GT(first.atlas->pages().at(0).rows, rows_before);
    with_later = true;
    label.queue_redraw();
    Image grown = draw(label, 256, 128);
    EXPECT_EQ(first_lit(grown), alone);
    EXPECT_GT(lit(grown, 4, 64, 4 + static_cast<int>(later.width), 128), 50);

    // More large pictures than both atlas pages hold, frame after frame: the
    // pages grow, fill and are emptied and refilled, text and all.
    for (int i = 0; i < 40; ++i) {
        // The pictures are black on a black background, so they fill the atlas without adding a
        // lit pixel to either count.
        filler.push_back(Texture::from_image(Image(500, 500, Pixel{0, 0, 0, 255})));
    }
    // Several frames are drawn because trouble may appear in a later one, once a page has been
    // emptied and the text has to be placed in it again.
    for (int frame = 0; frame < 6; ++frame) {
        label.queue_redraw();
        EXPECT_EQ(first_lit(draw(label, 256, 128)), alone) << frame;
    }
    // Two pictures fit easily again. They are still drawn before the text, which therefore has to
    // find its new place behind them.
    filler.resize(2);
    label.queue_redraw();
    Image refilled = draw(label, 256, 128);
    EXPECT_EQ(first_lit(refilled), alone);
    EXPECT_GT(lit(refilled, 4, 64, 4 + static_cast<int>(later.width), 128), 50);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Pixels of a white-on-black picture that are neither black nor white.
int soft_pixels(const Image& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // Red alone stands for the grey value, since the pictures are white on black. The
            // margins of 20 at both ends keep rounding noise from counting as a smoothed edge.
            const int v = img.get_pixel(x, y).r;
            n += v > 20 && v < 235 ? 1 : 0;
        }
    }
    return n;
}

// The white a picture holds, in whole pixels.
double coverage(const Image& img) {
    double sum = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // A half-lit pixel adds 0.5, so the sum approximates the area of the shapes even where
            // their edges are blurred.
            sum += img.get_pixel(x, y).r / 255.0;
        }
    }
    return sum;
}

// A disc, a slanted polygon and a thick and a hair-thin stroke, white.
void draw_shapes(DrawList& list) {
    list.draw_circle({20, 20}, 14.3, Color{1, 1, 1, 1});
    list.draw_polygon({{40, 4}, {60, 10}, {50, 36}}, Color{1, 1, 1, 1});
    list.draw_line({4, 44}, {60, 58}, Color{1, 1, 1, 1}, 3.0);
    list.draw_line({4, 60}, {60, 62}, Color{1, 1, 1, 1}, 0.5);
}

TEST_F(CanvasTest, EdgesAreSmoothWithoutMultisamplingAndShapesKeepTheirSize) {
    Node2D shapes;
    shapes.set_draw_function(draw_shapes);
    Image img = draw(shapes);
    // At a scale of 1 the fringe is one unit wide, which is one pixel of the image.
    EXPECT_EQ(shapes.draw_list().fringe(), 1.0);
    EXPECT_GT(soft_pixels(img), 80);
    EXPECT_PRED2(near, img.get_pixel(20, 20), (Pixel{255, 255, 255, 255}));
    EXPECT_PRED2(near, img.get_pixel(2, 2), kBlack);
    // The fringe fades across the edge: about as much white as without it.
    const double disc = 3.14159265 * 14.3 * 14.3;
    // Half the cross product of the two edges from (40, 4), which are (20, 6) and (10, 32): (640 -
    // 60) / 2 = 290.
    const double triangle = 0.5 * std::fabs(20.0 * 32.0 - 6.0 * 10.0);
    const double line = 3.0 * std::hypot(56.0, 14.0) + 0.5 * std::hypot(56.0, 2.0);
    // The areas are about 642 for the disc, 290 for the triangle and 201 for the strokes, together
    // 1134, so the sum may be off by some 23 pixels. A fringe added wholly outside the outlines
    // would make the shapes larger and break this limit.
    EXPECT_NEAR(coverage(img), disc + triangle + line, 0.02 * (disc + triangle + line));
    // The hair-thin line is faint, not a full pixel of white.
    int brightest = 0;
    // At x 32 the stroke's centre is at y 61. The rows around it are searched, as its light may be
    // spread over two of them.
    for (int y = 59; y <= 63; ++y) {
        brightest = std::max<int>(brightest, img.get_pixel(32, y).r);
    }
    EXPECT_GT(brightest, 40);
    EXPECT_LT(brightest, 200);
}

TEST_F(CanvasTest, MultisampledPicturesOfFringedShapesStaySmoothAndAlike) {
    Node2D shapes;
    shapes.set_draw_function(draw_shapes);
    Image plain = draw(shapes);
    auto target = RenderTarget::create(64, 64, 4);
    ASSERT_NE(target, nullptr);
    canvas->draw_items(CanvasOrder::collect(shapes), *target, 1.0, Color{0, 0, 0, 1});
    // The samples have to be merged into plain pixels before the picture can be read.
    target->resolve();
    Image sampled = target->read_all();
    EXPECT_GT(soft_pixels(sampled), 80);
    EXPECT_NEAR(coverage(sampled), coverage(plain), 0.02 * coverage(plain));
}

TEST_F(CanvasTest, TheFrameIsNotMultisampledOnASoftwareRenderer) {
    SceneTree tree;
    tree.root()->add_child<Box>(Rect2{0, 0, 10, 10}, Color{1, 1, 1, 1});
    Display display;
    display.set_window_size({64, 64});
    canvas->set_samples(4);
    canvas->render_frame(tree, display);
    // On hardware the requested 4 samples may stand, so there is nothing to check. GTEST_SKIP()
    // returns from the test, and the expectations below run on software renderers alone.
    if (!canvas->software()) {
        GTEST_SKIP() << "hardware GL: multisampling stays the caller's choice";
    }
    EXPECT_EQ(canvas->samples(), 0);
    EXPECT_EQ(canvas->frame()->samples(), 0);
}

TEST_F(CanvasTest, TheFrameIsCopiedOnlyInFramesWithAScreenReadingItem) {
    auto grey = grey_shader();
    ASSERT_NE(grey, nullptr);
    SceneTree tree;
    tree.root()->add_child<Box>(Rect2{0, 0, 960, 1080}, Color{1, 0, 0, 1});
    auto* veil = tree.root()->add_child<Box>(Rect2{0, 0, 1920, 540}, Color{});
    veil->set_material(std::make_shared<Material>(grey));
    Display display;
    display.set_window_size({64, 36});
    canvas->render_frame(tree, display);
    // The count refers to the frame just rendered, which is why it can drop back to 0 below
    // without a restart by the test.
    EXPECT_EQ(canvas->renderer().stats().screen_copies, 1);
    // A hidden item is not collected, so its material must not cost a copy of the frame either.
    veil->hide();
    canvas->render_frame(tree, display);
    EXPECT_EQ(canvas->renderer().stats().screen_copies, 0);
}

TEST_F(CanvasTest, LayersOverTheClearAreFoldedIntoItAndLookTheSame) {
    // The same veils, once straight over the clear and once after a box.
    auto veils = [](DrawList& list) {
        // Both rectangles cover the whole 1920 x 1080 view, the first one reaching past it. A
        // layer that left part of the view bare could not be merged into a single clear colour.
        list.draw_rect({-50, -50, 2020, 1180}, Color{0, 0, 1, 0.5f});
        list.draw_rect({0, 0, 1920, 1080}, Color{1, 0, 0, 0.25f});
    };
    Display display;
    display.set_window_size({64, 36});
    SceneTree folded;
    folded.root()->add_child<Node2D>()->set_draw_function(veils);
    SceneTree drawn;
    // The small box stands between the clear and the veils, so folding them would paint them under
    // the box instead of over it. It is far from the point compared below.
    drawn.root()->add_child<Box>(Rect2{0, 0, 30, 30}, Color{0, 1, 0, 1});
    drawn.root()->add_child<Node2D>()->set_draw_function(veils);
    canvas->render_frame(folded, display);
    EXPECT_EQ(canvas->last_batch().folded_layers(), 2);
    EXPECT_EQ(canvas->renderer().stats().draw_calls, 0);
    // The colour is read now because the next render_frame() replaces the frame.
    const Pixel over_clear = canvas->capture_region({960, 540, 1, 1}).get_pixel(0, 0);
    canvas->render_frame(drawn, display);
    EXPECT_EQ(canvas->last_batch().folded_layers(), 0);
    EXPECT_PRED2(near, canvas->capture_region({960, 540, 1, 1}).get_pixel(0, 0), over_clear);
    // Black, half blue, then a quarter red.
    EXPECT_PRED2(near, over_clear, (Pixel{64, 0, 96, 255}));
}

}  // namespace
}  // namespace engine
