/*
 * Breaks a paragraph greedily: it adds up advances, remembers the latest place a break is allowed,
 * and cuts there once a visible character overflows. Each new line restarts the scan at its own
 * first character, so part of a word may be measured twice.
 */
#include "engine/text/LineBreaker.h"

namespace engine {

namespace {

// Rounding in the advances must not push a line that exactly fits onto two.
constexpr float kSlack = 0.01f;

bool breaks_after(char32_t c) {
    return c == U'-' || c == 0x2010 || c == 0x200b;
}

}  // namespace

bool LineBreaker::is_space(char32_t c) {
    // No-break space is deliberately missing: it joins words.
    return c == U' ' || c == U'\t' || c == 0x3000;
}

int LineBreaker::trim_end(std::u32string_view text, int begin, int end) {
    while (end > begin && is_space(text[end - 1])) {
        --end;
    }
    return end;
}

// With advances of 10 and a width of 35, "ab cd" overflows at "c" (30 + 10), giving the ranges 0-2
// and 3-5. Empty text still gives one empty range.
std::vector<LineBreaker::Range> LineBreaker::break_lines(std::u32string_view text,
                                                         const std::vector<float>& advances,
                                                         const std::vector<bool>& cluster_start,
                                                         float max_width) {
    const int n = static_cast<int>(text.size());
    if (max_width <= 0.0f || n == 0) {
        return {Range{0, trim_end(text, 0, n)}};
    }
    // Positions past the end or past the supplied flags count as cluster starts, which also stops
    // the searches below.
    auto starts_cluster = [&](int i) {
        return i >= n || i >= static_cast<int>(cluster_start.size()) || cluster_start[i];
    };
    std::vector<Range> lines;
    int begin = 0;
    while (begin < n) {
        float width = 0.0f;
        int break_end = -1;
        int break_next = -1;
        int i = begin;
        bool broke = false;
        for (; i < n; ++i) {
            const char32_t c = text[i];
            const float advance = i < static_cast<int>(advances.size()) ? advances[i] : 0.0f;
            if (is_space(c)) {
                // Only the first space of a run ends the line, while each one moves the next
                // start: for "ab  cd" the line ends at 2 and the next begins at 4. Spaces add
                // width but never trigger a break themselves.
                if (i > begin && !is_space(text[i - 1])) {
                    break_end = i;
                }
                width += advance;
                break_next = i + 1;
                continue;
            }
            // The first character of a line is accepted however wide it is, so every line makes
            // progress.
            if (i > begin && width + advance > max_width + kSlack) {
                if (break_end > begin) {
                    lines.push_back(Range{begin, break_end});
                    begin = break_next;
                } else {
                    // The word alone is too wide: cut it at a cluster start.
                    int cut = i;
                    while (cut > begin && !starts_cluster(cut)) {
                        --cut;
                    }
                    // Not even the first cluster fits, so it is taken whole. Leaving the cut at
                    // the line's start would repeat the same empty line forever.
                    if (cut == begin) {
                        cut = i + 1;
                        while (cut < n && !starts_cluster(cut)) {
                            ++cut;
                        }
                    }
                    lines.push_back(Range{begin, cut});
                    begin = cut;
                }
                broke = true;
                break;
            }
            width += advance;
            if (breaks_after(c)) {
                // The break character stays on this line, so the end and the next start coincide.
                break_end = i + 1;
                break_next = i + 1;
            }
        }
        if (!broke) {
            lines.push_back(Range{begin, trim_end(text, begin, n)});
            break;
        }
        // Spaces after a break open no new line.
        while (begin < n && is_space(text[begin])) {
            ++begin;
        }
    }
    return lines;
}

}  // namespace engine
