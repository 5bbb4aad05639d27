#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect2.h"
#include "engine/os/Rng.h"
#include "engine/render/Node2D.h"

namespace glimmaro {

// A school of tiny silhouette fish crossing the background, turning at the
// edges of its bounds. Its position is the school's centre.
class AmbientSchool : public engine::Node2D {
public:
    AmbientSchool() : Node2D("AmbientSchool") {}

    engine::Rect2 bounds{0, 0, 3000, 900};
    engine::Color tint{0.11f, 0.26f, 0.38f, 1.0f};
    int fish_count = 8;
    double fish_size = 9.0;
    double speed = 26.0;

    double direction() const { return direction_; }
    // Moves the school by one frame and turns it at a margin; true on a turn.
    bool step(double delta);

protected:
    void enter_tree() override;
    void process(double delta) override;
    void draw(engine::DrawList& list) override;

private:
    struct Member {
        engine::Vec2 offset;
        double phase = 0;
    };
    bool entered_ = false;
    engine::Rng rng_;
    double direction_ = 1.0;
    double school_phase_ = 0.0;
    std::vector<Member> members_;
};

}  // namespace glimmaro
