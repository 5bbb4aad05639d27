/*
 * Checks how tweens advance with the tree's frames: what pausing does to them, how steps, delays
 * and loops line up, and what happens when the node they belong to is freed. A tween made by a
 * node follows that node's process mode and lifetime, while one made by the tree has its own pause
 * mode. Values are written through setter callbacks, so the tests read plain doubles between calls
 * of run().
 */
#include "engine/core/Tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"

namespace engine {
namespace {

// A node with one tweenable value.
class Float : public Node {
public:
    explicit Float(std::string name = "float") : Node(std::move(name)) {}
    double value = 0.0;

    // The target and duration are given, but the start is not: it comes from the getter. Both
    // lambdas hold this, so they must not run after the node is gone, which is what binding the
    // tween to the node provides for.
    std::shared_ptr<Tween> move_to(double to, double seconds) {
        auto tween = create_tween();
        tween->tween_property<double>([this] { return value; },
                                      [this](const double& v) { value = v; }, to, seconds);
        return tween;
    }
};

void run(SceneTree& tree, int frames, double dt = 0.1) {
    for (int i = 0; i < frames; ++i) {
        tree.step(dt);
    }
}

TEST(Tween, BoundTweenHoldsWhileItsNodeIsPaused) {
    SceneTree tree;
    auto* fish = tree.root()->add_child<Float>("fish");
    auto* window = tree.root()->add_child<Float>("window");
    window->set_process_mode(ProcessMode::Always);
    fish->move_to(1.0, 1.0);
    window->move_to(1.0, 1.0);

    tree.set_paused(true);
    run(tree, 5);
    EXPECT_DOUBLE_EQ(fish->value, 0.0);
    // Five frames of 0.1 are half of the one second; the other half follows once the tree is
    // unpaused, while fish starts from zero then.
    EXPECT_NEAR(window->value, 0.5, 1e-9);
    tree.set_paused(false);
    run(tree, 5);
    EXPECT_NEAR(fish->value, 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(window->value, 1.0);
}

TEST(Tween, PauseModesOfUnboundTweens) {
    SceneTree tree;
    double stopped = 0.0;
    double running = 0.0;
    tree.create_tween()->tween_method<double>([&](const double& v) { stopped = v; }, 0.0, 1.0, 1.0);
    auto process = tree.create_tween();
    process->set_pause_mode(Tween::PauseMode::Process);
    process->tween_method<double>([&](const double& v) { running = v; }, 0.0, 1.0, 1.0);
    tree.set_paused(true);
    run(tree, 3);
    EXPECT_DOUBLE_EQ(stopped, 0.0);
    EXPECT_NEAR(running, 0.3, 1e-9);
}

TEST(Tween, SequenceParallelDelayCallbackAndLoops) {
    SceneTree tree;
    auto* node = tree.root()->add_child<Float>();
    std::vector<std::string> events;
    double other = 0.0;
    auto tween = node->create_tween();
    tween->set_loops(2);
    tween->tween_property<double>([&] { return node->value; },
                                  [&](const double& v) { node->value = v; }, 1.0, 0.2);
    // Joins the step of the property tween instead of following it. With its delay it lasts 0.1 +
    // 0.2 = 0.3 s against 0.2 s for the property, so the step ends, and the callback comes, in the
    // third frame.
    tween->parallel()
        .tween_method<double>([&](const double& v) { other = v; }, 0.0, 10.0, 0.2)
        .set_delay(0.1);
    tween->tween_callback([&] { events.push_back("cb " + std::to_string(node->value)); });
    tween->finished.connect([&] { events.push_back("finished"); });

    run(tree, 1, 0.1);
    EXPECT_NEAR(node->value, 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(other, 0.0) << "delayed";
    run(tree, 1, 0.1);
    EXPECT_NEAR(other, 5.0, 1e-9);
    EXPECT_TRUE(events.empty()) << "the parallel track holds the step open";
    run(tree, 1, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"cb 1.000000"}));
    // The second loop takes 0.3 s again, so four frames leave one to spare. The finished signal
    // comes once after both loops, not after each.
    run(tree, 4, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"cb 1.000000", "cb 1.000000", "finished"}));
    EXPECT_FALSE(tween->is_valid());
}

TEST(Tween, DiesWithItsNode) {
    SceneTree tree;
    auto* node = tree.root()->add_child<Float>();
    auto tween = node->move_to(1.0, 1.0);
    int finished = 0;
    tween->finished.connect([&] { ++finished; });
    run(tree, 2);
    node->queue_free();
    // Two seconds, well past the tween's length, so a tween that had merely gone on would have
    // finished by now. The shared pointer keeps the object itself readable.
    run(tree, 20);
    EXPECT_FALSE(tween->is_valid());
    EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace engine
