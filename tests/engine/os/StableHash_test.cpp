#include "engine/os/StableHash.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Published FNV-1a test vectors: seeds built from ids must never change.
TEST(StableHash, MatchesFnv1aVectors) {
    EXPECT_EQ(StableHash::hash64(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(StableHash::hash64("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(StableHash::hash64("foobar"), 0x85944171f73967e8ULL);
    EXPECT_EQ(StableHash::hash32(""), 0x811c9dc5u);
    EXPECT_EQ(StableHash::hash32("a"), 0xe40c292cu);
    EXPECT_EQ(StableHash::hash32("foobar"), 0xbf9cf968u);
}

TEST(StableHash, HashesTheUtf8BytesAsUnsigned) {
    // Bytes above 0x7f must not be sign-extended on platforms with signed char.
    std::uint32_t h = 2166136261u;
    for (unsigned char byte : {0xc3u, 0xa4u}) {
        h ^= byte;
        h *= 16777619u;
    }
    EXPECT_EQ(StableHash::hash32("\xc3\xa4"), h);
}

}  // namespace
}  // namespace engine
