/*
 * Draws a picture as a three by three grid, pairing four cut positions per axis on the target with
 * four on the picture. Only the target's borders are squeezed to fit, so in a small box the
 * corners are scaled down, not cropped.
 */
#include "engine/gui/StyleBoxTexture.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {

void StyleBoxTexture::draw(DrawList& list, const Rect2& rect) const {
    draw_nine_slice(list, texture, rect, texture_margin, modulate, draw_center);
}

void StyleBoxTexture::draw_nine_slice(DrawList& list, const std::shared_ptr<Texture>& texture,
                                      const Rect2& rect, const double margins[4], const Color& tint,
                                      bool draw_center, Vec2 source_size) {
    if (!texture || rect.size.x <= 0 || rect.size.y <= 0) {
        return;
    }
    // A source size with a positive width replaces the texture's own, which moves the cuts
    // measured from the right and bottom edges.
    const Vec2 tex = source_size.x > 0 ? source_size : texture->size();
    double l = margins[0], t = margins[1], r = margins[2], b = margins[3];
    // A target narrower than both borders squeezes them in proportion.
    if (l + r > rect.size.x && l + r > 0) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the
        // middle column has no width.
        const double k = rect.size.x / (l + r);
        l *= k;
        r *= k;
    }
    if (t + b > rect.size.y && t + b > 0) {
        const double k = rect.size.y / (t + b);
        t *= k;
        b *= k;
    }
    const double xs[4] = {rect.position.x, rect.position.x + l, rect.end().x - r, rect.end().x};
    const double ys[4] = {rect.position.y, rect.position.y + t, rect.end().y - b, rect.end().y};
    const double us[4] = {0, margins[0], tex.x - margins[2], tex.x};
    const double vs[4] = {0, margins[1], tex.y - margins[3], tex.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !draw_center) {
                continue;
            }
            const Rect2 dst{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            const Rect2 src{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
            // Cells without area are skipped; with all four margins at 0 only the centre cell
            // remains.
            if (dst.size.x <= 0 || dst.size.y <= 0 || src.size.x <= 0 || src.size.y <= 0) {
                continue;
            }
            list.draw_texture_rect_region(texture, dst, src, tint);
        }
    }
}

}  // namespace engine
