#pragma once

// The star picture of one row of the star information: n stars side by
// side, centred in the element, gold or as animated prism stars, each over
// a dark shadow star. Prism rows redraw every frame.

#include "engine/gui/Control.h"

namespace glimmaro {

class Sternreihe final : public engine::Control {
public:
    static constexpr engine::Color GOLD{1.0f, 0.82f, 0.24f, 1.0f};
    static constexpr engine::Color SCHATTEN{0.05f, 0.13f, 0.19f, 0.8f};

    Sternreihe(int anzahl, bool prisma);

    int anzahl() const { return anzahl_; }
    bool prisma() const { return prisma_; }
    // Radius of each star in a rectangle of `groesse`.
    static double radius(engine::Vec2 groesse);

protected:
    void process(double delta) override;
    void draw(engine::DrawList& list) override;

private:
    int anzahl_;
    bool prisma_;
    double zeit_ = 0;
};

}  // namespace glimmaro
