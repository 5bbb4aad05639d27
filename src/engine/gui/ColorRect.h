#pragma once

#include "engine/gui/Control.h"

namespace engine {

// A rectangle of one colour; takes the pointer by default (veils use it).
class ColorRect : public Control {
public:
    explicit ColorRect(Color color = {}, std::string name = {})
        : Control(std::move(name)), color_(color) {}

    const Color& color() const { return color_; }
    void set_color(Color color) {
        color_ = color;
        queue_redraw();
    }
    std::string theme_type() const override { return "ColorRect"; }

protected:
    void draw(DrawList& list) override { list.draw_rect({{}, size()}, color_); }

private:
    Color color_;
};

}  // namespace engine
