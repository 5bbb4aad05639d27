#pragma once

#include "engine/gui/Container.h"

namespace engine {

// Children fill it less four margins (theme constants "margin_left",
// "margin_top", "margin_right", "margin_bottom"). Margins are not mirrored
// in a right-to-left layout: callers choose sides themselves.
class MarginContainer : public Container {
public:
    explicit MarginContainer(std::string name = {});

    void set_margin(Side side, int value);
    void set_margin_all(int value);
    int margin(Side side) const;

    Vec2 minimum_size() const override;
    std::string theme_type() const override { return "MarginContainer"; }

protected:
    void sort() override;
};

}  // namespace engine
