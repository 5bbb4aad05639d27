#pragma once

#include "engine/render/CanvasItem.h"

namespace glimmaro {

// The full-view surface that carries the biome's colour grade: its creator
// gives it the grading material; it covers the view on a screen-fixed layer.
class Farbschleier : public engine::CanvasItem {
public:
    Farbschleier() : CanvasItem("Farbschleier") {}

protected:
    void process(double delta) override;
    void draw(engine::DrawList& list) override;

private:
    engine::Vec2 drawn_for_;
};

}  // namespace glimmaro
