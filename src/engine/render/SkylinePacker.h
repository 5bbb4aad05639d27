#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

// Packs rectangles into a strip of fixed width, each as low as it goes and
// then as far left: it keeps the outline of what is placed so far (runs of
// one height, left to right), so a short picture next to a tall one fills
// the room beside it instead of starting a row of the tall one's height.
class SkylinePacker final {
public:
    struct Spot {
        int x = 0;
        int y = 0;
    };

    explicit SkylinePacker(int width);

    // Where a `w` x `h` rectangle goes, its far edge at most `height`;
    // nothing when it does not fit.
    std::optional<Spot> place(int w, int h, int height);
    // The far edge of everything placed.
    int used_height() const { return used_; }
    void clear();

private:
    struct Run {
        int x = 0;
        int y = 0;
        int width = 0;
    };
    int top_of(std::size_t first, int w) const;
    void raise(int x, int w, int y);

    int width_;
    int used_ = 0;
    std::vector<Run> runs_;
};

}  // namespace engine
