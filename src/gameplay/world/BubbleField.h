#pragma once

#include <vector>

#include "engine/core/Rect2.h"
#include "engine/os/Rng.h"
#include "engine/render/Node2D.h"

namespace glimmaro {

// Bubbles rising through a rectangle; one leaving the top comes back at the bottom.
class BubbleField : public engine::Node2D {
public:
    struct Bubble {
        engine::Vec2 at;
        double radius = 0;
        double speed = 0;
        double wobble = 0;
    };

    BubbleField() : Node2D("BubbleField") {}

    engine::Rect2 bounds{0, 0, 3400, 1100};
    // Read once on entry.
    int count = 26;

    const std::vector<Bubble>& bubbles() const { return bubbles_; }
    void step(double delta);

protected:
    void enter_tree() override;
    void process(double delta) override;
    void draw(engine::DrawList& list) override;

private:
    Bubble make(bool anywhere);
    bool entered_ = false;
    engine::Rng rng_;
    std::vector<Bubble> bubbles_;
};

}  // namespace glimmaro
