#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect2.h"
#include "engine/os/Rng.h"
#include "engine/render/Node2D.h"

namespace engine {
class Texture;
}

namespace glimmaro {

// Suspended particles drifting in a rectangle and wrapping at its edges;
// only those in view are drawn.
class SchwebstoffFeld : public engine::Node2D {
public:
    struct Particle {
        engine::Vec2 at;
        double gross = 0;
        engine::Vec2 tempo;
        double helle = 0;
        double takt = 0;
    };

    static constexpr int kMaxParticles = 6000;

    SchwebstoffFeld() : Node2D("SchwebstoffFeld") {}

    engine::Rect2 bounds{0, 0, 3400, 1100};
    // Particles per million square px.
    double dichte = 24.0;
    double truebung = 0.0;
    engine::Color farbe{0.86f, 0.95f, 1.0f, 1.0f};

    static int count_for(const engine::Rect2& bounds, double dichte, double truebung);
    const std::vector<Particle>& particles() const { return particles_; }
    void step(double delta);
    // The 32 x 32 radial dot shared by every field.
    static engine::Image dot_image();

protected:
    void enter_tree() override;
    void process(double delta) override;
    void draw(engine::DrawList& list) override;

private:
    bool entered_ = false;
    engine::Rng rng_;
    std::vector<Particle> particles_;
    std::shared_ptr<engine::Texture> dot_;
};

}  // namespace glimmaro
