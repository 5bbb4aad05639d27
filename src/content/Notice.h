#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace glimmaro {

// A signal without arguments: callbacks run in connect order on emit. A
// stand-in with the engine signal's connect/emit shape until content
// notices move onto it.
class Notice final {
public:
    void connect(std::function<void()> callback) { callbacks_.push_back(std::move(callback)); }
    void emit() const {
        // A callback may connect more; those wait for the next emit.
        const auto snapshot = callbacks_;
        for (const auto& callback : snapshot)
            callback();
    }
    std::size_t connection_count() const { return callbacks_.size(); }

private:
    std::vector<std::function<void()>> callbacks_;
};

}  // namespace glimmaro
