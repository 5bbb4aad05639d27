/*
 * Holds the rules by which a level is laid out: layer depths, moods, ground colours, places for
 * occluders and props, and camera limits. The functions keep no state between calls; results
 * depend on the arguments, on constant tables and, for the two drawing functions, on the random
 * generator passed in. Landmark zones are worked out first and then given to draw_occluders and
 * draw_ground_props, which keep their items off them. A layer's index in DEPTHS is also its plan
 * number.
 */
#include "gameplay/world/WorldLayout.h"

#include <algorithm>
#include <cmath>

#include "content/WorldData.h"
#include "gameplay/world/GroundProp.h"
#include "gameplay/world/Landmark.h"

namespace glimmaro {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

namespace {

using K = Occluder::Kind;

// Unlike %, this gives 0..n-1 for negative a too, with n positive: -1 and 6 give 5. The callers
// use it to wrap level numbers into tables.
std::int64_t floor_mod(std::int64_t a, std::int64_t n) {
    std::int64_t r = a % n;
    return r < 0 ? r + n : r;
}

std::string file_stem(std::string_view path) {
    std::size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Only the last extension goes, so "a/b.c.png" becomes "b.c".
    std::size_t dot = name.find_last_of('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

}  // namespace

// The order is shared with plans() and with the BODEN_ tables that bodenfarbe indexes; a layer
// added or moved here must change in those as well. Depth 1.0 is the player's layer, with smaller
// values behind it and larger ones in front.
const std::array<WorldLayout::Depth, 5> WorldLayout::DEPTHS = {{
    {"hintergrund", 0.15, -50},
    {"fern", 0.4, -30},
    {"spieler", 1.0, -10},
    {"nah", 1.35, 10},
    {"vordergrund", 1.8, 30},
}};

double WorldLayout::depth_of(std::string_view layer_id) {
    int i = layer_index(layer_id);
    // An unknown layer is treated as the player's.
    return i < 0 ? 1.0 : DEPTHS[static_cast<std::size_t>(i)].d;
}

int WorldLayout::layer_index(std::string_view layer_id) {
    for (std::size_t i = 0; i < DEPTHS.size(); ++i) {
        if (layer_id == DEPTHS[i].id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const WorldLayout::Mood& WorldLayout::stimmung(std::int64_t level_number) {
    static const std::array<Mood, 10> moods = {{
        {"mittag", {1.06f, 1.05f, 1.0f}, 1.0, 1.0, 1.0},
        {"morgen", {1.04f, 1.0f, 0.92f}, 0.85, 0.92, 0.85},
        {"tiefblau", {0.84f, 0.92f, 1.06f}, 0.75, 1.14, 1.25},
        {"abend", {1.08f, 0.94f, 0.86f}, 0.95, 0.96, 1.05},
        {"dickicht", {0.96f, 1.02f, 0.96f}, 1.35, 1.06, 0.7},
        {"weite", {1.0f, 1.02f, 1.04f}, 0.55, 0.88, 1.4},
        {"sturmlicht", {0.9f, 0.96f, 1.02f}, 1.1, 1.02, 1.15},
        {"flachwasser", {1.1f, 1.08f, 1.02f}, 0.9, 0.74, 0.6},
        {"daemmerung", {0.8f, 0.86f, 1.0f}, 0.8, 1.2, 1.3},
        {"klarwasser", {1.02f, 1.06f, 1.08f}, 0.65, 1.08, 0.95},
    }};
    // Levels count from 1 and repeat after ten: 1 and 11 both give "mittag", while 0 wraps to the
    // last entry.
    return moods[static_cast<std::size_t>(floor_mod(level_number - 1, 10))];
}

int WorldLayout::bodenform(std::int64_t level_number) {
    // The result is a Seabed::Form number from 0 to 5, so level 7 starts again with the first
    // form.
    return static_cast<int>(floor_mod(level_number - 1, 6));
}

// Must stay in the order of DEPTHS. A kind listed twice is drawn twice as often: the player layer
// gets corals in two of three draws.
const std::array<WorldLayout::Plan, 5>& WorldLayout::plans() {
    static const std::array<Plan, 5> table = {{
        {"hintergrund",
         30,
         {K::FELS},
         200,
         420,
         Color::from_hex("#4a7ea0"),
         Color::from_hex("#3f7396"),
         255,
         0.55},
        {"fern",
         28,
         {K::FELS, K::KORALLE},
         130,
         260,
         Color::from_hex("#5a94ae"),
         Color::from_hex("#5e93a8"),
         205,
         0.35},
        {"spieler",
         30,
         {K::FELS, K::KORALLE, K::KORALLE},
         95,
         195,
         Color::from_hex("#e8637c"),
         Color::from_hex("#cdb178"),
         170,
         0.0},
        {"nah",
         18,
         {K::KELP, K::KORALLE},
         140,
         250,
         Color::from_hex("#3aa86a"),
         Color::from_hex("#b89a66"),
         150,
         0.0},
        {"vordergrund",
         10,
         {K::KELP},
         200,
         340,
         Color::from_hex("#1f6b57"),
         Color::from_hex("#14483f"),
         40,
         0.1},
    }};
    return table;
}

double WorldLayout::wasserlinie(std::string_view backdrop) {
    // Comparing the bare name makes the folder and extension irrelevant; pictures not listed have
    // their line at 0.
    std::string stem = file_stem(backdrop);
    if (stem == "welt_hochsee_hintergrund_3")
        return 0.3;
    if (stem == "welt_arktis_hintergrund_2")
        return 0.22;
    if (stem == "welt_riff_hintergrund_4")
        return 0.12;
    return 0.0;
}

std::string WorldLayout::backdrop_path(const std::string& base, std::int64_t n,
                                       const std::function<bool(const std::string&)>& exists) {
    std::string own = n <= 1 ? base : base + "_" + std::to_string(n);
    if (exists(own)) {
        return own;
    }
    // The base name goes in unchecked, so the list is never empty and the wrap below never divides
    // by zero. Gaps in the numbering are skipped. If _2 and _3 exist, level 5 lands on index 4 mod
    // 3 = 1, which is _2.
    std::vector<std::string> candidates = {base};
    for (int k = 2; k <= 25; ++k) {
        std::string name = base + "_" + std::to_string(k);
        if (exists(name)) {
            candidates.push_back(name);
        }
    }
    auto count = static_cast<std::int64_t>(candidates.size());
    return candidates[static_cast<std::size_t>(floor_mod(n - 1, count))];
}

Color WorldLayout::layer_tint(const engine::Value& biome, const Depth& depth) {
    for (const engine::Value& entry : engine::as_list(engine::member(biome, "parallax_layers"))) {
        if (engine::as_text(engine::member(entry, "id")) == depth.id) {
            Color t = Color::from_hex(engine::as_text(engine::member(entry, "tint"), "#ffffff"));
            // The tint grows with the distance from the player layer: depth 0.15 gives 0.85 * 0.18
            // = 0.153, and depth 1.0 gives none.
            double share = std::clamp(std::fabs(1 - depth.d) * 0.18, 0.0, 0.2);
            return Color().lerp(t, static_cast<float>(share));
        }
    }
    return Color();
}

Color WorldLayout::heller_ohne_ausbleichen(const Color& c) {
    engine::Hsv hsv = c.to_hsv();
    // Working in HSV leaves the hue alone; mixing towards white would wash the colour out. Both
    // parts are capped at 1.
    hsv.s = std::min(1.0, hsv.s * BODEN_FARBIGER);
    hsv.v = std::min(1.0, hsv.v * (1 + BODEN_HELLER));
    return Color::from_hsv(hsv, c.a);
}

Color WorldLayout::biome_color(const engine::Value& biome, std::string_view key,
                               std::string_view fallback) {
    Color fb = Color::from_hex(fallback);
    // The fallback serves twice: as the text when the key is missing, and as the colour handed to
    // from_hex beside the text.
    return Color::from_hex(engine::as_text(engine::member(biome, key), std::string(fallback)), fb);
}

Color WorldLayout::dunstfarbe(const engine::Value& biome) {
    Color top = biome_color(biome, "water_color_top", "#2a8a9e");
    Color deep = biome_color(biome, "water_color_deep", "#0b3d63");
    return heller_ohne_ausbleichen(top.lerp(deep, 0.08f).lightened(0.18f));
}

Color WorldLayout::vom_wasser_abheben(const Color& c, const Color& deep) {
    engine::Hsv hsv = c.to_hsv();
    double deep_value = deep.to_hsv().v;
    // Ground already bright enough against the deep water is returned untouched; darker ground is
    // raised to the minimum distance, or to 1 if that would exceed the range.
    if (hsv.v - deep_value >= BODEN_ABSTAND) {
        return c;
    }
    hsv.v = std::min(deep_value + BODEN_ABSTAND, 1.0);
    return Color::from_hsv(hsv, c.a);
}

std::optional<Color> WorldLayout::kulissenboden(const engine::Image& picture) {
    const int w = picture.width();
    const int h = picture.height();
    if (picture.empty() || h < 8) {
        return std::nullopt;
    }
    // Samples about 160 columns in wide pictures (1920 pixels give a step of 12) and each column
    // in small ones.
    const int column_step = std::max(1, w / 160);
    double r = 0, g = 0, b = 0;
    long n = 0;
    // Reads every second row of the lowest 12 percent; at a height of 1080 that starts at row 950.
    for (int y = static_cast<int>(0.88 * h); y < h; y += 2) {
        for (int x = 0; x < w; x += column_step) {
            engine::Pixel p = picture.get_pixel(x, y);
            // Pixels with an alpha below 128 are left out, so clear areas don't pull the mean. If
            // none remain there is no ground colour, and bodenfarbe uses the plan's own.
            if (p.a * 2 >= 255) {
                r += p.r;
                g += p.g;
                b += p.b;
                ++n;
            }
        }
    }
    if (n == 0) {
        return std::nullopt;
    }
    auto mean = [n](double sum) { return static_cast<float>(sum / n / 255.0); };
    return Color(mean(r), mean(g), mean(b), 1.0f);
}

Color WorldLayout::bodenfarbe(int plan, const std::optional<Color>& backdrop_ground,
                              const engine::Value& biome) {
    const Plan& p = plans()[static_cast<std::size_t>(plan)];
    if (!backdrop_ground) {
        return p.ground;
    }
    Color c = heller_ohne_ausbleichen(*backdrop_ground)
                  .darkened(static_cast<float>(BODEN_DUNKLER[static_cast<std::size_t>(plan)]));
    // The plan's fade sets a lower limit for the haze: 0.55 in the rearmost layer means at least
    // 0.44.
    double blass = std::max(BODEN_BLASS[static_cast<std::size_t>(plan)], p.fade * 0.8);
    if (blass > 0) {
        c = c.lerp(dunstfarbe(biome), static_cast<float>(blass));
    }
    // This comes last because darkening and haze can both bring the ground close to the water
    // colour again.
    return vom_wasser_abheben(c, biome_color(biome, "water_color_deep", "#0b3d63"));
}

std::vector<WorldLayout::Zone> WorldLayout::landmark_clearances(const engine::Value& landmarks,
                                                                const Rect2& water) {
    std::vector<Zone> out;
    for (const engine::Value& entry : engine::as_list(landmarks)) {
        std::string kind = engine::as_text(engine::member(entry, "type"), "wrack");
        // An unknown type takes the size of "wrack", which therefore has to stay known to
        // Landmark::size_of.
        Vec2 size = Landmark::size_of(kind).value_or(*Landmark::size_of("wrack"));
        Zone z;
        z.x = water.position.x + water.size.x * engine::as_real(engine::member(entry, "at"), 0.5);
        // Leaves room beyond the landmark itself: a width of 400 gives a half width of 300, which
        // is 100 past each side.
        z.half = size.x * 0.6 + 60;
        z.depth = depth_of(engine::as_text(engine::member(entry, "layer"), "spieler"));
        z.wichtig = true;
        out.push_back(z);
    }
    return out;
}

bool WorldLayout::is_clear_of_landmarks(double x, double depth, const std::vector<Zone>& zones) {
    for (const Zone& z : zones) {
        // Only zones at the same depth or further back count, since an item can't cover a landmark
        // in front of it. One on the player layer blocks items in "nah" but not in "fern".
        if (z.depth <= depth && std::fabs(x - z.x) < z.half) {
            return false;
        }
    }
    return true;
}

WorldLayout::Zone WorldLayout::to_player_layer(const Zone& zone, double m) {
    double f = 1.0 - zone.depth;
    if (f == 0.0 || zone.depth <= 0.0) {
        return zone;  // the player layer itself; a layer at depth 0 never moves on screen
    }
    Zone out = zone;
    // Gives the camera x at which the zone appears in the middle of the view, the inverse of
    // parallax_shift. With depth 0.4, x 1000 and m 500, f is 0.6 and the result (1000 - 300) / 0.4
    // = 1750; there the layer is shifted by 750, and 1000 + 750 is 1750 again. A half width of 100
    // becomes 250.
    out.x = (zone.x - f * m) / (1 - f);
    out.half = zone.half / (1 - f);
    return out;
}

engine::Value WorldLayout::zone_record(const Zone& zone) {
    engine::Value v = engine::Value::object();
    v["x"] = zone.x;
    v["half"] = zone.half;
    v["depth"] = zone.depth;
    if (zone.wichtig) {
        v["wichtig"] = true;
    }
    return v;
}

std::vector<WorldLayout::OccluderDraw> WorldLayout::draw_occluders(engine::Rng& rng, int plan,
                                                                   double dichte,
                                                                   const Rect2& water,
                                                                   const std::vector<Zone>& zones) {
    const Plan& p = plans()[static_cast<std::size_t>(plan)];
    const double depth = DEPTHS[static_cast<std::size_t>(plan)].d;
    // Rounds to the nearest whole number, halves upwards: 18 at a density of 0.75 gives 14.
    const auto count = static_cast<int>(std::round(p.count * dichte));
    std::vector<OccluderDraw> out;
    for (int n = 0; n < count; ++n) {
        OccluderDraw o;
        // The layout depends on the order of these draws, so a new one in between alters the rest
        // of the layer for the same seed.
        o.saat = rng.randi();
        o.kind = p.kinds[static_cast<std::size_t>(
            rng.randi_range(0, static_cast<std::int64_t>(p.kinds.size()) - 1))];
        o.height = rng.randf_range(p.height_min, p.height_max);
        o.width = o.height *
                  (o.kind == K::FELS ? rng.randf_range(0.55, 0.95) : rng.randf_range(0.2, 0.4));
        // Strongly faded layers get no coral colour and also skip its draw.
        if (o.kind == K::KORALLE && p.fade < 0.2) {
            o.coral_tint = Occluder::CORAL_COLORS[static_cast<std::size_t>(rng.randi_range(0, 5))];
        }
        o.x = rng.randf_range(water.position.x, water.end().x);
        // After six further tries the last position stays even inside a zone, so the number of
        // items doesn't depend on the landmarks.
        for (int tries = 0; tries < 6 && !is_clear_of_landmarks(o.x, depth, zones); ++tries) {
            o.x = rng.randf_range(water.position.x, water.end().x);
        }
        out.push_back(o);
    }
    return out;
}

int WorldLayout::ground_props_wanted(double water_width, std::int64_t stationary) {
    // One prop per 95 units, less the stationary ones: a width of 4000 with 5 of them gives 42 - 5
    // = 37. The result stays within 10 and 52, so a width of zero still asks for 10.
    auto sections = static_cast<std::int64_t>(std::trunc(std::max(0.0, water_width) / 95.0));
    return static_cast<int>(std::clamp<std::int64_t>(sections - stationary, 10, 52));
}

std::vector<WorldLayout::PropDraw> WorldLayout::draw_ground_props(engine::Rng& rng,
                                                                  const Rect2& water, int wanted,
                                                                  const std::vector<Zone>& zones) {
    static const Color tints[4] = {Color::from_hex("#f08c5a"), Color::from_hex("#e8637c"),
                                   Color::from_hex("#f2c94f"), Color::from_hex("#c8b8a0")};
    std::vector<PropDraw> out;
    if (wanted <= 0) {
        return out;
    }
    const double section = water.size.x / wanted;
    const double lo = water.position.x + 30;
    // Water narrower than 60 would put hi below lo, which std::clamp doesn't allow.
    const double hi = std::max(lo, water.end().x - 30);
    for (int i = 0; i < wanted; ++i) {
        // One prop per section, moved by at most 0.38 of it from the middle. Before the clamp,
        // neighbours thus stay at least 0.24 of a section apart.
        double x = water.position.x + section * (i + 0.5) + rng.randf_range(-0.38, 0.38) * section;
        x = std::clamp(x, lo, hi);
        if (!is_clear_of_landmarks(x, 1.0, zones)) {
            // A blocked section stays empty without another try, so fewer props than wanted can
            // come back.
            continue;
        }
        PropDraw p;
        p.x = x;
        p.kind = static_cast<int>(GroundProp::MISCHUNG[static_cast<std::size_t>(
            rng.randi_range(0, static_cast<std::int64_t>(GroundProp::MISCHUNG.size()) - 1))]);
        p.tint = tints[rng.randi_range(0, 3)];
        p.saat = rng.randi();
        p.size_factor = rng.randf_range(0.85, 1.6);
        out.push_back(p);
    }
    return out;
}

Vec2 WorldLayout::clamp_camera(Vec2 p, const Rect2& limits, Vec2 visible) {
    auto axis = [](double v, double lo, double hi, double half) {
        double a = lo + half;
        double b = hi - half;
        // If the view is larger than the limits, the camera rests in their middle. Otherwise
        // limits of 0 to 4000 with 1280 visible allow 640 to 3360.
        return a > b ? (lo + hi) * 0.5 : std::clamp(v, a, b);
    };
    Vec2 half = visible * 0.5;
    return {axis(p.x, limits.position.x, limits.end().x, half.x),
            axis(p.y, limits.position.y, limits.end().y, half.y)};
}

Vec2 WorldLayout::parallax_shift(Vec2 c, Vec2 m, double f) {
    // At c equal to m each layer sits where it was laid out. A factor of 0 never moves, and a
    // negative one, for layers in front of the player, shifts against the camera.
    return {(c.x - m.x) * f, (c.y - m.y) * f * VERTICAL_PARALLAX};
}

}  // namespace glimmaro
