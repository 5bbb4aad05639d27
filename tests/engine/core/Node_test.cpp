/*
 * Pins down the order of the lifecycle callbacks when a small subtree is added to a live tree,
 * taken out and added again.
 */
#include "engine/core/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneTree.h"

namespace engine {
namespace {

// Records its lifecycle callbacks into a shared journal.
class Probe : public Node {
public:
    Probe(std::string name, std::vector<std::string>* journal)
        : Node(std::move(name)), journal_(journal) {}

protected:
    void enter_tree() override { journal_->push_back("enter " + name()); }
    void ready() override { journal_->push_back("ready " + name()); }
    void exit_tree() override { journal_->push_back("exit " + name()); }

private:
    // Borrowed, and shared by all probes of a test, which is what makes the order between
    // different nodes visible.
    std::vector<std::string>* journal_;
};

TEST(Node, LifecycleOrderParentEntersFirstChildrenReadyFirst) {
    // The journal outlives the tree, whose end still reports the exits.
    std::vector<std::string> journal;
    SceneTree tree;
    // Built outside the tree, so nothing is recorded until a is added; then the callbacks run for
    // the whole subtree.
    auto a = std::make_unique<Probe>("a", &journal);
    a->add_child<Probe>("b", &journal);
    a->add_child<Probe>("c", &journal);
    Probe* added = tree.root()->add_child(std::move(a));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter a", "enter b", "enter c", "ready b",
                                                 "ready c", "ready a"}));
    journal.clear();
    // Nodes leave in the reverse of the order they entered. Ownership comes back to the caller,
    // and out keeps the subtree alive so that it can be added again.
    std::unique_ptr<Node> out = tree.root()->remove_child(added);
    EXPECT_EQ(journal, (std::vector<std::string>{"exit c", "exit b", "exit a"}));
    journal.clear();
    // Ready runs only the first time.
    tree.root()->add_child(std::move(out));
    EXPECT_EQ(journal, (std::vector<std::string>{"enter a", "enter b", "enter c"}));
}

}  // namespace
}  // namespace engine
