#pragma once

#include "engine/gui/Control.h"

namespace engine {

// Draws its "panel" style box over its whole rectangle; its children keep
// their own anchors.
class Panel : public Control {
public:
    explicit Panel(std::string name = {}) : Control(std::move(name)) {}
    std::string theme_type() const override { return "Panel"; }

protected:
    void draw(DrawList& list) override;
};

}  // namespace engine
