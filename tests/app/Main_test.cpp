/*
 * Starts the built game as a separate process and judges it by its exit code and the screenshot it
 * leaves behind. Each test owns a temporary home, so the runs share no user data.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/image/ImageCodec.h"
#include "support/TestPaths.h"

namespace {

using glimmaro::test::data_dir;
using glimmaro::test::TempDir;

// Runs the built game with a private user data folder; returns its exit code.
int run_game(const TempDir& home, const std::string& args) {
    std::filesystem::path exe = data_dir().parent_path() / "glimmaro";
    // The offscreen and dummy drivers let the game run on a machine without a display or sound
    // device.
    std::string command = "XDG_DATA_HOME='" + home.path().string() +
                          "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + exe.string() +
                          "' " + args + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    // `std::system` returns a wait status, not the exit code itself; -1 stands for a shell that
    // did not end normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Main, HeadlessRunOfAFewFramesEndsWithZero) {
    TempDir home;
    EXPECT_EQ(run_game(home, "--headless --frames 120"), 0);
}

TEST(Main, ScreenshotOfTheLastFrameIsAPictureOfTheWindow) {
    TempDir home;
    std::filesystem::path shot = home.path() / "shot.png";
    // Asserted, because without a successful run there is no picture to examine.
    ASSERT_EQ(run_game(home, "--headless --frames 30 --screenshot '" + shot.string() + "'"), 0);
    std::optional<engine::Image> picture = engine::ImageCodec::load_file(shot);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width(), 1280);
    EXPECT_EQ(picture->height(), 720);
}

TEST(Main, AScreenshotThatCannotBeWrittenIsAFailure) {
    TempDir home;
    std::filesystem::path taken = home.path() / "taken";
    std::filesystem::create_directories(taken);
    // A folder stands where the picture should go.
    EXPECT_NE(run_game(home, "--headless --frames 2 --screenshot '" + taken.string() + "'"), 0);
}

}  // namespace
