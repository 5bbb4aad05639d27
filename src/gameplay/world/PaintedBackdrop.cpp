/*
 * Covers the region with copies of one picture, flipping every other column and row so that
 * neighbouring edges match. Each tile is clipped to the region, mapped back to picture pixels and
 * drawn scaled, with the region's corner at the node's origin.
 */
#include "gameplay/world/PaintedBackdrop.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace glimmaro {

void PaintedBackdrop::draw(engine::DrawList& list) {
    if (!picture || picture->width() <= 0 || picture->height() <= 0 || scale <= 0) {
        return;
    }
    const double pw = picture->width();
    const double ph = picture->height();
    const double x0 = region.position.x;
    const double x1 = region.end().x;
    const double y0 = region.position.y;
    const double y1 = region.end().y;
    // Tiles of the mirrored repeat: odd columns and rows flip.
    for (auto col = static_cast<long>(std::floor(x0 / pw)); col * pw < x1; ++col) {
        for (auto row = static_cast<long>(std::floor(y0 / ph)); row * ph < y1; ++row) {
            double tx0 = std::max(x0, col * pw);
            double tx1 = std::min(x1, (col + 1) * pw);
            double ty0 = std::max(y0, row * ph);
            double ty1 = std::min(y1, (row + 1) * ph);
            if (tx1 <= tx0 || ty1 <= ty0) {
                continue;
            }
            bool flip_h = col % 2 != 0;
            bool flip_v = row % 2 != 0;
            double sx0 = tx0 - col * pw;
            double sx1 = tx1 - col * pw;
            double sy0 = ty0 - row * ph;
            double sy1 = ty1 - row * ph;
            // A flipped tile needs its source range mirrored too. With a width of 100, the clipped
            // range 10 to 50 of column 1 becomes 50 to 90, drawn flipped.
            if (flip_h) {
                std::swap(sx0, sx1);
                sx0 = pw - sx0;
                sx1 = pw - sx1;
            }
            if (flip_v) {
                std::swap(sy0, sy1);
                sy0 = ph - sy0;
                sy1 = ph - sy1;
            }
            engine::Rect2 at((tx0 - x0) * scale, (ty0 - y0) * scale, (tx1 - tx0) * scale,
                             (ty1 - ty0) * scale);
            engine::Rect2 source(sx0, sy0, sx1 - sx0, sy1 - sy0);
            list.draw_texture_rect_region(picture, at, source, tint, flip_h, flip_v);
        }
    }
}

}  // namespace glimmaro
