#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect2.h"
#include "engine/image/Image.h"
#include "engine/io/Value.h"
#include "engine/os/Rng.h"
#include "gameplay/world/Occluder.h"

namespace glimmaro {

class WorldData;

// The rules that lay out a level's world before the first frame: depth
// layers and parallax, moods, seabed colours, the scenery strewn over the
// layers, keep-out zones and the front-ground query. Pure functions of the
// level, its biome and the generators handed in, so they test without a tree.
class WorldLayout final {
public:
    static constexpr double VERTICAL_PARALLAX = 0.35;
    static constexpr double EINBETTUNG = 26.0;
    static constexpr std::array<double, 5> BODEN_DUNKLER = {0.0, 0.0, 0.0, 0.0, 0.1};
    static constexpr std::array<double, 5> BODEN_BLASS = {0.74, 0.58, 0.0, 0.0, 0.0};
    static constexpr double BODEN_HELLER = 0.16;
    static constexpr double BODEN_FARBIGER = 1.35;
    static constexpr double BODEN_ABSTAND = 0.3;

    struct Depth {
        const char* id;
        double d;
        int z;
        double parallax() const { return 1.0 - d; }
    };
    static const std::array<Depth, 5> DEPTHS;
    // Depth factor of a layer id; 1.0 for a name that is no layer.
    static double depth_of(std::string_view layer_id);
    static int layer_index(std::string_view layer_id);

    struct Mood {
        const char* name;
        engine::Color licht;
        double dichte;
        double boden;
        double relief;
    };
    static const Mood& stimmung(std::int64_t level_number);
    static int bodenform(std::int64_t level_number);

    struct Plan {
        const char* layer;
        int count;
        std::vector<Occluder::Kind> kinds;
        double height_min;
        double height_max;
        engine::Color tint;
        engine::Color ground;
        double ground_height;
        double fade;
    };
    static const std::array<Plan, 5>& plans();

    // Water line share of the world above the water, by backdrop picture.
    static double wasserlinie(std::string_view backdrop);
    // The backdrop picture for level `n`; may name a missing picture.
    static std::string backdrop_path(const std::string& base, std::int64_t n,
                                     const std::function<bool(const std::string&)>& exists);
    static engine::Color layer_tint(const engine::Value& biome, const Depth& depth);

    // --- colours ----------------------------------------------------------
    static engine::Color heller_ohne_ausbleichen(const engine::Color& c);
    static engine::Color dunstfarbe(const engine::Value& biome);
    static engine::Color vom_wasser_abheben(const engine::Color& c, const engine::Color& deep);
    // The mean ground colour along the backdrop's bottom; none when unusable.
    static std::optional<engine::Color> kulissenboden(const engine::Image& picture);
    static engine::Color bodenfarbe(int plan, const std::optional<engine::Color>& backdrop_ground,
                                    const engine::Value& biome);
    static engine::Color biome_color(const engine::Value& biome, std::string_view key,
                                     std::string_view fallback);

    // --- zones ------------------------------------------------------------
    struct Zone {
        double x = 0;
        double half = 0;
        double depth = 1.0;
        bool wichtig = false;
    };
    static std::vector<Zone> landmark_clearances(const engine::Value& landmarks,
                                                 const engine::Rect2& water);
    static bool is_clear_of_landmarks(double x, double depth, const std::vector<Zone>& zones);
    // A zone of a layer of depth `d` seen from the player layer.
    static Zone to_player_layer(const Zone& zone, double water_centre_x);
    static engine::Value zone_record(const Zone& zone);

    // --- scenery ----------------------------------------------------------
    struct OccluderDraw {
        std::int64_t saat = 0;
        Occluder::Kind kind = Occluder::Kind::KELP;
        double height = 0;
        double width = 0;
        std::optional<engine::Color> coral_tint;
        double x = 0;
    };
    // Round(count x dichte) occluders of one plan, drawn from the level's
    // generator in the binding order.
    static std::vector<OccluderDraw> draw_occluders(engine::Rng& rng, int plan, double dichte,
                                                    const engine::Rect2& water,
                                                    const std::vector<Zone>& zones);
    // How many ground props a water width wants next to `stationary` places.
    static int ground_props_wanted(double water_width, std::int64_t stationary);
    struct PropDraw {
        double x = 0;
        int kind = 0;  // a GroundProp::Kind
        engine::Color tint;
        std::int64_t saat = 0;
        double size_factor = 1;
    };
    // One prop near the middle of each section of the water, drawn from
    // `rng`; none where a landmark zone (already narrowed) lies.
    static std::vector<PropDraw> draw_ground_props(engine::Rng& rng, const engine::Rect2& water,
                                                   int wanted, const std::vector<Zone>& zones);

    // Camera centre nearest `p` that the limits allow.
    static engine::Vec2 clamp_camera(engine::Vec2 p, const engine::Rect2& limits,
                                     engine::Vec2 visible);
    // The layer shift that shows a layer of parallax `f` at camera centre `c`.
    static engine::Vec2 parallax_shift(engine::Vec2 c, engine::Vec2 water_centre, double f);
};

}  // namespace glimmaro
