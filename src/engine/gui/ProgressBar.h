#pragma once

#include "engine/gui/Range.h"

namespace engine {

// A bar filled to its value's share: the "background" box over the whole
// rectangle, the "fill" box over the filled part (from the right in a
// right-to-left layout). It shows no percentage.
class ProgressBar : public Range {
public:
    explicit ProgressBar(std::string name = {});

    Vec2 minimum_size() const override;
    std::string theme_type() const override { return "ProgressBar"; }

protected:
    void draw(DrawList& list) override;
};

}  // namespace engine
