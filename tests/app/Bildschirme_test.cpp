// The real game on its packaged pictures, opened on a screen by --szene:
// the screenshot (kept in the build's "screenshots" folder) shows the
// painted pictures where, without them, the screen falls back to the kit's
// blue gradient.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/image/ImageCodec.h"
#include "support/TestPaths.h"

namespace {

using glimmaro::test::data_dir;
using glimmaro::test::TempDir;

struct Mittel {
    double r = 0, g = 0, b = 0;
};

// The mean colour of a rectangle given as fractions of the picture.
Mittel mittel(const engine::Image& bild, double x0, double y0, double x1, double y1) {
    Mittel m;
    int n = 0;
    for (int y = static_cast<int>(y0 * bild.height()); y < static_cast<int>(y1 * bild.height());
         ++y) {
        for (int x = static_cast<int>(x0 * bild.width()); x < static_cast<int>(x1 * bild.width());
             ++x) {
            const engine::Pixel p = bild.get_pixel(x, y);
            m.r += p.r;
            m.g += p.g;
            m.b += p.b;
            ++n;
        }
    }
    if (n > 0) {
        m.r /= n;
        m.g /= n;
        m.b /= n;
    }
    return m;
}

engine::Image bildschirm(const std::string& szene, const std::string& name) {
    TempDir home;
    const auto out = data_dir().parent_path() / "screenshots";
    std::filesystem::create_directories(out);
    const auto shot = out / (name + ".png");
    const auto exe = data_dir().parent_path() / "glimmaro";
    const std::string command = "XDG_DATA_HOME='" + home.path().string() +
                                "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                                exe.string() + "' --headless --frames 60 --szene=" + szene +
                                " --screenshot '" + shot.string() + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << szene;
    return engine::ImageCodec::load_file(shot).value_or(engine::Image());
}

TEST(Bildschirme, ShipyardAndBeachShowTheirPaintedPictures) {
    // The first visit's tour dims both screens; the colours still tell.
    const engine::Image werft = bildschirm("werft", "werft_echt");
    ASSERT_GT(werft.width(), 0);
    // The boat house's wooden wall at the left edge, warm where the gradient is blue.
    const Mittel wand = mittel(werft, 0.0, 0.3, 0.04, 0.7);
    EXPECT_GT(wand.r, wand.b + 8);

    const engine::Image strand = bildschirm("strandhaus", "strandhaus_echt");
    ASSERT_GT(strand.width(), 0);
    // The beach's sky, light in every season, above the areas.
    const Mittel himmel = mittel(strand, 0.3, 0.02, 0.6, 0.12);
    EXPECT_GT(himmel.r, 80);
}

}  // namespace
