/*
 * Builds the scenery of one dive, from the water gradient and depth layers to seabeds, growth,
 * landmarks, effects, the diver and the level's modifiers. The constructor settles the backdrop
 * and the playable area. build_layers must run before anything goes into a depth layer, because
 * those steps look the layer up by id and place nothing without it. populate_scenery then works in
 * a fixed order, seabeds first, since things on the ground ask their bed for its height. During
 * the dive update_parallax shifts the layers, while keep_out and vorderer_boden answer questions
 * from the same geometry.
 */
#include "gameplay/world/DiveWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "content/ContentDB.h"
#include "content/WorldData.h"
#include "engine/os/StableHash.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "gameplay/diver/Diver.h"
#include "gameplay/diver/Whirlpool.h"
#include "gameplay/world/AmbientSchool.h"
#include "gameplay/world/BubbleField.h"
#include "gameplay/world/Farbschleier.h"
#include "gameplay/world/GroundProp.h"
#include "gameplay/world/Landmark.h"
#include "gameplay/world/LightRays.h"
#include "gameplay/world/PaintedBackdrop.h"
#include "gameplay/world/ScenePictures.h"
#include "gameplay/world/SchwebstoffFeld.h"
#include "gameplay/world/Seabed.h"
#include "gameplay/world/TruebSchleier.h"
#include "gameplay/world/WorldView.h"
#include "progression/Ganzzahl.h"

namespace glimmaro {

using engine::Color;
using engine::Rect2;
using engine::Value;
using engine::Vec2;

namespace {

// Drawing layers of the dive that this world fills.
constexpr int kWaterLayer = -100;
constexpr int kMurkLayer = 0;
constexpr int kGradeLayer = 4;
// The z values order nodes inside a depth layer, whereas the layer numbers above order whole
// canvas layers against each other.
constexpr int kDiverZ = 10;
constexpr int kBackdropZ = -10;
constexpr int kRaysZ = -45;
constexpr int kMaxWhirlpools = 8;

// The screen-fixed water: a vertical gradient over the whole view.
class WaterGradient : public engine::CanvasItem {
public:
    WaterGradient(Color top, Color deep) : CanvasItem("WaterGradient"), top_(top), deep_(deep) {}

protected:
    void process(double /*delta*/) override {
        // Redraws only when the view size differs from the one last drawn; draw stores that size
        // first, so an unchanged view causes no further redraws.
        if (!(WorldView::view_size(*this) == drawn_for_)) {
            queue_redraw();
        }
    }
    void draw(engine::DrawList& list) override {
        drawn_for_ = WorldView::view_size(*this);
        Vec2 s = drawn_for_;
        // Corners run clockwise from the top left and the colours pair with them by position, so
        // both upper corners take top_ and both lower ones deep_.
        list.draw_polygon_colors({{0, 0}, {s.x, 0}, {s.x, s.y}, {0, s.y}},
                                 {top_, top_, deep_, deep_});
    }

private:
    Color top_;
    Color deep_;
    Vec2 drawn_for_;
};

double modifier(const WorldData& w, const char* key, double fallback) {
    return engine::as_real(engine::member(w.modifiers, key), fallback);
}

}  // namespace

// The order matters: the backdrop picture decides painted_, painted_ decides the waterline, and
// the waterline decides bounds_. The level id is read through world_ because the parameter has
// already been moved from, so world must not be null.
DiveWorld::DiveWorld(std::shared_ptr<const WorldData> world, Value biome, const ContentDB* content,
                     std::uint64_t dive_seed)
    : Node2D("DiveWorld"),
      world_(std::move(world)),
      biome_(std::move(biome)),
      content_(content),
      rng_(dive_seed),
      welt_rng_(welt_seed(world_->id)) {
    std::string base = engine::as_text(engine::member(biome_, "backdrop"), "welt_riff_hintergrund");
    backdrop_ = WorldLayout::backdrop_path(base, world_->level_number(), [](const std::string& n) {
        return ScenePictures::exists(n);
    });
    backdrop_picture_ = ScenePictures::image(backdrop_);
    if (backdrop_picture_) {
        painted_ = !backdrop_picture_->empty();
        backdrop_ground_ = WorldLayout::kulissenboden(*backdrop_picture_);
    }
    const double W = world_->bounds.width;
    const double H = world_->bounds.height;
    const double L = wasserlinie();
    bounds_voll_ = Rect2(0, 0, W, H);
    // The playable area starts at the waterline, while bounds_voll_ keeps the full height for the
    // backdrop. With H = 2000 and a waterline of 0.2, bounds_ begins at y 400 and is 1600 high.
    // Its x is 0, which several placements below rely on by using only the width.
    bounds_ = Rect2(0, H * L, W, H * (1 - L));
}

DiveWorld::~DiveWorld() = default;

// Depends on the level id alone, so the growth drawn from this seed stands in the same places on
// every dive of a level, while rng_ varies with the dive seed.
std::uint64_t DiveWorld::welt_seed(const std::string& level_id) {
    return engine::StableHash::hash64(level_id);
}

// Without a painted backdrop there is no waterline, and bounds_ then equals bounds_voll_.
double DiveWorld::wasserlinie() const {
    return painted_ ? WorldLayout::wasserlinie(backdrop_) : 0.0;
}

Color DiveWorld::deep_color(const char* fallback) const {
    return WorldLayout::biome_color(biome_, "water_color_deep", fallback);
}

void DiveWorld::build_water() {
    auto* layer = add_child<engine::CanvasLayer>("Wasser", kWaterLayer);
    layer->add_child<WaterGradient>(WorldLayout::biome_color(biome_, "water_color_top", "#2fa9d6"),
                                    deep_color("#0b3d63"));
}

void DiveWorld::build_layers() {
    const WorldLayout::Mood& mood = WorldLayout::stimmung(world_->level_number());
    for (const WorldLayout::Depth& depth : WorldLayout::DEPTHS) {
        auto* layer = add_child<engine::Node2D>(depth.id);
        layer->set_z_index(depth.z);
        Color tint = WorldLayout::layer_tint(biome_, depth);
        // The mood's light scales red, green and blue; the factor of 1 for alpha leaves the layer
        // tint's own opacity as it is.
        layer->set_modulate(tint * Color(mood.licht.r, mood.licht.g, mood.licht.b, 1.0f));
        layers_[depth.id] = layer;
    }
}

// Null until build_layers has run, or for an unknown id. Landmark entries name their layer in
// level data, so callers have to check the result.
engine::Node2D* DiveWorld::layer(const std::string& id) const {
    auto it = layers_.find(id);
    return it == layers_.end() ? nullptr : it->second;
}

Seabed* DiveWorld::seabed(const std::string& id) const {
    auto it = seabeds_.find(id);
    return it == seabeds_.end() ? nullptr : it->second;
}

std::vector<WorldLayout::Zone> DiveWorld::landmark_clearances() const {
    return WorldLayout::landmark_clearances(world_->landmarks, bounds_);
}

Color DiveWorld::bodenfarbe(int plan) const {
    return WorldLayout::bodenfarbe(plan, backdrop_ground_, biome_);
}

// Beds come first because occluders, landmarks, seams and ground props all read them. The draws
// from rng_ also follow this order, schools before ground props, so moving a step or adding a draw
// changes everything drawn after it in the dive.
void DiveWorld::populate_scenery() {
    bewuchs_zonen_.clear();
    // A static of Occluder shared by all its instances, so it is set before the first one is
    // created.
    Occluder::level_nummer = static_cast<int>(world_->level_number());
    for (int i = 0; i < static_cast<int>(WorldLayout::DEPTHS.size()); ++i) {
        // The painted picture takes the place of the first depth's ground. That depth then has no
        // entry in seabeds_, so its occluders, its seam and any landmark assigned to it are
        // skipped as well.
        if (i == 0 && painted_) {
            continue;
        }
        place_seabed(i);
        place_occluders(i, landmark_clearances());
    }
    if (painted_) {
        place_painted_backdrop();
    }
    place_landmarks();
    set_seams();
    place_ambient_schools();
    scatter_ground_props();
    place_water_effects();
}

void DiveWorld::place_seabed(int i) {
    const WorldLayout::Depth& depth = WorldLayout::DEPTHS[static_cast<std::size_t>(i)];
    const WorldLayout::Plan& plan = WorldLayout::plans()[static_cast<std::size_t>(i)];
    const WorldLayout::Mood& mood = WorldLayout::stimmung(world_->level_number());
    engine::Node2D* target = layer(depth.id);
    if (!target) {
        return;
    }
    // The further a layer's depth is from 1, the wider its bed. The bed is W * (1 + s + 0.1) wide
    // and starts half the surplus to the left, so it overhangs both sides equally. With W = 4000
    // and d = 0.5, s is 0.5, the width 6400, and the bed runs from -1200 to 5200.
    const double s = std::fabs(1 - depth.d);
    auto bed = std::make_unique<Seabed>();
    bed->width = bounds_.size.x * (1 + s + 0.1);
    bed->base_height = plan.ground_height * mood.boden;
    bed->amplitude = (60 + 14 * i) * mood.relief;
    // The layer index and the level id together fix the contour: it is the same on every dive, and
    // neighbouring layers of one level get seeds 31 apart.
    bed->seed_value = 31 * i + engine::StableHash::hash32(world_->id) % 97;
    bed->form = WorldLayout::bodenform(world_->level_number());
    bed->color = bodenfarbe(i);
    // The bed's origin lies on the bottom edge of the playable area; surface heights are measured
    // from there.
    bed->set_position({bounds_.position.x - bounds_.size.x * (s * 0.5 + 0.05), bounds_.end().y});
    seabeds_[depth.id] = target->add_child(std::move(bed));
}

// Needs the layer's bed, for the ground height and the colour at the foot. All depths draw from
// the single welt_rng_ stream in index order, so changing the draws for one depth alters the
// growth of the depths after it.
void DiveWorld::place_occluders(int i, const std::vector<WorldLayout::Zone>& zones) {
    const WorldLayout::Depth& depth = WorldLayout::DEPTHS[static_cast<std::size_t>(i)];
    const WorldLayout::Plan& plan = WorldLayout::plans()[static_cast<std::size_t>(i)];
    const WorldLayout::Mood& mood = WorldLayout::stimmung(world_->level_number());
    engine::Node2D* target = layer(depth.id);
    Seabed* bed = seabed(depth.id);
    if (!target || !bed) {
        return;
    }
    const double murk = engine::as_real(engine::member(biome_, "murkiness"), 0.1);
    const double f = depth.parallax();
    const double m = bounds_.center().x;
    for (const WorldLayout::OccluderDraw& d :
         WorldLayout::draw_occluders(welt_rng_, i, mood.dichte, bounds_, zones)) {
        auto o = std::make_unique<Occluder>();
        o->kind = d.kind;
        o->height = d.height;
        o->width = d.width;
        o->saat = d.saat;
        o->biome_id = world_->biome;
        o->depth_layer = depth.d;
        o->tint = d.coral_tint.value_or(plan.tint);
        o->fade = plan.fade + murk * 0.4;
        o->fade_color = deep_color("#0b3d63");
        o->boden_farbe = bed->color.lightened(0.14f);
        // Sinks the foot into the ground so that it doesn't hover on a slope. The depth is capped
        // at EINBETTUNG, and small growth sinks by only 13 percent of its height, so a piece 100
        // high goes down by 13 at most.
        o->set_position(
            {d.x, bed->ground_y_under(d.x) + std::min(WorldLayout::EINBETTUNG, 0.13 * d.height)});
        target->add_child(std::move(o));
        // Growth at the player's depth or nearer is remembered for keep_out, converted to
        // player-layer coordinates. With f = -0.25, m = 2000, x = 2500 and width 200, the centre
        // becomes (2500 + 500) / 1.25 = 2400 and the half width 120 / 1.25 = 96, which includes a
        // margin of 20.
        if (depth.d >= 1.0) {
            WorldLayout::Zone z;
            z.x = (d.x - f * m) / (1 - f);
            z.half = (d.width * 0.5 + 20) / (1 - f);
            z.depth = depth.d;
            bewuchs_zonen_.push_back(z);
        }
    }
}

void DiveWorld::place_painted_backdrop() {
    // Hands the image loaded in the constructor over to the texture and leaves the member empty,
    // so this object doesn't keep the pixels for the rest of the dive.
    std::shared_ptr<engine::Texture> picture =
        ScenePictures::texture(backdrop_, std::exchange(backdrop_picture_, std::nullopt));
    engine::Node2D* target = layer("hintergrund");
    if (!picture || !target || picture->height() <= 0) {
        return;
    }
    const double ph = picture->height();
    const double W = bounds_voll_.size.x;
    const double H = bounds_voll_.size.y;
    // Scales the picture to 95 percent of the full height. The region begins a quarter picture
    // above its top edge and is one and a half worlds wide. With H = 2000 and ph = 1000, k is 1.9
    // and the region 1250 pixels or 2375 units high; placed at y -375, it ends on the bottom edge
    // at 2000.
    const double k = 0.95 * H / ph;
    auto backdrop = std::make_unique<PaintedBackdrop>();
    backdrop->picture = picture;
    backdrop->scale = k;
    backdrop->region = Rect2(0, -0.25 * ph, 1.5 * W / k, 1.25 * ph);
    backdrop->set_z_index(kBackdropZ);
    backdrop->set_position(
        {bounds_voll_.position.x - 0.25 * W, bounds_voll_.end().y - 0.95 * H - 0.25 * ph * k});
    target->add_child(std::move(backdrop));
}

void DiveWorld::place_landmarks() {
    for (const Value& entry : engine::as_list(world_->landmarks)) {
        std::string layer_id = engine::as_text(engine::member(entry, "layer"), "spieler");
        engine::Node2D* target = layer(layer_id);
        Seabed* bed = seabed(layer_id);
        // A landmark needs a bed in its layer even when it is a hanging kind, so an entry for a
        // layer without ground is dropped.
        if (!target || !bed) {
            continue;
        }
        std::string kind = engine::as_text(engine::member(entry, "type"), "wrack");
        // Settled before is_hanging and size_of use the kind. The result of size_of is
        // dereferenced without a check, so "wrack" has to remain a kind that Landmark knows.
        if (!Landmark::is_known(kind)) {
            kind = "wrack";
        }
        const double d = WorldLayout::depth_of(layer_id);
        auto mark = std::make_unique<Landmark>();
        mark->kind = kind;
        mark->depth_layer = d;
        mark->fade = d < 1.0 ? 0.45 : 0.05;
        mark->fade_color = deep_color("#125a8c");
        double x =
            bounds_.position.x + bounds_.size.x * engine::as_real(engine::member(entry, "at"), 0.5);
        if (Landmark::is_hanging(kind)) {
            mark->set_position({x, bounds_.position.y - 20});
        } else {
            // Standing landmarks sink like the occluders, by 9 percent of their height up to a
            // slightly larger cap: a height of 200 gives 18 at most.
            double h = Landmark::size_of(kind)->y;
            mark->set_position(
                {x, bed->ground_y_under(x) + std::min(WorldLayout::EINBETTUNG + 6, 0.09 * h)});
        }
        target->add_child(std::move(mark));
    }
}

// Adds a second Seabed per layer in seam mode, after the occluders and landmarks. Width, heights,
// seed, form and position must match the bed exactly, or the two contours part. Seams are not
// entered in seabeds_, so lookups keep returning the real bed.
void DiveWorld::set_seams() {
    for (const WorldLayout::Depth& depth : WorldLayout::DEPTHS) {
        Seabed* bed = seabed(depth.id);
        if (!bed) {
            continue;
        }
        auto seam = std::make_unique<Seabed>();
        seam->saum = true;
        seam->width = bed->width;
        seam->base_height = bed->base_height;
        seam->amplitude = bed->amplitude;
        seam->seed_value = bed->seed_value;
        seam->form = bed->form;
        seam->color = bed->color;
        seam->set_position(bed->position());
        // No null check is needed, as a bed is registered only after its layer was found.
        layer(depth.id)->add_child(std::move(seam));
    }
}

void DiveWorld::place_ambient_schools() {
    const Color tint = deep_color("#0b3d63").lightened(0.45f);
    struct Group {
        const char* layer;
        int count;
        double size;
        float alpha;
    };
    for (const Group& g : {Group{"hintergrund", 3, 7.0, 0.4f}, Group{"fern", 2, 10.0, 0.5f}}) {
        engine::Node2D* target = layer(g.layer);
        for (int n = 0; n < g.count && target; ++n) {
            auto school = std::make_unique<AmbientSchool>();
            school->bounds = bounds_;
            school->fish_size = g.size;
            school->fish_count = 6 + static_cast<int>(rng_.randi_range(0, 5));
            school->speed = rng_.randf_range(18, 34);
            school->tint = tint.with_alpha(g.alpha);
            double x = bounds_.size.x * rng_.randf_range(0.2, 0.8);
            double y = bounds_.position.y + bounds_.size.y * rng_.randf_range(0.15, 0.5);
            school->set_position({x, y});
            target->add_child(std::move(school));
        }
    }
}

// Counts the places wanted by species that hide or keep near the ground, which
// scatter_ground_props uses to decide how many props to set. Negative counts add nothing: matching
// rows of 3, -2 and 4 give 7. Without content the result is 0.
std::int64_t DiveWorld::stationary_places() const {
    std::int64_t places = 0;
    for (const SpawnEntry& entry : world_->spawn_table) {
        std::shared_ptr<const FishSpecies> species =
            content_ ? content_->fish(entry.fish_id) : nullptr;
        if (species && (species->behavior == "versteckt" || species->quirk == "grundnah")) {
            // A row's count may be anything a remote override sets.
            places = Ganzzahl::summe(places, std::max<std::int64_t>(entry.max_concurrent, 0));
        }
    }
    return places;
}

void DiveWorld::scatter_ground_props() {
    engine::Node2D* target = layer("spieler");
    Seabed* bed = seabed("spieler");
    if (!target || !bed) {
        return;
    }
    std::vector<WorldLayout::Zone> zones = landmark_clearances();
    for (WorldLayout::Zone& z : zones) {
        // Props may stand much closer to a landmark than growth may: a clearance of 300 shrinks to
        // 102. The list is a copy, so other users of the clearances are unaffected.
        z.half *= 0.34;
    }
    int wanted = WorldLayout::ground_props_wanted(bounds_.size.x, stationary_places());
    for (const WorldLayout::PropDraw& d :
         WorldLayout::draw_ground_props(rng_, bounds_, wanted, zones)) {
        ground_prop_x_.push_back(d.x);
        auto prop = std::make_unique<GroundProp>();
        prop->kind = static_cast<GroundProp::Kind>(d.kind);
        prop->tint = d.tint;
        prop->boden_farbe = bed->color;
        prop->saat = d.saat;
        prop->size_factor = d.size_factor;
        prop->set_position({d.x, bed->ground_y_under(d.x) + 2});
        target->add_child(std::move(prop));
    }
}

void DiveWorld::place_water_effects() {
    if (engine::Node2D* back = layer("hintergrund")) {
        auto rays = std::make_unique<LightRays>();
        rays->world_width = bounds_.size.x;
        rays->reach = 0.8 * bounds_.size.y;
        rays->set_z_index(kRaysZ);
        back->add_child(std::move(rays));
    }
    if (engine::Node2D* player = layer("spieler")) {
        auto bubbles = std::make_unique<BubbleField>();
        bubbles->bounds = bounds_;
        player->add_child(std::move(bubbles));
    }
    // The level's modifier weighs three times as much as the biome's murkiness and is limited to
    // the same 0 to 0.8 as the veil in apply_modifiers. A murkiness of 0.1 with a modifier of 0.5
    // gives 1.6.
    const double murk = engine::as_real(engine::member(biome_, "murkiness"), 0.0) +
                        3 * std::clamp(modifier(*world_, "truebwasser", 0.0), 0.0, 0.8);
    for (const char* id : {"fern", "spieler", "nah"}) {
        engine::Node2D* target = layer(id);
        if (!target) {
            continue;
        }
        auto field = std::make_unique<SchwebstoffFeld>();
        field->bounds = bounds_;
        field->truebung = murk;
        bool fern = std::string(id) == "fern";
        bool nah = std::string(id) == "nah";
        field->dichte = fern ? 42 : 58;
        field->farbe = nah ? Color(0.95f, 0.99f, 1.0f) : Color(0.86f, 0.95f, 1.0f);
        target->add_child(std::move(field));
    }
}

// The layer owns the diver and the caller gets a plain pointer, null if the player layer is
// missing. The negative grow keeps the diver 40 units inside each edge of the playable area.
Diver* DiveWorld::build_diver() {
    engine::Node2D* target = layer("spieler");
    if (!target) {
        return nullptr;
    }
    auto diver = std::make_unique<Diver>();
    diver->bounds = bounds_.grow(-40);
    diver->set_position({bounds_.size.x * 0.5, bounds_.position.y + bounds_.size.y * 0.35});
    diver->set_z_index(kDiverZ);
    return target->add_child(std::move(diver));
}

void DiveWorld::build_farbfilter() {
    double k = engine::as_real(engine::member(biome_, "farbkraft"), 1.0);
    double c = engine::as_real(engine::member(biome_, "kontrast"), 1.0);
    // Values of 1 change nothing, so neutral biomes get no full-view pass at all.
    if (std::fabs(k - 1.0) < 1e-6 && std::fabs(c - 1.0) < 1e-6) {
        return;
    }
    // Without its shader the surface would only paint the view white.
    std::shared_ptr<engine::Shader> shader = engine::Shader::load_packaged("farbkraft");
    if (!shader) {
        return;
    }
    auto material = std::make_shared<engine::Material>(shader);
    material->set_float("staerke", static_cast<float>(k));
    material->set_float("kontrast", static_cast<float>(c));
    auto* layer = add_child<engine::CanvasLayer>("Farbfilter", kGradeLayer);
    auto* veil = layer->add_child<Farbschleier>();
    veil->set_material(material);
}

// Runs after build_layers and takes the diver from build_diver; a null diver only loses the drift.
// Levels without modifiers return at once and draw nothing from rng_.
void DiveWorld::apply_modifiers(Diver* diver, std::function<std::optional<Rect2>()> hud_rahmen) {
    if (!world_->modifiers.is_object() || world_->modifiers.empty()) {
        return;
    }
    if (diver) {
        diver->drift = {120.0 * modifier(*world_, "stroemung", 0.0), 0.0};
    }
    double m = std::clamp(modifier(*world_, "truebwasser", 0.0), 0.0, 0.8);
    if (m > 0) {
        auto* layer = add_child<engine::CanvasLayer>("Truebung", kMurkLayer);
        auto veil = std::make_unique<TruebSchleier>();
        veil->wasser = deep_color("#0b3d63");
        veil->staerke = m;
        veil->hud = std::move(hud_rahmen);
        layer->add_child(std::move(veil));
    }
    // Content and remote overrides may carry any number; a handful is plenty.
    auto n = static_cast<int>(std::clamp(std::trunc(modifier(*world_, "strudel", 0.0)), 0.0,
                                         static_cast<double>(kMaxWhirlpools)));
    engine::Node2D* player = layer("spieler");
    for (int i = 0; i < n && player; ++i) {
        auto pool = std::make_unique<Whirlpool>();
        pool->tiefe = deep_color("#0b3d63");
        pool->schaum =
            WorldLayout::biome_color(biome_, "water_color_top", "#2a8a9e").lightened(0.55f);
        // Divides the width into n equal slots and shifts each pool by up to a fifth of a slot, so
        // neighbours can't meet. With n = 4, the pool for i = 1 lands between 0.325 and 0.425 of
        // the width. The clamp matters at the edges: with n = 8 the first could fall to 0.0375 and
        // is held at 0.08.
        double x =
            bounds_.size.x * std::clamp((i + 0.5 + rng_.randf_range(-0.2, 0.2)) / n, 0.08, 0.92);
        double y = bounds_.position.y + bounds_.size.y * rng_.randf_range(0.3, 0.55);
        pool->set_position({x, y});
        player->add_child(std::move(pool));
    }
}

// All zones are returned in player-layer coordinates: landmark zones are converted here, growth
// zones already were when recorded. Before populate_scenery has run, only the landmarks are
// included.
std::vector<Value> DiveWorld::keep_out() const {
    std::vector<Value> out;
    const double m = bounds_.center().x;
    for (const WorldLayout::Zone& z : landmark_clearances()) {
        out.push_back(WorldLayout::zone_record(WorldLayout::to_player_layer(z, m)));
    }
    for (const WorldLayout::Zone& z : bewuchs_zonen_) {
        out.push_back(WorldLayout::zone_record(z));
    }
    return out;
}

// Passing null clears the reference, and vorderer_boden then works without camera limits.
void DiveWorld::set_camera(engine::Camera2D* camera) {
    camera_ = camera ? engine::ObjectRef<engine::Camera2D>(camera)
                     : engine::ObjectRef<engine::Camera2D>();
}

void DiveWorld::update_parallax(Vec2 c) {
    const Vec2 m = bounds_.center();
    for (const WorldLayout::Depth& depth : WorldLayout::DEPTHS) {
        if (engine::Node2D* l = layer(depth.id)) {
            // Sets the position outright instead of adding to it, so repeated calls with the same
            // camera point don't accumulate.
            l->set_position(WorldLayout::parallax_shift(c, m, depth.parallax()));
        }
    }
}

// Gives the y of the highest visible foreground ground at the column of p, with the camera
// imagined as following p. The shift is computed afresh instead of read from the layers, so the
// answer also holds for points where the camera isn't now. Infinity means no foreground bed is
// visible, so any comparison against a real y still works.
double DiveWorld::vorderer_boden(Vec2 p) const {
    Vec2 c = p;
    if (engine::Camera2D* cam = camera_.get()) {
        // Near the edges the camera stops at its limits, so its centre differs from p. Dividing by
        // the zoom turns the view size into world units: 1920 at zoom 1.5 covers 1280.
        c = WorldLayout::clamp_camera(p, cam->limit_rect(), cam->view_size() / cam->zoom());
    }
    const Vec2 m = bounds_.center();
    double best = std::numeric_limits<double>::infinity();
    for (const char* id : {"nah", "vordergrund"}) {
        Seabed* bed = seabed(id);
        if (!bed || !bed->is_visible_in_tree()) {
            continue;
        }
        // Undoes the layer shift and the bed's offset to get the bed's local x, then adds both
        // back for y. With shift (-100, 20), bed at (-300, 2000) and p.x = 1000, the local x is
        // 1400; a surface value of -250 gives 1770.
        Vec2 shift = WorldLayout::parallax_shift(c, m, 1.0 - WorldLayout::depth_of(id));
        double top =
            bed->position().y + bed->surface_y_at(p.x - shift.x - bed->position().x) + shift.y;
        // Since y grows downwards, the smallest value is the highest ground.
        best = std::min(best, top);
    }
    return best;
}

}  // namespace glimmaro
