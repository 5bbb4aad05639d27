/*
 * Checks UTF-8 decoding, byte offsets and encoding, with one replacement character expected for
 * each broken byte in these cases.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, DecodesWithOffsetsAndReplacesBrokenBytes) {
    struct Case {
        std::string bytes;
        std::u32string codepoints;
    };
    const Case cases[] = {
        {"A\xc3\xa9\xe2\x98\x85\xf0\x9f\x90\x9a", U"A\u00e9\u2605\U0001F41A"},
        {"a\xff"
         "b",
         U"a\uFFFDb"},
        {"\xe2\x98", U"\uFFFD\uFFFD"},            // cut short
        {"\xc0\xaf", U"\uFFFD\uFFFD"},            // overlong slash
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::decode(c.bytes), c.codepoints) << c.bytes;
    }
    std::vector<int> offsets;
    Utf8::decode("A\xc3\xa9\xe2\x98\x85", &offsets);
    // Three characters give four offsets: their starts at 0, 1 and 3, then the total length 6, so
    // each character's end can be looked up too.
    EXPECT_EQ(offsets, (std::vector<int>{0, 1, 3, 6}));
    EXPECT_EQ(Utf8::encode(cases[0].codepoints), cases[0].bytes);
}

}  // namespace
}  // namespace engine
