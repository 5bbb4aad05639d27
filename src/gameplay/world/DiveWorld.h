#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Rect2.h"
#include "engine/image/Image.h"
#include "engine/io/Value.h"
#include "engine/os/Rng.h"
#include "engine/render/Node2D.h"
#include "gameplay/world/WorldLayout.h"

namespace engine {
class Camera2D;
}

namespace glimmaro {

class ContentDB;
class Diver;
class Seabed;
class WorldData;

// The world of one level: the screen-fixed water, the five depth layers and
// everything strewn over them, the level's modifiers and colour grade, the
// parallax and the front-ground query. The dive scene builds it step by step
// in its own order; the scenery that follows from the level id is drawn from
// the level's own generator, the rest from the dive's.
class DiveWorld : public engine::Node2D {
public:
    // `dive_seed` seeds the per-dive generator (ground props, silhouette
    // schools, whirlpools); `content` may be null (no stationary places).
    DiveWorld(std::shared_ptr<const WorldData> world, engine::Value biome, const ContentDB* content,
              std::uint64_t dive_seed);
    ~DiveWorld() override;

    static std::uint64_t welt_seed(const std::string& level_id);

    const WorldData& world() const { return *world_; }
    const std::shared_ptr<const WorldData>& world_record() const { return world_; }
    const engine::Value& biome() const { return biome_; }
    engine::Rng& rng() { return rng_; }
    const std::string& backdrop() const { return backdrop_; }
    bool painted() const { return painted_; }

    double wasserlinie() const;
    const engine::Rect2& bounds_voll() const { return bounds_voll_; }
    const engine::Rect2& bounds() const { return bounds_; }

    // The build steps, in the order the dive calls them.
    void build_water();
    void build_layers();
    void populate_scenery();
    Diver* build_diver();
    void build_farbfilter();
    // `hud_rahmen` gives the viewfinder the murk veil keeps clear (may be empty).
    void apply_modifiers(Diver* diver, std::function<std::optional<engine::Rect2>()> hud_rahmen);

    engine::Node2D* layer(const std::string& id) const;
    Seabed* seabed(const std::string& id) const;
    std::vector<WorldLayout::Zone> landmark_clearances() const;
    const std::vector<WorldLayout::Zone>& bewuchs_zonen() const { return bewuchs_zonen_; }
    const std::vector<double>& ground_prop_x() const { return ground_prop_x_; }
    // Landmark zones seen from the player layer, then the growth zones.
    std::vector<engine::Value> keep_out() const;
    const std::optional<engine::Color>& backdrop_ground() const { return backdrop_ground_; }
    engine::Color bodenfarbe(int plan) const;

    void set_camera(engine::Camera2D* camera);
    // Shifts the layers for the camera's screen centre.
    void update_parallax(engine::Vec2 camera_centre);
    // The highest near seabed over a point of the player layer, as seen on
    // screen; infinity when none is there.
    double vorderer_boden(engine::Vec2 p) const;

private:
    void place_seabed(int plan);
    void place_occluders(int plan, const std::vector<WorldLayout::Zone>& zones);
    void place_painted_backdrop();
    void place_landmarks();
    void set_seams();
    void place_ambient_schools();
    void scatter_ground_props();
    void place_water_effects();
    std::int64_t stationary_places() const;
    engine::Color deep_color(const char* fallback) const;

    std::shared_ptr<const WorldData> world_;
    engine::Value biome_;
    const ContentDB* content_;
    engine::Rng rng_;
    engine::Rng welt_rng_;
    std::string backdrop_;
    bool painted_ = false;
    std::optional<engine::Color> backdrop_ground_;
    // Read once for its ground colour and kept until the backdrop's texture
    // is made from it: a second read is a second decode of a large picture.
    std::optional<engine::Image> backdrop_picture_;
    engine::Rect2 bounds_voll_;
    engine::Rect2 bounds_;
    std::map<std::string, engine::Node2D*> layers_;
    std::map<std::string, Seabed*> seabeds_;
    std::vector<WorldLayout::Zone> bewuchs_zonen_;
    std::vector<double> ground_prop_x_;
    engine::ObjectRef<engine::Camera2D> camera_;
};

}  // namespace glimmaro
