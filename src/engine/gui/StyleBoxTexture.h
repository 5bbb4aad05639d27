#pragma once

#include <memory>

#include "engine/gui/StyleBox.h"

namespace engine {

class Texture;

// A picture cut into nine parts: the corners keep their size, the edges
// stretch along one axis, the centre along both. Texture margins are in the
// picture's pixels; without content margins the content keeps clear of them.
class StyleBoxTexture final : public StyleBox {
public:
    std::shared_ptr<Texture> texture;
    // Slice borders in picture pixels, left, top, right, bottom.
    double texture_margin[4] = {0, 0, 0, 0};
    Color modulate;
    bool draw_center = true;

    StyleBoxTexture() = default;
    explicit StyleBoxTexture(std::shared_ptr<Texture> picture) : texture(std::move(picture)) {}

    void set_texture_margin(Side side, double value) {
        texture_margin[static_cast<int>(side)] = value;
    }
    void draw(DrawList& list, const Rect2& rect) const override;

    // Nine-slice drawing shared with the nine-slice picture control. `margins`
    // are the picture's slice borders; they shrink together when the target
    // is smaller than two of them.
    static void draw_nine_slice(DrawList& list, const std::shared_ptr<Texture>& texture,
                                const Rect2& rect, const double margins[4], const Color& tint,
                                bool draw_center, Vec2 source_size = {});

protected:
    double default_margin(Side side) const override {
        return texture_margin[static_cast<int>(side)];
    }
};

}  // namespace engine
