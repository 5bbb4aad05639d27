#pragma once

#include "engine/gui/Container.h"

namespace engine {

// Draws its "panel" style box and places its children inside the box's
// content margins.
class PanelContainer : public Container {
public:
    explicit PanelContainer(std::string name = {}) : Container(std::move(name)) {}

    Vec2 minimum_size() const override;
    std::string theme_type() const override { return "PanelContainer"; }

protected:
    void sort() override;
    void draw(DrawList& list) override;
};

}  // namespace engine
