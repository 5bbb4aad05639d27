#pragma once

// Three pulsing gold rings around the level to play next on a level map.

#include "engine/core/Color.h"
#include "engine/render/Node2D.h"

namespace glimmaro {

class CurrentLevelMarker final : public engine::Node2D {
public:
    static constexpr engine::Color FARBE{1.0f, 0.86f, 0.36f, 1.0f};

    CurrentLevelMarker();

    double radius = 60;

    struct Ring {
        double radius = 0;
        float alpha = 0;
    };
    // The rings at a time.
    static Ring ring(double radius, int k, double zeit);
    double zeit() const { return zeit_; }

protected:
    void process(double delta) override;
    void draw(engine::DrawList& list) override;

private:
    double zeit_ = 0;
};

}  // namespace glimmaro
