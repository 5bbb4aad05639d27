#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TestPaths.h"

namespace {

using glimmaro::test::data_dir;
using glimmaro::test::TempDir;

// Runs the built game with a private user data folder; returns its exit code.
int run_game(const TempDir& home, const std::string& args) {
    std::filesystem::path exe = data_dir().parent_path() / "glimmaro";
    std::string command = "XDG_DATA_HOME='" + home.path().string() +
                          "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + exe.string() +
                          "' " + args + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Main, HeadlessRunOfAFewFramesEndsWithZero) {
    TempDir home;
    EXPECT_EQ(run_game(home, "--headless --frames 120"), 0);
}

}  // namespace
