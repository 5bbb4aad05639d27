#include "gameplay/fish/Fish.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneTree.h"
#include "engine/physics/Area2D.h"
#include "gameplay/diver/Diver.h"
#include "gameplay/fish/School.h"

namespace glimmaro {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kExpiryMargin = 400.0;
constexpr double kSchoolReach = 300.0;

double ease(double rate, double delta) {
    return std::clamp(rate * delta, 0.0, 1.0);
}

}  // namespace

Fish::Fish() : engine::Node2D("Fish") {}
Fish::~Fish() = default;

void Fish::setup(std::shared_ptr<const FishSpecies> species_record, const engine::Rect2& area,
                 double depth, engine::Rng& rng, const std::string& variant_id) {
    species = std::move(species_record);
    bounds = area;
    depth_layer = depth;
    rng_ = &rng;
    variant = variant_id;
    phase_ = rng.randf_range(0.0, 2.0 * kPi);
    brain = std::make_unique<FishBrain>(species->behavior, species->swim_speed, rng);
    brain->quirk = species->quirk;
    brain->hides = species->hides;
    apply_variant();
}

void Fish::apply_variant() {
    if (variant == "jungtier") {
        variant_scale_ = 0.6;
        hue_shift_ = 0.04;
    } else if (variant == "prachtexemplar") {
        variant_scale_ = 1.3;
        hue_shift_ = -0.03;
    } else if (variant == "albino") {
        variant_scale_ = 1.0;
        hue_shift_ = 0.0;
    } else {
        variant_scale_ = rng_->randf_range(0.92, 1.08);
        hue_shift_ = 0.0;
    }
}

double Fish::anzeige_laenge(double raw_length, double scale) {
    return std::max(kAnzeigeFaktor * std::sqrt(std::max(raw_length, 1.0)) * scale, kAnzeigeMindest);
}

double Fish::body_length() const {
    if (!species) {
        return kAnzeigeMindest;
    }
    return anzeige_laenge(species->body_length, massstab) * variant_scale_ * species->bild_massstab;
}

double Fish::body_height() const {
    return species ? body_length() * species->aspect() : 0.0;
}

engine::Rect2 Fish::world_rect() const {
    const double l = body_length();
    const double h = body_height();
    const engine::Vec2 size{l * species->sicht_groesse[0], h * species->sicht_groesse[1]};
    const double s = facing_ < 0.0 ? -1.0 : 1.0;
    // Seen through the layer's shift: the canvas, not the layer, is the world.
    const engine::Vec2 centre = global_position() + engine::Vec2{species->sicht_mitte[0] * s * l,
                                                                 species->sicht_mitte[1] * h};
    return {centre - size * 0.5, size};
}

void Fish::enter_tree() {
    engine::Node2D::enter_tree();
    add_to_group("fish");
    if (!body_area_) {
        build_body_area();
    }
    if (lifetime > 0.0) {
        set_z_index(1);  // guests swim in front of residents
    }
}

void Fish::build_body_area() {
    const double l = body_length();
    const double h = body_height();
    const double radius = h * species->sicht_groesse[1] / 2.0;
    const double length = std::max(l * species->sicht_groesse[0], 2.0 * radius + 1.0);
    auto area = std::make_unique<engine::Area2D>("Body");
    area->set_collision_layer(1u << (kSenseLayerFishBody - 1));
    area->set_collision_mask(0);
    area->set_monitoring(false);
    area->set_link(this);
    area->set_meta("depth_layer", depth_layer);
    // Neither shifted sideways nor mirrored: the body stays where the fish is.
    area->add_shape(
        engine::Shape2D::capsule(radius, length),
        engine::Transform2D::from_parts({0.0, species->sicht_mitte[1] * h}, 0.0, {1, 1}));
    body_area_ = add_child(std::move(area));
}

Fish::DiverView Fish::diver_view() const {
    engine::SceneTree* tree = get_tree();
    const auto* layer = dynamic_cast<const engine::CanvasItem*>(parent());
    if (tree != nullptr && layer != nullptr) {
        for (engine::Node* node : tree->members_of("diver")) {
            if (const auto* diver = dynamic_cast<const Diver*>(node)) {
                return {layer->to_local(diver->global_position()), diver->current_speed()};
            }
        }
    }
    // Nobody to react to: a diver at rest far to the right.
    return {position() + engine::Vec2{10000.0, 0.0}, 0.0};
}

void Fish::physics_process(double delta) {
    if (!species || !brain) {
        return;
    }
    age_ += delta;
    if (lifetime > 0.0 && !leaving && age_ >= lifetime) {
        leaving = true;
    }
    if (leaving && !bounds.grow(kExpiryMargin).has_point(position())) {
        expired.emit(this);
        return;
    }
    if (arriving && position().distance_to(anchor) <= kAnkunftAbstand) {
        arriving = false;
    }

    const DiverView diver = diver_view();
    BrainContext ctx;
    ctx.position = position();
    ctx.diver_position = diver.position;
    ctx.diver_speed = diver.speed;
    ctx.anchor = anchor;
    ctx.bounds = ebene_rahmen.has_area() ? ebene_rahmen : bounds;
    ctx.leaving = leaving;
    ctx.arriving = arriving;
    engine::Vec2 desired = brain->update(delta, ctx);
    desired += school_force() * species->swim_speed;
    desired += crowd_separation() * species->swim_speed;

    steer_toward(desired, delta);
    translate(velocity * delta);
    if (!leaving) {
        keep_inside();
    }
    update_facing(delta);
    phase_ += 2.0 * delta;
    queue_redraw();
}

void Fish::steer_toward(engine::Vec2 desired, double delta) {
    const double target_speed = desired.length();
    const double speed = velocity.length();
    const FishBrain::State state = brain->state();
    const bool urgent = state == FishBrain::State::kFlee || state == FishBrain::State::kLeave;
    const double turn_rate = urgent ? kTurnRateUrgent : kTurnRate;

    engine::Vec2 direction;
    if (speed < 6.0) {
        direction = target_speed > 0.01 ? desired / target_speed : engine::Vec2{facing_, 0.0};
    } else if (target_speed < 0.01) {
        direction = velocity / speed;
    } else {
        const engine::Vec2 current = velocity / speed;
        const double angle = std::atan2(current.cross(desired), current.dot(desired));
        direction = current.rotated(std::clamp(angle, -turn_rate * delta, turn_rate * delta));
    }
    const double new_speed = speed + (target_speed - speed) * ease(2.2, delta);
    velocity = direction * new_speed;
}

void Fish::keep_inside() {
    engine::Vec2 global = global_position();
    global.x = std::clamp(global.x, bounds.position.x, std::max(bounds.position.x, bounds.end().x));
    global.y = std::clamp(global.y, bounds.position.y, std::max(bounds.position.y, bounds.end().y));
    set_global_position(global);
    if (ebene_rahmen.has_area()) {
        engine::Vec2 p = position();
        p.x = std::clamp(p.x, ebene_rahmen.position.x, ebene_rahmen.end().x);
        p.y = std::clamp(p.y, ebene_rahmen.position.y, ebene_rahmen.end().y);
        set_position(p);
    }
    if (vorderer_boden && depth_layer == 1.0) {
        engine::Vec2 p = position();
        p.y = std::min(p.y, vorderer_boden(p) - kHinterDemBoden * body_height());
        set_position(p);
    }
}

void Fish::update_facing(double delta) {
    drift_ += (velocity.x - drift_) * ease(2.2, delta);
    const double backward = -drift_ * facing_target_;
    if (backward > 2.0) {
        turn_wish_ += backward * delta;
        if (turn_wish_ > 0.18 * body_length()) {
            facing_target_ = -facing_target_;
            turn_wish_ = 0.0;
        }
    } else {
        turn_wish_ = std::max(0.0, turn_wish_ - std::abs(drift_) * delta);
    }
    facing_ += (facing_target_ - facing_) * ease(5.0, delta);
}

engine::Vec2 Fish::school_force() const {
    if (!school || brain->state() != FishBrain::State::kWander) {
        return {};
    }
    // Reused buffers: no allocation once the school has been seen.
    neighbour_positions_.clear();
    neighbour_velocities_.clear();
    school->prune();
    for (const engine::ObjectRef<Fish>& ref : school->members()) {
        const Fish* other = ref.get();
        if (other != this &&
            other->position().distance_squared_to(position()) <= kSchoolReach * kSchoolReach) {
            neighbour_positions_.push_back(other->position());
            neighbour_velocities_.push_back(other->velocity);
        }
    }
    return School::steer(position(), velocity, neighbour_positions_, neighbour_velocities_,
                         0.95 * body_length());
}

engine::Vec2 Fish::crowd_separation() const {
    engine::SceneTree* tree = get_tree();
    if (tree == nullptr) {
        return {};
    }
    const double comfort = 0.9 * body_length();
    const double comfort_sq = comfort * comfort;
    engine::Vec2 push;
    for (engine::Node* node : tree->members_of("fish")) {
        const auto* other = dynamic_cast<const Fish*>(node);
        if (other == nullptr || other == this || node->parent() != parent()) {
            continue;
        }
        const engine::Vec2 offset = position() - other->position();
        const double d_sq = offset.length_squared();
        if (d_sq >= comfort_sq || d_sq <= 0.0001) {
            continue;
        }
        const double d = std::sqrt(d_sq);
        push += offset / d * (1.0 - d / comfort);
    }
    return push.limit_length(1.0) * 0.9;
}

}  // namespace glimmaro
