/*
 * Moves one fish per fixed step and keeps its looks in line with the motion. Calling setup comes
 * first, since it supplies the species, generator and brain used later. The brain's wish, the
 * school's pull and the crowd's push add up to a desired velocity, which the real velocity follows
 * at a limited rate; the position is then corrected and the facing derived from the motion. A
 * child node shows the picture, while the fish itself draws the glow and, for species without a
 * picture, the whole body. The body length also sets the collision body, the photo box and the
 * spacing.
 */
#include "gameplay/fish/Fish.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/SceneTree.h"
#include "engine/os/StableHash.h"
#include "engine/physics/Area2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "gameplay/diver/Diver.h"
#include "gameplay/fish/FishArt.h"
#include "gameplay/fish/FishCrowd.h"
#include "gameplay/fish/KoerperBild.h"
#include "gameplay/fish/School.h"
#include "gameplay/world/ScenePictures.h"

namespace glimmaro {
namespace {

constexpr double kExpiryMargin = 400.0;
constexpr double kSchoolReach = 300.0;

// Share of a gap to close in this step. Rate 2.2 gives 0.22 at 0.1 s, and the cap at 1 makes a
// very long step land on the target instead of passing it.
double ease(double rate, double delta) {
    return std::clamp(rate * delta, 0.0, 1.0);
}

// Hue moved by `shift` turns, wrapped into 0..1; saturation and value kept.
engine::Color hue_shifted(const engine::Color& c, double shift) {
    engine::Hsv hsv = c.to_hsv();
    // A grey has no hue to move, so it is returned unchanged.
    if (hsv.s <= 0.0) {
        return c;
    }
    hsv.h += shift;
    return engine::Color::from_hsv(hsv, c.a);
}

engine::Color palette_colour(const FishSpecies& species, std::size_t index, const char* fallback) {
    if (index < species.palette.size()) {
        return engine::Color::from_hex(species.palette[index]);
    }
    return engine::Color::from_hex(fallback);
}

// Soft white discs shared by every glowing fish; made on first use.
std::shared_ptr<engine::Texture> glow_texture(bool halo) {
    // Weak references do not keep a texture alive: when its last holder lets go, the next call
    // builds it again.
    static std::weak_ptr<engine::Texture> halo_cache;
    static std::weak_ptr<engine::Texture> dot_cache;
    std::weak_ptr<engine::Texture>& cache = halo ? halo_cache : dot_cache;
    if (auto held = cache.lock()) {
        return held;
    }
    const engine::Color white{1, 1, 1, 1};
    const engine::TextureCache::Stops stops =
        halo ? engine::TextureCache::Stops{{0.0f, white},
                                           {0.62f, white.with_alpha(0.85f)},
                                           {0.78f, white.with_alpha(0.35f)},
                                           {1.0f, white.with_alpha(0.0f)}}
             : engine::TextureCache::Stops{{0.0f, white},
                                           {0.2f, white.with_alpha(0.75f)},
                                           {0.47f, white.with_alpha(0.3f)},
                                           {1.0f, white.with_alpha(0.0f)}};
    auto made = engine::TextureCache::radial_gradient(stops, 64);
    cache = made;
    return made;
}

}  // namespace

Fish::Fish() : engine::Node2D("Fish") {}
Fish::~Fish() {
    // A tree that goes away takes its nodes without their exit.
    if (crowd_) {
        crowd_->leave(*this);
    }
}

void Fish::setup(std::shared_ptr<const FishSpecies> species_record, const engine::Rect2& area,
                 double depth, engine::Rng& rng, const std::string& variant_id) {
    species = std::move(species_record);
    bounds = area;
    depth_layer = depth;
    // Kept by address and drawn from again when the picture is made, so the generator must outlive
    // that use.
    rng_ = &rng;
    variant = variant_id;
    // The order of draws matters: with the same seed, moving this line behind the brain or
    // apply_variant would change what the fish gets.
    phase_ = rng.randf_range(0.0, 2.0 * std::numbers::pi);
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
        // Any other name, including an empty one, gets an ordinary fish that varies by up to 8 %
        // in size.
        variant_scale_ = rng_->randf_range(0.92, 1.08);
        hue_shift_ = 0.0;
    }
}

double Fish::anzeige_laenge(double raw_length, double scale) {
    // The root squeezes the range, so a fish four times as long is shown twice as long: 100 gives
    // 270 and 400 gives 540. At scale 1, lengths up to 16 end at the floor of 108.
    return std::max(kAnzeigeFaktor * std::sqrt(std::max(raw_length, 1.0)) * scale, kAnzeigeMindest);
}

double Fish::body_length() const {
    if (!species) {
        return kAnzeigeMindest;
    }
    // The variant factor comes after the floor, so a jungtier can be shorter than the minimum: 108
    // * 0.6 = 64.8 at a bild_massstab of 1.
    return anzeige_laenge(species->body_length, massstab) * variant_scale_ * species->bild_massstab;
}

double Fish::body_height() const {
    return species ? body_length() * species->aspect() : 0.0;
}

engine::Rect2 Fish::world_rect() const {
    const double l = body_length();
    const double h = body_height();
    const engine::Vec2 size{l * species->sicht_groesse[0], h * species->sicht_groesse[1]};
    // The visible part may lie off the body's centre, so its sideways offset flips with the fish.
    // Only the sign of the facing counts; the box does not narrow during a turn.
    const double s = facing_ < 0.0 ? -1.0 : 1.0;
    // Seen through the layer's shift: the canvas, not the layer, is the world.
    const engine::Vec2 centre = global_position() + engine::Vec2{species->sicht_mitte[0] * s * l,
                                                                 species->sicht_mitte[1] * h};
    return {centre - size * 0.5, size};
}

void Fish::enter_tree() {
    engine::Node2D::enter_tree();
    add_to_group("fish");
    crowd_ = FishCrowd::join(*this);
    // The body survives leaving the tree as a child, so it is built only on the first entry.
    if (!body_area_) {
        build_body_area();
    }
    if (lifetime > 0.0) {
        set_z_index(1);  // guests swim in front of residents
    }
}

void Fish::exit_tree() {
    if (crowd_) {
        crowd_->leave(*this);
        // Dropping the reference keeps the destructor from leaving the crowd a second time.
        crowd_.reset();
    }
    engine::Node2D::exit_tree();
}

// Measures the fish once, on first entering the tree. The species, scale and depth must be set by
// then, as later changes do not reach the body.
void Fish::build_body_area() {
    const double l = body_length();
    const double h = body_height();
    const double radius = h * species->sicht_groesse[1] / 2.0;
    // Keeps the capsule longer than its own diameter, even for a fish taller than it is long.
    const double length = std::max(l * species->sicht_groesse[0], 2.0 * radius + 1.0);
    auto area = std::make_unique<engine::Area2D>("Body");
    // Layers count from 1 but bits from 0, so layer 2 becomes the mask value 2.
    area->set_collision_layer(1u << (kSenseLayerFishBody - 1));
    // The area looks for nothing itself; it is there to be found, and the link leads from it back
    // to the fish.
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

double Fish::mindestbreite_beim_wenden(const std::string& schwimmart) {
    if (schwimmart == "wal") {
        return 0.58;
    }
    if (schwimmart == "panzer") {
        return 0.52;
    }
    if (schwimmart == "hai") {
        return 0.4;
    }
    return kMindestbreite;
}

// While turning, the facing passes through 0, where the fish would shrink to a line. Inside the
// least width the value jumps to the target's side instead: with 0.4, a turn to the left goes from
// 1 down to 0.4, then straight to -0.4 and on to -1.
double Fish::mirror_scale(double least_width) const {
    if (std::abs(facing_) > least_width) {
        return facing_;
    }
    return facing_target_ >= 0.0 ? least_width : -least_width;
}

engine::Color Fish::shade(const engine::Color& colour) const {
    // An albino is bleached three quarters of the way to white, whatever its hue shift; alpha
    // stays as it was.
    if (variant == "albino") {
        return colour.lerp({1, 1, 1, colour.a}, 0.75f);
    }
    return hue_shift_ == 0.0 ? colour : hue_shifted(colour, hue_shift_);
}

engine::Color Fish::light_colour() const {
    if (species->palette.size() >= 2) {
        return engine::Color::from_hex(species->palette[1]);
    }
    return {0.6f, 0.95f, 1.0f, 1.0f};
}

std::shared_ptr<engine::Texture> Fish::sprite_texture(const FishSpecies& species) {
    // The key is the bare file name without folder or extension, so two paths that differ only
    // there ask for the same picture.
    return ScenePictures::texture(species.sprite_path.stem().string());
}

void Fish::update_picture() {
    if (!species->hat_bild()) {
        return;
    }
    // The child is made on the first update, and klein is read only then; changing it later has no
    // effect on the picture.
    if (picture_ == nullptr) {
        auto picture =
            std::make_unique<KoerperBild>(rng_->randf_range(0.0, 2.0 * std::numbers::pi));
        if (klein) {
            if (auto small = species->vorschau()) {
                // This texture belongs to the one fish, unlike the one from sprite_texture.
                picture->textur = engine::Texture::from_image(*small);
            }
        } else {
            picture->textur = sprite_texture(*species);
        }
        picture->set_schwimmart(species->schwimmart);
        picture_ = add_child(std::move(picture));
    }
    const double l = body_length();
    picture_->groesse = {l, l * species->aspect()};
    const double least = mindestbreite_beim_wenden(species->schwimmart);
    // The picture grows up to 10 % taller as the facing nears 0, in the middle of a turn.
    const double turn = 1.0 + 0.1 * (1.0 - std::clamp(std::abs(facing_), 0.0, 1.0));
    const double speed = velocity.length();
    // Leans by 30 % of the climb or dive angle, so 45 degrees (0.785) gives about 0.24. The
    // absolute x measures both swimming directions from the horizontal, and at low speed the angle
    // would jitter, so there is no lean.
    const double tilt =
        speed > 12.0 ? std::clamp(0.3 * std::atan2(velocity.y, std::abs(velocity.x)), -0.35, 0.35)
                     : 0.0;
    picture_->set_scale({mirror_scale(least), turn});
    picture_->set_rotation(tilt);
    engine::Color tint = engine::Color::from_hex(species->sprite_tint);
    if (glow > 0.0) {
        tint = tint.lerp(light_colour().lightened(0.55f), static_cast<float>(0.45 * glow));
    }
    picture_->farbe = tint;
    // The beat rule is tuned to drawn pixels, so it gets the drawn length.
    picture_->frequenz = SpriteSchwimmen::frequenz(species->schwimmart, l, speed);
}

void Fish::draw(engine::DrawList& list) {
    if (!species) {
        return;
    }
    const double mirror = mirror_scale(kMindestbreite);
    list.set_transform({}, 0.0, {mirror, 1.0});
    if (glow > 0.0) {
        draw_glow(list);
    }
    if (!species->hat_bild()) {
        FishArt::Params p;
        p.archetype = species->body_archetype;
        p.length = body_length();
        p.phase = phase_;
        p.body_color = shade(palette_colour(*species, 0, "#cccccc"));
        p.mark_color = shade(species->palette.size() >= 2 ? palette_colour(*species, 1, "#cccccc")
                                                          : p.body_color);
        p.dark = shade(palette_colour(*species, 2, "#20272e"));
        p.alpha = 1.0;
        p.pattern = species->pattern;
        // Hashing the id gives the same seed on every frame and for every fish of the species.
        p.seed = static_cast<std::int64_t>(engine::StableHash::hash32(species->id));
        FishArt::draw_creature(list, p);
    }
    list.reset_transform();
}

void Fish::draw_glow(engine::DrawList& list) const {
    const double l = body_length();
    const double h = body_height();
    const engine::Color light = light_colour().lightened(0.45f);
    // Swings between 0.8 and 1.0. The phase grows by 2 per second, so one breath takes about 3.5
    // seconds.
    const double breath = 0.9 + 0.1 * std::sin(0.9 * phase_);
    const auto g = static_cast<float>(glow);
    const engine::Vec2 halo{1.42 * l, 1.42 * 1.1 * h};
    if (auto texture = glow_texture(true)) {
        list.draw_texture_rect(texture, {halo * -0.5, halo},
                               light.with_alpha(g * static_cast<float>(breath) * 0.3f));
    }
    auto dot = glow_texture(false);
    if (!dot) {
        return;
    }
    const engine::Color dot_colour = light.lerp({1, 1, 1, 1}, 0.35f);
    for (int i = 0; i < 7; ++i) {
        const double t = (i + 0.5) / 7.0;
        const double along = (t - 0.5) * 0.78 * l;
        const double across = h * (0.2 + 0.1 * std::sin(5.4 * t + 0.3 * phase_));
        // The offset of 1.9 per dot keeps the seven from pulsing in step.
        const double pulse = 0.45 + 0.55 * std::abs(std::sin(1.6 * phase_ + 1.9 * i));
        const double r = 0.16 * h;
        const engine::Vec2 centre{along * facing_, across};
        list.draw_texture_rect(dot, {centre - engine::Vec2{r, r}, {2 * r, 2 * r}},
                               dot_colour.with_alpha(g * static_cast<float>(pulse) * 0.8f));
    }
}

Fish::DiverView Fish::diver_view() const {
    const auto* layer = dynamic_cast<const engine::CanvasItem*>(parent());
    const Diver* diver = Diver::in(get_tree());
    if (layer != nullptr && diver != nullptr) {
        // The brain works in the coordinates of the fish's layer, so the diver's world position is
        // converted to them.
        return {layer->to_local(diver->global_position()), diver->current_speed()};
    }
    // Nobody to react to: a diver at rest far to the right.
    return {position() + engine::Vec2{10000.0, 0.0}, 0.0};
}

void Fish::physics_process(double delta) {
    if (!species || !brain) {
        return;
    }
    age_ += delta;
    // A lifetime of 0 means the fish stays until something else sets leaving.
    if (lifetime > 0.0 && !leaving && age_ >= lifetime) {
        leaving = true;
    }
    if (leaving && !bounds.grow(kExpiryMargin).has_point(position())) {
        expired.emit(this);
        // The step ends right after the signal, so no member is touched once the handlers have
        // run.
        return;
    }
    // Checked before the brain runs, so it learns of the arrival in the same step.
    if (arriving && position().distance_to(anchor) <= kAnkunftAbstand) {
        arriving = false;
    }

    const DiverView diver = diver_view();
    BrainContext ctx;
    ctx.position = position();
    ctx.diver_position = diver.position;
    ctx.diver_speed = diver.speed;
    ctx.anchor = anchor;
    // The brain gets positions within the layer, and ebene_rahmen is measured in those too, while
    // bounds is held against global positions in keep_inside.
    ctx.bounds = ebene_rahmen.has_area() ? ebene_rahmen : bounds;
    ctx.leaving = leaving;
    ctx.arriving = arriving;
    engine::Vec2 desired = brain->update(delta, ctx);
    // Both forces are shares of the swimming speed; the crowd's push is at most 0.9 of it.
    desired += school_force() * species->swim_speed;
    desired += crowd_separation() * species->swim_speed;

    steer_toward(desired, delta);
    const engine::Vec2 before = position();
    translate(velocity * delta);
    // A leaving fish has to cross its bounds, or it would never get far enough out to report
    // itself expired.
    if (!leaving) {
        keep_inside();
    }
    if (crowd_) {
        // Reports the distance really covered, after keep_inside has corrected the position.
        crowd_->moved(before.distance_to(position()));
    }
    update_facing(delta);
    phase_ += 2.0 * delta;
    update_picture();
    queue_redraw();
}

void Fish::steer_toward(engine::Vec2 desired, double delta) {
    const double target_speed = desired.length();
    const double speed = velocity.length();
    const FishBrain::State state = brain->state();
    const bool urgent = state == FishBrain::State::kFlee || state == FishBrain::State::kLeave;
    const double turn_rate = urgent ? kTurnRateUrgent : kTurnRate;

    engine::Vec2 direction;
    // Almost at rest there is no heading to turn from, and dividing by the speed could fail. The
    // fish takes the desired direction at once, or the way it faces if it wants to go nowhere.
    if (speed < 6.0) {
        direction = target_speed > 0.01 ? desired / target_speed : engine::Vec2{facing_, 0.0};
    } else if (target_speed < 0.01) {
        // With no wish to move it holds its heading and only slows down.
        direction = velocity / speed;
    } else {
        const engine::Vec2 current = velocity / speed;
        // The signed angle lies between -pi and pi, so the fish turns the shorter way. At 2.4
        // radians per second a full reversal takes about 1.3 s, and at the urgent 7.0 about 0.45
        // s.
        const double angle = std::atan2(current.cross(desired), current.dot(desired));
        direction = current.rotated(std::clamp(angle, -turn_rate * delta, turn_rate * delta));
    }
    const double new_speed = speed + (target_speed - speed) * ease(2.2, delta);
    velocity = direction * new_speed;
}

void Fish::keep_inside() {
    engine::Vec2 global = global_position();
    // std::clamp requires the upper limit not to be below the lower one; the maximum ensures this
    // even for a rectangle of negative size.
    global.x = std::clamp(global.x, bounds.position.x, std::max(bounds.position.x, bounds.end().x));
    global.y = std::clamp(global.y, bounds.position.y, std::max(bounds.position.y, bounds.end().y));
    set_global_position(global);
    // Runs after the world limit, so the layer's frame decides where the two disagree.
    if (ebene_rahmen.has_area()) {
        engine::Vec2 p = position();
        p.x = std::clamp(p.x, ebene_rahmen.position.x, ebene_rahmen.end().x);
        p.y = std::clamp(p.y, ebene_rahmen.position.y, ebene_rahmen.end().y);
        set_position(p);
    }
    if (vorderer_boden && depth_layer == 1.0) {
        engine::Vec2 p = position();
        // Down is positive, so the minimum lifts the fish until its centre is 0.3 body heights
        // above the floor. Being last, this wins over the limits before it.
        p.y = std::min(p.y, vorderer_boden(p) - kHinterDemBoden * body_height());
        set_position(p);
    }
}

void Fish::update_facing(double delta) {
    // The smoothed sideways speed keeps a short jerk from counting as a change of direction.
    drift_ += (velocity.x - drift_) * ease(2.2, delta);
    const double backward = -drift_ * facing_target_;
    if (backward > 2.0) {
        turn_wish_ += backward * delta;
        // The wish adds up the distance drifted backward: a fish 200 long turns after 36, or 1.2 s
        // at a steady 30 per second. Drifting forward wears the wish down again.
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
    // Only a wandering fish follows its school; in other states, such as fleeing, the brain's wish
    // stands without this pull.
    if (!school || brain->state() != FishBrain::State::kWander) {
        return {};
    }
    // Reused buffers: no allocation once the school has been seen.
    neighbour_positions_.clear();
    neighbour_velocities_.clear();
    // Has to run before the loop, which uses each reference without checking for null.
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
    if (tree == nullptr || !crowd_) {
        return {};
    }
    const double comfort = 0.9 * body_length();
    const double comfort_sq = comfort * comfort;
    engine::Vec2 push;
    for (const Fish* other : crowd_->near(*this, comfort, tree->physics_frame_count())) {
        const engine::Vec2 offset = position() - other->position();
        const double d_sq = offset.length_squared();
        // Two fish in nearly the same place have no direction to part in, and the division below
        // needs a distance above 0.
        if (d_sq >= comfort_sq || d_sq <= 0.0001) {
            continue;
        }
        const double d = std::sqrt(d_sq);
        // The push grows as the gap closes: with a comfort distance of 90, a neighbour at 45 adds
        // 0.5 and one at 9 adds 0.9.
        push += offset / d * (1.0 - d / comfort);
    }
    // The cap keeps many neighbours together from pushing harder than a single one could.
    return push.limit_length(1.0) * 0.9;
}

}  // namespace glimmaro
