/*
 * Fills its area with scenery and fish whose kinds, sizes and places come from one random
 * generator seeded afresh for each build. The first entry into the tree builds the scene; a later
 * change of size queues the old children for deletion and builds again in a deferred call. All
 * building steps draw from the same generator one after another, so adding, dropping or reordering
 * a draw changes everything placed after it. With painted_scene set, the rays, reef layers, frames
 * and landmarks are skipped.
 */
#include "ui/menu/MenuBackdrop.h"

#include <algorithm>
#include <set>

#include "content/ContentDB.h"
#include "content/FishSpecies.h"
#include "content/Rarity.h"
#include "content/WorldData.h"
#include "core/Registry.h"
#include "engine/core/SceneTree.h"
#include "gameplay/fish/Fish.h"
#include "gameplay/fish/FishArt.h"
#include "gameplay/world/BubbleField.h"
#include "gameplay/world/Landmark.h"
#include "gameplay/world/LightRays.h"
#include "gameplay/world/Occluder.h"
#include "gameplay/world/Seabed.h"

namespace glimmaro {

using engine::Color;
using engine::Vec2;

namespace {

constexpr double kStrahlAbstand = 260;
constexpr double kAmplitude = 45;
constexpr double kEingesunken = 6;
constexpr const char* kFadeReef = "#125a8c";
constexpr const char* kFadeRahmen = "#0a2e44";
constexpr const char* kRahmenFels = "#26506a";
constexpr double kRand = 60;
constexpr double kSchwimmHoehe = 0.62;

}  // namespace

MenuBackdrop::MenuBackdrop() : Node2D("MenuBackdrop") {}

void MenuBackdrop::set_area(Vec2 area) {
    // An unchanged size would rebuild for nothing, and a size of zero or less would give the
    // pieces and fish an empty or reversed range to be placed in.
    if (area == area_ || area.x <= 0 || area.y <= 0)
        return;
    area_ = area;
    // Before the first build it is enough to store the size, as enter_tree() builds with it. While
    // a rebuild is pending, a further change is stored as well, and the deferred call reads the
    // latest area_, so several changes in one frame cost one rebuild.
    if (!gebaut_ || umbau_geplant_ || !is_inside_tree())
        return;
    umbau_geplant_ = true;
    get_tree()->call_deferred(this, [this] {
        umbau_geplant_ = false;
        // The old children are queued before bauen() adds the new ones; the other way round the
        // loop would take the fresh scene with it.
        for (engine::Node* kind : children())
            kind->queue_free();
        bauen();
    });
}

void MenuBackdrop::enter_tree() {
    Node2D::enter_tree();
    if (gebaut_)
        return;
    gebaut_ = true;
    bauen();
}

void MenuBackdrop::bauen() {
    // Seeding here and not in the constructor makes a rebuild start from the same sequence as the
    // first build, instead of going on where the last one stopped.
    rng_.seed(SAAT);
    if (painted_scene) {
        blasen(BLASEN_GEMALT);
        fische();
        return;
    }
    auto* strahlen = add_child<LightRays>();
    strahlen->world_width = area_.x;
    strahlen->reach = 0.85 * area_.y;
    strahlen->ray_spacing = kStrahlAbstand;
    // The far layer: higher ground (150), ten pieces, rocks alone, strongly faded. The next call
    // is the near one: ground at 70, twelve pieces of all three kinds, hardly faded.
    schicht({"#1d4a66", "#2a6484", 150, 10, 0.55, true});
    schicht({"#7a6a4e", "#e8637c", 70, 12, 0.12, false});
    rahmen(30);
    rahmen(area_.x - 30);
    wahrzeichen("amphoren", 0.2, {0.22 * area_.x, area_.y - 16});
    wahrzeichen("anker", 0.25, {0.78 * area_.x, area_.y - 10});
    blasen(BLASEN);
    fische();
}

void MenuBackdrop::schicht(const Schicht& s) {
    auto* boden = add_child<Seabed>();
    // Wider than the area by 15 percent on both sides: at 1280 the ground is 1664 wide and runs
    // from -192 to 1472, so its ends stay out of view.
    boden->width = 1.3 * area_.x;
    boden->base_height = s.hoehe;
    boden->amplitude = kAmplitude;
    // The layer's height doubles as its seed, which gives the two layers different ones (150 and
    // 70).
    boden->seed_value = static_cast<std::int64_t>(s.hoehe);
    boden->color = Color::from_hex(s.boden);
    boden->set_position({-0.15 * area_.x, area_.y + 30});

    static constexpr Occluder::Kind kAlle[] = {Occluder::Kind::FELS, Occluder::Kind::KORALLE,
                                               Occluder::Kind::KELP};
    // Both bounds of randi_range count: 0 to 0 picks the rock, 0 to 2 one of all three. The rock
    // must therefore stay first in kAlle.
    const std::int64_t arten = s.nur_fels ? 1 : 3;
    for (int i = 0; i < s.stuecke; ++i) {
        auto stueck = std::make_unique<Occluder>();
        stueck->kind = kAlle[rng_.randi_range(0, arten - 1)];
        stueck->height = rng_.randf_range(90, 200);
        const bool fels = stueck->kind == Occluder::Kind::FELS;
        stueck->width =
            stueck->height * (fels ? rng_.randf_range(0.6, 0.9) : rng_.randf_range(0.22, 0.38));
        // Corals of the near layer (fade 0.12) get one of six colours; the far layer's 0.55 keeps
        // to the colour of the layer. The colour is a further draw made for those corals alone.
        stueck->tint =
            stueck->kind == Occluder::Kind::KORALLE && s.fade < 0.2
                ? Occluder::CORAL_COLORS[static_cast<std::size_t>(rng_.randi_range(0, 5))]
                : Color::from_hex(s.farbe);
        const double x = rng_.randf_range(0, area_.x);
        stueck->fade = s.fade;
        stueck->fade_color = Color::from_hex(kFadeReef);
        // The added 1 keeps a draw of 0 from becoming a seed of 0.
        stueck->saat = static_cast<std::int64_t>(rng_.randi()) + 1;
        // y grows downwards, so the added kEingesunken sets the foot 6 below the ground line and
        // no gap shows on a slope. The ground has its shape and position before the loop asks it
        // for heights.
        stueck->set_position({x, boden->ground_y_under(x) + kEingesunken});
        add_child(std::move(stueck));
    }
}

void MenuBackdrop::rahmen(double x) {
    static constexpr Occluder::Kind kFolge[] = {Occluder::Kind::FELS, Occluder::Kind::KORALLE,
                                                Occluder::Kind::KELP};
    for (int i = 0; i < 4; ++i) {
        auto stueck = std::make_unique<Occluder>();
        // The kinds follow a fixed order, so each side gets rock, coral, kelp and a second rock;
        // chance decides size, colour and place.
        stueck->kind = kFolge[i % 3];
        const bool fels = stueck->kind == Occluder::Kind::FELS;
        stueck->height = rng_.randf_range(220, 420);
        stueck->width =
            stueck->height * (fels ? rng_.randf_range(0.55, 0.8) : rng_.randf_range(0.25, 0.4));
        stueck->tint =
            fels
                ? Color::from_hex(kRahmenFels)
                : Occluder::CORAL_COLORS[static_cast<std::size_t>(rng_.randi_range(0, 5))].darkened(
                      0.25f);
        stueck->fade = 0.25;
        stueck->fade_color = Color::from_hex(kFadeRahmen);
        stueck->saat = static_cast<std::int64_t>(rng_.randi()) + 1;
        const double dx = rng_.randf_range(-50, 50);
        const double dy = rng_.randf_range(-20, 30);
        // The feet scatter around the lower corner: for x = 30 between -20 and 80, and from 20
        // above the bottom edge to 30 below it.
        stueck->set_position({x + dx, area_.y + dy});
        add_child(std::move(stueck));
    }
}

void MenuBackdrop::wahrzeichen(const char* art, double fade, Vec2 at) {
    auto* stueck = add_child<Landmark>();
    stueck->kind = art;
    stueck->fade = fade;
    stueck->set_position(at);
}

void MenuBackdrop::blasen(int anzahl) {
    auto feld = std::make_unique<BubbleField>();
    feld->bounds = {{0, 0}, area_};
    feld->count = anzahl;
    add_child(std::move(feld));
}

std::vector<std::string> MenuBackdrop::kandidaten() {
    std::vector<std::string> aus;
    const auto* db = Registry::get<ContentDB>();
    if (!db)
        return aus;
    // The union of the fish of all worlds in the menu's biome; a species living in several of them
    // counts once.
    std::set<std::string> im_riff;
    for (const std::string& id : db->all_world_ids()) {
        const auto welt = db->world(id);
        if (welt && welt->biome == MENUE_BIOM) {
            for (const std::string& art : welt->fish_ids())
                im_riff.insert(art);
        }
    }
    for (const std::string& id : db->all_fish_ids()) {
        const auto art = db->fish(id);
        if (!art || art->body_archetype == FishArt::KREBS)
            continue;
        // When no world of that biome lists a fish, this filter is lifted and the other two decide
        // alone, so the menu isn't left empty.
        if (!im_riff.empty() && !im_riff.count(id))
            continue;
        if (art->rarity == Rarity::HAEUFIG || art->rarity == Rarity::UNGEWOEHNLICH)
            aus.push_back(id);
    }
    // The order is that of all_fish_ids(). fische() picks by index, so a change in order or number
    // changes which fish the same seed shows.
    return aus;
}

void MenuBackdrop::fische() {
    const auto* db = Registry::get<ContentDB>();
    const std::vector<std::string> arten = kandidaten();
    // An empty list has to stop here, since the index range below would end at -1.
    if (!db || arten.empty())
        return;
    // At 1280 by 720 this spans x from 60 to 1220 and y from 60 to 506.4, which keeps the starting
    // places above the seabed.
    const engine::Rect2 revier{{kRand, kRand}, {area_.x - 2 * kRand, kSchwimmHoehe * area_.y}};
    for (int i = 0; i < FISCHE; ++i) {
        // Drawn anew for each fish, so a species may appear more than once.
        const auto& id = arten[static_cast<std::size_t>(
            rng_.randi_range(0, static_cast<std::int64_t>(arten.size()) - 1))];
        auto fisch = std::make_unique<Fish>();
        fisch->klein = true;
        fisch->setup(db->fish(id), revier, 1.0, rng_);
        // Braces fix the order of evaluation: x is drawn before y. As arguments of a function call
        // the two draws could swap between compilers and change the scene.
        const Vec2 at{rng_.randf_range(revier.position.x, revier.end().x),
                      rng_.randf_range(revier.position.y, revier.end().y)};
        fisch->set_position(at);
        fisch->anchor = at;
        add_child(std::move(fisch));
    }
}

}  // namespace glimmaro
