#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/AppNotification.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Signal.h"

namespace engine {

class InputEvent;
class SceneTree;
class Tween;

// How a node behaves while the tree is paused. `Inherit` takes the parent's
// mode (a node without a parent counts as `Pausable`); `Disabled` never runs.
enum class ProcessMode { Inherit, Pausable, Always, Disabled };

// A node of the scene tree: owns its children, belongs to named groups, carries
// metadata and receives the tree's lifecycle, frame and input callbacks.
// Structural changes are immediate except `queue_free`, which frees at the
// tree's flush point at the end of the frame.
class Node {
public:
    Node();
    explicit Node(std::string name);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    // --- children -------------------------------------------------------
    // Takes ownership and returns the child; null when `child` is null,
    // already has a parent or is this node or one of its ancestors.
    template <class T>
    requires std::derived_from<T, Node> T* add_child(std::unique_ptr<T> child) {
        T* raw = child.get();
        return attach_child(std::unique_ptr<Node>(std::move(child))) ? raw : nullptr;
    }
    // Constructs a T in place as the last child.
    template <class T, class... Args>
    requires std::derived_from<T, Node> && std::constructible_from<T, Args...> T* add_child(
        Args&&... args) {
        return add_child(std::make_unique<T>(std::forward<Args>(args)...));
    }
    // Detaches `child` (leaving the tree if inside it); null when not a child.
    std::unique_ptr<Node> remove_child(Node* child);
    // Moves `child` to position `index` among its siblings (clamped; negative = last).
    void move_child(Node* child, int index);
    int child_count() const { return static_cast<int>(children_.size()); }
    // Null when out of range.
    Node* child(int index) const;
    std::vector<Node*> children() const;
    int index_in_parent() const;
    Node* parent() const { return parent_; }
    bool is_ancestor_of(const Node* other) const;

    // First child named `name` (searching the whole subtree when `recursive`).
    Node* find_child(std::string_view name, bool recursive = true) const;
    // Relative "a/b", "../c", "." or absolute "/root/a" paths; null when missing.
    Node* get_node(std::string_view path) const;
    template <class T>
    T* get_node_as(std::string_view path) const {
        return dynamic_cast<T*>(get_node(path));
    }
    // "/root/a/b" inside a tree, else the names from the topmost ancestor.
    std::string get_path() const;

    // --- groups ---------------------------------------------------------
    void add_to_group(const std::string& group);
    void remove_from_group(const std::string& group);
    bool is_in_group(const std::string& group) const { return groups_.count(group) > 0; }
    const std::set<std::string>& groups() const { return groups_; }

    // --- metadata (a key set to null still exists) -----------------------
    bool has_meta(const std::string& key) const { return meta_.count(key) > 0; }
    nlohmann::ordered_json get_meta(const std::string& key,
                                    const nlohmann::ordered_json& fallback = nullptr) const;
    void set_meta(const std::string& key, nlohmann::ordered_json value);
    void remove_meta(const std::string& key) { meta_.erase(key); }

    // --- processing -----------------------------------------------------
    ProcessMode process_mode() const { return process_mode_; }
    void set_process_mode(ProcessMode mode) { process_mode_ = mode; }
    // The mode after resolving `Inherit` up the ancestors.
    ProcessMode effective_process_mode() const;
    // Whether frame, physics and input callbacks reach this node now.
    bool can_process() const;
    // Frame and physics callbacks can be switched off per node (on by default).
    void set_process(bool enabled) { process_enabled_ = enabled; }
    bool is_processing() const { return process_enabled_; }
    void set_physics_process(bool enabled) { physics_enabled_ = enabled; }
    bool is_physics_processing() const { return physics_enabled_; }

    // --- tree -----------------------------------------------------------
    bool is_inside_tree() const { return tree_ != nullptr; }
    SceneTree* get_tree() const { return tree_; }
    // While this node's subtree is being added to / taken from the tree.
    bool is_entering_tree() const { return entering_; }
    bool is_exiting_tree() const { return exiting_; }
    bool is_ready() const { return ready_done_; }
    // Frees this node (and its subtree) at the end of the frame. Safe from
    // inside the node's own callbacks and signals; repeated calls are harmless.
    void queue_free();
    bool is_queued_for_deletion() const { return queued_for_deletion_; }
    // A tween bound to this node: it stops with the node and follows its pause mode.
    // Needs the node to be inside a tree (else the tween never runs).
    std::shared_ptr<Tween> create_tween();

    ObjectRef<Node> ref() { return ObjectRef<Node>(this); }
    std::shared_ptr<const NodeLife> life() const { return life_; }

    // Emitted after this node entered the tree / before it leaves.
    Signal<> tree_entered;
    Signal<> tree_exiting;

protected:
    // Right after this node was given a parent or taken from one.
    virtual void parent_changed() {}
    // Parent first, then children.
    virtual void enter_tree() {}
    // Children first, then the parent: the whole subtree is inside the tree
    // (before `ready`).
    virtual void post_enter_tree() {}
    // Once, the first time the node enters a tree, after its children are ready.
    virtual void ready() {}
    // Children first, then the parent; the node is still inside the tree.
    virtual void exit_tree() {}
    virtual void process(double /*delta*/) {}
    virtual void physics_process(double /*delta*/) {}
    // Return true to consume the event. Last child first.
    virtual bool input(const InputEvent& /*event*/) { return false; }
    // Events no interface element and no `input` took. Last child first.
    virtual bool unhandled_input(const InputEvent& /*event*/) { return false; }
    // Platform notifications reach every node in the tree, paused or not.
    virtual void notification(AppNotification /*what*/) {}

private:
    friend class SceneTree;

    bool attach_child(std::unique_ptr<Node> child);
    void propagate_enter(SceneTree* tree);
    void propagate_ready();
    void propagate_exit();
    void mark_dead();

    std::string name_;
    Node* parent_ = nullptr;
    SceneTree* tree_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::set<std::string> groups_;
    std::map<std::string, nlohmann::ordered_json> meta_;
    std::shared_ptr<NodeLife> life_;
    ProcessMode process_mode_ = ProcessMode::Inherit;
    bool process_enabled_ = true;
    bool physics_enabled_ = true;
    bool ready_done_ = false;
    bool queued_for_deletion_ = false;
    bool entering_ = false;
    bool exiting_ = false;
};

}  // namespace engine
