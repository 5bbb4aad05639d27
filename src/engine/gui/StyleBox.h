#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Rect2.h"
#include "engine/core/Vec2.h"
#include "engine/gui/Side.h"
#include "engine/render/DrawList.h"

namespace engine {

class Texture;

// How a control's box is drawn, and the margins its content keeps from the
// box's edges. Shared between controls; changing one changes all who use it.
class StyleBox {
public:
    virtual ~StyleBox() = default;

    double content_margin(Side side) const;
    // Per side; a negative margin means "the style's own default".
    void set_content_margin(Side side, double value);
    void set_content_margin_all(double value);
    double margin_left() const { return content_margin(Side::Left); }
    double margin_top() const { return content_margin(Side::Top); }
    double margin_right() const { return content_margin(Side::Right); }
    double margin_bottom() const { return content_margin(Side::Bottom); }
    // Left + right and top + bottom.
    Vec2 minimum_size() const;
    // The box's rectangle less the content margins.
    Rect2 content_rect(const Rect2& rect) const;

    virtual void draw(DrawList& list, const Rect2& rect) const = 0;

protected:
    // What a side's margin is when none was set.
    virtual double default_margin(Side /*side*/) const { return 0.0; }

private:
    double margins_[4] = {-1, -1, -1, -1};
};

}  // namespace engine
