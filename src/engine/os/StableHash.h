#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// A text hash that never changes between machines, compilers or versions, for
// seeds derived from ids. FNV-1a over the UTF-8 bytes:
//   64 bit: h = 14695981039346656037; for each byte: h ^= byte; h *= 1099511628211
//   32 bit: h = 2166136261;           for each byte: h ^= byte; h *= 16777619
class StableHash final {
public:
    static std::uint64_t hash64(std::string_view text);
    static std::uint32_t hash32(std::string_view text);
};

}  // namespace engine
