#pragma once

#include "engine/gui/StyleBox.h"

namespace engine {

// A filled box with per-corner radii, per-side borders in one colour and a
// soft shadow. The shadow is drawn even when the fill is clear, and the
// centre may be left out to draw only the border.
class StyleBoxFlat final : public StyleBox {
public:
    Color bg_color{0.6f, 0.6f, 0.6f, 1.0f};
    bool draw_center = true;
    CornerRadii corner_radius;
    SideWidths border_width;
    Color border_color{0.8f, 0.8f, 0.8f, 1.0f};
    Color shadow_color{0.0f, 0.0f, 0.0f, 0.6f};
    double shadow_size = 0;
    Vec2 shadow_offset;
    // Points per rounded corner. Edges are smoothed by the renderer's
    // multisampling; without `anti_aliased` corners take half the points.
    int corner_detail = 8;
    bool anti_aliased = true;

    StyleBoxFlat() = default;
    explicit StyleBoxFlat(Color fill) : bg_color(fill) {}

    void set_corner_radius_all(double r) { corner_radius = CornerRadii::all(r); }
    void set_border_width_all(double w) { border_width = SideWidths::all(w); }
    bool has_border() const;

    void draw(DrawList& list, const Rect2& rect) const override;

protected:
    // Without set margins the content keeps clear of the borders.
    double default_margin(Side side) const override;
};

}  // namespace engine
