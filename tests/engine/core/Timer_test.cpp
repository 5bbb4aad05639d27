/*
 * Steps a scene tree in fixed frames and checks in which frame timer nodes and the tree's own
 * timers run out. Time passes through run() alone, so the results depend on frame counts and not
 * on the wall clock. Delays such as 0.25 and 0.15 end between two frames, which brings out how
 * overshoot and the starting frame are counted. Pausing the tree separates the timers that go on
 * from those that hold.
 */
#include "engine/core/Timer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneTree.h"

namespace engine {
namespace {

constexpr double kFrame = 0.1;

void run(SceneTree& tree, int frames) {
    for (int i = 0; i < frames; ++i) {
        tree.step(kFrame);
    }
}

TEST(Timer, RepeatingTimerFiresEveryPeriodAndOneShotOnce) {
    SceneTree tree;
    auto* repeating = tree.root()->add_child<Timer>(0.25, false);
    auto* once = tree.root()->add_child<Timer>(0.25, true);
    int repeats = 0;
    int ones = 0;
    repeating->timeout.connect([&] { ++repeats; });
    once->timeout.connect([&] { ++ones; });
    repeating->start();
    once->start();

    run(tree, 10);  // 1.0 s
    // Four needs the overshoot to carry over: the timer fires in the frames ending at 0.3, 0.5,
    // 0.8 and 1.0. Restarting from a full 0.25 each time would give 0.3, 0.6 and 0.9, just three.
    EXPECT_EQ(repeats, 4);
    EXPECT_EQ(ones, 1);
    EXPECT_TRUE(once->is_stopped());
}

TEST(Timer, PausableTimerHoldsWhilePausedAlwaysTimerRuns) {
    SceneTree tree;
    auto* pausable = tree.root()->add_child<Timer>(0.3, true);
    auto* always = tree.root()->add_child<Timer>(0.3, true);
    always->set_process_mode(ProcessMode::Always);
    pausable->start();
    always->start();

    tree.set_paused(true);
    run(tree, 5);
    EXPECT_TRUE(always->is_stopped());
    EXPECT_DOUBLE_EQ(pausable->time_left(), 0.3);
    tree.set_paused(false);
    // The whole 0.3 survived the pause, so three frames of 0.1 use it up.
    run(tree, 3);
    EXPECT_TRUE(pausable->is_stopped());
}

TEST(Timer, AlwaysTimerFiresWhilePaused) {
    SceneTree tree;
    auto* always = tree.root()->add_child<Timer>(0.3, true);
    always->set_process_mode(ProcessMode::Always);
    int fired = 0;
    always->timeout.connect([&] { ++fired; });
    always->start();
    tree.set_paused(true);
    run(tree, 4);
    EXPECT_EQ(fired, 1);
}

TEST(SceneTreeTimer, CountsWhilePausedOnlyWhenAskedTo) {
    SceneTree tree;
    int always = 0;
    int pausable = 0;
    tree.create_timer(0.25, true)->timeout.connect([&] { ++always; });
    tree.create_timer(0.25, false)->timeout.connect([&] { ++pausable; });
    tree.set_paused(true);
    run(tree, 5);
    EXPECT_EQ(always, 1);
    EXPECT_EQ(pausable, 0);
    tree.set_paused(false);
    run(tree, 3);
    EXPECT_EQ(pausable, 1);
    run(tree, 5);
    EXPECT_EQ(always + pausable, 2) << "one-shot";
}

// Makes a timer from inside its first frame callback.
class TimerMaker : public Node {
public:
    int fired = 0;

protected:
    void process(double) override {
        // process runs again in later frames; the flag keeps it to a single timer.
        if (!made_) {
            made_ = true;
            get_tree()->create_timer(0.15)->timeout.connect(this, [this] { ++fired; });
        }
    }

private:
    bool made_ = false;
};

TEST(SceneTreeTimer, MadeInAFrameStartsCountingWithTheNextOne) {
    SceneTree tree;
    auto* maker = tree.root()->add_child<TimerMaker>();
    run(tree, 2);  // made in the first, 0.1 counted in the second
    // Had the creating frame counted too, 0.2 would have passed 0.15 and fired here already.
    EXPECT_EQ(maker->fired, 0);
    run(tree, 1);
    EXPECT_EQ(maker->fired, 1);
}

}  // namespace
}  // namespace engine
