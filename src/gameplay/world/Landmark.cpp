/*
 * Stands a large set piece in the level and gives it an area that photo queries can find. On first
 * entering the tree it picks a picture from its kind and x position and builds the area from the
 * size table, so kind, position and depth_layer must be set before that. Drawing then shows the
 * picture or, without one, shapes made from fixed coordinates or from the table size. A running
 * phase sways the growth and the wreck's sail.
 */
#include "gameplay/world/Landmark.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/os/StableHash.h"
#include "engine/physics/Area2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "gameplay/world/Occluder.h"
#include "gameplay/world/ScenePictures.h"
#include "gameplay/world/WorldView.h"

namespace glimmaro {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

namespace {

// One row of the size table, in the node's own units. The size feeds the occluder area, the height
// of a picture and the proportions of the mound.
struct KindSize {
    const char* kind;
    double width;
    double height;
};

// The search takes the first match, so a repeated kind would be ignored. A new row is enough for a
// new standing kind: without a picture or a drawing of its own it appears as the mound.
constexpr KindSize kSizes[] = {{"wrack", 660, 300},
                               {"schattenwrack", 880, 500},
                               {"statue", 200, 400},
                               {"torbogen", 440, 380},
                               {"anker", 200, 290},
                               {"amphoren", 270, 160},
                               {"burg", 680, 470},
                               {"flugzeugwrack", 620, 265},
                               {"dampferwrack", 720, 330},
                               {"piratenschiff", 660, 385},
                               {"piratenwrack", 900, 520},
                               {"fischerboot", 470, 235},
                               {"saeulen", 440, 350},
                               {"stadt_tor", 500, 410},
                               {"vulkan", 560, 440},
                               {"hummerhoehle", 320, 225},
                               {"uboot", 560, 250},
                               {"taucherglocke", 230, 300},
                               {"seetonne", 200, 330},
                               {"kristallformation", 320, 300},
                               {"knochenwal", 720, 300},
                               {"flaschenpost", 150, 115},
                               {"eisberg", 600, 520},
                               {"dschungeltempel", 520, 420},
                               {"einbaum", 400, 170},
                               {"baumriese", 700, 300},
                               {"reusen", 300, 250},
                               {"stegpfaehle", 340, 380},
                               {"riffnadel", 260, 480},
                               {"forschungssonde", 240, 260},
                               {"eisbogen", 560, 400},
                               {"eisbrecher", 680, 340},
                               {"atlantis_tempel", 700, 520},
                               {"atlantis_kuppel", 660, 480},
                               {"atlantis_obelisk", 230, 540},
                               {"mangrove", 760, 500},
                               {"wurzelbogen", 520, 360},
                               {"eisfelsen", 380, 250},
                               {"polarstation", 440, 300},
                               {"korallenbogen", 480, 380},
                               {"taucherboot", 420, 230},
                               {"schatzkiste", 240, 200},
                               {"leuchtturmrest", 360, 240},
                               {"kanone", 320, 150},
                               {"steinkopf", 260, 300},
                               {"stelzenhaus", 520, 260},
                               {"tonkrug", 170, 180},
                               {"goldmaske", 170, 230},
                               {"flussdampfer", 700, 330},
                               {"steinaltar", 240, 260},
                               {"bootssteg", 520, 170},
                               {"hummerkorb", 210, 200},
                               {"walknochen", 460, 380},
                               {"kutterwrack", 620, 330},
                               {"seilrolle", 230, 240},
                               {"glockenboje", 210, 260},
                               {"felsentor", 440, 420},
                               {"frachtcontainer", 560, 220},
                               {"segelyacht", 620, 420},
                               {"rettungsboot", 420, 180},
                               {"wetterboje", 220, 320},
                               {"schiffsschraube", 300, 280},
                               {"tiefseekabel", 160, 380},
                               {"tiefseebathyskaph", 300, 300},
                               {"rauchschlot", 220, 460},
                               {"leuchtpilze", 320, 260},
                               {"ankerkette", 170, 420},
                               {"messboje", 240, 260},
                               {"kristallbogen", 420, 360},
                               {"goldener_wagen", 440, 260},
                               {"tempelfries", 520, 200},
                               {"delfinbrunnen", 280, 340},
                               {"thron", 220, 330},
                               {"dreizack", 220, 420},
                               {"treppe", 460, 300},
                               {"walfangboot", 520, 300},
                               {"schlittenwrack", 440, 200},
                               {"expeditionskiste", 240, 280},
                               {"forschungsboje", 200, 340},
                               {"eisbrecherbug", 360, 420},
                               {"steinmann", 200, 280}};

// Base colours of the drawings; each reaches the draw list through washed(), so the fade acts on
// them all.
const Color kWood = Color::from_hex("#6a4a32");
const Color kWoodDark = Color::from_hex("#49321f");
const Color kStone = Color::from_hex("#93a49e");
const Color kStoneDark = Color::from_hex("#6d7f7a");
const Color kMetal = Color::from_hex("#5a646e");
const Color kClay = Color::from_hex("#b06a42");
const Color kMoss = Color::from_hex("#4f9c62");
const Color kSail(0.86f, 0.84f, 0.78f, 0.75f);
const Color kIce = Color::from_hex("#cfe6ef");

}  // namespace

std::optional<Vec2> Landmark::size_of(std::string_view kind) {
    for (const KindSize& k : kSizes) {
        if (kind == k.kind) {
            return Vec2{k.width, k.height};
        }
    }
    return std::nullopt;
}

// The area, the picture and the drawing all ask here, so they agree on which side of the origin
// the landmark lies. Down is positive y.
bool Landmark::is_hanging(std::string_view kind) {
    return kind == "eisberg" || kind == "eisbogen";
}

// Scales the picture only, not the area: a statue's picture is 400 * 1.2 = 480 units tall while
// its area stays 400.
double Landmark::draw_scale(std::string_view kind) {
    if (kind == "anker")
        return 0.95;
    if (kind == "amphoren")
        return 0.9;
    if (kind == "flaschenpost")
        return 0.85;
    if (kind == "taucherglocke" || kind == "hummerhoehle")
        return 1.0;
    return 1.2;
}

std::uint32_t Landmark::kind_hash(std::string_view kind) {
    return engine::StableHash::hash32(kind);
}

std::vector<std::string> Landmark::picture_candidates(std::string_view kind) {
    std::vector<std::string> out;
    std::string base = "deko_" + std::string(kind);
    if (ScenePictures::exists(base)) {
        out.push_back(base);
    }
    // Runs even when the plain name is missing, so a kind may have numbered pictures alone. With
    // _2 and _4 but no _3, the _4 is not found.
    for (int n = 2; n <= 5; ++n) {
        std::string name = base + "_" + std::to_string(n);
        if (!ScenePictures::exists(name)) {
            break;
        }
        out.push_back(name);
    }
    return out;
}

// Depends on nothing but the kind, x and the pictures present, so a level shows the same choice
// each time. Adding a picture to a kind can change the choice for landmarks already placed.
std::string Landmark::choose_picture(std::string_view kind, double x) {
    std::vector<std::string> candidates = picture_candidates(kind);
    if (candidates.empty()) {
        return {};
    }
    // The remainder is taken before the sum, so x = 1234.7 with a remainder of 100 seeds 1334. The
    // hash part lets different kinds at the same x draw differently. A negative sum wraps to a
    // large unsigned seed, which is well defined.
    auto seed = static_cast<std::int64_t>(std::trunc(x)) + kind_hash(kind) % 977;
    engine::Rng rng(static_cast<std::uint64_t>(seed));
    // The early return above keeps this remainder from dividing by zero.
    return candidates[rng.randi() % candidates.size()];
}

Vec2 Landmark::size() const {
    // A kind outside the table still gets a usable area and mound, 200 by 150.
    return size_of(kind).value_or(Vec2{200, 150});
}

void Landmark::enter_tree() {
    Node2D::enter_tree();
    // A node can enter the tree more than once; without this guard each entry would add another
    // area.
    if (entered_) {
        return;
    }
    entered_ = true;
    picture_name_ = choose_picture(kind, position().x);
    if (!picture_name_.empty()) {
        picture_ = ScenePictures::texture(picture_name_);
    }
    build_area();
}

void Landmark::build_area() {
    Vec2 s = size();
    auto area = std::make_unique<engine::Area2D>("LandmarkArea");
    // The area is there to be found, not to find: it sits on the occluder layer, has an empty mask
    // and does no monitoring. The link leads from a hit on the area back to this landmark.
    area->set_collision_layer(LAYER_OCCLUDER);
    area->set_collision_mask(0);
    area->set_monitoring(false);
    area->set_meta("depth_layer", depth_layer);
    area->set_link(this);
    // A hanging kind covers the water below its anchor, picture or drawing.
    double top = is_hanging(kind) ? 0.0 : -s.y;
    // Centred on the origin in x. A wrack covers x -330 to 330 and y -300 to 0; an eisberg covers
    // x -300 to 300 and y 0 to 520.
    area->add_shape(engine::Shape2D::rectangle(Rect2(-s.x / 2, top, s.x, s.y)));
    // The tree takes ownership of the area; area_ is a plain pointer to the child.
    area_ = add_child(std::move(area));
}

void Landmark::process(double delta) {
    // Advances out of view too, so the sway does not resume from an old position. At 0.8 radians a
    // second one sway takes about 7.9 seconds.
    phase_ += 0.8 * delta;
    // Only these two drawings are animated. The growth on other kinds also reads phase_, but keeps
    // the pose of its last draw.
    bool moves = !picture_ && (kind == "wrack" || kind == "statue");
    if (moves && WorldView::sees(*this, std::max(size().x, size().y))) {
        queue_redraw();
    }
}

Color Landmark::washed(const Color& c) const {
    // The cap leaves at least 15 percent of the own colour, so a far landmark does not dissolve
    // into the fade colour.
    return c.lerp(fade_color, static_cast<float>(std::clamp(fade, 0.0, 0.85)));
}

// Three nested ellipses imitate a soft edge: their alphas add up to about 0.19 in the middle and
// fall to 0.05 at the rim. `b` is the full width, halved here to get radii.
void Landmark::draw_foot_shadow(engine::DrawList& list, double b) const {
    list.draw_ellipse({0, 1}, {0.86 * b / 2, 13}, Color(0, 0, 0, 0.05f));
    list.draw_ellipse({0, 1}, {0.62 * b / 2, 9.5}, Color(0, 0, 0, 0.07f));
    list.draw_ellipse({0, 1}, {0.42 * b / 2, 6.5}, Color(0, 0, 0, 0.08f));
}

void Landmark::draw(engine::DrawList& list) {
    const bool hanging = is_hanging(kind);
    if (picture_) {
        // The table gives only the height, and the width follows the picture's own proportions: a
        // wrack picture of 800 by 400 is drawn 720 by 360. It can therefore be wider or narrower
        // than the area.
        double h = size().y * draw_scale(kind);
        double w = picture_->height() > 0 ? h * picture_->width() / picture_->height() : 0.0;
        // Pictures stop at 0.7 of a lightened fade colour, so they keep more of their own look
        // than the drawings, which go to 0.85.
        Color mod = Color().lerp(fade_color.lightened(0.35f),
                                 static_cast<float>(std::clamp(fade, 0.0, 0.7)));
        if (hanging) {
            list.draw_texture_rect(picture_, Rect2(-w / 2, 0, w, h), mod);
        } else {
            draw_foot_shadow(list, w);
            list.draw_texture_rect(picture_, Rect2(-w / 2, -h, w, h), mod);
        }
        return;
    }
    if (hanging) {
        // Drawn hanging down from the anchor and stretched over the area that
        // hides fish (the mound reaches 0.75 of its height above its foot).
        list.set_transform(Vec2{}, 0.0, {1, -1 / 0.75});
        draw_mound(list);
        list.reset_transform();
        return;
    }
    draw_foot_shadow(list, size().x);
    if (kind == "wrack") {
        draw_wreck(list);
    } else if (kind == "statue") {
        draw_statue(list);
    } else if (kind == "torbogen") {
        draw_arch(list);
    } else if (kind == "anker") {
        draw_anchor(list);
    } else if (kind == "amphoren") {
        draw_amphoras(list);
    } else {
        // Every other standing kind without a picture ends here, among them burg and vulkan.
        draw_mound(list);
    }
}

void Landmark::draw_growth(engine::DrawList& list, Vec2 at, int blades) const {
    Color moss = washed(kMoss);
    for (int i = 0; i < blades; ++i) {
        // The halving is a whole-number division: three blades stand at -7, 0 and 7, while four
        // stand at -14, -7, 0 and 7.
        double x = at.x + 7 * (i - blades / 2);
        list.draw_line({x, at.y}, {x + 3 * std::sin(phase_ + 1.4 * i), at.y - 16 - 8 * (i % 2)},
                       moss, 3);
    }
    // Derived from the kind and the blade count instead of a random draw, so the colour does not
    // flicker on redraws. The index runs from 0 to 5, so CORAL_COLORS must hold at least six
    // entries.
    std::size_t coral = (kind_hash(kind) + static_cast<std::uint32_t>(blades)) % 6;
    list.draw_circle(at + Vec2{4, 2}, 5, washed(Occluder::CORAL_COLORS[coral]));
}

void Landmark::draw_mound(engine::DrawList& list) const {
    Vec2 e = size();
    // A hanging kind is ice hanging from the surface, not a rock.
    Color rock = washed(is_hanging(kind) ? kIce : kStoneDark);
    // Radii follow the height and sideways offsets the width, so a low, wide kind spreads its
    // three circles apart. The highest point is 0.3 + 0.45 = 0.75 of the height.
    list.draw_circle({0, -0.3 * e.y}, 0.45 * e.y, rock);
    list.draw_circle({-0.25 * e.x, -0.2 * e.y}, 0.32 * e.y, rock.lightened(0.08f));
    list.draw_circle({0.22 * e.x, -0.22 * e.y}, 0.36 * e.y, rock.darkened(0.06f));
    // Rooted a little below the top at 0.75, so the blades grow out of the rock and do not float
    // over it.
    draw_growth(list, {0, -0.68 * e.y}, 3);
}

// Uses fixed coordinates, about 460 units across the hull, and does not follow the size table.
void Landmark::draw_wreck(engine::DrawList& list) const {
    list.set_transform(Vec2{}, -0.06);
    list.draw_polygon(
        {{-230, -10}, {-190, -95}, {-160, -60}, {-130, -100}, {150, -95}, {215, -140}, {230, -10}},
        washed(kWood));
    for (int i = 0; i < 3; ++i) {
        double y = -30 - 22 * i;
        // Each higher plank is shorter, to follow the sloping hull: the lowest runs from -215 to
        // 210, the third from -187 to 194.
        list.draw_line({-215 + 14.0 * i, y}, {210 - 8.0 * i, y}, washed(kWoodDark), 3);
    }
    list.draw_circle({30, -45}, 26, washed(fade_color.darkened(0.35f)));
    list.draw_line({-40, -95}, {-12, -245}, washed(kWoodDark), 8);
    list.draw_line({-67, -223}, {48, -237}, washed(kWoodDark), 5);
    // Repeats the left end of the yard drawn just above; the two must move together or the sail
    // comes loose.
    Vec2 p{-67, -223};
    // Shifts the two lower sail corners by up to 6 units, one sideways and one up and down, while
    // the corners near the yard stay still.
    double f = 6 * std::sin(phase_);
    list.draw_polygon({p + Vec2{4, 4}, p + Vec2{46 + f, 66}, p + Vec2{18, 70 + f}, p + Vec2{2, 30}},
                      washed(kSail));
    // The growth below is placed in untilted coordinates, so the hull's tilt has to end first.
    list.reset_transform();
    draw_growth(list, {-150, -100}, 4);
    draw_growth(list, {180, -110}, 3);
}

void Landmark::draw_statue(engine::DrawList& list) const {
    Color stone = washed(kStone);
    Color dark = washed(kStoneDark);
    list.draw_rect(Rect2(-58, -34, 116, 34), dark);
    // Reaches down to -32, two units into the base slab, so no gap shows between them.
    list.draw_rect(Rect2(-46, -62, 92, 30), stone);
    list.draw_polygon({{-30, -62}, {-20, -150}, {20, -150}, {30, -62}}, stone);
    list.draw_polygon({{-20, -150}, {-16, -186}, {16, -186}, {20, -150}}, stone.lightened(0.05f));
    list.draw_circle({0, -200}, 15, stone.lightened(0.08f));
    list.draw_line({14, -170}, {38, -196}, dark, 7);
    list.draw_line({38, -232}, {38, -186}, dark, 4);
    // Three prongs at x 30, 38 and 46, centred on the shaft drawn above.
    for (double o : {-8.0, 0.0, 8.0}) {
        list.draw_line({38 + o, -218}, {38 + o, -236}, dark, 3);
    }
    list.draw_line({-8, -100}, {4, -132}, dark, 1.5);
    draw_growth(list, {-24, -150}, 2);
    draw_growth(list, {30, -62}, 3);
}

void Landmark::draw_arch(engine::DrawList& list) const {
    Color rock = washed(Color::from_hex("#7d8ba0"));
    // The sign mirrors one pillar to the other side.
    for (double s : {-1.0, 1.0}) {
        list.draw_polygon({{130 * s, 0}, {96 * s, -10}, {86 * s, -150}, {122 * s, -160}}, rock);
    }
    // With y pointing down, these angles sweep over the top. The ends come to about x = 104 and y
    // = -156 on either side, inside the pillar heads, so pillars and arc join.
    list.draw_arc({0, -140}, 105, std::numbers::pi + 0.15, 2 * std::numbers::pi - 0.15, 24, rock,
                  34);
    draw_growth(list, {-100, -158}, 3);
    draw_growth(list, {96, -150}, 2);
    draw_growth(list, {0, -238}, 3);
}

void Landmark::draw_anchor(engine::DrawList& list) const {
    Color metal = washed(kMetal);
    list.set_transform(Vec2{}, 0.14);
    list.draw_line({0, -20}, {0, -130}, metal, 9);
    list.draw_arc({0, -140}, 12, 0, 2 * std::numbers::pi, 16, metal, 6);
    list.draw_line({-34, -112}, {34, -112}, metal, 7);
    // The angles lie between 0 and pi, so this arc bulges downward; its lowest point is at y = -8
    // before the tilt.
    list.draw_arc({0, -52}, 44, 0.15 * std::numbers::pi, 0.85 * std::numbers::pi, 20, metal, 9);
    for (double s : {-1.0, 1.0}) {
        list.draw_polygon({{44 * s, -38}, {62 * s, -52}, {40 * s, -58}}, metal);
    }
    list.draw_circle({-2, -80}, 6, washed(Color::from_hex("#8a5a3a")));
    list.reset_transform();
    std::vector<Vec2> rope;
    for (int i = 0; i <= 8; ++i) {
        // Falls 14 units for every 14 to the left, with a sine of up to 8 units laid over it so
        // that the rope looks slack.
        rope.push_back({-10 - 14.0 * i, -136 + 8 * std::sin(i) + 14.0 * i});
    }
    list.draw_polyline(rope, washed(Color::from_hex("#a08858")), 4);
}

void Landmark::draw_amphoras(engine::DrawList& list) const {
    draw_amphora(list, {-45, 0}, 0.0, 1.0);
    draw_amphora(list, {20, 0}, 0.0, 0.8);
    // About 76 degrees of turn lays this one on its side.
    draw_amphora(list, {70, -6}, 0.42 * std::numbers::pi, 0.9);
    // draw_amphora leaves its transform set, so this one reset ends it for all three.
    list.reset_transform();
}

// `at` is the point on the ground below the jar, whose outline runs from 4 to 80 units above it
// before scaling.
void Landmark::draw_amphora(engine::DrawList& list, Vec2 at, double turn, double scale) const {
    list.set_transform(at, turn, {scale, scale});
    list.draw_polygon({{-16, -18},
                       {-22, -46},
                       {-10, -70},
                       {-14, -80},
                       {14, -80},
                       {10, -70},
                       {22, -46},
                       {16, -18},
                       {8, -4},
                       {-8, -4}},
                      washed(kClay));
    Color dark = washed(kClay.darkened(0.25f));
    list.draw_line({-14, -78}, {14, -78}, dark, 3);
    list.draw_arc({-17, -62}, 9, std::numbers::pi, 2 * std::numbers::pi, 10, dark, 3);
    list.draw_arc({17, -62}, 9, 0, std::numbers::pi, 10, dark, 3);
}

}  // namespace glimmaro
