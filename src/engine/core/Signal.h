#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ObjectRef.h"

namespace engine {

using ConnectionId = std::uint64_t;

// A list of callbacks run synchronously, in connect order, by `emit`.
// A connection made for an owner node is cut once that node is freed. Emitting
// is safe while callbacks connect, disconnect, free nodes or destroy the signal:
// connections added during an emit wait for the next one, removed ones are skipped.
template <class... Args>
class Signal final {
public:
    using Callback = std::function<void(Args...)>;

    Signal() : state_(std::make_shared<State>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    ConnectionId connect(Callback callback) { return add(std::move(callback), nullptr, false); }
    // Cut when `owner` is freed; a null owner connects nothing.
    ConnectionId connect(const Node* owner, Callback callback) {
        if (owner == nullptr) {
            return 0;
        }
        return add(std::move(callback), node_life(owner), true);
    }

    // Unknown or already cut ids are ignored; returns whether one was cut.
    bool disconnect(ConnectionId id) {
        auto& slots = state_->slots;
        for (auto it = slots.begin(); it != slots.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->connected = false;
                slots.erase(it);
                return true;
            }
        }
        return false;
    }
    void disconnect_all() {
        for (auto& slot : state_->slots) {
            slot->connected = false;
        }
        state_->slots.clear();
    }
    bool is_connected(ConnectionId id) const {
        for (const auto& slot : state_->slots) {
            if (slot->id == id) {
                return slot->alive();
            }
        }
        return false;
    }
    // Live connections (owners not freed).
    std::size_t connection_count() const {
        std::size_t n = 0;
        for (const auto& slot : state_->slots) {
            n += slot->alive() ? 1 : 0;
        }
        return n;
    }

    void emit(Args... args) const {
        // Keep the state and the callbacks alive even if a callback destroys this signal.
        std::shared_ptr<State> state = state_;
        std::vector<std::shared_ptr<Slot>> snapshot = state->slots;
        bool pruned = false;
        for (const auto& slot : snapshot) {
            if (!slot->alive()) {
                pruned = true;
                continue;
            }
            slot->callback(args...);
        }
        if (pruned) {
            std::erase_if(state->slots, [](const auto& s) { return !s->alive(); });
        }
    }
    void operator()(Args... args) const { emit(args...); }

private:
    struct Slot {
        ConnectionId id = 0;
        Callback callback;
        std::shared_ptr<const NodeLife> owner;
        bool owned = false;
        bool connected = true;
        bool alive() const { return connected && (!owned || (owner && owner->node)); }
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        ConnectionId next_id = 1;
    };

    ConnectionId add(Callback callback, std::shared_ptr<const NodeLife> owner, bool owned) {
        auto slot = std::make_shared<Slot>();
        slot->id = state_->next_id++;
        slot->callback = std::move(callback);
        slot->owner = std::move(owner);
        slot->owned = owned;
        state_->slots.push_back(std::move(slot));
        return state_->slots.back()->id;
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
