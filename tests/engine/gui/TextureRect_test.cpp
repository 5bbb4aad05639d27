/*
 * Renders a small two-coloured picture through the widgets that can show one and checks single
 * pixels or minimum sizes. The fixture builds a fresh tree, GUI and texture for each test; a test
 * adds its widget to the root, and where pixels matter shot() draws the whole tree into a 100 x
 * 100 image. Because red and blue meet at the picture's middle, one pixel tells which part of it
 * landed where.
 */
#include "engine/gui/TextureRect.h"

#include "../render/GlTestContext.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Button.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Panel.h"
#include "engine/gui/RichTextLabel.h"
#include "engine/gui/StyleBoxTexture.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Pictures need a GL context; the tree and GUI are made per test.
struct PictureTest : test::GlTest {
    SceneTree tree;
    // Built from the tree, so it has to stay declared after it: members are constructed in this
    // order and destroyed in reverse.
    Gui gui{tree};
    std::shared_ptr<Texture> picture;

    void SetUp() override {
        test::GlTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this one must stop by
        // itself before it makes a texture without a context.
        if (IsSkipped()) {
            return;
        }
        gui.set_window_size({200, 200});
        // 40 x 20: left half red, right half blue.
        Image image(40, 20, Pixel{255, 0, 0, 255});
        for (int y = 0; y < 20; ++y) {
            for (int x = 20; x < 40; ++x) {
                image.set_pixel(x, y, Pixel{0, 0, 255, 255});
            }
        }
        // Nearest filtering keeps the edge between red and blue hard, so pixels near it do not
        // mix.
        picture = Texture::from_image(image, Texture::Filter::Nearest);
        ASSERT_TRUE(picture);
    }
    // IgnoreSize keeps the picture's own 40 x 20 from counting as a minimum, so the stretch mode
    // alone decides how the 100 x 100 square is filled.
    TextureRect* show(TextureRect::Stretch mode) {
        auto* rect = tree.root()->add_child<TextureRect>(picture);
        rect->set_expand_mode(TextureRect::ExpandMode::IgnoreSize);
        rect->set_stretch_mode(mode);
        rect->set_rect({0, 0, 100, 100});
        return rect;
    }
    // The opaque black background makes places the picture leaves free read as exactly black.
    Image shot() { return canvas->render_to_image(*tree.root(), 100, 100, Color{0, 0, 0, 1}); }
};

TEST_F(PictureTest, StretchModesKeepOrCoverTheProportions) {
    EXPECT_EQ(tree.root()->add_child<TextureRect>(picture)->combined_minimum_size(), Vec2(40, 20));
    // The first rect only served to measure the minimum size. queue_free() defers the removal, so
    // flush() is needed before the next rect is shown.
    tree.root()->child(0)->queue_free();
    tree.flush();

    TextureRect* rect = show(TextureRect::Stretch::KeepAspectCentered);
    // The smaller of 100 / 40 and 100 / 20 wins: 2.5 gives 100 x 50, and the 50 left over is split
    // into 25 above and below.
    EXPECT_EQ(rect->drawn_rect(), Rect2(0, 25, 100, 50));
    Image img = shot();
    EXPECT_TRUE(test::near(img.get_pixel(50, 10), Pixel{0, 0, 0, 255}));
    EXPECT_TRUE(test::near(img.get_pixel(10, 50), Pixel{255, 0, 0, 255}));

    // Covering cuts the sides: the middle 20 picture pixels fill the square.
    rect->set_stretch_mode(TextureRect::Stretch::KeepAspectCovered);
    img = shot();
    // Here the larger factor, 5, applies and picture columns 10 to 30 are visible. Screen x = 25
    // shows column 15 (red), x = 75 shows column 25 (blue).
    EXPECT_TRUE(test::near(img.get_pixel(25, 10), Pixel{255, 0, 0, 255}));
    EXPECT_TRUE(test::near(img.get_pixel(75, 90), Pixel{0, 0, 255, 255}));

    rect->set_stretch_mode(TextureRect::Stretch::Tile);
    img = shot();
    // Tiles repeat every 40 x 20 pixels at their own size: x = 45 is column 5 of the second tile
    // (red), x = 65 is its column 25 (blue).
    EXPECT_TRUE(test::near(img.get_pixel(45, 25), Pixel{255, 0, 0, 255}));
    EXPECT_TRUE(test::near(img.get_pixel(65, 45), Pixel{0, 0, 255, 255}));
}

TEST_F(PictureTest, FlipAndTintAboveOne) {
    TextureRect* rect = show(TextureRect::Stretch::Scale);
    rect->set_flip_h(true);
    Image img = shot();
    EXPECT_TRUE(test::near(img.get_pixel(10, 50), Pixel{0, 0, 255, 255}));
    EXPECT_TRUE(test::near(img.get_pixel(90, 50), Pixel{255, 0, 0, 255}));
    // Channels above 1 brighten (blue doubled stays full), below 1 darken.
    rect->set_self_modulate({0.25f, 1, 2, 1});
    img = shot();
    // The flip is still on, so red is on the right; 255 * 0.25 = 63.75 rounds to 64.
    EXPECT_TRUE(test::near(img.get_pixel(90, 50), Pixel{64, 0, 0, 255}));
    EXPECT_TRUE(test::near(img.get_pixel(10, 50), Pixel{0, 0, 255, 255}));
}

TEST_F(PictureTest, ButtonIconIsCappedAndFollowsTheText) {
    auto* button = tree.root()->add_child<Button>();
    button->set_icon(picture);
    button->add_theme_constant_override("h_separation", 6);
    // The separation of 6 is missing from the sum because without text there is nothing to keep
    // the icon apart from; 16 is the button's own padding.
    EXPECT_EQ(button->combined_minimum_size().x, 40 + 16);
    button->set_icon_max_width(20);
    // The cap keeps the proportions: 20 wide makes the icon 10 high.
    EXPECT_EQ(button->combined_minimum_size(), Vec2(20 + 16, 10 + 8));
}

TEST_F(PictureTest, NineSlicesKeepTheirCornersAtAnySize) {
    // 40 x 20 picture: slices 20 wide on the left (red) and right (blue).
    auto box = std::make_shared<StyleBoxTexture>(picture);
    box->set_texture_margin(Side::Left, 20);
    box->set_texture_margin(Side::Right, 20);
    EXPECT_EQ(box->minimum_size(), Vec2(40, 0));
    box->set_content_margin(Side::Left, 30);
    // An explicit content margin replaces the one taken from the slice, so 30 counts and not 20.
    EXPECT_EQ(box->content_rect({0, 0, 100, 50}).position.x, 30);
    auto* panel = tree.root()->add_child<Panel>();
    panel->add_theme_stylebox_override("panel", box);
    panel->set_rect({0, 0, 100, 50});
    Image img = shot();
    EXPECT_TRUE(test::near(img.get_pixel(5, 25), Pixel{255, 0, 0, 255}));
    EXPECT_TRUE(test::near(img.get_pixel(95, 25), Pixel{0, 0, 255, 255}));
    // The centre stretches the picture's middle (where red meets blue).
    EXPECT_TRUE(test::near(img.get_pixel(19, 25), Pixel{255, 0, 0, 255}));
    // x = 19 and x = 81 lie just inside the slices, which keep their 20 pixels (0 to 20 and 80 to
    // 100) although the panel is wider than the picture.
    EXPECT_TRUE(test::near(img.get_pixel(81, 25), Pixel{0, 0, 255, 255}));
}

TEST_F(PictureTest, RichTextPicturesTakeTheirHeightAndProportions) {
    gui.set_texture_loader(
        [this](const std::string& name) { return name == "muschel" ? picture : nullptr; });
    auto* rich = tree.root()->add_child<RichTextLabel>("[img height=50]muschel[/img]");
    rich->set_autowrap(false);
    // Only the height is given; the width follows as 40 * 50 / 20 = 100.
    EXPECT_EQ(rich->combined_minimum_size(), Vec2(100, 50));
    rich->set_text("[img height=50]fehlt[/img]");
    // For a name the loader answers with null, the tag takes up no width.
    EXPECT_EQ(rich->combined_minimum_size().x, 0);
}

}  // namespace
}  // namespace engine
