#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/FishSpecies.h"
#include "engine/core/Rect2.h"
#include "engine/core/Signal.h"
#include "engine/os/Rng.h"
#include "engine/render/Node2D.h"
#include "gameplay/fish/FishBrain.h"

namespace engine {
class Area2D;
class Texture;
}  // namespace engine

namespace glimmaro {

class FishCrowd;
class KoerperBild;
class School;

// One swimming fish in a layer of the dive (or of the menu's backdrop):
// asks its brain where to go, adds the pull of its school and the push of
// crowding fish, steers with a limited turn rate, keeps to its bounds, turns
// only after drifting backward for a while, and reports once it has left.
class Fish : public engine::Node2D {
public:
    static constexpr int kSenseLayerFishBody = 2;
    static constexpr double kTurnRate = 2.4;
    static constexpr double kTurnRateUrgent = 7.0;
    static constexpr double kHinterDemBoden = 0.3;
    static constexpr double kAnkunftAbstand = 90.0;
    static constexpr double kAnzeigeFaktor = 27.0;
    static constexpr double kAnzeigeMindest = 108.0;
    static constexpr double kMindestbreite = 0.26;

    // The least share of its width a picture keeps while the fish turns.
    static double mindestbreite_beim_wenden(const std::string& schwimmart);
    // The picture a full-size fish of `species` swims with, shared by every
    // fish of it while one holds it; null without a picture or without GL.
    static std::shared_ptr<engine::Texture> sprite_texture(const FishSpecies& species);

    Fish();
    ~Fish() override;

    void setup(std::shared_ptr<const FishSpecies> species, const engine::Rect2& bounds,
               double depth, engine::Rng& rng, const std::string& variant = {});

    static double anzeige_laenge(double raw_length, double massstab = 1.0);
    double body_length() const;
    double body_height() const;
    // The box a photo frames, in world coordinates.
    engine::Rect2 world_rect() const;
    double facing() const { return facing_; }
    double age() const { return age_; }
    // The fish of its layer it pushes apart from; null outside a tree.
    const std::shared_ptr<FishCrowd>& crowd() const { return crowd_; }

    std::shared_ptr<const FishSpecies> species;
    std::unique_ptr<FishBrain> brain;
    double depth_layer = 1.0;
    std::string variant;
    double glow = 0.0;
    std::shared_ptr<School> school;
    engine::Vec2 velocity;
    engine::Rect2 bounds;
    engine::Rect2 ebene_rahmen;
    std::function<double(engine::Vec2)> vorderer_boden;
    engine::Vec2 anchor;
    bool leaving = false;
    bool arriving = false;
    double lifetime = 0.0;
    double massstab = 1.0;
    bool klein = false;

    // Leaving and 400 px outside its bounds; on every update until removed.
    engine::Signal<Fish*> expired;

protected:
    void enter_tree() override;
    void exit_tree() override;
    void physics_process(double delta) override;
    void draw(engine::DrawList& list) override;

private:
    struct DiverView {
        engine::Vec2 position;
        double speed = 0.0;
    };

    DiverView diver_view() const;
    engine::Vec2 school_force() const;
    engine::Vec2 crowd_separation() const;
    void steer_toward(engine::Vec2 desired, double delta);
    void keep_inside();
    void update_facing(double delta);
    void apply_variant();
    void build_body_area();
    void update_picture();
    double mirror_scale(double least_width) const;
    engine::Color shade(const engine::Color& colour) const;
    engine::Color light_colour() const;
    void draw_glow(engine::DrawList& list) const;

    engine::Rng* rng_ = nullptr;
    engine::Area2D* body_area_ = nullptr;
    KoerperBild* picture_ = nullptr;
    std::shared_ptr<FishCrowd> crowd_;
    mutable std::vector<engine::Vec2> neighbour_positions_;
    mutable std::vector<engine::Vec2> neighbour_velocities_;
    double age_ = 0.0;
    double phase_ = 0.0;
    double facing_ = 1.0;
    double facing_target_ = 1.0;
    double drift_ = 0.0;
    double turn_wish_ = 0.0;
    double variant_scale_ = 1.0;
    double hue_shift_ = 0.0;
};

}  // namespace glimmaro
