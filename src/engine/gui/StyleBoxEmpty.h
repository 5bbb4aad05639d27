#pragma once

#include "engine/gui/StyleBox.h"

namespace engine {

// Draws nothing; only its content margins count.
class StyleBoxEmpty final : public StyleBox {
public:
    void draw(DrawList& /*list*/, const Rect2& /*rect*/) const override {}
};

}  // namespace engine
