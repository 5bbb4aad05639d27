/*
 * Keeps the node tree: each parent owns its children through unique_ptr, and children point back
 * with plain pointers. Adding a child to a parent inside a tree runs two passes, enter from the
 * top down and then ready from the bottom up; removal runs the exit pass before ownership is
 * handed back. Callbacks in these passes may change the tree, so the code walks snapshots and
 * checks parent_ and tree_ again after them. Groups, deletion and tweens are kept or flagged
 * locally and reported to the SceneTree while the node is in one.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "engine/io/Log.h"

namespace engine {

// The returned record is shared and can outlive the node; its node pointer turns null when the
// node is destroyed.
std::shared_ptr<const NodeLife> node_life(const Node* node) {
    return node ? node->life() : nullptr;
}

Node::Node() : Node("Node") {}

Node::Node(std::string name) : name_(std::move(name)), life_(std::make_shared<NodeLife>()) {
    life_->node = this;
}

Node::~Node() {
    // Normally the tree has already taken the node out; this only guards
    // against a node destroyed while still registered.
    if (tree_ != nullptr) {
        tree_->unregister_node(this);
    }
    // Comes before the children are destroyed, so code running in their destructors already sees
    // this node as gone.
    mark_dead();
    // Children go in reverse order, like the exit callbacks.
    while (!children_.empty()) {
        children_.pop_back();
    }
}

void Node::mark_dead() {
    life_->node = nullptr;
}

// Takes ownership. The new parent link and list entry are both in place before parent_changed()
// and the enter callbacks run, so those see the finished structure.
bool Node::attach_child(std::unique_ptr<Node> child) {
    if (!child) {
        return false;
    }
    // is_ancestor_of() does not count a node as its own ancestor, hence the separate test against
    // this. Without these checks the tree could hold a cycle, and the walks up through parent_
    // would not end.
    if (child->parent_ != nullptr || child.get() == this || child->is_ancestor_of(this)) {
        log_error("Node: cannot add '" + child->name_ + "' under '" + name_ + "'");
        // Such a node is owned elsewhere too (a parent, or it owns us): deleting
        // it here would free it twice or free this node mid-call, so let it go.
        (void)child.release();
        return false;
    }
    Node* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    raw->parent_changed();
    if (tree_ != nullptr) {
        tree_->tree_changed();
        raw->propagate_enter(tree_);
        // An enter callback may have taken the child out again or moved it; only one that is still
        // here and in the tree gets ready.
        if (raw->parent_ == this && raw->is_inside_tree()) {
            raw->propagate_ready();
        }
    }
    return true;
}

// Returns ownership to the caller; dropping the result destroys the node. nullptr means that child
// is null, is not a direct child, or was taken away by an exit callback.
std::unique_ptr<Node> Node::remove_child(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (child == nullptr || it == children_.end()) {
        return nullptr;
    }
    if (child->tree_ != nullptr) {
        // Runs while the child is still linked to its parent, so exit callbacks can use both
        // parent and tree.
        child->propagate_exit();
    }
    // exit callbacks may have reordered children; find it again.
    it = std::find_if(children_.begin(), children_.end(),
                      [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) {
        return nullptr;
    }
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    out->parent_changed();
    if (tree_ != nullptr) {
        tree_->tree_changed();
    }
    return out;
}

// Only the order changes: no enter or exit callbacks run. The index counts after the child has
// been taken out, so moving A to 1 in A, B, C gives B, A, C. A negative or too large index means
// the end.
void Node::move_child(Node* child, int index) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (child == nullptr || it == children_.end()) {
        return;
    }
    std::unique_ptr<Node> held = std::move(*it);
    children_.erase(it);
    int size = static_cast<int>(children_.size());
    int at = index < 0 || index > size ? size : index;
    children_.insert(children_.begin() + at, std::move(held));
    if (tree_ != nullptr) {
        tree_->tree_changed();
    }
}

Node* Node::child(int index) const {
    if (index < 0 || index >= child_count()) {
        return nullptr;
    }
    return children_[static_cast<size_t>(index)].get();
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) {
        out.push_back(c.get());
    }
    return out;
}

int Node::index_in_parent() const {
    if (parent_ == nullptr) {
        return -1;
    }
    for (int i = 0; i < parent_->child_count(); ++i) {
        if (parent_->children_[static_cast<size_t>(i)].get() == this) {
            return i;
        }
    }
    return -1;
}

// Starts at the parent of other, so a node is not its own ancestor; null gives false.
bool Node::is_ancestor_of(const Node* other) const {
    for (const Node* n = other ? other->parent_ : nullptr; n != nullptr; n = n->parent_) {
        if (n == this) {
            return true;
        }
    }
    return false;
}

Node* Node::find_child(std::string_view name, bool recursive) const {
    for (const auto& c : children_) {
        if (c->name_ == name) {
            return c.get();
        }
    }
    // All direct children are compared before any subtree, so a direct child wins over a deeper
    // node of that name. Below that, the search goes depth first in child order.
    if (recursive) {
        for (const auto& c : children_) {
            if (Node* found = c->find_child(name, true)) {
                return found;
            }
        }
    }
    return nullptr;
}

// A path with a leading '/' starts at the topmost node, others at this one. "../B" names a
// sibling, an empty path this node, and going above the top gives nullptr.
Node* Node::get_node(std::string_view path) const {
    const Node* at = this;
    if (!path.empty() && path.front() == '/') {
        while (at->parent_ != nullptr) {
            at = at->parent_;
        }
        path.remove_prefix(1);
        // The first segment names the topmost node itself.
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        if (first != at->name_) {
            return nullptr;
        }
        // Without another slash the path ends here; substr(slash + 1) on npos would wrap to 0 and
        // repeat the same segment for ever.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    while (!path.empty() && at != nullptr) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty segments are skipped, so "A//B" and "A/B/" both lead to B.
        if (segment.empty() || segment == ".") {
            continue;
        }
        if (segment == "..") {
            at = at->parent_;
        } else {
            at = at->find_child(segment, false);
        }
    }
    return const_cast<Node*>(at);
}

// Gathers the names upwards and joins them in reverse, for example "/Root/A/B", the form
// get_node() takes. Where siblings share a name, get_node() finds the first of them.
std::string Node::get_path() const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        chain.push_back(n);
    }
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        out += "/";
        out += (*it)->name_;
    }
    return out;
}

void Node::add_to_group(const std::string& group) {
    // Only a real change of membership reaches the tree; adding a group twice reports it once.
    if (!groups_.insert(group).second) {
        return;
    }
    if (tree_ != nullptr) {
        tree_->group_added(this, group);
    }
}

void Node::remove_from_group(const std::string& group) {
    if (groups_.erase(group) == 0) {
        return;
    }
    if (tree_ != nullptr) {
        tree_->group_removed(this, group);
    }
}

nlohmann::ordered_json Node::get_meta(const std::string& key,
                                      const nlohmann::ordered_json& fallback) const {
    auto it = meta_.find(key);
    return it == meta_.end() ? fallback : it->second;
}

void Node::set_meta(const std::string& key, nlohmann::ordered_json value) {
    meta_[key] = std::move(value);
}

// The nearest node with a mode of its own decides, starting with this one; when all inherit, the
// result is Pausable.
ProcessMode Node::effective_process_mode() const {
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (n->process_mode_ != ProcessMode::Inherit) {
            return n->process_mode_;
        }
    }
    return ProcessMode::Pausable;
}

bool Node::can_process() const {
    switch (effective_process_mode()) {
        case ProcessMode::Always:
            return true;
        case ProcessMode::Disabled:
            return false;
        default:
            // Outside a tree there is no pause state, so the node counts as able to process.
            return tree_ == nullptr || !tree_->is_paused();
    }
}

void Node::queue_free() {
    if (queued_for_deletion_) {
        return;
    }
    // Outside a tree only the flag is set; propagate_enter() queues the node once it enters one.
    queued_for_deletion_ = true;
    if (tree_ != nullptr) {
        tree_->queue_delete(this);
    }
}

std::shared_ptr<Tween> Node::create_tween() {
    auto tween = std::make_shared<Tween>(this);
    if (tree_ != nullptr) {
        tree_->add_tween(tween);
    } else {
        log_warning("Node: tween created on '" + name_ + "' outside the tree will not run");
    }
    return tween;
}

void Node::propagate_enter(SceneTree* tree) {
    // Set before the callbacks, so they can use the tree and a child added there enters at once
    // through attach_child().
    tree_ = tree;
    entering_ = true;
    tree->register_node(this);
    enter_tree();
    tree_entered.emit();
    if (tree_ == nullptr) {
        entering_ = false;
        return;  // removed again from inside its own enter callback
    }
    tree->node_added.emit(this);
    // A snapshot: enter callbacks may add or remove siblings.
    for (Node* c : children()) {
        // Skips children that have left since the snapshot and those that already entered by way
        // of attach_child().
        if (c->parent_ == this && tree_ != nullptr && c->tree_ == nullptr) {
            c->propagate_enter(tree);
        }
    }
    entering_ = false;
    if (tree_ != nullptr) {
        post_enter_tree();
    }
    if (queued_for_deletion_ && tree_ != nullptr) {
        tree_->queue_delete(this);
    }
}

// Children come first, so ready() finds the whole subtree prepared. ready_done_ is set before the
// call and keeps a second pass from repeating it.
void Node::propagate_ready() {
    for (Node* c : children()) {
        if (c->parent_ == this && c->tree_ != nullptr) {
            c->propagate_ready();
        }
    }
    if (!ready_done_ && tree_ != nullptr) {
        ready_done_ = true;
        ready();
    }
}

// The signals go from parent to child, exit_tree() from child to parent, with siblings in reverse
// order. tree_ stays set until the end so that callbacks can still reach the tree.
void Node::propagate_exit() {
    SceneTree* tree = tree_;
    if (tree == nullptr) {
        return;
    }
    exiting_ = true;
    tree_exiting.emit();
    tree->node_removed.emit(this);
    std::vector<Node*> snapshot = children();
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        Node* c = *it;
        if (c->parent_ == this && c->tree_ != nullptr) {
            c->propagate_exit();
        }
    }
    exit_tree();
    // Clearing tree_ after this also stops the destructor from unregistering the node a second
    // time.
    tree->unregister_node(this);
    tree_ = nullptr;
    exiting_ = false;
}

}  // namespace engine
