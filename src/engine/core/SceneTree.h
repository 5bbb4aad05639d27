#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneTreeTimer.h"
#include "engine/core/Signal.h"

namespace engine {

class InputEvent;
class Tween;

// Routes an input event to the interface before the tree's nodes see it
// (the GUI layer installs one). Returns true when the event was taken.
class InputRouter {
public:
    virtual ~InputRouter() = default;
    virtual bool route_input(SceneTree& tree, const InputEvent& event) = 0;
};

// The running tree: root node, current screen, pause, groups, deferred calls,
// timers and tweens, and the frame step. All structural changes requested
// during a frame (queued frees, screen changes, deferred calls) take effect at
// one flush point at the end of the frame, after frame and physics callbacks.
class SceneTree final {
public:
    static constexpr double kPhysicsStep = 1.0 / 60.0;
    static constexpr int kMaxPhysicsSteps = 8;

    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    Node* root() const { return root_.get(); }

    // --- screens --------------------------------------------------------
    Node* current_screen() const { return current_screen_.get(); }
    // Replaces the current screen at the flush point: the old screen and all
    // it owns are freed after the running callback returns. The last request
    // of a frame wins. A null screen just removes the current one.
    void change_screen(std::unique_ptr<Node> screen);
    // A change asked for this frame that the flush has not made yet.
    bool screen_change_pending() const { return screen_change_pending_; }

    // --- pause ----------------------------------------------------------
    bool is_paused() const { return paused_; }
    void set_paused(bool paused) { paused_ = paused; }

    // --- deferred work --------------------------------------------------
    // Runs at the flush point of this frame, in call order. Calls made during
    // the flush run in the same flush.
    void call_deferred(std::function<void()> fn);
    // As above, dropped if `owner` is freed first.
    void call_deferred(const Node* owner, std::function<void()> fn);
    // Runs at the flush point `frames` frames later (0 = this frame's flush).
    void after_frames(int frames, std::function<void()> fn, const Node* owner = nullptr);
    // One-shot timer; `process_always` lets it count down while paused.
    std::shared_ptr<SceneTreeTimer> create_timer(double seconds, bool process_always = true);
    // A tween bound to no node: it runs until finished or killed.
    std::shared_ptr<Tween> create_tween();
    // Registers a tween to be advanced every frame (create_tween does this).
    void add_tween(std::shared_ptr<Tween> tween);

    // --- groups ---------------------------------------------------------
    // Live members inside this tree, in tree order.
    std::vector<Node*> get_nodes_in_group(const std::string& group) const;
    std::vector<ObjectRef<Node>> get_refs_in_group(const std::string& group) const;
    Node* get_first_node_in_group(const std::string& group) const;
    // The members in no particular order, without a copy: for per-frame
    // scans. Valid until the group next changes.
    const std::vector<Node*>& members_of(const std::string& group) const;
    bool has_group(const std::string& group) const;
    // Calls `fn` on each member; members freed by an earlier call are skipped.
    void call_group(const std::string& group, const std::function<void(Node&)>& fn) const;

    // --- frame ----------------------------------------------------------
    // One frame: process(dt), fixed physics steps, then the flush point.
    void step(double dt);
    // The parts of a frame, for callers that interleave other work.
    void process_frame(double dt);
    int physics_frames(double dt);
    void flush();
    // Sends an event to the router, then to `input` of every node (last in tree
    // order first), then to `unhandled_input`; stops where it is taken.
    bool push_input(const InputEvent& event);
    void set_input_router(InputRouter* router) { router_ = router; }
    // Tells every node (tree order) and then `notified` listeners.
    void notify(AppNotification what);
    InputRouter* input_router() const { return router_; }

    std::uint64_t frame_count() const { return frame_count_; }
    std::uint64_t physics_frame_count() const { return physics_frame_count_; }

    // --- quitting -------------------------------------------------------
    void quit(int exit_code = 0);
    bool quit_requested() const { return quit_requested_; }
    int exit_code() const { return exit_code_; }

    // Emitted whenever a node enters this tree (after its own enter_tree).
    Signal<Node*> node_added;
    // Emitted when a node is about to leave this tree.
    Signal<Node*> node_removed;
    Signal<AppNotification> notified;

private:
    friend class Node;

    struct Deferred {
        std::function<void()> fn;
        std::shared_ptr<const NodeLife> owner;
        bool owned = false;
        std::uint64_t due_frame = 0;
    };

    void register_node(Node* node);
    void unregister_node(Node* node);
    void group_added(Node* node, const std::string& group);
    void group_removed(Node* node, const std::string& group);
    void queue_delete(Node* node);
    void tree_changed() { ++order_version_; }
    std::vector<ObjectRef<Node>> tree_order() const;
    void free_node(Node* node);
    void advance_timers(double dt);
    void advance_tweens(double dt);
    bool run_deferred();

    std::unique_ptr<Node> root_;
    ObjectRef<Node> current_screen_;
    std::unique_ptr<Node> pending_screen_;
    bool screen_change_pending_ = false;
    bool paused_ = false;
    InputRouter* router_ = nullptr;

    std::vector<Deferred> deferred_;
    std::vector<Deferred> after_;
    std::vector<ObjectRef<Node>> delete_queue_;
    std::vector<std::shared_ptr<SceneTreeTimer>> timers_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::map<std::string, std::vector<Node*>> groups_;
    std::uint64_t order_version_ = 0;

    double physics_accumulator_ = 0.0;
    std::uint64_t frame_count_ = 0;
    std::uint64_t physics_frame_count_ = 0;
    bool quit_requested_ = false;
    int exit_code_ = 0;
};

}  // namespace engine
