#pragma once

#include <array>
#include <string>

#include "engine/os/Rng.h"
#include "engine/render/Node2D.h"

namespace glimmaro {

// The sign in the water that a guest is about to swim in: bubbles, a
// shadow, rings or a sonar ping, fading in and out over its three seconds.
class HintMarker : public engine::Node2D {
public:
    static constexpr double kDuration = 3.0;

    HintMarker();

    std::string hint_type = "schattenriss";

protected:
    void enter_tree() override;
    void process(double delta) override;
    void draw(engine::DrawList& list) override;

private:
    engine::Rng rng_;
    double elapsed_ = 0.0;
    std::array<engine::Vec2, 7> bubbles_{};
};

}  // namespace glimmaro
