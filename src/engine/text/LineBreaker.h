#pragma once

#include <string_view>
#include <vector>

namespace engine {

// Splits one paragraph into lines that fit a width: at word boundaries
// (after spaces, hyphens and zero-width spaces), and inside a word only when
// that word alone is wider than the line, never inside a cluster. Spaces at
// a break hang past the edge and belong to no line.
class LineBreaker final {
public:
    struct Range {
        // Code point indices; `end` excludes the spaces at the break.
        int begin = 0;
        int end = 0;
    };

    static bool is_space(char32_t c);

    // `advances` and `cluster_start` are per code point (see ShapedText).
    // A `max_width` of 0 or less gives one line.
    static std::vector<Range> break_lines(std::u32string_view text,
                                          const std::vector<float>& advances,
                                          const std::vector<bool>& cluster_start, float max_width);

    // `end` moved back over trailing spaces, not past `begin`.
    static int trim_end(std::u32string_view text, int begin, int end);
};

}  // namespace engine
