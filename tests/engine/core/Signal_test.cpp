/*
 * Checks how a signal treats its connections when nodes die or the slots change around an emit.
 * The slots count or log their calls, so the expectations show which of them ran. Two rules come
 * out of it: an emit works from the slots present when it began, and a slot whose node is gone or
 * whose id was disconnected is skipped even within that emit.
 */
#include "engine/core/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"

namespace engine {
namespace {

TEST(Signal, ConnectionOfAFreedNodeIsCutOthersStay) {
    SceneTree tree;
    Signal<int> changed;
    Node* screen = tree.root()->add_child<Node>("screen");
    std::vector<std::string> calls;
    changed.connect(screen, [&](int v) { calls.push_back("screen " + std::to_string(v)); });
    changed.connect([&](int v) { calls.push_back("free " + std::to_string(v)); });

    changed.emit(1);
    screen->queue_free();
    changed.emit(2);  // still alive until the end of the frame
    // The queued free takes effect during this step, so the third emit reaches just the unbound
    // slot.
    tree.step(0.0);
    changed.emit(3);

    EXPECT_EQ(calls,
              (std::vector<std::string>{"screen 1", "free 1", "screen 2", "free 2", "free 3"}));
    EXPECT_EQ(changed.connection_count(), 1u);
}

TEST(Signal, NodeFreedDuringEmitMissesTheRestOfIt) {
    SceneTree tree;
    Signal<> ping;
    Node* first = tree.root()->add_child<Node>("first");
    Node* second = tree.root()->add_child<Node>("second");
    int second_calls = 0;
    ping.connect(first, [&] { tree.root()->remove_child(second); });  // freed at once
    ping.connect(second, [&] { ++second_calls; });

    ping.emit();
    ping.emit();

    EXPECT_EQ(second_calls, 0);
    EXPECT_EQ(ping.connection_count(), 1u);
    EXPECT_NE(first, nullptr);
}

// A node that owns a signal and frees itself from inside it: the emit must
// survive the signal's own destruction.
class Button : public Node {
public:
    Button() : Node("button") {}
    // Being a member, it is destroyed together with the button, while its own emit is still on the
    // stack.
    Signal<> pressed;
};

TEST(Signal, OwnerDestroyedInsideItsOwnSignal) {
    SceneTree tree;
    auto* button = tree.root()->add_child<Button>();
    int after = 0;
    button->pressed.connect(button, [&] { tree.root()->remove_child(button); });
    button->pressed.connect([&] { ++after; });

    button->pressed.emit();

    EXPECT_EQ(tree.root()->child_count(), 0);
    EXPECT_EQ(after, 1);  // the snapshot of the emit still runs
}

TEST(Signal, ConnectDuringEmitWaitsForTheNextOne) {
    Signal<> s;
    int late = 0;
    s.connect([&] { s.connect([&] { ++late; }); });
    s.emit();
    EXPECT_EQ(late, 0);
    // Runs the slot added by the first emit and adds another, which has to wait in turn; hence 1,
    // not 2.
    s.emit();
    EXPECT_EQ(late, 1);
}

TEST(Signal, DisconnectInsideCallbackSkipsTheLaterSlot) {
    Signal<> s;
    int second = 0;
    ConnectionId id = 0;
    // Captures id by reference because the later slot has none yet; by the time of the emit it is
    // filled in.
    s.connect([&] { s.disconnect(id); });
    id = s.connect([&] { ++second; });
    s.emit();
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(s.is_connected(id));
}

}  // namespace
}  // namespace engine
