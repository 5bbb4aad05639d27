/*
 * Hashes text byte by byte in unsigned arithmetic, where overflow wraps by definition; empty text
 * returns the starting value.
 */
#include "engine/os/StableHash.h"

namespace engine {

std::uint64_t StableHash::hash64(std::string_view text) {
    std::uint64_t h = 14695981039346656037ULL;
    for (char c : text) {
        // The cast stops bytes from 0x80 up being sign-extended where char is signed, which would
        // change the hash between platforms.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

std::uint32_t StableHash::hash32(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

}  // namespace engine
