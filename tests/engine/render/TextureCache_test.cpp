/*
 * Writes small pictures into temporary folders and checks how the cache finds, loads, shares and
 * releases them. Direct loads come from get, while request and preload decode in the background
 * and need poll to upload the result, unless get is called first and waits for it. The cache
 * refers weakly to what it hands out, so a texture lives as long as a caller, a preload or the
 * short hold after an upload keeps it. The gradient test at the end works on plain images and
 * needs no GL context.
 */
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "GlTestContext.h"
#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "support/TestPaths.h"

namespace engine {
namespace {

using test::near;

// A fresh pair of folders for each test, so one may delete files without disturbing the next.
struct TextureCacheTest : test::GlTest {
    glimmaro::test::TempDir packaged;
    glimmaro::test::TempDir user;
    void SetUp() override {
        test::GlTest::SetUp();
        std::filesystem::create_directories(packaged.path() / "assets/ki/vorschau");
        DataRoots::set_packaged(packaged.path());
        DataRoots::set_user(user.path());
        // Each file has its own size, so a width tells which one was loaded: 30 is the full
        // koralle, 15 its preview, 40 the JPEG. There is no preview for welt_riff.
        ImageCodec::save_png(Image(30, 20, Pixel{255, 0, 0, 255}),
                             packaged.path() / "assets/ki/koralle.png");
        ImageCodec::save_jpeg(Image(40, 10, Pixel{0, 0, 255, 255}),
                              packaged.path() / "assets/ki/welt_riff.jpg", 0.9);
        ImageCodec::save_png(Image(15, 10, Pixel{0, 255, 0, 255}),
                             packaged.path() / "assets/ki/vorschau/koralle.png");
    }
    void TearDown() override {
        test::GlTest::TearDown();
        // The packaged root is shared by the whole program and would otherwise keep pointing at a
        // temporary folder that is about to go.
        DataRoots::set_packaged(glimmaro::test::data_dir());
    }
};

TEST_F(TextureCacheTest, ExistsAndSizeWithoutLoading) {
    EXPECT_TRUE(TextureCache::exists("koralle"));
    EXPECT_TRUE(TextureCache::exists("koralle", true));
    EXPECT_TRUE(TextureCache::exists("welt_riff"));
    // A missing preview is reported as missing; the full picture does not stand in for it.
    EXPECT_FALSE(TextureCache::exists("welt_riff", true));
    EXPECT_FALSE(TextureCache::exists("../koralle"));
    EXPECT_EQ(TextureCache::picture_size("koralle"), (Vec2{30, 20}));
    EXPECT_EQ(TextureCache::picture_size("koralle", true), (Vec2{15, 10}));
    EXPECT_EQ(TextureCache::picture_size("welt_riff"), (Vec2{40, 10}));
    EXPECT_EQ(TextureCache::picture_size("fehlt"), std::nullopt);
    auto pixels = TextureCache::read_image("koralle");
    ASSERT_TRUE(pixels.has_value());
    EXPECT_EQ(pixels->get_pixel(3, 3), (Pixel{255, 0, 0, 255}));
}

TEST_F(TextureCacheTest, HeldWeaklyAndLoadedAgainAfterRelease) {
    TextureCache cache;
    auto a = cache.get("koralle");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cache.get("koralle"), a);
    // The preview is an entry of its own under the same name.
    EXPECT_NE(cache.get("koralle", true), a);
    EXPECT_EQ(cache.get("koralle", true)->width(), 15);
    std::weak_ptr<Texture> old = a;
    a.reset();
    // Expiry right after the last outside owner lets go proves that the cache holds no strong
    // reference.
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(cache.get("koralle")->width(), 30);
    EXPECT_EQ(cache.get("fehlt"), nullptr);
}

TEST_F(TextureCacheTest, UserPicturesStayInsideTheUserFolder) {
    std::filesystem::create_directories(user.path() / "fotos/letzter");
    ImageCodec::save_png(Image(4, 4, Pixel{1, 2, 3, 255}), user.path() / "fotos/letzter/a.png");
    TextureCache cache;
    EXPECT_NE(cache.get_user("fotos/letzter/a.png"), nullptr);
    EXPECT_EQ(cache.get_user("../outside.png"), nullptr);
    // Joining an absolute path to a folder with std::filesystem yields the absolute path itself,
    // so this must be refused even though it contains no "..".
    EXPECT_EQ(cache.get_user("/etc/passwd"), nullptr);
    EXPECT_EQ(cache.get_user("fotos/fehlt.png"), nullptr);
}

TEST_F(TextureCacheTest, BackgroundLoadsReportStatusAndUploadOnPoll) {
    TextureCache cache(1);
    EXPECT_EQ(cache.status("koralle"), TextureCache::Status::Unknown);
    ASSERT_TRUE(cache.request("koralle"));
    ASSERT_TRUE(cache.request("welt_riff"));
    EXPECT_FALSE(cache.request("fehlt"));
    // A missing file fails at once, without waiting for a poll.
    EXPECT_EQ(cache.status("fehlt"), TextureCache::Status::Failed);
    // Holds however quickly the decoding ends, since the status moves on when poll uploads.
    EXPECT_EQ(cache.status("koralle"), TextureCache::Status::InProgress);
    // Waits for the picture asked for last and then expects the first to be done too, so it relies
    // on loads finishing in order. The bound of 2000 rounds makes a stuck load fail the test
    // instead of hanging it.
    for (int i = 0; i < 2000 && cache.status("welt_riff") == TextureCache::Status::InProgress;
         ++i) {
        cache.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(cache.status("koralle"), TextureCache::Status::Loaded);
    EXPECT_EQ(cache.status("welt_riff"), TextureCache::Status::Loaded);
    auto held = cache.get("welt_riff");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->width(), 40);
}

TEST_F(TextureCacheTest, WhoAskedForABackgroundLoadGetsItsUploadAndNoSecondDecode) {
    TextureCache cache(1);
    ASSERT_TRUE(cache.request("koralle"));
    for (int i = 0; i < 2000 && cache.status("koralle") == TextureCache::Status::InProgress; ++i) {
        cache.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(cache.status("koralle"), TextureCache::Status::Loaded);
    // Gone from disk: only the upload itself can answer.
    std::filesystem::remove(packaged.path() / "assets/ki/koralle.png");
    // This variable keeps koralle alive to the end of the test, which is why its key is still
    // listed after the last poll.
    auto taken = cache.get("koralle");
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->width(), 30);

    // What nobody takes is held through the next poll, and let go after it.
    ASSERT_TRUE(cache.request("welt_riff"));
    for (int i = 0; i < 2000 && cache.status("welt_riff") == TextureCache::Status::InProgress;
         ++i) {
        cache.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const std::vector<std::string> both{"koralle", "welt_riff"};
    EXPECT_EQ(cache.loaded_keys(), both);
    cache.poll();
    EXPECT_EQ(cache.loaded_keys(), both);
    // The second poll after the upload drops welt_riff, which no one has taken.
    cache.poll();
    EXPECT_EQ(cache.loaded_keys(), std::vector<std::string>{"koralle"});
}

TEST_F(TextureCacheTest, PreloadedPicturesAreHeldUntilReleasedAndNoLoadLandsAfterThat) {
    TextureCache cache(1);
    ASSERT_TRUE(cache.preload("koralle"));
    ASSERT_TRUE(cache.preload("welt_riff"));
    EXPECT_FALSE(cache.preload("fehlt"));
    for (int i = 0; i < 2000 && cache.status("welt_riff") == TextureCache::Status::InProgress;
         ++i) {
        cache.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Only weak references are kept here, so the textures survive through the cache's preload hold
    // alone.
    std::weak_ptr<Texture> koralle = cache.get("koralle");
    std::weak_ptr<Texture> riff = cache.get("welt_riff");
    EXPECT_FALSE(koralle.expired());
    EXPECT_FALSE(riff.expired());
    // One already on the GPU is held at once.
    auto vorschau = cache.get("koralle", true);
    ASSERT_TRUE(cache.preload("koralle", true));
    std::weak_ptr<Texture> klein = vorschau;
    // Drops the test's own reference; without the hold from preload the preview would expire here.
    vorschau.reset();
    EXPECT_FALSE(klein.expired());

    cache.release_preloaded();
    EXPECT_TRUE(koralle.expired());
    EXPECT_TRUE(riff.expired());
    EXPECT_TRUE(klein.expired());
    // Released while still decoding: uploaded, then let go as any load
    // nobody took.
    ASSERT_TRUE(cache.preload("welt_riff"));
    // Releasing does not cancel the decode. The picture is still uploaded, but it gets the short
    // hold of a plain request and is gone two polls later.
    cache.release_preloaded();
    for (int i = 0; i < 2000 && cache.status("welt_riff") == TextureCache::Status::InProgress;
         ++i) {
        cache.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(cache.status("welt_riff"), TextureCache::Status::Loaded);
    cache.poll();
    cache.poll();
    EXPECT_TRUE(cache.loaded_keys().empty());
}

TEST_F(TextureCacheTest, AskedForWhileLoadingInTheBackgroundItWaitsAndReadsItselfWhenThatFailed) {
    // Stands for a decoder that cannot read the file, although the file on disk is fine.
    const BackgroundLoader::Decoder scheitert = [](const std::filesystem::path&) {
        return std::optional<Image>();
    };
    // The empty decoder leaves the cache its usual one, so the loop runs once with a background
    // load that succeeds and once with one that fails.
    for (const BackgroundLoader::Decoder& decoder : {BackgroundLoader::Decoder{}, scheitert}) {
        TextureCache cache(1, decoder);
        ASSERT_TRUE(cache.preload("koralle"));
        // No poll comes before this, so get has to wait for the background load itself. If that
        // failed, it reads the file directly and still returns the picture.
        auto texture = cache.get("koralle");
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), 30);
        // An empty decoder tests as false and expects Loaded. With the failing one the status
        // stays Failed even though get delivered a texture.
        EXPECT_EQ(cache.status("koralle"),
                  decoder ? TextureCache::Status::Failed : TextureCache::Status::Loaded);
        // Taken in once: a later poll finds nothing of it.
        cache.poll();
        EXPECT_EQ(cache.get("koralle"), texture);
    }
}

TEST(TextureGradients, LinearAndRadialStops) {
    TextureCache::Stops stops{{0.0f, Color{0, 0, 0, 1}}, {1.0f, Color{1, 1, 1, 1}}};
    Image lin = TextureCache::linear_gradient_image(stops, 8, 256, true);
    EXPECT_EQ(lin.get_pixel(3, 0), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(lin.get_pixel(3, 255), (Pixel{255, 255, 255, 255}));
    // Row 128 of 256 lies just past the middle, and 0.502 * 255 is about 128.
    EXPECT_NEAR(lin.get_pixel(0, 128).r, 128, 1);
    Image rad = TextureCache::radial_gradient_image(
        {{0.0f, Color{1, 1, 1, 1}}, {1.0f, Color{1, 1, 1, 0}}}, 64);
    // The nearest pixel centre is about 0.7 from the middle of a circle of radius 32, which gives
    // an alpha near 249 and not quite 255.
    EXPECT_GT(rad.get_pixel(32, 32).a, 245);
    EXPECT_EQ(rad.get_pixel(0, 0).a, 0);  // beyond the circle
    // About 16.5 of 32 from the middle gives an alpha near 124, within the tolerance around one
    // half.
    EXPECT_NEAR(rad.get_pixel(48, 32).a, 128, 5);
}

}  // namespace
}  // namespace engine
