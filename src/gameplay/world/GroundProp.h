#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/render/Node2D.h"

namespace glimmaro {

// A small decoration lying on the player layer's ground: stone, shards,
// broken coral, grass, a sand ripple or weed. Its origin is on the surface;
// it hides nothing and is drawn once.
class GroundProp : public engine::Node2D {
public:
    enum class Kind { STEIN = 0, SCHERBEN, KORALLENBRUCH, GRASBUESCHEL, SANDWELLE, TANGFETZEN };

    // A placer draws one entry with equal chance.
    static constexpr std::array<Kind, 10> MISCHUNG = {
        Kind::GRASBUESCHEL, Kind::GRASBUESCHEL,  Kind::GRASBUESCHEL,  Kind::STEIN,
        Kind::STEIN,        Kind::KORALLENBRUCH, Kind::KORALLENBRUCH, Kind::SCHERBEN,
        Kind::TANGFETZEN,   Kind::SANDWELLE};

    GroundProp() : Node2D("GroundProp") {}

    Kind kind = Kind::STEIN;
    engine::Color tint = engine::Color::from_hex("#c8b8a0");
    // The sand ripple keeps its size whatever this says.
    double size_factor = 1.0;
    engine::Color boden_farbe = engine::Color::from_hex("#c8b491");
    // 0 counts as 1.
    std::int64_t saat = 0;

protected:
    void draw(engine::DrawList& list) override;
};

}  // namespace glimmaro
