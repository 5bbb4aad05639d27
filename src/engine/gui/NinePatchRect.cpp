/*
 * Paints one texture in nine slices through StyleBoxTexture; the setters store state and queue a
 * redraw.
 */
#include "engine/gui/NinePatchRect.h"

#include "engine/gui/StyleBoxTexture.h"

namespace engine {

NinePatchRect::NinePatchRect(std::shared_ptr<Texture> texture, std::string name)
    : Control(std::move(name)), texture_(std::move(texture)) {
    set_mouse_filter(MouseFilter::Ignore);
}

void NinePatchRect::set_texture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    queue_redraw();
}

void NinePatchRect::set_patch_margin(Side side, double value) {
    // The side doubles as an array index: entries 0 and 2 add up to the minimum width, 1 and 3 to
    // the minimum height.
    margins_[static_cast<int>(side)] = value;
    queue_redraw();
    update_minimum_size();
}

Vec2 NinePatchRect::minimum_size() const {
    return {margins_[0] + margins_[2], margins_[1] + margins_[3]};
}

void NinePatchRect::draw(DrawList& list) {
    StyleBoxTexture::draw_nine_slice(list, texture_, {{}, size()}, margins_, {}, draw_center_);
}

}  // namespace engine
