/*
 * Chooses the look of one plant or rock once, when it first enters the tree, then redraws it from
 * that stored choice. Entering seeds the generator, picks a picture from the cached list for biome
 * and kind, scatters rock parts and adds the collision area. After that, processing turns the
 * phase into a sway offset, and drawing bends the picture or the hand-drawn shape by it. Size,
 * kind, biome and seed therefore have to be set before the node enters the tree.
 */
#include "gameplay/world/Occluder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/physics/Area2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "gameplay/world/ScenePictures.h"
#include "gameplay/world/WorldView.h"

namespace glimmaro {

using engine::Color;
using engine::Vec2;

namespace {

std::map<std::string, std::vector<std::string>>& list_cache() {
    // Looked up once per biome and kind for the whole run, empty lists too.
    static std::map<std::string, std::vector<std::string>> cache;
    return cache;
}

// Each number from 1 to 8 is tested on its own, so a gap in the numbering does not hide the
// pictures after it.
std::vector<std::string> numbered(const std::string& prefix) {
    std::vector<std::string> out;
    for (int n = 1; n <= 8; ++n) {
        std::string name = prefix + "_" + std::to_string(n);
        if (ScenePictures::exists(name)) {
            out.push_back(name);
        }
    }
    return out;
}

}  // namespace

const std::array<Color, 6> Occluder::CORAL_COLORS = {
    Color::from_hex("#e8637c"), Color::from_hex("#e8542f"), Color::from_hex("#a86bd6"),
    Color::from_hex("#f2b234"), Color::from_hex("#5fc98a"), Color::from_hex("#f08c5a")};

const char* Occluder::kind_prefix(Kind kind) {
    switch (kind) {
        case Kind::KORALLE:
            return "koralle";
        case Kind::FELS:
            return "fels";
        case Kind::KELP:
            break;
    }
    return "seegras";
}

// Gives the largest sideways swing of the tip. The 0 for rock also makes process() return at once,
// so a rock never asks for a redraw there.
double Occluder::wiegen(Kind kind) {
    switch (kind) {
        case Kind::KORALLE:
            return 9.0;
        case Kind::FELS:
            return 0.0;
        case Kind::KELP:
            break;
    }
    return 18.0;
}

// The reference points into the cache map. Later insertions leave it valid, but
// forget_picture_lists() ends its life, so don't hold it across that call.
const std::vector<std::string>& Occluder::picture_list(const std::string& biome_id, Kind kind) {
    std::string key = biome_id + "/" + kind_prefix(kind);
    auto& cache = list_cache();
    auto it = cache.find(key);
    if (it != cache.end()) {
        return it->second;
    }
    std::vector<std::string> found;
    if (!biome_id.empty()) {
        found = numbered("pflanze_" + biome_id + "_" + kind_prefix(kind));
    }
    // The general pictures stand in only when the biome has none at all; the two sets are never
    // mixed. The result is stored under the biome's own key either way.
    if (found.empty()) {
        found = numbered(std::string("pflanze_") + kind_prefix(kind));
    }
    return cache.emplace(key, std::move(found)).first->second;
}

void Occluder::forget_picture_lists() {
    list_cache().clear();
}

// Takes a window of about 60 percent of the list, at least two, that moves on by two per level and
// wraps round. With 4 pictures the count is ceil(2.4) = 3; level 2 starts at index 2 and gives
// pictures 2, 3 and 0, level 3 starts at 0 again.
std::vector<std::string> Occluder::level_subset(const std::vector<std::string>& pictures,
                                                int level) {
    const auto n = static_cast<int>(pictures.size());
    if (level <= 0 || n <= 2) {
        return pictures;
    }
    int count = std::max(2, static_cast<int>(std::ceil(0.6 * n)));
    int start = ((level - 1) * 2) % n;
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(pictures[static_cast<std::size_t>((start + i) % n)]);
    }
    return out;
}

void Occluder::enter_tree() {
    Node2D::enter_tree();
    // A node that is taken out and put back keeps its look; without this guard it would gain a
    // second area and more boulders.
    if (entered_) {
        return;
    }
    entered_ = true;
    // With a fixed seed the look depends on the order of the draws from here on: phase, update
    // offset, branch seed, picture, rock parts. A draw added in between changes everything after
    // it.
    rng_.seed(saat != 0 ? static_cast<std::uint64_t>(saat) : engine::Rng::random_seed());
    phase_ = rng_.randf() * 2 * std::numbers::pi;
    // A random start within one update interval spreads the redraws of many plants over different
    // frames.
    since_update_ = rng_.randf() / WIEGEN_JE_SEKUNDE;
    branch_seed_ = rng_.randi();
    std::vector<std::string> subset = level_subset(picture_list(biome_id, kind), level_nummer);
    if (!subset.empty()) {
        picture_name_ = subset[static_cast<std::size_t>(
            rng_.randi_range(0, static_cast<std::int64_t>(subset.size()) - 1))];
        // A picture that exists but will not load leaves the drawing in its place.
        picture_ = ScenePictures::texture(picture_name_);
    }
    if (kind == Kind::FELS) {
        make_rock_decoration();
    }
    build_area();
}

void Occluder::make_rock_decoration() {
    auto count = static_cast<int>(rng_.randi_range(2, 4));
    for (int i = 0; i < count; ++i) {
        // Spreads the boulders evenly from -0.5 to 0.5 before the jitter. With 3 boulders and a
        // width of 60 the centres start at x = -21, 0 and 21. The max() guards the division should
        // the count ever be 1.
        double t = static_cast<double>(i) / std::max(1, count - 1) - 0.5;
        Boulder b;
        b.centre.x = t * width * 0.7 + rng_.randf_range(-8, 8);
        b.centre.y = -height * rng_.randf_range(0.16, 0.34);
        b.radius = height * rng_.randf_range(0.24, 0.42);
        boulders_.push_back(b);
    }
    auto tufts = static_cast<int>(rng_.randi_range(3, 6));
    for (int i = 0; i < tufts; ++i) {
        Tuft t;
        t.base.x = rng_.randf_range(-0.42 * width, 0.42 * width);
        t.base.y = -height * rng_.randf_range(0.45, 0.72);
        t.radius = height * rng_.randf_range(0.07, 0.15);
        t.color = CORAL_COLORS[static_cast<std::size_t>(rng_.randi_range(0, 5))];
        t.blobs = static_cast<int>(rng_.randi_range(3, 5));
        tufts_.push_back(t);
    }
}

// The box stands on the origin and reaches up to -height. It is built from the size at this
// moment, so a later change of width or height does not reach it. With an empty mask and
// monitoring off it detects nothing itself and only waits to be found.
void Occluder::build_area() {
    auto area = std::make_unique<engine::Area2D>("OccluderArea");
    area->set_collision_layer(LAYER_OCCLUDER);
    area->set_collision_mask(0);
    area->set_monitoring(false);
    area->set_meta("depth_layer", depth_layer);
    area->set_link(this);
    area->add_shape(engine::Shape2D::rectangle(engine::Rect2(-width / 2, -height, width, height)));
    area_ = add_child(std::move(area));
}

void Occluder::process(double delta) {
    if (wiegen(kind) <= 0.0) {
        return;
    }
    // The phase advances every frame, even when no redraw follows, so the motion keeps its speed
    // at any frame rate. One full swing takes 2 * pi / 0.7, about 9 seconds.
    phase_ += 0.7 * delta;
    since_update_ += delta;
    if (since_update_ < 1.0 / WIEGEN_JE_SEKUNDE) {
        return;
    }
    since_update_ = 0.0;
    sway_offset_ = std::sin(phase_) * wiegen(kind);
    // A drawn coral keeps its shape; everything else follows the sway.
    bool changes = picture_ || kind != Kind::KORALLE;
    if (changes && WorldView::sees(*this, std::max(height, width) + 40.0)) {
        queue_redraw();
    }
}

// The cap at 0.9 leaves at least a tenth of the own colour, however large the fade.
Color Occluder::washed(const Color& c) const {
    return c.lerp(fade_color, static_cast<float>(std::clamp(fade, 0.0, 0.9)));
}

void Occluder::draw(engine::DrawList& list) {
    draw_foot_shadow(list);
    if (picture_) {
        draw_picture(list);
        return;
    }
    switch (kind) {
        case Kind::KELP:
            draw_kelp(list);
            break;
        case Kind::KORALLE:
            draw_coral(list);
            break;
        case Kind::FELS:
            draw_rock(list);
            break;
    }
}

void Occluder::draw_foot_shadow(engine::DrawList& list) const {
    if (boden_farbe.a <= 0.0f) {
        return;
    }
    double b = std::max(width, 40.0);
    list.draw_ellipse({0, 1}, {0.95 * b / 2, 9}, Color(0, 0, 0, 0.04f));
    list.draw_ellipse({0, 1}, {0.66 * b / 2, 6.5}, Color(0, 0, 0, 0.06f));
}

void Occluder::draw_picture(engine::DrawList& list) const {
    double dh = 1.05 * height;
    // Keeps the picture's proportions; a picture of height 0 gets width 0 instead of a division by
    // zero.
    double dw = picture_->height() > 0 ? dh * picture_->width() / picture_->height() : 0.0;
    Color mod =
        Color().lerp(fade_color.lightened(0.3f), static_cast<float>(std::clamp(fade, 0.0, 0.7)));
    if (std::fabs(sway_offset_) < 0.05) {
        list.draw_texture_rect(picture_, engine::Rect2(-dw / 2, -dh, dw, dh), mod);
        return;
    }
    std::vector<Vec2> points;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;
    for (int r = 0; r <= BIEGE_ZEILEN; ++r) {
        double v = static_cast<double>(r) / BIEGE_ZEILEN;
        // The square keeps the foot still and bends the top most. For an offset of 18 the five
        // rows shift by 18, 10.125, 4.5, 1.125 and 0.
        double shift = sway_offset_ * (1 - v) * (1 - v);
        points.push_back({-dw / 2 + shift, -dh + v * dh});
        points.push_back({dw / 2 + shift, -dh + v * dh});
        uvs.push_back({0, v});
        uvs.push_back({1, v});
    }
    for (std::uint32_t r = 0; r < BIEGE_ZEILEN; ++r) {
        std::uint32_t a = 2 * r;
        // Row r owns the vertices 2r (left) and 2r + 1 (right). Two triangles join it to the next
        // row: for r = 0 they are 0, 2, 1 and 1, 2, 3.
        indices.insert(indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    list.draw_mesh(picture_, points, uvs, indices, {mod});
}

void Occluder::draw_kelp(engine::DrawList& list) const {
    double thickness = std::max(9.0, 0.34 * width);
    for (int b = 0; b < 4; ++b) {
        double offset = (b / 3.0 - 0.5) * width;
        double blade = height * (0.72 + 0.28 * std::sin(2.1 * b + 0.1 * phase_));
        std::vector<Vec2> left;
        std::vector<Vec2> right;
        for (int i = 0; i <= 10; ++i) {
            double t = i / 10.0;
            // Both sway terms vanish at t = 0, so the blade stays rooted while its tip moves. The
            // 1.3 * b puts the blades out of step with each other.
            double cx = offset + sway_offset_ * t * t + 5 * t * std::sin(phase_ + 1.3 * b);
            double y = -blade * t;
            double hw = thickness * (1 - 0.85 * t) / 2;
            left.push_back({cx - hw, y});
            right.push_back({cx + hw, y});
        }
        // The right edge is appended in reverse, so the outline runs up the left side and back
        // down the right without crossing itself.
        left.insert(left.end(), right.rbegin(), right.rend());
        list.draw_polygon(left, washed(tint.lerp(Color(0, 0, 0, tint.a), 0.1f * b)));
    }
}

void Occluder::draw_coral(engine::DrawList& list) const {
    // A fresh generator with the stored seed repeats the same branches on every redraw; drawing
    // from rng_ would reshape the coral each time.
    engine::Rng rng(branch_seed_);
    Color color = washed(tint);
    Vec2 up = Vec2{0, -1}.rotated(rng.randf_range(-0.2, 0.2));
    draw_branch(list, rng, {0, 0}, up, 0.5 * height, std::max(8.0, 0.26 * width), 2, color);
}

// Draws one segment, then calls itself for two or three shorter, thinner ones from its end,
// leaning alternately to either side. Starting at depth 2 this gives at most 1 + 3 + 9 = 13
// segments; the length limit can end it sooner.
void Occluder::draw_branch(engine::DrawList& list, engine::Rng& rng, Vec2 from, Vec2 direction,
                           double length, double thickness, int depth, const Color& color) const {
    Vec2 end = from + direction * length;
    list.draw_line(from, end, color, thickness);
    list.draw_circle(end, 0.6 * thickness, color.lightened(0.12f));
    if (depth <= 0 || length < 12) {
        return;
    }
    auto children = static_cast<int>(rng.randi_range(2, 3));
    for (int i = 0; i < children; ++i) {
        double s = rng.randf_range(0.35, 0.85);
        double child_length = length * rng.randf_range(0.55, 0.75);
        Vec2 turned = direction.rotated(i % 2 == 0 ? s : -s);
        draw_branch(list, rng, end, turned, child_length, 0.7 * thickness, depth - 1, color);
    }
}

void Occluder::draw_rock(engine::DrawList& list) const {
    Color stone = washed(tint);
    for (const Boulder& b : boulders_) {
        list.draw_circle(b.centre, b.radius, stone);
        list.draw_circle(b.centre + Vec2{-0.25, -0.3} * b.radius, 0.62 * b.radius,
                         stone.lightened(0.1f));
    }
    for (const Tuft& t : tufts_) {
        Color c = washed(t.color);
        for (int j = 0; j < t.blobs; ++j) {
            // The angles run from pi to 2 * pi, where the sine is negative and so points up. Three
            // blobs sit left, on top and right.
            double a = std::numbers::pi + std::numbers::pi * j / std::max(1, t.blobs - 1);
            list.draw_circle(t.base + Vec2{std::cos(a), 0.8 * std::sin(a)} * (0.7 * t.radius),
                             0.55 * t.radius, c);
        }
        list.draw_circle(t.base + Vec2{0, -0.35 * t.radius}, 0.6 * t.radius, c.lightened(0.12f));
    }
}

}  // namespace glimmaro
