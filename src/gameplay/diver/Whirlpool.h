#pragma once

#include "engine/core/Color.h"
#include "engine/render/Node2D.h"

namespace glimmaro {

// A level modifier that pulls and swirls the diver (fish are not pulled)
// and draws itself as a spinning vortex.
class Whirlpool : public engine::Node2D {
public:
    static constexpr double STAUCHUNG = 0.8;
    static constexpr int ARME = 4;
    static constexpr int GLIEDER = 22;

    Whirlpool() : Node2D("Whirlpool") {}

    double radius = 220.0;
    double strength = 300.0;
    engine::Color tiefe{0.04f, 0.16f, 0.28f, 1.0f};
    engine::Color schaum{0.86f, 0.96f, 1.0f, 1.0f};

    // The change of velocity per second for a diver at `offset` from the
    // centre (diver minus whirlpool): toward the centre plus a clockwise swirl.
    engine::Vec2 push_at(engine::Vec2 offset) const;
    double spin() const { return spin_; }

protected:
    void enter_tree() override;
    void physics_process(double delta) override;
    void draw(engine::DrawList& list) override;

private:
    engine::Vec2 arm_point(int arm, double t, double turn) const;
    double spin_ = 0.0;
};

}  // namespace glimmaro
