#pragma once

#include <vector>

#include "engine/render/Node2D.h"

namespace glimmaro {

// Slanted, slowly swaying shafts of light from the surface.
class LightRays : public engine::Node2D {
public:
    struct Shaft {
        engine::Vec2 top_left;
        double top_width = 0;
        double slant = 0;
        double alpha = 0;
    };

    LightRays() : Node2D("LightRays") {}

    double world_width = 3400.0;
    double reach = 900.0;
    // A spacing of 0 or less counts as the default.
    double ray_spacing = 300.0;

    std::vector<Shaft> shafts(double t) const;

protected:
    void process(double delta) override;
    void draw(engine::DrawList& list) override;

private:
    double time_ = 0.0;
};

}  // namespace glimmaro
