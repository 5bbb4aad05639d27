#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace engine {
class DrawList;
}

namespace glimmaro {

// Draws a sea creature from a few numbers for every species without a
// picture: eight body archetypes, each a recipe of polygons, lines and discs
// around the origin (head toward +x, y down), scaled by the body length and
// animated by one phase. Callers mirror it for a creature facing left.
class FishArt final {
public:
    static constexpr const char* SCHLANK = "schlank";
    static constexpr const char* HOCHRUECKIG = "hochrueckig";
    static constexpr const char* AALFOERMIG = "aalfoermig";
    static constexpr const char* ROCHEN = "rochen";
    static constexpr const char* QUALLE = "qualle";
    static constexpr const char* KREBS = "krebs";
    static constexpr const char* HAI = "hai";
    static constexpr const char* HAMMERHAI = "hammerhai";

    struct Params {
        std::string archetype;
        double length = 40.0;
        double phase = 0.0;
        engine::Color body_color;
        engine::Color mark_color;
        engine::Color dark{0.125f, 0.153f, 0.18f, 1.0f};
        double alpha = 1.0;
        std::string pattern;
        // Seed of the spot positions; each recipe has its own default.
        std::optional<std::int64_t> seed;
        engine::Color eye_white{1, 1, 1, 1};
    };

    // Body height over body length; 0.35 for an unlisted archetype.
    static double aspect(std::string_view archetype);
    static void draw_creature(engine::DrawList& canvas, const Params& p);

private:
    static void draw_fish(engine::DrawList& c, const Params& p);
    static void draw_shark(engine::DrawList& c, const Params& p, bool hammer);
    static void draw_eel(engine::DrawList& c, const Params& p);
    static void draw_ray(engine::DrawList& c, const Params& p);
    static void draw_jellyfish(engine::DrawList& c, const Params& p);
    static void draw_crab(engine::DrawList& c, const Params& p);
    static void draw_pattern(engine::DrawList& c, const Params& p, double half, double h);
    static void draw_outline(engine::DrawList& c, const std::vector<engine::Vec2>& points,
                             const engine::Color& dark, double alpha, double length);
    static void draw_eye(engine::DrawList& c, engine::Vec2 centre, double r,
                         const engine::Color& dark, double alpha, const engine::Color& white);
    static void draw_belly(engine::DrawList& c, double length, double h, const engine::Color& color,
                           double alpha);
};

}  // namespace glimmaro
