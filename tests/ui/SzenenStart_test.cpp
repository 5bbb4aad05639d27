#include "ui/SzenenStart.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/SceneRouter.h"
#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/io/Log.h"

namespace glimmaro {
namespace {

// A router whose targets open plain nodes named after the target.
struct SzenenStartTest : ::testing::Test {
    engine::SceneTree tree;
    SceneRouter router{&tree};

    SzenenStartTest() {
        for (int i = 0; i < SceneRouter::kZielAnzahl; ++i) {
            const auto ziel = static_cast<SceneRouter::Ziel>(i);
            router.set_screen(ziel, [ziel](SceneRouter&) {
                auto node = std::make_unique<engine::Node>();
                node->set_name(SceneRouter::screen_id(ziel));
                return node;
            });
        }
    }

    std::string screen() {
        tree.flush();
        return tree.current_screen() ? tree.current_screen()->name() : "";
    }
};

TEST_F(SzenenStartTest, OpensTheNamedTargetWithItsValue) {
    EXPECT_TRUE(SzenenStart::oeffnen(router, "world_map"));
    EXPECT_EQ(screen(), "world_map");

    EXPECT_TRUE(SzenenStart::oeffnen(router, "level_map:korallenriff"));
    EXPECT_EQ(screen(), "level_map");
    EXPECT_EQ(router.current_biome(), "korallenriff");

    EXPECT_TRUE(SzenenStart::oeffnen(router, "codex:erfolge"));
    EXPECT_EQ(screen(), "codex_screen");
    EXPECT_EQ(router.codex_reiter(), "erfolge");
}

TEST_F(SzenenStartTest, RefusesUnknownIdsMissingValuesAndUnsafeValues) {
    for (const char* angabe : {"nirgendwo", "level_map", "level_map:../../x", "codex:Arten"}) {
        engine::LogCapture log;
        EXPECT_FALSE(SzenenStart::oeffnen(router, angabe)) << angabe;
        EXPECT_FALSE(log.lines().empty()) << angabe;
        EXPECT_EQ(screen(), "") << angabe;
    }
}

}  // namespace
}  // namespace glimmaro
