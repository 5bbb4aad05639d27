#pragma once

#include "engine/gui/Container.h"

namespace engine {

// Keeps each child at its minimum size, centred (or, with `use_top_left`,
// centred on its own top-left corner).
class CenterContainer : public Container {
public:
    explicit CenterContainer(std::string name = {});

    bool use_top_left() const { return use_top_left_; }
    void set_use_top_left(bool on);

    Vec2 minimum_size() const override;
    std::string theme_type() const override { return "CenterContainer"; }

protected:
    void sort() override;

private:
    bool use_top_left_ = false;
};

}  // namespace engine
