/*
 * Checks that the build places a font in the data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestPaths.h"

TEST(Build, StagesTheFonts) {
    EXPECT_TRUE(std::filesystem::exists(glimmaro::test::data_dir() / "assets/fonts/Grandstander-Bold.ttf"));
}
