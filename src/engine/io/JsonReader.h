#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/io/Value.h"

namespace engine {

// Builds a Value from JSON text for documents that come from outside (saves,
// cloud copies, remote values, content). Nesting deeper than `max_depth` is
// refused before anything walks the tree recursively, and keys are added in
// linear time: the ordered map looks keys up one by one, so a file with a
// huge object would otherwise take minutes to read.
class JsonReader final {
public:
    // No real document comes near this; a deeper one is refused.
    static constexpr std::size_t kMaxDepth = 64;

    static constexpr std::size_t kNoValueLimit = std::numeric_limits<std::size_t>::max();

    // nullopt on malformed text, deeper nesting or more than `max_values`
    // values (objects and lists count as one each); never throws. The value
    // limit lets a reader give up early on a file far larger than any real one.
    static std::optional<Value> parse(std::string_view text, std::size_t max_depth = kMaxDepth,
                                      std::size_t max_values = kNoValueLimit);
};

}  // namespace engine
