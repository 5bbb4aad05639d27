/*
 * Drives the node tree frame by frame: `step` updates nodes, timers and tweens, then runs
 * fixed-length physics steps, then flushes deferred calls, queued frees and a pending screen
 * change. Callbacks may free, move or pause nodes, so walks go over a snapshot of weak handles and
 * test each one again just before calling it. Work queued during a frame waits for the flush,
 * which repeats until a round finds nothing to do or the round limit is reached.
 */
#include "engine/core/SceneTree.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Tween.h"
#include "engine/io/Log.h"

namespace engine {

namespace {

// Flush rounds before giving up on work that keeps queueing more work.
constexpr int kMaxFlushRounds = 64;

// Position of a node from the root as child indices, for sorting in tree order.
std::vector<int> tree_position(const Node* node) {
    // The climb collects the innermost index first, hence the reverse. The first child of the
    // root's third child gives {2, 0}; the root gives an empty list.
    std::vector<int> out;
    for (const Node* n = node; n->parent() != nullptr; n = n->parent()) {
        out.push_back(n->index_in_parent());
    }
    std::reverse(out.begin(), out.end());
    return out;
}

void collect(Node* node, std::vector<ObjectRef<Node>>& out) {
    out.emplace_back(node);
    for (int i = 0; i < node->child_count(); ++i) {
        collect(node->child(i), out);
    }
}

// A live handle is not enough: the node may have left this tree or been paused since the snapshot
// was taken.
bool runnable(const ObjectRef<Node>& ref, const SceneTree* tree) {
    Node* node = ref.get();
    return node != nullptr && node->get_tree() == tree && node->can_process();
}

}  // namespace

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
    // The root has no parent to bring it into the tree, so its enter and ready passes are started
    // by hand.
    root_->propagate_enter(this);
    root_->propagate_ready();
}

SceneTree::~SceneTree() {
    // Nodes leave and die while the timer, tween and call lists still exist, so exit callbacks can
    // still add to them. Whatever is left is then dropped without running.
    root_->propagate_exit();
    root_.reset();
    pending_screen_.reset();
    tweens_.clear();
    timers_.clear();
    deferred_.clear();
    after_.clear();
}

// Only stores the request until the flush. A second request before then replaces the first and
// destroys its screen.
void SceneTree::change_screen(std::unique_ptr<Node> screen) {
    pending_screen_ = std::move(screen);
    // A separate flag, because a null screen is a valid request: it removes the current one and
    // puts nothing in its place.
    screen_change_pending_ = true;
}

void SceneTree::call_deferred(std::function<void()> fn) {
    deferred_.push_back({std::move(fn), nullptr, false, 0});
}

void SceneTree::call_deferred(const Node* owner, std::function<void()> fn) {
    if (owner == nullptr) {
        return;
    }
    // Keeps the owner's life block, not the owner, so the call can be skipped once the owner is
    // gone.
    deferred_.push_back({std::move(fn), owner->life(), true, 0});
}

void SceneTree::after_frames(int frames, std::function<void()> fn, const Node* owner) {
    // Unlike the owned `call_deferred`, a null owner here means the call runs unconditionally.
    Deferred entry{std::move(fn), node_life(owner), owner != nullptr, 0};
    // Requested during frame 10 with 2 frames, the call is due in the flush of frame 12. Zero or
    // less means the next flush.
    entry.due_frame = frame_count_ + static_cast<std::uint64_t>(std::max(frames, 0));
    after_.push_back(std::move(entry));
}

std::shared_ptr<SceneTreeTimer> SceneTree::create_timer(double seconds, bool process_always) {
    auto timer = std::make_shared<SceneTreeTimer>(seconds, process_always);
    // `advance_timers` skips a timer stamped with the current frame, so one made in a callback
    // does not lose a whole `dt` at once.
    timer->created_frame_ = frame_count_;
    timers_.push_back(timer);
    return timer;
}

std::shared_ptr<Tween> SceneTree::create_tween() {
    auto tween = std::make_shared<Tween>();
    add_tween(tween);
    return tween;
}

void SceneTree::add_tween(std::shared_ptr<Tween> tween) {
    if (!tween) {
        return;
    }
    tween->created_frame_ = frame_count_;
    tweens_.push_back(std::move(tween));
}

// --- groups -------------------------------------------------------------

void SceneTree::register_node(Node* node) {
    for (const std::string& group : node->groups()) {
        group_added(node, group);
    }
    tree_changed();
}

void SceneTree::unregister_node(Node* node) {
    for (const std::string& group : node->groups()) {
        group_removed(node, group);
    }
    tree_changed();
}

void SceneTree::group_added(Node* node, const std::string& group) {
    groups_[group].push_back(node);
}

void SceneTree::group_removed(Node* node, const std::string& group) {
    auto it = groups_.find(group);
    if (it == groups_.end()) {
        return;
    }
    std::erase(it->second, node);
    // `has_group` tests only for the key, so an empty list must not stay behind.
    if (it->second.empty()) {
        groups_.erase(it);
    }
}

std::vector<Node*> SceneTree::get_nodes_in_group(const std::string& group) const {
    auto it = groups_.find(group);
    if (it == groups_.end()) {
        return {};
    }
    // Members are stored in the order they registered, so they are sorted by position. Lists
    // compare element by element, which puts {0} before {0, 1} before {1}: parents ahead of their
    // descendants.
    std::vector<std::pair<std::vector<int>, Node*>> keyed;
    keyed.reserve(it->second.size());
    for (Node* node : it->second) {
        keyed.emplace_back(tree_position(node), node);
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Node*> out;
    out.reserve(keyed.size());
    for (auto& [position, node] : keyed) {
        out.push_back(node);
    }
    return out;
}

std::vector<ObjectRef<Node>> SceneTree::get_refs_in_group(const std::string& group) const {
    std::vector<ObjectRef<Node>> out;
    for (Node* node : get_nodes_in_group(group)) {
        out.emplace_back(node);
    }
    return out;
}

Node* SceneTree::get_first_node_in_group(const std::string& group) const {
    std::vector<Node*> nodes = get_nodes_in_group(group);
    return nodes.empty() ? nullptr : nodes.front();
}

// Returns the live, unsorted list. It is erased when its last member leaves, so do not hold the
// reference across group or tree changes.
const std::vector<Node*>& SceneTree::members_of(const std::string& group) const {
    static const std::vector<Node*> kNone;
    auto it = groups_.find(group);
    return it == groups_.end() ? kNone : it->second;
}

bool SceneTree::has_group(const std::string& group) const {
    return groups_.count(group) > 0;
}

// An earlier `fn` may free a later member or take it out of the tree or group, so each is checked
// again. Nodes that join meanwhile are not visited.
void SceneTree::call_group(const std::string& group, const std::function<void(Node&)>& fn) const {
    for (const ObjectRef<Node>& ref : get_refs_in_group(group)) {
        Node* node = ref.get();
        if (node != nullptr && node->get_tree() == this && node->is_in_group(group)) {
            fn(*node);
        }
    }
}

// --- frame --------------------------------------------------------------

std::vector<ObjectRef<Node>> SceneTree::tree_order() const {
    std::vector<ObjectRef<Node>> out;
    collect(root_.get(), out);
    return out;
}

void SceneTree::step(double dt) {
    process_frame(dt);
    physics_frames(dt);
    flush();
}

void SceneTree::process_frame(double dt) {
    // Written as a negation so that NaN is caught too; `dt < 0.0` would let it through.
    if (!(dt >= 0.0)) {
        dt = 0.0;
    }
    // Counted before the callbacks, so timers and tweens they create carry this frame's number and
    // first advance in the next.
    ++frame_count_;
    for (const ObjectRef<Node>& ref : tree_order()) {
        if (runnable(ref, this) && ref->is_processing()) {
            ref->process(dt);
        }
    }
    advance_timers(dt);
    advance_tweens(dt);
}

int SceneTree::physics_frames(double dt) {
    // An infinite or NaN value would stay in the accumulator and spoil every later step count.
    if (dt >= 0.0 && std::isfinite(dt)) {
        physics_accumulator_ += dt;
    }
    // A small tolerance so that sixty frames of 1/60 s make sixty steps.
    constexpr double kTolerance = 1e-9;
    int steps = static_cast<int>(std::floor((physics_accumulator_ + kTolerance) / kPhysicsStep));
    if (steps > kMaxPhysicsSteps) {
        // Too far behind (a stall, a debugger): drop the backlog instead of
        // spiralling; keep only the fraction of a step.
        physics_accumulator_ -= steps * kPhysicsStep;
        // Capped only after all whole steps were subtracted; in the other order the excess would
        // remain and run in later frames.
        steps = kMaxPhysicsSteps;
    } else {
        physics_accumulator_ -= steps * kPhysicsStep;
    }
    // The tolerance can grant a step that is a hair short, leaving a tiny negative remainder.
    physics_accumulator_ = std::max(physics_accumulator_, 0.0);
    for (int i = 0; i < steps; ++i) {
        ++physics_frame_count_;
        // A new snapshot for each step, so nodes added in one step take part in the next.
        for (const ObjectRef<Node>& ref : tree_order()) {
            if (runnable(ref, this) && ref->is_physics_processing()) {
                ref->physics_process(kPhysicsStep);
            }
        }
    }
    return steps;
}

void SceneTree::advance_timers(double dt) {
    // Timeout handlers may create timers, and growing `timers_` would invalidate a loop running
    // over it directly.
    std::vector<std::shared_ptr<SceneTreeTimer>> snapshot = timers_;
    for (const auto& timer : snapshot) {
        if (timer->created_frame_ < frame_count_ && timer->advance(dt, paused_)) {
            timer->timeout.emit();
        }
    }
    std::erase_if(timers_, [](const auto& t) { return t->is_done(); });
}

void SceneTree::advance_tweens(double dt) {
    std::vector<std::shared_ptr<Tween>> snapshot = tweens_;
    for (const auto& tween : snapshot) {
        if (tween->created_frame_ < frame_count_ && tween->is_running() &&
            tween->can_process(paused_)) {
            tween->advance(dt);
        }
    }
    std::erase_if(tweens_, [](const auto& t) { return !t->is_valid(); });
}

bool SceneTree::push_input(const InputEvent& event) {
    if (router_ != nullptr && router_->route_input(*this, event)) {
        return true;
    }
    std::vector<ObjectRef<Node>> order = tree_order();
    // Parents precede children in the snapshot, so walking it backwards asks the last and deepest
    // nodes first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (runnable(*it, this) && (*it)->input(event)) {
            return true;
        }
    }
    // Starts only once every `input` has declined. It reuses the snapshot, so nodes added by those
    // handlers miss this event.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (runnable(*it, this) && (*it)->unhandled_input(event)) {
            return true;
        }
    }
    return false;
}

void SceneTree::notify(AppNotification what) {
    for (const ObjectRef<Node>& ref : tree_order()) {
        Node* node = ref.get();
        if (node != nullptr && node->get_tree() == this) {
            node->notification(what);
        }
    }
    notified.emit(what);
}

// --- flush point --------------------------------------------------------

void SceneTree::queue_delete(Node* node) {
    delete_queue_.emplace_back(node);
}

void SceneTree::free_node(Node* node) {
    if (node == root_.get()) {
        log_warning("SceneTree: the root node cannot be freed");
        return;
    }
    Node* parent = node->parent();
    if (parent == nullptr) {
        return;  // owned outside any tree; freed when it re-enters one
    }
    // Detaching first runs the exit callbacks on a complete object, before any destructor has
    // begun.
    std::unique_ptr<Node> doomed = parent->remove_child(node);
    doomed.reset();
}

bool SceneTree::run_deferred() {
    bool worked = false;
    // Due "after N frames" calls, in registration order.
    std::vector<Deferred> due;
    // Entries not yet due move to the front, and both halves keep their order. The due ones go to
    // a local list because a call may itself use `after_frames`.
    auto split = std::stable_partition(after_.begin(), after_.end(), [this](const Deferred& d) {
        return d.due_frame > frame_count_;
    });
    std::move(split, after_.end(), std::back_inserter(due));
    after_.erase(split, after_.end());
    // Calls queued by these calls land in the emptied member and wait for the next round.
    std::vector<Deferred> calls = std::move(deferred_);
    deferred_.clear();
    for (std::vector<Deferred>* list : {&due, &calls}) {
        for (Deferred& d : *list) {
            worked = true;
            if (!d.owned || (d.owner && d.owner->node)) {
                d.fn();
            }
        }
    }
    return worked;
}

void SceneTree::flush() {
    for (int round = 0; round < kMaxFlushRounds; ++round) {
        bool worked = run_deferred();

        // Taken out first, since freeing a node can queue more. A node queued twice reads null the
        // second time.
        std::vector<ObjectRef<Node>> doomed = std::move(delete_queue_);
        delete_queue_.clear();
        for (const ObjectRef<Node>& ref : doomed) {
            if (Node* node = ref.get()) {
                worked = true;
                free_node(node);
            }
        }

        if (screen_change_pending_) {
            worked = true;
            // Cleared before the swap, so a change requested by the callbacks below is kept for
            // the next round.
            screen_change_pending_ = false;
            std::unique_ptr<Node> next = std::move(pending_screen_);
            // The old screen's exit callbacks run before the new screen enters.
            if (Node* old = current_screen_.get()) {
                free_node(old);
            }
            current_screen_.reset();
            if (next) {
                current_screen_ = ObjectRef<Node>(root_->add_child(std::move(next)));
            }
        }
        if (!worked) {
            return;
        }
    }
    log_warning("SceneTree: deferred work keeps queueing more; the rest waits for the next frame");
}

// Only records the request; the current frame still runs to its end.
void SceneTree::quit(int exit_code) {
    quit_requested_ = true;
    exit_code_ = exit_code;
}

}  // namespace engine
