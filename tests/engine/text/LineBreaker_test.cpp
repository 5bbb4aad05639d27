/*
 * Checks where lines break, using made-up advances of 10 px so that every expected line can be
 * counted by hand. A helper turns text into code points, advances and cluster starts, and encodes
 * the returned ranges back into strings.
 */
#include "engine/text/LineBreaker.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Every code point 10 px wide; '+' continues the cluster before it (a mark),
// so no break may fall in front of it.
std::vector<std::string> lines_of(const std::string& text, float max_width) {
    const std::u32string cps = Utf8::decode(text);
    std::vector<float> advances(cps.size(), 10.0f);
    std::vector<bool> starts(cps.size(), true);
    for (std::size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == U'+') {
            advances[i] = 0.0f;
            starts[i] = false;
            // The mark's width moves to the entry before it, so a test text must not begin with
            // '+'.
            advances[i - 1] += 10.0f;
        }
    }
    std::vector<std::string> out;
    for (const LineBreaker::Range& r : LineBreaker::break_lines(cps, advances, starts, max_width)) {
        out.push_back(Utf8::encode(std::u32string_view(cps).substr(r.begin, r.end - r.begin)));
    }
    return out;
}

TEST(LineBreaker, BreaksAtWordsAndInsideOverlongWords) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // "the quick" is 90 px: it fits at 90 and splits at 89. Spaces at a break are dropped, a
    // hyphen stays on its line, and a width of 0 means no limit. A line takes at least one cluster
    // even if that is too wide, and empty text still gives one empty line.
    const Case cases[] = {
        {"the quick brown fox", 100, {"the quick", "brown fox"}},
        {"the quick brown fox", 90, {"the quick", "brown fox"}},
        {"the quick brown fox", 89, {"the", "quick", "brown", "fox"}},
        {"fits", 40, {"fits"}},
        {"no limit at all", 0, {"no limit at all"}},
        {"a    wide   gap", 60, {"a", "wide", "gap"}},
        {"trailing   ", 80, {"trailing"}},
        {"abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
        {"go abcdefghijkl", 50, {"go", "abcde", "fghij", "kl"}},
        {"well-known words", 60, {"well-", "known", "words"}},
        {"x", 5, {"x"}},
        {"abcd", 5, {"a", "b", "c", "d"}},
        // The mark stays with its letter: "c+" is one 20 px cluster.
        {"abc+de", 30, {"ab", "c+d", "e"}},
        {"", 50, {""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lines_of(c.text, c.width), c.lines) << c.text << " at " << c.width;
    }
}

}  // namespace
}  // namespace engine
