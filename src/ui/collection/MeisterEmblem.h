#pragma once

// The mastery star in a species card's top-right corner: a bronze, silver
// or gold star on a dark disc, or the animated prism star at the highest
// stage. Stage 0 draws nothing. Takes no input.

#include "engine/gui/Control.h"

namespace glimmaro {

class MeisterEmblem final : public engine::Control {
public:
    static constexpr double RADIUS = 17;
    static constexpr double EINZUG = 10;

    MeisterEmblem();

    // 0 to 4 (`Meisterschaft::PRISMA`); set before it enters the screen.
    int stufe = 0;
    double zeit() const { return zeit_; }

protected:
    void enter_tree() override;
    void process(double delta) override;
    void draw(engine::DrawList& list) override;

private:
    double zeit_ = 0.0;
};

}  // namespace glimmaro
