/*
 * Fills a dive with fish and keeps it filled. After configuration, begin_dive picks the residents,
 * plans the guests and places the first groups; process then announces guests when due, sends
 * resident groups away and brings new ones in. Guests pass from announce through a timer to
 * arrive, and both guests and residents are made in spawn and taken out in on_fish_expired, which
 * together keep live_counts_ right. One generator feeds the choices, so moving a draw changes what
 * a seed produces.
 */
#include "gameplay/fish/SpawnDirector.h"

#include <algorithm>
#include <limits>

#include "content/ContentDB.h"
#include "core/AudioDirector.h"
#include "core/EventBus.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "economy/SaisonPass.h"
#include "engine/core/SceneTree.h"
#include "engine/io/Log.h"
#include "engine/render/Camera2D.h"
#include "gameplay/diver/Diver.h"
#include "gameplay/fish/Fish.h"
#include "gameplay/fish/HintMarker.h"
#include "gameplay/fish/School.h"
#include "gameplay/world/DiveWorld.h"

namespace glimmaro {
namespace {

constexpr const char* kSpieler = "spieler";
// Residents may take only what the guest places leave of the overall limit, so a full cast does
// not shut out rarer fish.
constexpr std::int64_t kResidentBudget =
    SpawnDirector::kTiereHoechstens - SpawnDirector::kGaestePlaetze;
// The player's layer stands here twice, so an even draw from 0 to 3 puts half the groups there and
// a quarter in each of the others.
const std::array<const char*, 4> kGroupLayers = {"fern", "spieler", "spieler", "nah"};

ContentDB* content() {
    return Registry::get<ContentDB>("ContentDB");
}

}  // namespace

SpawnDirector::SpawnDirector() : engine::Node("SpawnDirector") {}
SpawnDirector::~SpawnDirector() = default;

// Names other than the two listed get depth 1.0, the depth used for the player's layer.
double SpawnDirector::fish_depth(const std::string& layer) {
    if (layer == "fern") {
        return 0.4;
    }
    if (layer == "nah") {
        return 1.35;
    }
    return 1.0;
}

// Such fish are placed one by one without a school, never swim in, and are left out when groups
// are sent away or refilled.
bool SpawnDirector::is_stationary(const FishSpecies& species) {
    return species.behavior == "versteckt" || species.quirk == "grundnah";
}

// A seed of zero asks for a random one. The placement is built anew here, so camera and occupied
// places must be handed over after this call, as configure_from does.
void SpawnDirector::configure(std::shared_ptr<const WorldData> world, const engine::Rect2& bounds,
                              Layers layers, std::uint64_t seed_value) {
    world_ = std::move(world);
    bounds_ = bounds;
    layers_ = std::move(layers);
    rng_.seed(seed_value != 0 ? seed_value : engine::Rng::random_seed());
    placement_ = std::make_unique<SpawnPlacement>(bounds_, rng_);
}

void SpawnDirector::configure_from(DiveWorld& world, const engine::Camera2D& camera,
                                   std::uint64_t seed_value) {
    Layers layers;
    for (const WorldLayout::Depth& depth : WorldLayout::DEPTHS) {
        if (engine::Node2D* l = world.layer(depth.id)) {
            layers[depth.id] = l;
        }
    }
    configure(world.world_record(), world.bounds().grow(-kWasserRand), std::move(layers),
              seed_value);
    glow = engine::as_real(engine::member(world.biome(), "glow"), 0.0);
    tier_massstab = engine::as_real(engine::member(world.biome(), "tier_massstab"), 1.0);
    keep_out.clear();
    for (const engine::Value& zone : world.keep_out()) {
        keep_out.push_back({engine::as_real(engine::member(zone, "x"), 0.0),
                            engine::as_real(engine::member(zone, "half"), 0.0),
                            engine::as_bool(engine::member(zone, "wichtig"), false)});
    }
    besetzte_plaetze_vorgeben(world.ground_prop_x());
    engine::ObjectRef<DiveWorld> ref(&world);
    // The function outlives this call inside the fish, so it holds a checked reference and answers
    // infinity once the world is gone.
    vorderer_boden = [ref](engine::Vec2 p) {
        return ref ? ref->vorderer_boden(p) : std::numeric_limits<double>::infinity();
    };
    // Dividing by the zoom turns the view size into world units: at zoom 2 the camera shows half
    // the width and height.
    kamera_setzen(camera.limit_rect(), camera.view_size() / camera.zoom(), world.bounds().center(),
                  WorldLayout::VERTICAL_PARALLAX);
}

// Has no effect before configure, since there is no placement to receive the values.
void SpawnDirector::kamera_setzen(const engine::Rect2& grenzen, engine::Vec2 sicht,
                                  engine::Vec2 ebenen_mitte, double senkrecht) {
    if (placement_) {
        placement_->kamera_setzen(grenzen, sicht, ebenen_mitte, senkrecht);
    }
}

void SpawnDirector::besetzte_plaetze_vorgeben(const std::vector<double>& stellen) {
    if (placement_) {
        placement_->besetzte_plaetze_vorgeben(stellen);
    }
}

std::shared_ptr<const FishSpecies> SpawnDirector::species_of(const std::string& id) const {
    ContentDB* db = content();
    return db != nullptr ? db->fish(id) : nullptr;
}

// The result says whether the species has a picture, not whether the texture could be had: a null
// texture is simply not kept and the species still counts.
bool SpawnDirector::hold_picture(const std::shared_ptr<const FishSpecies>& species) {
    if (!species || !species->hat_bild()) {
        return false;
    }
    // The texture its fish draw, so a guest swimming in later needs no decode.
    if (auto picture = Fish::sprite_texture(*species)) {
        held_pictures_.push_back(std::move(picture));
    }
    return true;
}

std::vector<SpawnCast::Entry> SpawnDirector::stammbesetzung() {
    ContentDB* db = content();
    if (!world_ || db == nullptr) {
        return {};
    }
    GameState* state = Registry::get<GameState>();
    GameState::Ids photographed;
    if (state != nullptr) {
        photographed = state->species_photographed_in(world_->id);
    }
    SpawnCast::Lookup lookup;
    lookup.is_common = [db](const std::string& id) {
        auto species = db->fish(id);
        return species && species->rarity == "haeufig";
    };
    // Capturing the local list by reference works because the lookup is used only during the call
    // below. Without a game state the list is empty and every species counts as not yet
    // photographed.
    lookup.photographed_here = [&photographed](const std::string& id) {
        return std::find(photographed.begin(), photographed.end(), id) != photographed.end();
    };
    return SpawnCast::stammbesetzung(*world_, db->haeufige_im_biom(world_->biome), lookup, rng_);
}

// Season phantoms and phantoms the level does not list are excluded, so their arrival leaves
// phantom_appeared_ untouched.
bool SpawnDirector::is_level_phantom(const FishSpecies& species) const {
    return species.rarity == "phantom" && species.saison_art.empty() && world_ &&
           world_->max_concurrent_for(species.id) > 0;
}

// Needs world_ to be set. A result of zero or less makes announce turn the species away at once.
std::int64_t SpawnDirector::cap_for(const FishSpecies& species) const {
    const std::int64_t cap = world_->max_concurrent_for(species.id);
    // A season guest the level does not list still comes, one at a time.
    if (cap <= 0 && !species.saison_art.empty()) {
        return 1;
    }
    return cap;
}

// Does nothing until configure has run. Keep-out zones reach the placement here, before the first
// fish is placed, so changes to keep_out must be made before this call.
void SpawnDirector::begin_dive() {
    if (!world_ || !placement_) {
        return;
    }
    elapsed_ = 0.0;
    timeline_.clear();
    live_counts_.clear();
    held_pictures_.clear();
    residents_.clear();
    phantom_appeared_ = false;
    placement_->set_keep_out(keep_out);

    std::vector<Resident> cast;
    for (const SpawnCast::Entry& entry : stammbesetzung()) {
        auto species = species_of(entry.species_id);
        // Species without a picture drop out before the budget is shared, so their places go to
        // the others.
        if (hold_picture(species)) {
            cast.push_back({species, entry.count});
        }
    }

    GuestTimeline::Odds odds;
    odds.booster = booster;
    // Without a game state the defaults stand: no progress, phantoms locked, no pity.
    GameState* state = Registry::get<GameState>();
    if (state != nullptr) {
        odds.completion = state->world_completion(world_->id);
        odds.phantom_unlocked = state->is_phantom_unlocked(world_->id);
        odds.phantom_pity = state->phantom_pity(world_->id);
        odds.super_booster = state->booster_faktor("super");
    }
    GuestTimeline guests(*world_, odds, rng_);
    for (const SpawnEntry& row : world_->spawn_table) {
        auto species = species_of(row.fish_id);
        if (!species) {
            continue;
        }
        if (!species->hat_bild()) {
            engine::log_warning("Art ohne Bild, wird uebersprungen: " + row.fish_id);
            continue;
        }
        // Pictures of common species are held as well, although only the rarer ones are scheduled.
        hold_picture(species);
        if (species->rarity != "haeufig") {
            guests.schedule(species);
        }
    }
    // A season phantom the level lists was scheduled with its row already.
    const std::string season_phantom = engine::as_text(engine::member(
        state != nullptr ? SaisonPass(*state).saison() : engine::Value(), "saison_phantom"));
    auto phantom = species_of(season_phantom);
    if (phantom && world_->max_concurrent_for(season_phantom) <= 0 && hold_picture(phantom)) {
        guests.schedule(phantom);
    }

    std::vector<std::int64_t> wishes;
    for (const Resident& resident : cast) {
        wishes.push_back(resident.target);
    }
    // The scaled counts come back in the order of the cast, which lets the loop below pair them by
    // index.
    const std::vector<std::int64_t> scaled = standard_zuteilen(wishes, kResidentBudget);
    for (std::size_t i = 0; i < cast.size(); ++i) {
        residents_.push_back({cast[i].species, scaled[i]});
    }
    for (const Resident& resident : residents_) {
        spawn_resident_group(resident.species, resident.target);
    }

    next_exchange_ = kWechselErster + rng_.randf_range(4.0, 8.0);
    // Zero makes the first step with residents run a release and refill straight away.
    next_refill_ = 0.0;
    // Must follow the last schedule call, because it spaces and sorts only the visits that exist
    // by then.
    guests.spread();
    timeline_ = std::move(guests.visits());
}

// Counts guests and residents alike. A fish leaves the count in on_fish_expired, before its node
// is actually freed.
std::int64_t SpawnDirector::alive() const {
    std::int64_t total = 0;
    for (const auto& [id, count] : live_counts_) {
        total += count;
    }
    return total;
}

std::int64_t SpawnDirector::alive_of(const std::string& species_id) const {
    auto it = live_counts_.find(species_id);
    return it == live_counts_.end() ? 0 : it->second;
}

// Gives null both for an unknown name and for a layer that has since been freed, so callers have
// to check.
engine::Node2D* SpawnDirector::layer(const std::string& name) const {
    auto it = layers_.find(name);
    return it == layers_.end() ? nullptr : it->second.get();
}

// Without a current camera the whole swimming area counts as visible.
engine::Rect2 SpawnDirector::sichtfeld() const {
    const engine::Node2D* spieler = layer(kSpieler);
    const engine::Camera2D* camera =
        spieler != nullptr ? engine::Camera2D::current_for(*spieler) : nullptr;
    return camera != nullptr ? camera->visible_rect() : bounds_;
}

// Based on the length as drawn, with the biome's scale and the picture's own scale, so that large
// fish start further outside the view.
double SpawnDirector::run_up(const FishSpecies& species) const {
    return SpawnPlacement::anlauf(Fish::anzeige_laenge(species.body_length, tier_massstab) *
                                  species.bild_massstab);
}

std::optional<double> SpawnDirector::diver_x() const {
    const Diver* diver = Diver::in(get_tree());
    return diver != nullptr ? std::optional<double>(diver->global_position().x) : std::nullopt;
}

void SpawnDirector::process(double delta) {
    if (!placement_) {
        return;
    }
    elapsed_ += delta;
    placement_->set_diver_x(diver_x());
    for (Appearance& visit : timeline_) {
        if (!visit.spawned && visit.at <= elapsed_) {
            // Marked before the announcement, so a visit that is turned away there is lost and not
            // tried again in the next step.
            visit.spawned = true;
            announce(visit);
        }
    }
    // Guests are handled above this point, so they still come in a dive without residents.
    if (residents_.empty()) {
        return;
    }
    if (elapsed_ >= next_exchange_) {
        // Counted from now and not from the missed due time, so one long step does not set off
        // several exchanges in a row.
        next_exchange_ = elapsed_ + rng_.randf_range(4.0, 8.0);
        send_one_group_away();
    }
    if (elapsed_ >= next_refill_) {
        next_refill_ = elapsed_ + kRefillPeriod;
        // Released fish leave the counts at once, so the refill right after can already use their
        // places.
        release_out_of_sight();
        refill();
    }
}

// Shows the hint and starts the timer for the guest. Phantoms ignore the overall limit but not the
// cap of their own species; other guests respect both, as counted at the moment of the hint.
void SpawnDirector::announce(Appearance& visit) {
    const std::shared_ptr<const FishSpecies> species = visit.species;
    const bool phantom = species->rarity == "phantom";
    engine::Node2D* spieler = layer(kSpieler);
    if (alive_of(species->id) >= cap_for(*species) || (!phantom && alive() >= kTiereHoechstens) ||
        spieler == nullptr) {
        return;
    }
    const engine::Rect2 view = sichtfeld();
    bool right = rng_.randf() < 0.5;
    // A side with less than 60 pixels of water beyond the view is swapped for the other: with
    // water ending at 2000 and a view ending at 1960, a guest drawn for the right comes from the
    // left.
    if (right && view.end().x + 60.0 > bounds_.end().x) {
        right = false;
    } else if (!right && view.position.x - 60.0 < bounds_.position.x) {
        right = true;
    }
    engine::Vec2 target;
    engine::Vec2 start;
    if (is_stationary(*species)) {
        target = placement_->platz_am_rand(*species, view, right);
        start = target;
    } else {
        target = placement_->ziel_im_bild(*species, view, right);
        start = placement_->einschwimmpunkt(target, view, run_up(*species));
    }
    const double lo = view.position.x + 70.0;
    // In a view narrower than 140 pixels the right limit would fall below the left one, which
    // std::clamp does not allow; the maximum prevents that.
    const double hi = std::max(lo, view.end().x - 70.0);
    // The sign sits at the edge of the view on the guest's side, at the height it will swim to,
    // while the guest itself may start further out.
    const engine::Vec2 hint_spot{std::clamp(start.x, lo, hi), target.y};

    auto marker = std::make_unique<HintMarker>();
    marker->hint_type = species->hint_type;
    marker->set_position(hint_spot);
    spieler->add_child(std::move(marker));
    if (EventBus* bus = Registry::get<EventBus>()) {
        bus->rare_fish_hint.emit(species->hint_type, spieler->to_global(hint_spot));
    }
    if (phantom) {
        if (AudioDirector* audio = Registry::get<AudioDirector>()) {
            audio->spiele_ton("phantom_hinweis");
        }
    }
    engine::SceneTree* tree = get_tree();
    if (tree == nullptr) {
        return;
    }
    auto timer = tree->create_timer(kHintSeconds, true);
    // Everything the arrival needs is captured by value, since the locals here are gone when the
    // timer fires.
    timer->timeout.connect(this,
                           [this, species, start, target] { arrive(species, start, target); });
}

// Runs when the hint time is over. The view is taken afresh because the camera may have moved
// since the start point was chosen.
void SpawnDirector::arrive(const std::shared_ptr<const FishSpecies>& species, engine::Vec2 start,
                           engine::Vec2 target) {
    const engine::Rect2 view = sichtfeld();
    if (!is_stationary(*species) && view.grow(-10.0).has_point(start)) {
        // The camera has moved over the start: come in from just outside.
        const bool right = start.x >= target.x;
        // The old target is kept if it is still in view and on the side the guest comes from;
        // otherwise only its x is chosen again, so the height still matches the hint.
        if (!view.has_point(target) || (target.x > view.center().x) != right) {
            target.x = placement_->ziel_im_bild(*species, view, right).x;
        }
        const double margin = run_up(*species);
        const double x = right ? view.end().x + margin : view.position.x - margin;
        // The start stays within the water: with a view ending at 1400, a run-up of 120 and water
        // ending at 1450, the fish starts at 1450 and not 1520.
        start = {std::clamp(x, bounds_.position.x, std::max(bounds_.position.x, bounds_.end().x)),
                 target.y};
    }
    if (spawn(species, start, 1.0, kSpieler, nullptr, target) != nullptr &&
        is_level_phantom(*species)) {
        phantom_appeared_ = true;
    }
}

// Splits the count into schools of random size until it is used up: with a fixed school size of 3,
// seven fish become 3, 3 and 1. The overall limit is checked before each school, not before each
// fish.
void SpawnDirector::spawn_resident_group(const std::shared_ptr<const FishSpecies>& species,
                                         std::int64_t count) {
    std::int64_t remaining = count;
    while (remaining > 0) {
        if (alive() >= kTiereHoechstens) {
            return;
        }
        // At least one fish is taken per round, otherwise a school size of zero would keep the
        // loop running forever.
        const std::int64_t size = std::max<std::int64_t>(
            1, std::min(rng_.randi_range(species->school_size[0], species->school_size[1]),
                        remaining));
        const engine::Vec2 origin = placement_->pick_spawn_position(*species);
        const std::string layer_name =
            kGroupLayers[static_cast<std::size_t>(rng_.randi_range(0, 3))];
        if (layer(layer_name) == nullptr) {
            return;
        }
        const double depth = fish_depth(layer_name);
        const bool stationary = is_stationary(*species);
        std::shared_ptr<School> school =
            size >= 2 && !stationary ? std::make_shared<School>() : nullptr;
        for (std::int64_t i = 0; i < size; ++i) {
            // Stationary fish each get a free place of their own instead of a spot scattered
            // around a common origin.
            if (stationary) {
                spawn(species, placement_->freier_platz(*species), depth, layer_name, nullptr,
                      std::nullopt);
                continue;
            }
            // Separate statements fix that x is drawn before y, which a repeatable seed depends
            // on.
            const double dx = rng_.randf_range(-70.0, 70.0);
            const double dy = rng_.randf_range(-50.0, 50.0);
            spawn(species, origin + engine::Vec2{dx, dy}, depth, layer_name, school, std::nullopt);
        }
        remaining -= size;
    }
}

// Visits only the direct children of each layer. The callers gather pointers first and act on them
// afterwards, so the child list is not changed while it is being walked.
template <typename Fn>
void SpawnDirector::for_each_fish(Fn&& fn) const {
    for (const auto& [name, ref] : layers_) {
        engine::Node2D* holder = ref.get();
        if (holder == nullptr) {
            continue;
        }
        for (engine::Node* child : holder->children()) {
            if (auto* fish = dynamic_cast<Fish*>(child)) {
                fn(*fish, *holder);
            }
        }
    }
}

// Picks a fish rather than a school, so large schools go more often: beside one lone fish, a
// school of six is chosen six times in seven. The fish are only flagged here; release_out_of_sight
// takes them out later.
void SpawnDirector::send_one_group_away() {
    std::vector<Fish*> candidates;
    for_each_fish([&](Fish& fish, engine::Node2D&) {
        if (!fish.leaving && !fish.arriving && fish.species->rarity == "haeufig" &&
            !is_stationary(*fish.species)) {
            candidates.push_back(&fish);
        }
    });
    if (candidates.empty()) {
        return;
    }
    Fish* picked = candidates[static_cast<std::size_t>(
        rng_.randi_range(0, static_cast<std::int64_t>(candidates.size()) - 1))];
    if (!picked->school) {
        picked->leaving = true;
        return;
    }
    // The loop below follows each reference without a check, so freed members have to be dropped
    // first.
    picked->school->prune();
    for (const engine::ObjectRef<Fish>& member : picked->school->members()) {
        member->leaving = true;
    }
}

void SpawnDirector::release_out_of_sight() {
    const engine::Rect2 seen = sichtfeld().grow(SpawnPlacement::kEinschwimmRand);
    std::vector<Fish*> gone;
    for_each_fish([&](Fish& fish, engine::Node2D& holder) {
        // The layer's offset is added because a fish's position is relative to its layer, while
        // the view is not.
        if (fish.leaving && fish.species->rarity == "haeufig" &&
            !seen.has_point(fish.position() + holder.position())) {
            gone.push_back(&fish);
        }
    });
    for (Fish* fish : gone) {
        on_fish_expired(fish);
    }
}

// Adds at most one group per call, so losses are made good gradually. Guests do not count against
// the resident budget.
void SpawnDirector::refill() {
    std::int64_t residents_alive = 0;
    for (const Resident& resident : residents_) {
        residents_alive += alive_of(resident.species->id);
    }
    const std::int64_t free = kResidentBudget - residents_alive;
    if (free <= 0) {
        return;
    }
    std::vector<double> weights;
    double sum = 0.0;
    for (const Resident& resident : residents_) {
        // A species exactly at its target still qualifies and may go one above it, which lets the
        // mix shift while the total stays within the budget.
        const bool wanted =
            !is_stationary(*resident.species) && alive_of(resident.species->id) <= resident.target;
        weights.push_back(wanted ? static_cast<double>(resident.target) : 0.0);
        sum += weights.back();
    }
    if (sum <= 0.0) {
        return;
    }
    // Picks in proportion to the targets: with weights 6, 0 and 2 a value of 7.2 falls to 1.2,
    // stays there and drops below zero at the third.
    double r = rng_.randf() * sum;
    std::size_t pick = 0;
    for (std::size_t i = 0; i < residents_.size(); ++i) {
        r -= weights[i];
        if (r <= 0.0) {
            pick = i;
            break;
        }
    }
    const Resident& resident = residents_[pick];
    const FishSpecies& species = *resident.species;
    // The smallest of school size, free places and what brings the species to one above its
    // target: with target 6 and 4 alive, at most 3 come.
    const std::int64_t count =
        std::min({rng_.randi_range(species.school_size[0], species.school_size[1]), free,
                  std::max<std::int64_t>(1, resident.target + 1 - alive_of(species.id))});
    if (count <= 0 || layer(kSpieler) == nullptr) {
        return;
    }
    const engine::Vec2 target = placement_->pick_spawn_position(species);
    const engine::Vec2 start = placement_->einschwimmpunkt(target, sichtfeld());
    std::shared_ptr<School> school = count >= 2 ? std::make_shared<School>() : nullptr;
    for (std::int64_t i = 0; i < count; ++i) {
        const double ox = rng_.randf_range(-60.0, 60.0);
        const double oy = rng_.randf_range(-40.0, 40.0);
        // The same offset goes on start and target, so the school swims in without changing its
        // formation.
        const engine::Vec2 o{ox, oy};
        spawn(resident.species, start + o, 1.0, kSpieler, school, target + o);
    }
}

// An empty result means no variant. Species without variants return before any draw.
std::string SpawnDirector::roll_variant(const FishSpecies& species) {
    if (species.variants.empty()) {
        return {};
    }
    if (rng_.randf() > kVariantShare) {
        return {};
    }
    const auto last = static_cast<std::int64_t>(species.variants.size()) - 1;
    return species.variants[static_cast<std::size_t>(rng_.randi_range(0, last))];
}

// Makes one fish and hands it to its layer, which then owns it; the returned pointer is only
// borrowed. Gives null if the layer is missing.
Fish* SpawnDirector::spawn(const std::shared_ptr<const FishSpecies>& species, engine::Vec2 point,
                           double depth, const std::string& layer_name,
                           const std::shared_ptr<School>& school,
                           std::optional<engine::Vec2> target) {
    engine::Node2D* holder = layer(layer_name);
    if (holder == nullptr) {
        return nullptr;
    }
    const bool stationary = is_stationary(*species);
    // Start and target must be converted together, or the fish would swim between points of two
    // different coordinate systems.
    if (placement_->converts(depth)) {
        point = placement_->in_ebene(point, depth, stationary);
        if (target) {
            target = placement_->in_ebene(*target, depth, stationary);
        }
    }
    auto fish = std::make_unique<Fish>();
    // The variant is an argument, so it is drawn before anything setup itself takes from the
    // generator.
    fish->setup(species, bounds_, depth, rng_, roll_variant(*species));
    fish->ebene_rahmen = placement_->ebenen_rahmen(depth);
    fish->vorderer_boden = vorderer_boden;
    fish->brain->flee_radius *= shyness;
    fish->glow = glow;
    fish->massstab = tier_massstab;
    fish->school = school;
    fish->set_position(point);
    fish->anchor = point;
    // With a target more than one pixel away the fish counts as arriving and its anchor is the
    // target; otherwise it belongs where it was placed.
    if (target && target->distance_to(point) > 1.0) {
        fish->anchor = *target;
        fish->arriving = true;
    }
    fish->lifetime = species->roll_visibility_seconds(
        [this](double a, double b) { return rng_.randf_range(a, b); });
    // Connected before the fish joins the layer, so an expiry cannot go unheard once it is there.
    fish->expired.connect(this, [this](Fish* gone) { on_fish_expired(gone); });
    Fish* made = holder->add_child(std::move(fish));
    if (school) {
        school->add(made);
    }
    // Counted before the signals go out, so listeners that ask for the number alive already find
    // this fish included.
    live_counts_[species->id] += 1;
    fish_appeared.emit(made);
    if (EventBus* bus = Registry::get<EventBus>()) {
        bus->fish_spawned.emit(made);
    }
    return made;
}

// Takes a fish out of the count and queues its removal, for fish that expire as well as those
// released out of sight.
void SpawnDirector::on_fish_expired(Fish* fish) {
    std::erase_if(removing_, [](const engine::ObjectRef<Fish>& ref) { return !ref; });
    // A queued fish can still be found in its layer for a while, so a second call must return here
    // or the count would drop twice for one fish.
    for (const engine::ObjectRef<Fish>& ref : removing_) {
        if (ref.get() == fish) {
            return;
        }
    }
    removing_.emplace_back(fish);
    std::int64_t& count = live_counts_[fish->species->id];
    count = std::max<std::int64_t>(0, count - 1);
    if (EventBus* bus = Registry::get<EventBus>()) {
        // Sent before queue_free, while listeners can still read the fish.
        bus->fish_despawned.emit(fish);
    }
    fish->queue_free();
}

}  // namespace glimmaro
