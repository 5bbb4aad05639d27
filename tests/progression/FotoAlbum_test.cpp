/*
 * Checks how dive photos and the best photo of each species reach the disk. A caller asks
 * beste_pruefen() whether a picture beats the current best, adds the returned path to the dive
 * photo's path and hands both to speichern(). Writing finishes later, so warten() has to run
 * before files, index or callback results are examined. The fixture points the user directory at a
 * temporary folder, which keeps the tests away from real data.
 */
#include "progression/FotoAlbum.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "support/TestPaths.h"

namespace glimmaro {
namespace {

using engine::Image;
using engine::Pixel;
using engine::Value;

Image bild(int w, int h, Pixel farbe) {
    return Image(w, h, farbe);
}

const Pixel ROT{220, 30, 30, 255};
const Pixel BLAU{30, 30, 220, 255};

// Compares the centre pixel with a tolerance of 11 per channel, because JPEG is lossy and does not
// return the exact colour. A file that cannot be loaded counts as a mismatch.
bool ist_farbe(const std::string& pfad, Pixel farbe) {
    const auto img = FotoAlbum::laden(pfad);
    if (!img)
        return false;
    const Pixel p = img->get_pixel(img->width() / 2, img->height() / 2);
    return std::abs(p.r - farbe.r) < 12 && std::abs(p.g - farbe.g) < 12 &&
           std::abs(p.b - farbe.b) < 12;
}

class FotoAlbumTest : public ::testing::Test {
protected:
    FotoAlbumTest() { engine::DataRoots::set_user(dir.path()); }
    // The switch is global, so it is turned off even when a test ends early; otherwise later tests
    // would fail to write.
    ~FotoAlbumTest() override { engine::set_fail_renames_for_tests(false); }

    // One photo of one species, as the dive stores it.
    FotoAlbum::Ergebnis foto(const std::string& art, double q, Pixel farbe, int nummer = 1) {
        std::vector<std::string> pfade{FotoAlbum::tauchgang_foto(nummer)};
        // An empty path means the photo is no new best, and then only the dive photo is written.
        const std::string best = album.beste_pruefen(art, q, "gold", 120, "riff_1");
        if (!best.empty())
            pfade.push_back(best);
        FotoAlbum::Ergebnis out;
        album.speichern(bild(64, 36, farbe), pfade, [&](const auto& e) { out = e; });
        // The callback writes to the local out by reference, so it must have run before this
        // function returns.
        album.warten();
        return out;
    }

    // Declared before album and therefore destroyed after it, so the folder exists as long as the
    // album does.
    test::TempDir dir;
    FotoAlbum album;
};

// 1600 x 900 shrinks by the factor 0.8 to 1280 x 720, while 800 x 450 is left alone and not
// enlarged. Numbers in file names are padded to two digits but never cut: 1 gives 01.jpg, 100
// gives 100.jpg.
TEST_F(FotoAlbumTest, WidePicturesAreScaledTo1280) {
    const std::string gross = FotoAlbum::tauchgang_foto(1);
    const std::string klein = FotoAlbum::tauchgang_foto(2);
    EXPECT_EQ(engine::fs::path(gross).filename(), "01.jpg");
    album.speichern(bild(1600, 900, ROT), {gross});
    album.speichern(bild(800, 450, BLAU), {klein});
    album.warten();

    const auto a = engine::read_bytes(gross);
    ASSERT_TRUE(a && a->size() > 2);
    // The format is detected from the bytes, so the .jpg name alone would not pass.
    EXPECT_EQ(engine::ImageCodec::detect(*a), engine::ImageCodec::Format::Jpeg);
    const auto g = FotoAlbum::laden(gross);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->width(), 1280);
    EXPECT_EQ(g->height(), 720);
    const auto k = FotoAlbum::laden(klein);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->width(), 800);
    EXPECT_EQ(k->height(), 450);
    EXPECT_EQ(engine::fs::path(FotoAlbum::tauchgang_foto(100)).filename(), "100.jpg");
}

TEST_F(FotoAlbumTest, BestPhotoKeepsTheOlderOnEqualQuality) {
    auto e = foto("clown", 0.6, ROT);
    EXPECT_EQ(e.gespeichert.size(), 2u);
    EXPECT_TRUE(FotoAlbum::hat_art("clown"));
    EXPECT_EQ(FotoAlbum::arten_info()["clown"],
              Value({{"qualitaet", 0.6}, {"note", "gold"}, {"punkte", 120}, {"welt", "riff_1"}}));
    const auto text = engine::read_text(engine::user_path(FotoAlbum::ARTEN_INFO));
    EXPECT_EQ(text->find('\n'), std::string::npos);  // written compact

    // A tie is refused whatever the points. The index must stay untouched by the refusal, which is
    // why 120 and not 999 is expected further down.
    EXPECT_EQ(album.beste_pruefen("clown", 0.6, "gold", 999, "x"), "");
    foto("clown", 0.6, BLAU, 2);
    EXPECT_TRUE(ist_farbe(FotoAlbum::art_pfad("clown"), ROT));
    EXPECT_EQ(FotoAlbum::arten_info()["clown"]["punkte"], 120);

    foto("clown", 0.61, BLAU, 3);
    EXPECT_TRUE(ist_farbe(FotoAlbum::art_pfad("clown"), BLAU));
    EXPECT_EQ(FotoAlbum::arten_info()["clown"]["qualitaet"], 0.61);
}

TEST_F(FotoAlbumTest, MissingOrEmptyBestFileIsReplaced) {
    foto("clown", 0.9, ROT);
    for (const bool leer : {true, false}) {
        if (leer)
            ASSERT_TRUE(engine::write_text(FotoAlbum::art_pfad("clown"), ""));
        else
            ASSERT_TRUE(engine::remove_file(FotoAlbum::art_pfad("clown")));
        // The index still holds the entry with 0.9; what counts is a usable picture on disk.
        EXPECT_FALSE(FotoAlbum::hat_art("clown"));
        EXPECT_FALSE(FotoAlbum::laden(FotoAlbum::art_pfad("clown")));
        // Any quality replaces a best whose picture is gone.
        EXPECT_EQ(foto("clown", 0.3, BLAU).fehlgeschlagen.size(), 0u);
        EXPECT_TRUE(ist_farbe(FotoAlbum::art_pfad("clown"), BLAU));
        EXPECT_EQ(FotoAlbum::arten_info()["clown"]["qualitaet"], 0.3);
        // Restores the strong best for the second round, so that 0.3 can again win only because
        // the file is gone.
        foto("clown", 0.9, ROT);
    }
}

// Picture and index have to change together: when the write fails, both stay at the old best of
// 0.5. The refused 0.8 must also be forgotten, or the 0.7 tried at the end would lose to a photo
// that was never stored.
TEST_F(FotoAlbumTest, FailedWriteKeepsThePreviousBest) {
    foto("clown", 0.5, ROT);
    const auto vorher = engine::read_bytes(FotoAlbum::art_pfad("clown"));

    engine::set_fail_renames_for_tests(true);
    const auto e = foto("clown", 0.8, BLAU, 2);
    engine::set_fail_renames_for_tests(false);
    EXPECT_TRUE(e.gespeichert.empty());
    // The dive photo and the best photo, reported separately.
    EXPECT_EQ(e.fehlgeschlagen.size(), 2u);
    EXPECT_EQ(engine::read_bytes(FotoAlbum::art_pfad("clown")), vorher);
    EXPECT_EQ(FotoAlbum::arten_info()["clown"]["qualitaet"], 0.5);

    // The failed photo no longer stands in the way of the next one.
    EXPECT_FALSE(album.beste_pruefen("clown", 0.7, "gold", 1, "riff_1").empty());
}

// beste_pruefen() takes photos still waiting to be written into account. After 0.8 is accepted,
// 0.7 is refused although nothing is on disk yet.
TEST_F(FotoAlbumTest, LaterPhotoWinsItsFile) {
    const std::string p1 = album.beste_pruefen("clown", 0.6, "silber", 10, "riff_1");
    // Both become best before either is written: the second must land last.
    const std::string p2 = album.beste_pruefen("clown", 0.8, "gold", 20, "riff_1");
    ASSERT_EQ(p1, p2);
    // A photo worse than the one on its way is no best, whatever the index says.
    EXPECT_EQ(album.beste_pruefen("clown", 0.7, "gold", 30, "riff_1"), "");
    // The first picture is large and slow to scale, the second tiny: only
    // keeping the writes of one path in order lets the later one land last.
    album.speichern(bild(1600, 900, ROT), {p1});
    album.speichern(bild(64, 64, BLAU), {p2});
    album.warten();
    EXPECT_TRUE(ist_farbe(p2, BLAU));
    // The points must belong to the picture that landed last, 20 and not 10.
    EXPECT_EQ(FotoAlbum::arten_info()["clown"]["punkte"], 20);
}

// Only files directly in the last dive's folder go. The subfolder created here survives, as do
// both best photos and their index entries.
TEST_F(FotoAlbumTest, DiveStartEmptiesOnlyTheLastDive) {
    foto("clown", 0.5, ROT);
    foto("doktor", 0.5, ROT, 2);
    engine::make_dirs(engine::user_path(FotoAlbum::LETZTER) / "alt");
    album.tauchgang_beginnt();
    EXPECT_TRUE(engine::list_files(engine::user_path(FotoAlbum::LETZTER)).empty());
    EXPECT_EQ(engine::list_dirs(engine::user_path(FotoAlbum::LETZTER)).size(), 1u);
    EXPECT_TRUE(FotoAlbum::hat_art("clown"));
    EXPECT_EQ(FotoAlbum::arten_info().size(), 2u);
}

TEST_F(FotoAlbumTest, BadInputChangesNothing) {
    EXPECT_FALSE(FotoAlbum::laden(""));
    // The id becomes part of a file name, so one that would lead out of the folder gives an empty
    // path, and beste_pruefen() then refuses the photo.
    EXPECT_EQ(FotoAlbum::art_pfad("../save"), "");
    EXPECT_EQ(album.beste_pruefen("../save", 1.0, "gold", 1, "riff_1"), "");
    EXPECT_FALSE(FotoAlbum::hat_art("Clown"));
    album.speichern(bild(10, 10, ROT), {});
    // Without a target path there is no work to wait for, so nothing is reported as finished.
    EXPECT_EQ(album.poll(), 0);

    // A broken index counts as empty; the next best writes a fresh one.
    ASSERT_TRUE(engine::write_text(engine::user_path(FotoAlbum::ARTEN_INFO), "[1, 2"));
    EXPECT_TRUE(FotoAlbum::arten_info().empty());
    foto("clown", 0.4, ROT);
    EXPECT_EQ(FotoAlbum::arten_info().size(), 1u);
}

}  // namespace
}  // namespace glimmaro
