/*
 * Renders the whole GUI gallery into an image and checks that its two halves mirror each other.
 * The test loads fonts, adds the gallery to a tree, steps some frames for the layout, then looks
 * controls up by name and compares their rectangles with pixels of the picture. View units and
 * image pixels match one to one, both being 1920 x 1080, so a global rectangle can be used
 * directly as pixel coordinates.
 */
#include "engine/gui/GuiGallery.h"

#include "../render/GlTestContext.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Gui.h"
#include "engine/image/ImageCodec.h"
#include "engine/text/Font.h"
#include "support/TestPaths.h"

namespace engine {
namespace {

struct GalleryTest : test::GlTest {};

// Cuts the fractions off, so a centre at 10.5 reads pixel 10. The point has to lie inside the
// image.
Pixel pixel_at(const Image& image, Vec2 p) {
    return image.get_pixel(static_cast<int>(p.x), static_cast<int>(p.y));
}

// Every control and style box in German left to right and Arabic right to
// left, drawn and read back.
TEST_F(GalleryTest, ShowsBothDirectionsMirrored) {
    SceneTree tree;
    Gui gui(tree);
    gui.set_window_size({1920, 1080});
    const auto fonts = glimmaro::test::data_dir() / "assets" / "fonts";
    std::shared_ptr<Font> font = Font::load(fonts / "Grandstander-Bold.ttf");
    ASSERT_TRUE(font);
    // Fallbacks supply glyphs that the main font lacks, so text in either script can be drawn with
    // the one font given to the GUI.
    font->add_fallback(fonts / "BalooBhaijaan2.ttf", {{"wght", 700}});
    font->add_fallback(fonts / "symbols.ttf");
    gui.set_fallback_font(font);
    auto* gallery = tree.root()->add_child<GuiGallery>();
    // Runs whole frames instead of a single flush, so nested containers have their final
    // rectangles before anything is measured.
    for (int i = 0; i < 4; ++i) {
        tree.step(1.0 / 60);
    }
    // dynamic_cast turns a missing node, or one that is no control, into null; the assertion then
    // ends the test before the pointer is used.
    auto* german = dynamic_cast<Control*>(gallery->find_child("Deutsch"));
    auto* arabic = dynamic_cast<Control*>(gallery->find_child("Arabisch"));
    ASSERT_TRUE(german && arabic);
    auto* grid_de = dynamic_cast<Control*>(german->find_child("Raster"));
    auto* grid_ar = dynamic_cast<Control*>(arabic->find_child("Raster"));
    ASSERT_TRUE(grid_de && grid_ar);

    const Image shot = canvas->render_to_image(*tree.root(), 1920, 1080, Color{0, 0, 0, 1});
    ASSERT_EQ(shot.width(), 1920);
    // The first grid cell sits at the reading start of each half.
    auto* first_de = dynamic_cast<Control*>(grid_de->child(0));
    auto* first_ar = dynamic_cast<Control*>(grid_ar->child(0));
    const Rect2 de = first_de->global_rect();
    const Rect2 ar = first_ar->global_rect();
    // Comparing centres keeps the check independent of cell sizes: the first cell must lie left of
    // its grid's middle in one half and right of it in the other.
    EXPECT_LT(de.center().x, grid_de->global_rect().center().x);
    EXPECT_GT(ar.center().x, grid_ar->global_rect().center().x);
    const Pixel brass{255, 204, 77, 255};
    // Sampled at the centre of the cell, away from its edges, and compared with a tolerance.
    EXPECT_TRUE(test::near(pixel_at(shot, de.center()), brass)) << pixel_at(shot, de.center());
    EXPECT_TRUE(test::near(pixel_at(shot, ar.center()), brass)) << pixel_at(shot, ar.center());

    // Both titles are drawn: light glyph pixels inside their rectangles.
    for (Control* half : {german, arabic}) {
        auto* title = dynamic_cast<Control*>(half->find_child("Titel"));
        ASSERT_TRUE(title);
        const Rect2 r = title->global_rect();
        int light = 0;
        for (int y = static_cast<int>(r.position.y); y < static_cast<int>(r.end().y); ++y) {
            for (int x = static_cast<int>(r.position.x); x < static_cast<int>(r.end().x); ++x) {
                // Counts pixels by their red channel alone. More than 50 are required, so a few
                // stray bright pixels do not pass for a title.
                light += shot.get_pixel(x, y).r > 200 ? 1 : 0;
            }
        }
        EXPECT_GT(light, 50) << half->name();
    }
    // The picture goes to a temporary directory; what is checked is that it can be encoded and
    // written.
    glimmaro::test::TempDir dir;
    EXPECT_TRUE(ImageCodec::save_png(shot, dir.path() / "galerie.png"));
}

}  // namespace
}  // namespace engine
