#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/FishSpecies.h"
#include "content/WorldData.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Rect2.h"
#include "engine/core/Signal.h"
#include "engine/os/Rng.h"
#include "engine/render/Node2D.h"
#include "gameplay/fish/GuestTimeline.h"
#include "gameplay/fish/SpawnCast.h"
#include "gameplay/fish/SpawnPlacement.h"

namespace engine {
class Camera2D;
class Texture;
}  // namespace engine

namespace glimmaro {

class ContentDB;
class DiveWorld;
class Fish;
class GameState;
class School;

// Decides which fish a dive shows and when: a resident cast of common
// species from the start, rarer guests announced three seconds before they
// swim in, one resident group sent away every few seconds and the residents
// refilled from off-screen. One generator drives every draw.
class SpawnDirector : public engine::Node {
public:
    static constexpr std::int64_t kTiereHoechstens = 50;
    static constexpr std::int64_t kGaestePlaetze = 18;
    static constexpr double kHintSeconds = 3.0;
    static constexpr double kWechselErster = 6.0;
    static constexpr double kRefillPeriod = 1.0;
    static constexpr double kVariantShare = 0.28;
    // The director's bounds lie this far inside the water on every side.
    static constexpr double kWasserRand = 60.0;

    using Layers = std::map<std::string, engine::ObjectRef<engine::Node2D>>;

    SpawnDirector();
    ~SpawnDirector() override;

    // Seed 0 draws a fresh seed, so every dive differs.
    void configure(std::shared_ptr<const WorldData> world, const engine::Rect2& bounds,
                   Layers layers, std::uint64_t seed_value = 0);
    void kamera_setzen(const engine::Rect2& grenzen, engine::Vec2 sicht, engine::Vec2 ebenen_mitte,
                       double senkrecht);
    void besetzte_plaetze_vorgeben(const std::vector<double>& stellen);
    // Everything the world and its camera decide, in the dive's order:
    // the level, the water shrunk by kWasserRand, the depth layers, the
    // biome's glow and scale, keep-out zones, ground props, the front
    // ground and the camera. Booster and shyness stay the caller's.
    void configure_from(DiveWorld& world, const engine::Camera2D& camera,
                        std::uint64_t seed_value = 0);
    void begin_dive();

    // Whether the level's own phantom really swam into this dive.
    bool phantom_appeared() const { return phantom_appeared_; }
    std::vector<SpawnCast::Entry> stammbesetzung();

    static std::vector<std::int64_t> standard_zuteilen(const std::vector<std::int64_t>& wishes,
                                                       std::int64_t budget) {
        return SpawnCast::standard_zuteilen(wishes, budget);
    }
    static double phantom_chance(double base, std::int64_t pity) {
        return GuestTimeline::phantom_chance(base, pity);
    }
    // Depth factor of a fish layer; 1 for an unknown name.
    static double fish_depth(const std::string& layer);

    std::int64_t alive() const;
    std::int64_t alive_of(const std::string& species_id) const;
    const std::vector<Appearance>& timeline() const { return timeline_; }
    engine::Rng& rng() { return rng_; }

    double booster = 1.0;
    double shyness = 1.0;
    std::vector<KeepOutZone> keep_out;
    double glow = 0.0;
    double tier_massstab = 1.0;
    std::function<double(engine::Vec2)> vorderer_boden;

    engine::Signal<Fish*> fish_appeared;

protected:
    void process(double delta) override;

private:
    struct Resident {
        std::shared_ptr<const FishSpecies> species;
        std::int64_t target = 0;
    };

    static bool is_stationary(const FishSpecies& species);
    std::shared_ptr<const FishSpecies> species_of(const std::string& id) const;
    bool hold_picture(const std::shared_ptr<const FishSpecies>& species);
    bool is_level_phantom(const FishSpecies& species) const;
    std::int64_t cap_for(const FishSpecies& species) const;
    engine::Node2D* layer(const std::string& name) const;
    engine::Rect2 sichtfeld() const;
    double run_up(const FishSpecies& species) const;
    std::optional<double> diver_x() const;

    void announce(Appearance& visit);
    void arrive(const std::shared_ptr<const FishSpecies>& species, engine::Vec2 start,
                engine::Vec2 target);
    void spawn_resident_group(const std::shared_ptr<const FishSpecies>& species,
                              std::int64_t count);
    void send_one_group_away();
    void release_out_of_sight();
    void refill();
    Fish* spawn(const std::shared_ptr<const FishSpecies>& species, engine::Vec2 point, double depth,
                const std::string& layer_name, const std::shared_ptr<School>& school,
                std::optional<engine::Vec2> target);
    std::string roll_variant(const FishSpecies& species);
    void on_fish_expired(Fish* fish);
    template <typename Fn>
    void for_each_fish(Fn&& fn) const;

    std::shared_ptr<const WorldData> world_;
    engine::Rect2 bounds_;
    Layers layers_;
    engine::Rng rng_;
    std::unique_ptr<SpawnPlacement> placement_;

    double elapsed_ = 0.0;
    std::vector<Appearance> timeline_;
    std::map<std::string, std::int64_t> live_counts_;
    std::vector<Resident> residents_;
    double next_exchange_ = 0.0;
    double next_refill_ = 0.0;
    std::vector<std::shared_ptr<engine::Texture>> held_pictures_;
    std::vector<engine::ObjectRef<Fish>> removing_;
    bool phantom_appeared_ = false;
};

}  // namespace glimmaro
