/*
 * Checks how SzenenStart turns a start string such as "level_map:korallenriff" into a screen. The
 * part before the colon names the target and the part after it is handed to the router. Some names
 * open no screen of their own but a page laid over the main menu. The router's screens are
 * replaced by empty named nodes, so a test can tell the screen by its name and a page by its being
 * a child.
 */
#include "ui/SzenenStart.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/SceneRouter.h"
#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/io/Log.h"
#include "ui/collection/BestenlisteBildschirm.h"
#include "ui/menu/FutterShop.h"
#include "ui/menu/SaisonBildschirm.h"
#include "ui/menu/StrandhausBildschirm.h"
#include "ui/menu/WerftBildschirm.h"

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

    // A change of screen takes effect on flush, so it is flushed first. An empty string means that
    // no screen is open.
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
    // The value has to reach the router too, not just pick the screen.
    EXPECT_EQ(router.current_biome(), "korallenriff");

    EXPECT_TRUE(SzenenStart::oeffnen(router, "codex:erfolge"));
    // The name in the start string and the screen's id differ here: "codex" opens "codex_screen".
    EXPECT_EQ(screen(), "codex_screen");
    EXPECT_EQ(router.codex_reiter(), "erfolge");
}

TEST_F(SzenenStartTest, PagesLieOverTheMainMenuAndLeadBackToIt) {
    struct Fall {
        const char* angabe;
        const char* seite;
    };
    // Each round ends on a menu without a page, which is the state the next one starts from.
    for (const Fall& f : {Fall{"strandhaus", "StrandhausBildschirm"},
                          Fall{"saison", "SaisonBildschirm"}, Fall{"werft", "WerftBildschirm"}}) {
        EXPECT_TRUE(SzenenStart::oeffnen(router, f.angabe));
        EXPECT_EQ(screen(), "main_menu") << f.angabe;
        engine::Node* seite = tree.current_screen()->find_child(f.seite, false);
        ASSERT_NE(seite, nullptr) << f.angabe;
        const int vorher = router.changes();
        // Copied out of the page, so the call does not run a function object that dies with the
        // page it closes. The page types share no base used here, so each is tried in turn; a page
        // matching none leaves this empty and the assertion stops the test.
        std::function<void()> zurueck;
        if (auto* haus = dynamic_cast<StrandhausBildschirm*>(seite))
            zurueck = haus->zurueck;
        if (auto* saison = dynamic_cast<SaisonBildschirm*>(seite))
            zurueck = saison->zurueck;
        if (auto* werft = dynamic_cast<WerftBildschirm*>(seite))
            zurueck = werft->zurueck;
        ASSERT_TRUE(zurueck) << f.angabe;
        zurueck();
        // Going back is a real change to the main menu, counted once, although the menu was
        // already the current screen.
        EXPECT_EQ(router.changes(), vorher + 1);
        EXPECT_EQ(router.last_target(), SceneRouter::Ziel::MainMenu);
        // The reloaded menu comes without the page.
        EXPECT_EQ(screen(), "main_menu");
        EXPECT_EQ(tree.current_screen()->child_count(), 0);
    }
}

TEST_F(SzenenStartTest, TheFoodShopLiesOverTheMainMenu) {
    EXPECT_TRUE(SzenenStart::oeffnen(router, "futtershop"));
    EXPECT_EQ(screen(), "main_menu");
    auto* shop = dynamic_cast<FutterShop*>(tree.current_screen()->find_child("FutterShop", false));
    ASSERT_NE(shop, nullptr);
    shop->schliessen();
    // Closing only takes the shop out of the tree at the next flush.
    tree.flush();
    EXPECT_EQ(screen(), "main_menu");
    EXPECT_EQ(tree.current_screen()->child_count(), 0);
}

TEST_F(SzenenStartTest, TheLeaderboardLiesOverTheMainMenuAndRemovesItself) {
    EXPECT_TRUE(SzenenStart::oeffnen(router, "bestenliste"));
    EXPECT_EQ(screen(), "main_menu");
    auto* seite = dynamic_cast<BestenlisteBildschirm*>(
        tree.current_screen()->find_child("BestenlisteBildschirm", false));
    ASSERT_NE(seite, nullptr);
    const int vorher = router.changes();
    seite->schliessen();
    tree.flush();
    // Unlike the pages above, the leaderboard closes without a route: the menu stays as it is and
    // the counter does not move.
    EXPECT_EQ(router.changes(), vorher);
    EXPECT_EQ(tree.current_screen()->child_count(), 0);
}

TEST_F(SzenenStartTest, RefusesUnknownIdsMissingValuesAndUnsafeValues) {
    // In order: an unknown name, a target lacking its value, a value with path characters, and a
    // value with a capital letter.
    for (const char* angabe : {"nirgendwo", "level_map", "level_map:../../x", "codex:Arten"}) {
        // A fresh capture for each entry, so every refusal must write its own log line.
        engine::LogCapture log;
        EXPECT_FALSE(SzenenStart::oeffnen(router, angabe)) << angabe;
        EXPECT_FALSE(log.lines().empty()) << angabe;
        // Nothing was opened by this entry or by one before it.
        EXPECT_EQ(screen(), "") << angabe;
    }
}

}  // namespace
}  // namespace glimmaro
