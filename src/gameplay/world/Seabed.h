#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Node2D.h"

namespace glimmaro {

// The ground of a depth layer: a strip whose surface follows one of six
// forms, filled downward with a gradient, rimmed and textured. Its origin is
// the left end of the reference line; the surface lies above it (negative y).
// Drawn once on entry; the same height function places everything on it.
class Seabed : public engine::Node2D {
public:
    enum class Form { DUENEN = 0, SCHLUCHT, PLATEAU, HANG, BECKEN, NADELN };

    static constexpr double TIEFE = 400.0;
    static constexpr int SEGMENTS = 96;
    static constexpr double SAUM = 52.0;
    static constexpr int RIPPEL_REIHEN = 7;
    static constexpr int FLECKEN = 26;

    Seabed() : Node2D("Seabed") {}

    double width = 4000.0;
    double base_height = 160.0;
    double amplitude = 70.0;
    std::int64_t seed_value = 0;
    // A number outside 0..5 adds no term: flat ground.
    int form = static_cast<int>(Form::DUENEN);
    engine::Color color = engine::Color::from_hex("#0b3d63");
    // Only the seam band that covers the feet of things sunk into the ground.
    bool saum = false;

    // Local y of the surface at local x.
    double surface_y_at(double x) const;
    // The ground under a point of the parent's space.
    double ground_y_under(double parent_x) const {
        return position().y + surface_y_at(parent_x - position().x);
    }

protected:
    void draw(engine::DrawList& list) override;

private:
    std::vector<engine::Vec2> surface_points() const;
    void draw_strip(engine::DrawList& list, const std::vector<engine::Vec2>& top) const;
    void draw_seam(engine::DrawList& list, const std::vector<engine::Vec2>& top) const;
    void draw_rim(engine::DrawList& list, const std::vector<engine::Vec2>& top) const;
    void draw_texture(engine::DrawList& list, const std::vector<engine::Vec2>& top) const;
};

}  // namespace glimmaro
