/*
 * Tests what one frame of the scene tree does and what it puts off to its end. Game code only
 * requests screen changes, queued deletions and deferred calls; step() carries them out, so a
 * callback may ask for the removal of the node it is running on. Connections, timers, tweens and
 * calls tied to a node fall silent once that node is gone. Small node classes write to a log or
 * counter, which the tests read after stepping.
 */
#include "engine/core/SceneTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Tween.h"

namespace engine {
namespace {

class Button : public Node {
public:
    explicit Button(std::string name) : Node(std::move(name)) {}
    // Part of the node itself, so destroying the button during a callback would destroy the signal
    // that is still emitting.
    Signal<> pressed;
};

class Journal : public Node {
public:
    Journal(std::string name, std::vector<std::string>* log) : Node(name), log_(log) {}
    // Number of frames in which the node was processed; a paused frame leaves it unchanged.
    int processed = 0;

protected:
    void ready() override { log_->push_back("ready " + name()); }
    void exit_tree() override { log_->push_back("exit " + name()); }
    void process(double) override { ++processed; }

private:
    std::vector<std::string>* log_;
};

TEST(SceneTree, NodeFreesItselfFromItsOwnSignal) {
    std::vector<std::string> log;  // outlives the tree: nodes log on their way out
    SceneTree tree;
    auto* holder = tree.root()->add_child<Journal>("holder", &log);
    auto* button = holder->add_child<Button>("button");
    // Watches the button without owning it, so it can still be asked once the button has been
    // freed.
    ObjectRef<Node> ref(button);
    bool alive_in_callback = false;
    // The button both emits the signal and owns this connection, the hardest case for freeing
    // itself: the lambda has to finish before either goes away.
    button->pressed.connect(button, [&] {
        button->queue_free();
        button->queue_free();  // twice is harmless
        alive_in_callback = ref.is_valid() && button->is_queued_for_deletion();
    });

    button->pressed.emit();
    EXPECT_TRUE(alive_in_callback);
    EXPECT_TRUE(ref.is_valid());  // not before the end of the frame
    tree.step(1.0 / 60.0);

    EXPECT_FALSE(ref.is_valid());
    EXPECT_EQ(holder->child_count(), 0);
}

TEST(SceneTree, ScreenChangeFromAButtonOfTheOldScreen) {
    std::vector<std::string> log;  // outlives the tree: nodes log on their way out
    SceneTree tree;
    Signal<int> shells_changed;  // a game-wide signal the old screen listens to

    auto first = std::make_unique<Journal>("first", &log);
    Journal* old_screen = first.get();
    auto* button = old_screen->add_child<Button>("go");
    tree.change_screen(std::move(first));
    // The requested screen is put in place by a step; one of zero length is enough.
    tree.step(0.0);
    ASSERT_EQ(tree.current_screen(), old_screen);

    int old_heard = 0;
    int old_timer_fired = 0;
    double tweened = 0.0;
    shells_changed.connect(old_screen, [&](int) { ++old_heard; });
    // Due after 0.3 s. The steps below add up to 1.3 s, so it would have fired if the old screen
    // still listened.
    tree.create_timer(0.3)->timeout.connect(old_screen, [&] { ++old_timer_fired; });
    old_screen->create_tween()->tween_method<double>([&](const double& v) { tweened = v; }, 0.0,
                                                     1.0, 1.0);
    std::string seen_in_callback;
    button->pressed.connect(old_screen, [&] {
        tree.change_screen(std::make_unique<Journal>("second", &log));
        // The old screen and its button are still whole until the callback returns.
        seen_in_callback = tree.current_screen()->name() + "/" + button->name();
    });
    ObjectRef<Node> old_ref(old_screen);
    tree.step(0.1);
    double tweened_before = tweened;
    // Drops the first screen's own ready entry, leaving only the change itself to compare.
    log.clear();

    button->pressed.emit();
    EXPECT_EQ(seen_in_callback, "first/go");
    tree.step(0.1);

    EXPECT_FALSE(old_ref.is_valid());
    ASSERT_NE(tree.current_screen(), nullptr);
    EXPECT_EQ(tree.current_screen()->name(), "second");
    // The old screen leaves before the new one gets ready, so the two never overlap in the log.
    EXPECT_EQ(log, (std::vector<std::string>{"exit first", "ready second"}));
    tree.step(0.1);
    tree.step(1.0);
    shells_changed.emit(5);
    EXPECT_EQ(old_heard, 0);
    EXPECT_EQ(old_timer_fired, 0);
    EXPECT_GT(tweened_before, 0.0);
    // The step that swaps the screens still moves the tween by its 0.1 s, because the swap comes
    // at the end of that frame. The 1.1 s stepped afterwards add nothing.
    EXPECT_DOUBLE_EQ(tweened, tweened_before + 0.1) << "the old screen's tween stops with it";
}

TEST(SceneTree, LastScreenRequestOfAFrameWins) {
    std::vector<std::string> log;  // outlives the tree: nodes log on their way out
    SceneTree tree;
    tree.change_screen(std::make_unique<Journal>("a", &log));
    tree.change_screen(std::make_unique<Journal>("b", &log));
    tree.step(0.0);
    EXPECT_EQ(tree.current_screen()->name(), "b");
    // The first screen was replaced before it ever entered the tree, so it logs neither ready nor
    // exit.
    EXPECT_EQ(log, (std::vector<std::string>{"ready b"}));
}

TEST(SceneTree, DeferredCallsRunAtTheEndOfTheFrameAndDropWithTheirOwner) {
    SceneTree tree;
    Node* owner = tree.root()->add_child<Node>("owner");
    std::vector<std::string> order;
    tree.call_deferred([&] { order.push_back("plain"); });
    tree.call_deferred(owner, [&] { order.push_back("owned"); });
    tree.after_frames(2, [&] { order.push_back("two frames"); });
    // The returned owner is dropped and the node destroyed, which cancels its waiting call before
    // any frame has run.
    tree.root()->remove_child(owner);
    EXPECT_TRUE(order.empty());

    tree.step(0.0);
    EXPECT_EQ(order, (std::vector<std::string>{"plain"}));
    tree.step(0.0);
    EXPECT_EQ(order, (std::vector<std::string>{"plain", "two frames"}));
    // One more frame to show that deferred calls run once and are not kept.
    tree.step(0.0);
    EXPECT_EQ(order.size(), 2u);
}

TEST(SceneTree, NodeEnteredNotificationForEveryNodeOfASubtree) {
    SceneTree tree;
    std::vector<std::string> entered;
    tree.node_added.connect([&](Node* n) { entered.push_back(n->name()); });
    // Both nodes are joined before they meet the tree. Only a is passed to add_child, yet b is
    // announced too, after its parent.
    auto a = std::make_unique<Node>("a");
    a->add_child<Node>("b");
    tree.root()->add_child(std::move(a));
    EXPECT_EQ(entered, (std::vector<std::string>{"a", "b"}));
}

TEST(SceneTree, PauseStopsPausableNodesButNotAlwaysOnes) {
    std::vector<std::string> log;  // outlives the tree: nodes log on their way out
    SceneTree tree;
    auto* dive = tree.root()->add_child<Journal>("dive", &log);
    auto* fish = dive->add_child<Journal>("fish", &log);
    auto* window = tree.root()->add_child<Journal>("window", &log);
    // Only the window is exempt. The dive and the fish keep the default mode and stand still while
    // the tree is paused.
    window->set_process_mode(ProcessMode::Always);

    tree.set_paused(true);
    tree.step(0.1);
    EXPECT_EQ(dive->processed, 0);
    EXPECT_EQ(fish->processed, 0);
    EXPECT_EQ(window->processed, 1);
    tree.set_paused(false);
    tree.step(0.1);
    EXPECT_EQ(fish->processed, 1);
}

// Counts fixed steps.
class Stepper : public Node {
public:
    int steps = 0;

protected:
    void physics_process(double delta) override {
        EXPECT_DOUBLE_EQ(delta, SceneTree::kPhysicsStep);
        ++steps;
    }
};

// Counts the steps of each frame as a difference, so the same body can go through several runs
// without being reset.
std::vector<int> steps_per_frame(SceneTree& tree, Stepper& body, const std::vector<double>& dts) {
    std::vector<int> out;
    for (double dt : dts) {
        int before = body.steps;
        tree.step(dt);
        out.push_back(body.steps - before);
    }
    return out;
}

TEST(SceneTree, FixedStepsFollowTheTimeNotTheFrameCount) {
    SceneTree tree;
    auto* body = tree.root()->add_child<Stepper>();
    // Uneven frames summing to 0.5 s make 30 steps of 1/60 s; what a frame
    // leaves over carries into the next.
    std::vector<int> got = steps_per_frame(
        tree, *body, {0.004, 0.029, 0.0166, 0.05, 0.001, 0.1, 0.0333, 0.1, 0.1, 0.0661});
    // The first frames traced: 0.004 s is too short for a step. With 0.029 more there are 0.033 s,
    // enough for one step with 0.0163 left. Adding 0.0166 gives 0.0329, again one step, and adding
    // 0.05 gives 0.0663, three steps and just short of a fourth.
    EXPECT_EQ(got, (std::vector<int>{0, 1, 1, 3, 1, 6, 2, 6, 6, 4}));
    EXPECT_EQ(body->steps, 30);

    // Sixty frames of exactly 1/60 s: one step each, none lost to rounding.
    std::vector<int> even = steps_per_frame(tree, *body, std::vector<double>(60, 1.0 / 60.0));
    EXPECT_EQ(even, std::vector<int>(60, 1));
}

TEST(SceneTree, AStallCatchesUpAFewStepsAndDropsTheRest) {
    SceneTree tree;
    auto* body = tree.root()->add_child<Stepper>();
    // Two seconds hold 120 steps, but a frame runs at most kMaxPhysicsSteps. The single step in
    // the next frame shows that the rest was dropped and not carried over. A negative time runs
    // nothing, and 1/120 s is only half a step.
    std::vector<int> got = steps_per_frame(tree, *body, {2.0, 1.0 / 60.0, -1.0, 1.0 / 120.0});
    EXPECT_EQ(got, (std::vector<int>{SceneTree::kMaxPhysicsSteps, 1, 0, 0}));
}

}  // namespace
}  // namespace engine
