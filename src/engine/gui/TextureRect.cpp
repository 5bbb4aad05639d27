/*
 * Shows a texture in the control's rectangle. Setters store state and ask for a redraw, a new
 * minimum size or both, and drawing reads that state later. Covering and tiling pick their own
 * source regions, while the other modes draw the whole picture into the result of drawn_rect().
 */
#include "engine/gui/TextureRect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

TextureRect::TextureRect(std::shared_ptr<Texture> texture, std::string name)
    : Control(std::move(name)), texture_(std::move(texture)) {
    set_mouse_filter(MouseFilter::Pass);
}

void TextureRect::set_texture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    queue_redraw();
    update_minimum_size();
}

void TextureRect::set_stretch_mode(Stretch mode) {
    stretch_ = mode;
    queue_redraw();
}

// The expand mode is read by minimum_size() alone, so no redraw is requested here.
void TextureRect::set_expand_mode(ExpandMode mode) {
    expand_ = mode;
    update_minimum_size();
}

void TextureRect::set_flip_h(bool flip) {
    flip_h_ = flip;
    queue_redraw();
}

void TextureRect::set_flip_v(bool flip) {
    flip_v_ = flip;
    queue_redraw();
}

Vec2 TextureRect::minimum_size() const {
    if (!texture_ || expand_ == ExpandMode::IgnoreSize) {
        return {};
    }
    return texture_->size();
}

Rect2 TextureRect::drawn_rect() const {
    if (!texture_) {
        return {};
    }
    const Vec2 tex = texture_->size();
    const Vec2 own = size();
    switch (stretch_) {
        case Stretch::Scale:
        case Stretch::Tile:
        case Stretch::KeepAspectCovered:
            return {{}, own};
        case Stretch::Keep:
            return {{}, tex};
        case Stretch::KeepCentered:
            // Flooring gives a whole-pixel offset: a width of 101 around a picture of 50 yields
            // 25.5, placed at 25. A picture larger than the control gets a negative offset.
            return {((own - tex) * 0.5).floor(), tex};
        case Stretch::KeepAspect:
        case Stretch::KeepAspectCentered: {
            if (tex.x <= 0 || tex.y <= 0) {
                return {};
            }
            // The smaller ratio fits both axes: a 200 by 100 picture in a 100 by 100 control gives
            // k = 0.5, so it is drawn at 100 by 50, and at (0, 25) when centred.
            const double k = std::min(own.x / tex.x, own.y / tex.y);
            const Vec2 s = tex * k;
            const Vec2 at = stretch_ == Stretch::KeepAspect ? Vec2{} : (own - s) * 0.5;
            return {at, s};
        }
    }
    return {{}, own};
}

void TextureRect::draw(DrawList& list) {
    if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) {
        return;
    }
    const Vec2 tex = texture_->size();
    const Vec2 own = size();
    if (stretch_ == Stretch::KeepAspectCovered) {
        // Cut the picture to the rectangle's proportions, around its centre.
        const double k = std::max(own.x / tex.x, own.y / tex.y);
        // Leaves before the division by k when neither side of the control is positive.
        if (k <= 0) {
            return;
        }
        // The larger ratio covers both axes: for 200 by 100 in 100 by 100, k = 1, so a 100 by 100
        // source starting at x = 50 is cut out.
        const Vec2 src_size = own / k;
        const Rect2 source{(tex - src_size) * 0.5, src_size};
        list.draw_texture_rect_region(texture_, {{}, own}, source, {}, flip_h_, flip_v_);
        return;
    }
    if (stretch_ == Stretch::Tile) {
        for (double y = 0; y < own.y; y += tex.y) {
            for (double x = 0; x < own.x; x += tex.x) {
                // The last column and row are cut, not squashed: a 64 wide picture across 150 is
                // drawn 64, 64 and 22 wide.
                const Vec2 part{std::min(tex.x, own.x - x), std::min(tex.y, own.y - y)};
                list.draw_texture_rect_region(texture_, {{x, y}, part}, {{}, part}, {}, flip_h_,
                                              flip_v_);
            }
        }
        return;
    }
    list.draw_texture_rect(texture_, drawn_rect(), {}, flip_h_, flip_v_);
}

}  // namespace engine
