/*
 * Checks the thumbnails that stand for a species in lists and missions. The first tests call the
 * static rules for crop, silhouette and colours without any scene. The others place thumbnails in
 * a tree with a 1920 x 1080 window, where a picture is loaded near the view and let go far from
 * it. The last one goes through the mission pictures, which are built from the same thumbnails.
 */
#include "ui/dive/CodexThumb.h"

#include <gtest/gtest.h>

#include "content/FishSpecies.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Gui.h"
#include "engine/image/Image.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/DrawList.h"
#include "support/SpielWelt.h"
#include "ui/dive/AuftragsBild.h"

namespace glimmaro {
namespace {

using engine::Rect2;
using engine::Value;
using engine::Vec2;

TEST(CodexThumbRules, VisibleRegionScalesToThePreviewAndRounds) {
    const Value crop = Value::array({100, 50, 800, 400});
    // The crop is given in pixels of the 1024 wide original. A preview 256 wide scales it by 0.25:
    // 100 becomes 25, 50 becomes 12.5 and rounds to 13, 800 by 400 becomes 200 by 100.
    EXPECT_EQ(CodexThumb::sichtbarer_bereich(crop, 1024, 256, 128), Rect2(25, 13, 200, 100));
    EXPECT_EQ(CodexThumb::sichtbarer_bereich(crop, 1024, 1024, 512), Rect2(100, 50, 800, 400));
    // Anything but four numbers counts as no entry: the whole picture.
    for (const Value& bad : {Value(), Value::array({1, 2, 3}), Value::array({1, 2, 3, "x"}),
                             Value("100,50,800,400")}) {
        EXPECT_EQ(CodexThumb::sichtbarer_bereich(bad, 1024, 256, 128), Rect2(0, 0, 256, 128));
    }
}

TEST(CodexThumbRules, SilhouetteLeansTowardADarkenedTint) {
    // White counts as no tint and leaves the silhouette as it is. Run through the mix below, it
    // would lift red from 0.2 to 0.4475.
    EXPECT_EQ(CodexThumb::silhouette_farbe({1, 1, 1, 1}), CodexThumb::SILHOUETTE);
    const engine::Color tint{1.0f, 0.5f, 0.0f, 1.0f};
    const engine::Color s = CodexThumb::silhouette_farbe(tint);
    // The tint loses 0.35 of its brightness, then the silhouette moves 0.55 of the way to it: red
    // from 0.2 towards 0.65 gives 0.4475, blue from 0.42 towards 0 gives 0.189.
    EXPECT_NEAR(s.r, 0.2 + (0.65 - 0.2) * 0.55, 1e-5);
    EXPECT_NEAR(s.b, 0.42 + (0.0 - 0.42) * 0.55, 1e-5);
}

TEST(CodexThumbRules, DrawnCreatureColoursByState) {
    FishSpecies s;
    s.palette = {"#ff0000", "#00ff00"};
    s.pattern = "punkte";
    const auto foto = CodexThumb::creature_farben(s, "foto");
    EXPECT_EQ(foto.body, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(foto.dark, engine::Color::from_hex("#20272e"));
    EXPECT_EQ(foto.pattern, "punkte");
    // A state that is not known gets the photo's full colours, not the hidden ones.
    EXPECT_EQ(CodexThumb::creature_farben(s, "irgendwas").body, foto.body);

    const auto seen = CodexThumb::creature_farben(s, "gesichtet");
    // Pure red becomes a grey by luminance, in which red weighs 0.2126.
    EXPECT_NEAR(seen.body.r, 0.2126, 1e-5);
    EXPECT_FLOAT_EQ(seen.body.r, seen.body.g);
    EXPECT_FLOAT_EQ(seen.eye_white.r, 0.85f);

    // Body and eye share one flat colour and the pattern is dropped, so that the drawing gives
    // away the outline alone.
    const auto unknown = CodexThumb::creature_farben(s, "unbekannt");
    EXPECT_EQ(unknown.body, CodexThumb::FLAT);
    EXPECT_EQ(unknown.eye_white, CodexThumb::FLAT);
    EXPECT_EQ(unknown.pattern, "keine");
    EXPECT_EQ(unknown.dark, CodexThumb::FLAT.darkened(0.25f));
}

// gui is built on tree, so tree has to be declared before it and outlives it.
struct ThumbFixture : ::testing::Test {
    test::SpielWelt welt;
    engine::SceneTree tree;
    engine::Gui gui{tree};

    ThumbFixture() { gui.set_window_size({1920, 1080}); }

    // Writes a real PNG into the world's temporary folder, with bild_groesse matching its 64 by 32
    // pixels, so that loading runs through the actual file.
    std::shared_ptr<FishSpecies> pictured(const std::string& id) {
        auto s = std::make_shared<FishSpecies>();
        s->id = id;
        s->sprite_path = welt.dir.path() / ("fisch_" + id + ".png");
        s->bild_groesse = {64, 32};
        EXPECT_TRUE(engine::ImageCodec::save_png(
            engine::Image(64, 32, engine::Pixel{200, 80, 40, 255}), s->sprite_path));
        return s;
    }
    // The step of zero seconds lets the thumbnail settle in the tree without any time passing. A
    // null species is allowed.
    CodexThumb* place(std::shared_ptr<const FishSpecies> s, Vec2 at) {
        auto* t = tree.root()->add_child<CodexThumb>();
        t->species = std::move(s);
        t->state = CodexThumb::FOTO;
        t->set_position(at);
        t->set_size({120, 80});
        tree.step(0.0);
        return t;
    }
    // Passes the time in slices of 0.05 s, so that the distance check gets several turns instead
    // of one long step.
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            tree.step(0.05);
        }
    }
};

TEST_F(ThumbFixture, PictureLoadsNearTheViewAndIsLetGoFarAway) {
    // Three view heights below the lower edge is too far to load, 0.4 of a height is near enough,
    // and at two heights the picture is let go again.
    CodexThumb* t = place(pictured("clown"), {0, 1080 + 3 * 1080});
    t->draw_list();
    EXPECT_FALSE(t->holds_picture());
    EXPECT_TRUE(t->distance_check_on());
    EXPECT_EQ(t->mouse_filter(), engine::MouseFilter::Ignore);

    t->set_position({0, 1080 + 0.4 * 1080});  // moving alone redraws nothing
    run(0.2);
    t->draw_list();
    EXPECT_TRUE(t->holds_picture());

    t->set_position({0, 1080 + 2 * 1080});
    run(0.2);
    // No draw_list() call comes before this: letting go has to work without a redraw, whereas the
    // loading above was checked after one.
    EXPECT_FALSE(t->holds_picture());
}

TEST_F(ThumbFixture, HiddenThumbnailKeepsItsPicture) {
    CodexThumb* t = place(pictured("doktor"), {0, 100});
    t->draw_list();
    ASSERT_TRUE(t->holds_picture());
    t->hide();
    t->set_position({0, 10 * 1080});
    // Ten view heights away and 0.5 s long, more than the 0.2 s that were enough to let a visible
    // thumbnail's picture go.
    run(0.5);
    EXPECT_TRUE(t->holds_picture());
}

TEST_F(ThumbFixture, SpeciesWithoutPictureIsDrawnAndNeedsNoCheck) {
    auto s = std::make_shared<FishSpecies>();
    s->id = "ohnebild";
    CodexThumb* t = place(s, {0, 0});
    EXPECT_FALSE(t->distance_check_on());
    EXPECT_FALSE(t->draw_list().empty());
    EXPECT_EQ(t->material(), nullptr);
    // The drawing fits 0.8 of the smaller scale, whatever the fill share.
    const Rect2 b = t->draw_list().bounds();
    // In a box of 120 by 80 the drawing may take 96 by 64, with one unit to spare for rounding.
    EXPECT_LE(b.size.x, 120 * 0.8 + 1.0);
    EXPECT_LE(b.size.y, 80 * 0.8 + 1.0);

    CodexThumb* empty = place(nullptr, {0, 0});
    EXPECT_TRUE(empty->draw_list().empty());
}

TEST_F(ThumbFixture, MissionPicturesShowNamedSpeciesInFullColour) {
    welt.fish("clown", "haeufig", 10);
    welt.fish("doktor", "haeufig", 10);
    welt.load();
    const Value kombi = {{"id", "k"}, {"type", "kombi"}, {"fische", {"clown", "doktor"}}};
    auto column = AuftragsBild::fuer(kombi, {112, 76}, true);
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->child_count(), 2);
    auto* first = dynamic_cast<CodexThumb*>(column->child(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->state, CodexThumb::FOTO);
    EXPECT_EQ(first->size(), Vec2(112, 76));
    ASSERT_NE(first->species, nullptr);
    EXPECT_EQ(first->species->id, "clown");

    // A mission that names no species gives null, so callers have to expect it.
    EXPECT_EQ(AuftragsBild::fuer({{"id", "g"}, {"type", "grade"}}, {62, 40}), nullptr);
    // An unknown id still gives a thumbnail with its minimum size, so the layout keeps the place
    // although there is no species to draw.
    auto unknown = AuftragsBild::bild("gibtsnicht", {62, 40});
    EXPECT_EQ(unknown->species, nullptr);
    EXPECT_EQ(unknown->custom_minimum_size(), Vec2(62, 40));
}

}  // namespace
}  // namespace glimmaro
