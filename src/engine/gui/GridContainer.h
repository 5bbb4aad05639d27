#pragma once

#include "engine/gui/Container.h"

namespace engine {

// Children in rows of `columns` cells. A column is as wide as its widest
// child, a row as high as its highest; columns (rows) holding a child that
// expands share the spare room equally. Gaps across and down come from the
// theme ("h_separation", "v_separation"). Columns run from the right in a
// right-to-left layout.
class GridContainer : public Container {
public:
    explicit GridContainer(int columns = 1, std::string name = {});

    int columns() const { return columns_; }
    void set_columns(int columns);
    void set_h_separation(int gap) { add_theme_constant_override("h_separation", gap); }
    void set_v_separation(int gap) { add_theme_constant_override("v_separation", gap); }

    Vec2 minimum_size() const override;
    std::string theme_type() const override { return "GridContainer"; }

protected:
    void sort() override;

private:
    struct Lines {
        std::vector<double> widths;
        std::vector<double> heights;
        std::vector<bool> expand_col;
        std::vector<bool> expand_row;
    };
    Lines measure(const std::vector<Control*>& kids) const;

    int columns_;
};

}  // namespace engine
