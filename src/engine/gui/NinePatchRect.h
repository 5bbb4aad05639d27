#pragma once

#include <memory>

#include "engine/gui/Control.h"

namespace engine {

class Texture;

// A picture drawn in nine parts over its rectangle: the corners keep their
// size, edges and centre stretch. The slice margins are its minimum.
class NinePatchRect : public Control {
public:
    explicit NinePatchRect(std::shared_ptr<Texture> texture = nullptr, std::string name = {});

    void set_texture(std::shared_ptr<Texture> texture);
    void set_patch_margin(Side side, double value);
    double patch_margin(Side side) const { return margins_[static_cast<int>(side)]; }
    void set_draw_center(bool draw) {
        draw_center_ = draw;
        queue_redraw();
    }

    Vec2 minimum_size() const override;
    std::string theme_type() const override { return "NinePatchRect"; }

protected:
    void draw(DrawList& list) override;

private:
    std::shared_ptr<Texture> texture_;
    double margins_[4] = {0, 0, 0, 0};
    bool draw_center_ = true;
};

}  // namespace engine
