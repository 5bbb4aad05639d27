/*
 * Checks that PauseHalter pauses a tree for as long as at least one node holds it. Holders are
 * counted per node, and a node leaving the tree drops its hold, so a closed window cannot leave
 * the game paused.
 */
#include "ui/PauseHalter.h"

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"

namespace glimmaro::test {
namespace {

TEST(PauseHalterTest, RunsAgainOnlyWhenNoHolderIsLeft) {
    engine::SceneTree tree;
    auto* pause_window = tree.root()->add_child<engine::Node>("pause");
    auto* question = tree.root()->add_child<engine::Node>("question");
    PauseHalter::halten(*pause_window);
    PauseHalter::halten(*question);
    // Holding twice counts once: two nodes give 2, and a single release below frees this one.
    PauseHalter::halten(*question);
    EXPECT_EQ(PauseHalter::anzahl(tree), 2);
    PauseHalter::loslassen(*question);
    EXPECT_TRUE(tree.is_paused());
    PauseHalter::loslassen(*question);
    EXPECT_TRUE(tree.is_paused());
    PauseHalter::loslassen(*pause_window);
    EXPECT_FALSE(tree.is_paused());
}

TEST(PauseHalterTest, AHolderThatLeavesTheTreeLetsGo) {
    engine::SceneTree tree;
    auto* screen = tree.root()->add_child<engine::Node>("screen");
    auto* tour = screen->add_child<engine::Node>("tour");
    auto* question = tree.root()->add_child<engine::Node>("question");
    PauseHalter::halten(*tour);
    PauseHalter::halten(*question);
    // The tour is only a child of the freed screen; its hold must end with the parent's removal.
    screen->queue_free();
    tree.flush();
    EXPECT_TRUE(tree.is_paused());
    question->queue_free();
    tree.flush();
    EXPECT_FALSE(tree.is_paused());
}

TEST(PauseHalterTest, NodeOutsideATreeHoldsNothing) {
    engine::Node loose;
    PauseHalter::halten(loose);
    EXPECT_FALSE(PauseHalter::haelt(loose));
}

}  // namespace
}  // namespace glimmaro::test
