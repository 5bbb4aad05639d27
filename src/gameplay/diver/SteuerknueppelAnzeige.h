#pragma once

#include <optional>

#include "engine/render/CanvasItem.h"

namespace glimmaro {

// Draws the floating stick while a finger is down, in screen coordinates.
class SteuerknueppelAnzeige : public engine::CanvasItem {
public:
    SteuerknueppelAnzeige() : CanvasItem("SteuerknueppelAnzeige") {}

    double radius = 90.0;

    void zeigen(std::optional<engine::Vec2> anchor, engine::Vec2 stick);
    const std::optional<engine::Vec2>& anchor() const { return anchor_; }
    engine::Vec2 stick() const { return stick_; }

protected:
    void draw(engine::DrawList& list) override;

private:
    std::optional<engine::Vec2> anchor_;
    engine::Vec2 stick_;
};

}  // namespace glimmaro
