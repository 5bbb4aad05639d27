/*
 * Checks that sharing a picture first writes it as a PNG under the user data root and then passes
 * that file to the registered share sheet, if there is one. The outcome separates three cases:
 * saved without a sheet, shared through one, and failed to write. The data root and the Registry
 * are global state, so the fixture redirects the root to a temporary folder and undoes both
 * changes after each test.
 */
#include "core/Teilen.h"

#include <gtest/gtest.h>

#include "core/Registry.h"
#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "support/FakeShareSheet.h"
#include "support/TestPaths.h"

namespace glimmaro {
namespace {

using test::FakeShareSheet;

struct TeilenTest : ::testing::Test {
    test::TempDir dir;
    // Member initialisers run before the constructor body, so this still captures the root from
    // before the redirect.
    std::filesystem::path old_user = engine::DataRoots::user();
    TeilenTest() { engine::DataRoots::set_user(dir.path()); }
    ~TeilenTest() override {
        // A fake left registered would make the sheet look available to a later test that expects
        // none.
        Registry::reset(Teilen::kBlatt);
        engine::DataRoots::set_user(old_user);
    }
    std::filesystem::path datei() const { return dir.path() / "teilen" / "glimmaro.png"; }
    // The Registry owns the fake. The returned pointer is only borrowed and ends with the reset in
    // the destructor.
    FakeShareSheet* blatt() {
        auto* b =
            Registry::set<platform::ShareSheet>(Teilen::kBlatt, std::make_unique<FakeShareSheet>());
        return static_cast<FakeShareSheet*>(b);
    }
};

TEST_F(TeilenTest, WithoutAShareSheetThePictureIsStillWrittenAndReplaced) {
    EXPECT_FALSE(Teilen::verfuegbar());
    EXPECT_EQ(Teilen::bild(engine::Image(8, 4, engine::Pixel{200, 0, 0, 255}), "Foto"),
              Teilen::Ausgang::Gespeichert);
    EXPECT_EQ(Teilen::bild(engine::Image(6, 3, engine::Pixel{0, 200, 0, 255}), "Foto"),
              Teilen::Ausgang::Gespeichert);
    const auto bild = engine::ImageCodec::load_file(datei());
    ASSERT_TRUE(bild);
    EXPECT_EQ(bild->width(), 6);
    // One entry means the 6x3 picture took the place of the 8x4 one and no second or temporary
    // file stayed behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(datei().parent_path()), {}), 1);
    EXPECT_EQ(std::filesystem::path(Teilen::gespeichert_unter()), datei());
    EXPECT_TRUE(std::filesystem::path(Teilen::gespeichert_unter()).is_absolute());
}

TEST_F(TeilenTest, TheSheetGetsTheWrittenFileWithTitleSubjectAndText) {
    FakeShareSheet* sheet = blatt();
    EXPECT_TRUE(Teilen::verfuegbar());
    EXPECT_EQ(Teilen::bild(engine::Image(4, 4, engine::Pixel{1, 2, 3, 255}), "Mein Rochen"),
              Teilen::Ausgang::Geteilt);
    ASSERT_EQ(sheet->shares.size(), 1u);
    EXPECT_EQ(sheet->shares[0].file, datei());
    EXPECT_TRUE(sheet->shares[0].file_existed);
    EXPECT_EQ(sheet->shares[0].title, "Mein Rochen");
    EXPECT_EQ(sheet->shares[0].subject, "Mein Rochen");
    EXPECT_EQ(sheet->shares[0].text, "Glimmaro");
}

TEST_F(TeilenTest, APictureThatCannotBeWrittenIsAFailureAndOpensNoSheet) {
    FakeShareSheet* sheet = blatt();
    // A file where the folder should be, and a picture that cannot be encoded.
    ASSERT_TRUE(engine::write_text(dir.path() / "teilen", "kein Ordner"));
    {
        engine::LogCapture log;
        EXPECT_EQ(Teilen::bild(engine::Image(4, 4, engine::Pixel{1, 2, 3, 255}), "Foto"),
                  Teilen::Ausgang::Fehlgeschlagen);
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "[Teilen] Bild nicht schreibbar"));
    }
    // With the blocking file gone, the empty image is the only reason left for the next call to
    // fail.
    std::filesystem::remove(dir.path() / "teilen");
    EXPECT_EQ(Teilen::bild(engine::Image(), "Leer"), Teilen::Ausgang::Fehlgeschlagen);
    EXPECT_FALSE(std::filesystem::exists(datei()));
    EXPECT_TRUE(sheet->shares.empty());
}

}  // namespace
}  // namespace glimmaro
