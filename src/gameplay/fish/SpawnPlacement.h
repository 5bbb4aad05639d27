#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/FishSpecies.h"
#include "engine/core/Rect2.h"
#include "engine/core/Vec2.h"
#include "engine/os/Rng.h"

namespace glimmaro {

// A stretch of the player's layer that stationary fish keep away from.
struct KeepOutZone {
    double x = 0.0;
    double half = 0.0;
    // Landmarks: still avoided when the plain zones leave no room.
    bool wichtig = false;
};

// Where the spawn director puts fish: spots by depth band (near the diver
// for the rarer species), free spots for stationary species, targets in view
// and entry points just outside it, and the carrying of a spot meant for the
// player's layer into a far or near layer so the fish is seen where it was
// meant. `bounds` is where fish live.
class SpawnPlacement final {
public:
    enum Stage { kAllesMeiden = 0, kNurBlickfaenge = 1, kNichtsMeiden = 2 };

    static constexpr double kScreenWidth = 1280.0;
    static constexpr double kEinschwimmRand = 140.0;

    SpawnPlacement(engine::Rect2 bounds, engine::Rng& rng) : bounds_(bounds), rng_(rng) {}

    const engine::Rect2& bounds() const { return bounds_; }

    void kamera_setzen(const engine::Rect2& grenzen, engine::Vec2 sicht, engine::Vec2 ebenen_mitte,
                       double senkrecht);
    void besetzte_plaetze_vorgeben(const std::vector<double>& stellen);
    void set_keep_out(std::vector<KeepOutZone> zones) { keep_out_ = std::move(zones); }
    // The diver's x, which the rarer species are placed around.
    void set_diver_x(std::optional<double> x) { diver_x_ = x; }
    const std::vector<double>& occupied() const { return occupied_; }

    engine::Vec2 pick_spawn_position(const FishSpecies& species);
    double hoehe(const FishSpecies& species);
    // Takes the spot it returns for the rest of the dive.
    engine::Vec2 freier_platz(const FishSpecies& species,
                              std::optional<engine::Rect2> avoid = std::nullopt);
    engine::Vec2 platz_am_rand(const FishSpecies& species, const engine::Rect2& view, bool right);
    engine::Vec2 ziel_im_bild(const FishSpecies& species, const engine::Rect2& view, bool right);
    double hoehe_im_bild(const FishSpecies& species, const engine::Rect2& view);
    engine::Vec2 einschwimmpunkt(engine::Vec2 target, const engine::Rect2& view,
                                 double margin = kEinschwimmRand) const;
    // How far outside the view a fish of that drawn length starts.
    static double anlauf(double display_length);

    // Whether a layer of that depth is shifted against the player's layer.
    bool converts(double depth) const;
    engine::Vec2 in_ebene(engine::Vec2 point, double depth, bool stationary) const;
    // The part of that layer fish may roam; an empty rectangle for none.
    engine::Rect2 ebenen_rahmen(double depth) const;

    static double proximity_screens(const std::string& rarity);

private:
    struct Found {
        double x = 0.0;
        double distance = -1.0;
    };

    static double spacing_for(const FishSpecies& species);
    void band(const FishSpecies& species, double& top, double& bottom) const;
    double nearest_occupied(double x) const;
    bool blockiert(double x, int stage) const;
    Found suche(const FishSpecies& species, double spacing, int stage,
                const std::optional<engine::Rect2>& avoid);
    engine::Vec2 factor(double depth) const;

    engine::Rect2 bounds_;
    engine::Rng& rng_;
    std::vector<double> occupied_;
    std::vector<KeepOutZone> keep_out_;
    std::optional<double> diver_x_;
    bool camera_set_ = false;
    engine::Rect2 camera_range_;
    engine::Vec2 half_view_;
    engine::Vec2 layer_centre_;
    double vertical_share_ = 0.35;
};

}  // namespace glimmaro
