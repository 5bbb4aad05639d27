#pragma once

#include "engine/gui/Container.h"

namespace engine {

// Children in a row that wraps onto a new line when the next child would
// pass the right edge; each line is as high as its highest child. Spare room
// of a line goes to its expanding children, else the line is aligned. The
// minimum is the widest child by the height the lines take at the current
// width. Lines run from the right in a right-to-left layout.
class FlowContainer : public Container {
public:
    enum class Alignment { Begin, Center, End };

    explicit FlowContainer(std::string name = {});

    Alignment alignment() const { return alignment_; }
    void set_alignment(Alignment alignment);
    void set_h_separation(int gap) { add_theme_constant_override("h_separation", gap); }
    void set_v_separation(int gap) { add_theme_constant_override("v_separation", gap); }
    // Lines after the last sort.
    int line_count() const { return line_count_; }

    Vec2 minimum_size() const override;
    std::string theme_type() const override { return "FlowContainer"; }

protected:
    void sort() override;

private:
    struct Line {
        std::size_t first = 0;
        std::size_t count = 0;
        double width = 0;
        double height = 0;
    };
    std::vector<Line> break_lines(const std::vector<Control*>& kids, double width) const;

    Alignment alignment_ = Alignment::Begin;
    int line_count_ = 0;
    double laid_height_ = 0;
};

}  // namespace engine
