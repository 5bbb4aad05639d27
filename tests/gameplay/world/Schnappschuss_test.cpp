/*
 * Follows a photo from the viewfinder to the album. bereich() is tested alone with fixed
 * rectangles; the other tests run a Schnappschuss node against a FakeQuelle that delivers pictures
 * after a set number of polls or not at all. The fixture registers source and album before it adds
 * the node, and frames() then drives the tree and the album together. Album writes are waited for
 * with warten() before files are checked.
 */
#include "gameplay/world/Schnappschuss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "core/Registry.h"
#include "engine/core/SceneTree.h"
#include "engine/io/Files.h"
#include "gameplay/world/FotoQuelle.h"
#include "progression/FotoAlbum.h"
#include "support/TestPaths.h"

namespace glimmaro {
namespace {

using engine::Rect2;
using engine::Value;

TEST(SchnappschussBereich, InsetCutToTheFrameAndNeverBelowEightPixels) {
    struct Case {
        Rect2 sucher;
        double scale;
        std::optional<Rect2> expected;
    };
    const engine::Vec2 sicht{1920, 1080};
    const Case cases[] = {
        {{100, 100, 400, 300}, 1.0, Rect2{113, 113, 374, 274}},
        // Held at the right edge: cut to the rendered picture.
        {{1800, 100, 400, 300}, 1.0, Rect2{1813, 113, 107, 274}},
        // 4 x 4 view units inside the rim: too small at scale 1, enough at 3.
        {{0, 0, 30, 30}, 1.0, std::nullopt},
        {{0, 0, 30, 30}, 3.0, Rect2{13, 13, 4, 4}},
        {{2000, 0, 300, 300}, 1.0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sucher.position.x);
        // The limit of eight counts rendered pixels, while the result stays in view units: 4 units
        // at scale 3 are 12 pixels and pass.
        const auto got = Schnappschuss::bereich(c.sucher, sicht, c.scale);
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(*got, *c.expected);
        }
    }
}

// Hands out a picture of the asked region once its frames have passed, or
// never; `pixel_scale` rendered pixels per view unit, shrunk to the asked
// width as the renderer does.
class FakeQuelle final : public FotoQuelle {
public:
    bool liefert = true;
    double pixel_scale = 1.0;
    int reads = 0;
    int asked_width = 0;
    double scale() const override { return pixel_scale; }
    engine::Vec2 view_size() const override { return {1920, 1080}; }
    Lesung lesen(const Rect2& bereich, int breite, int min_frames) override {
        ++reads;
        asked_width = breite;
        const double pixels = bereich.size.x * pixel_scale;
        // Only ever shrinks: a region with fewer pixels than the asked width keeps its own. At
        // scale 3, a 374 x 274 region asked for at 800 gives 800 x 586, since 822 * 800 / 1122 is
        // cut to 586.
        const int w = static_cast<int>(std::min<double>(breite, pixels));
        const int h = static_cast<int>(bereich.size.y * pixel_scale * w / pixels);
        // The counter is shared, so copies of the returned function count down together. liefert
        // is copied as well, and a later change to it does not affect a read already started.
        auto left = std::make_shared<int>(min_frames);
        const bool ok = liefert;
        return [=](bool jetzt) -> std::optional<engine::Image> {
            // Each call without jetzt uses up one frame; with min_frames 2 the second call
            // delivers. jetzt skips the wait, but a source that delivers nothing still returns
            // nothing.
            if (!ok || (!jetzt && --*left > 0))
                return std::nullopt;
            return engine::Image(w, h, engine::Pixel{20, 120, 200, 255});
        };
    }
};

class SchnappschussTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The user folder is redirected before the album is made, so that its files land in the
        // temporary folder.
        engine::DataRoots::set_user(user.path());
        quelle = Registry::set<FotoQuelle>(FotoQuelle::kName, std::make_unique<FakeQuelle>());
        fake = static_cast<FakeQuelle*>(quelle);
        album = Registry::set(std::make_unique<FotoAlbum>(1));
        shot = tree.root()->add_child<Schnappschuss>();
    }
    // Runs before the fixture's members are destroyed, so both services are gone before the tree
    // is.
    void TearDown() override {
        Registry::reset(FotoAlbum::kName);
        Registry::reset(FotoQuelle::kName);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            tree.step(1.0 / 60.0);
            album->poll();
        }
    }
    static Value entries() {
        return Value::array({Value{
            {"fish_id", "clownfisch"}, {"quality", 0.8}, {"grade", "gold"}, {"points", 30}}});
    }
    // Takes the node out of the tree. shot must not be used after this until a new node has been
    // assigned.
    void leave() { tree.root()->remove_child(shot); }

    // Declared first and therefore destroyed last, so the folder outlives the tree.
    test::TempDir user;
    engine::SceneTree tree;
    FotoQuelle* quelle = nullptr;
    FakeQuelle* fake = nullptr;
    FotoAlbum* album = nullptr;
    Schnappschuss* shot = nullptr;
};

TEST_F(SchnappschussTest, APictureReadLaterLandsInTheDiveFolderAndTheAlbum) {
    fake->pixel_scale = 3.0;  // a high-density screen: 1122 pixels across the region
    const std::string bild = shot->aufnehmen({100, 100, 400, 300}, 1, entries(), "korallenriff_1");
    EXPECT_EQ(bild, FotoAlbum::tauchgang_foto(1));
    frames(1);
    EXPECT_EQ(fake->reads, 1);  // started one frame after the press
    // Enough frames for the read to deliver its picture and for the node to pass it on.
    frames(4);
    album->warten();
    EXPECT_EQ(shot->offen(), 0u);
    const auto saved = FotoAlbum::laden(bild);
    ASSERT_TRUE(saved);
    // 1122 pixels are more than the photo width, so the saved picture is exactly that wide.
    EXPECT_EQ(fake->asked_width, Schnappschuss::FOTO_BREITE);
    EXPECT_EQ(saved->width(), Schnappschuss::FOTO_BREITE);
    EXPECT_TRUE(FotoAlbum::hat_art("clownfisch"));
    EXPECT_TRUE(FotoAlbum::arten_info().contains("clownfisch"));
#ifdef GLIMMARO_DEBUG
    // Debug builds note the read and the longest frame gap after it.
    frames(Schnappschuss::ZEITEN_NACH_BILDERN);
    leave();  // its writer finishes what it was handed
    const auto zeiten = engine::read_text(engine::user_path(Schnappschuss::ZEITEN_DATEI));
    ASSERT_TRUE(zeiten);
    EXPECT_NE(zeiten->find("lesen "), std::string::npos) << *zeiten;
    EXPECT_NE(zeiten->find("(800x586), groesste Bildluecke danach "), std::string::npos);
#endif
}

TEST_F(SchnappschussTest, ALostReadBackWritesNothingAndTheIndexNamesNoPicture) {
    struct Case {
        const char* name;
        bool liefert;
        int frames_before_leaving;
    };
    // The first case leaves with a read under way, the second before one has started. Neither may
    // leave a file or an index entry behind.
    for (const Case c : {Case{"read started, nothing comes back", false, 1},
                         Case{"left before any frame was drawn", true, 0}}) {
        SCOPED_TRACE(c.name);
        fake->liefert = c.liefert;
        album->tauchgang_beginnt();
        const std::string bild = shot->aufnehmen({100, 100, 400, 300}, 1, entries(), "w_1");
        // The path is handed out at the press, before it is known whether a picture will ever be
        // written there.
        ASSERT_FALSE(bild.empty());
        frames(c.frames_before_leaving);
        leave();
        // Waiting and polling come after leaving, so anything the node still passed on would show
        // up in the checks.
        album->warten();
        album->poll();
        EXPECT_FALSE(std::filesystem::exists(bild));
        EXPECT_FALSE(FotoAlbum::hat_art("clownfisch"));
        EXPECT_FALSE(FotoAlbum::arten_info().contains("clownfisch"));
        shot = tree.root()->add_child<Schnappschuss>();
    }
    // A later dive's better photo is not blocked by the lost one.
    fake->liefert = true;
    album->tauchgang_beginnt();
    shot->aufnehmen({100, 100, 400, 300}, 1, entries(), "w_1");
    frames(5);
    album->warten();
    EXPECT_TRUE(FotoAlbum::arten_info().contains("clownfisch"));
}

// A region that is too small is refused at the press: the path is empty, no read starts, and an
// equally good photo can still become the species' best.
TEST_F(SchnappschussTest, ATinyViewfinderTakesNoPictureAndLeavesTheAlbumAlone) {
    EXPECT_EQ(shot->aufnehmen({0, 0, 30, 30}, 1, entries(), "w_1"), "");
    frames(5);
    EXPECT_EQ(fake->reads, 0);
    // The species' best was not chosen by this photo.
    EXPECT_FALSE(album->beste_pruefen("clownfisch", 0.8, "gold", 30, "w_1").empty());
}

}  // namespace
}  // namespace glimmaro
