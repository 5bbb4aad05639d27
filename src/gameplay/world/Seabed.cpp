/*
 * Computes the height line of the ground and draws it as coloured triangle bands. All heights come
 * from surface_y_at; surface_points samples it at even steps, and draw does that once and hands
 * the same points to its helpers, so fill, rim and texture share one edge. Nothing is cached:
 * shape and pattern follow from the public fields alone. Objects placed by surface_y_at therefore
 * match the picture as long as width, form, seed, base height and amplitude stay as they were when
 * it was drawn.
 */
#include "gameplay/world/Seabed.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/os/Rng.h"
#include "engine/render/DrawList.h"

namespace glimmaro {

using engine::Color;
using engine::Vec2;

namespace {

double smoothstep(double a, double b, double x) {
    // With a == b the division is skipped and the curve becomes a hard step at a.
    double s = b != a ? std::clamp((x - a) / (b - a), 0.0, 1.0) : (x < a ? 0.0 : 1.0);
    return s * s * (3 - 2 * s);
}

// The fractional part, also of negative values.
double mod1(double x) {
    return x - std::floor(x);
}

// One quad per segment between two lines of points, as a single mesh.
void add_band(engine::DrawList& list, const std::vector<Vec2>& top, const std::vector<Vec2>& bottom,
              const std::vector<Color>& top_colors, const std::vector<Color>& bottom_colors) {
    std::vector<Vec2> points;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    for (std::size_t i = 0; i < top.size(); ++i) {
        points.push_back(top[i]);
        points.push_back(bottom[i]);
        colors.push_back(top_colors[i]);
        colors.push_back(bottom_colors[i]);
    }
    // Column i owns vertices 2i (top) and 2i + 1 (bottom), so the first quad is the triangles
    // 0,1,2 and 2,1,3. Writing the test as i + 1 < size keeps an empty list from wrapping around.
    for (std::uint32_t i = 0; i + 1 < top.size(); ++i) {
        std::uint32_t a = 2 * i;
        indices.insert(indices.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
    }
    list.add_triangles(nullptr, points, {}, colors, indices);
}

}  // namespace

double Seabed::surface_y_at(double x) const {
    // The forms work on t, the share of the width, so a wider ground stretches the same shape. The
    // seed only shifts phases and positions through o.
    const double t = x / std::max(width, 1.0);
    const double o = static_cast<double>(seed_value) * 0.37;
    const double A = amplitude;
    double h = base_height;
    switch (form) {
        case static_cast<int>(Form::DUENEN):
            h += 0.6 * A * std::sin(9 * t + o) + 0.25 * A * std::sin(21 * t + 1.7 * o);
            break;
        case static_cast<int>(Form::SCHLUCHT): {
            // The middle of the cut lies between 0.38 and 0.62 of the width, and its walls end 0.2
            // to either side. With an amplitude of 70 the shoulders stand 38.5 above the base
            // height and the bottom 73.5 below it, before the small wave.
            double c = 0.38 + 0.24 * mod1(o);
            double n = std::clamp(1 - std::fabs(t - c) / 0.2, 0.0, 1.0);
            h += 0.55 * A - 1.6 * A * smoothstep(0, 1, n) + 0.14 * A * std::sin(14 * t + o);
            break;
        }
        case static_cast<int>(Form::PLATEAU): {
            double k = 0.34 + 0.32 * mod1(1.3 * o);
            h += 0.85 * A * smoothstep(k - 0.05, k + 0.05, t) + 0.1 * A * std::sin(11 * t + o);
            break;
        }
        case static_cast<int>(Form::HANG): {
            // An even seed makes the ground climb to the right, an odd one to the left.
            double r = seed_value % 2 == 0 ? 1.0 : -1.0;
            h += 1.1 * A * (t - 0.5) * r + 0.18 * A * std::sin(7 * t + o);
            break;
        }
        case static_cast<int>(Form::BECKEN):
            // The cosine term is 0 in the middle and 1 at both ends, which leaves a hollow between
            // raised sides.
            h += 0.95 * A * (1 - std::cos(2 * std::numbers::pi * (t - 0.5))) / 2 +
                 0.12 * A * std::sin(17 * t + o);
            break;
        case static_cast<int>(Form::NADELN):
            // The third power narrows the humps of the sine into peaks with flat ground between
            // them.
            h += 0.9 * A * std::pow(std::fabs(std::sin(26 * t + o)), 3) +
                 0.2 * A * std::sin(5 * t + 0.7 * o);
            break;
        default:
            break;
    }
    return -h;
}

std::vector<Vec2> Seabed::surface_points() const {
    std::vector<Vec2> top;
    top.reserve(SEGMENTS + 1);
    // Both ends are included, giving SEGMENTS + 1 points; draw_texture relies on SEGMENTS being a
    // valid index.
    for (int i = 0; i <= SEGMENTS; ++i) {
        double x = width * i / SEGMENTS;
        top.push_back({x, surface_y_at(x)});
    }
    return top;
}

void Seabed::draw(engine::DrawList& list) {
    std::vector<Vec2> top = surface_points();
    if (saum) {
        draw_seam(list, top);
        draw_rim(list, top);
        return;
    }
    draw_strip(list, top);
    draw_rim(list, top);
    draw_texture(list, top);
}

void Seabed::draw_strip(engine::DrawList& list, const std::vector<Vec2>& top) const {
    std::vector<Vec2> bottom;
    for (Vec2 p : top) {
        bottom.push_back({p.x, TIEFE});
    }
    add_band(list, top, bottom, std::vector<Color>(top.size(), color),
             std::vector<Color>(top.size(), color.darkened(0.42f)));
}

void Seabed::draw_seam(engine::DrawList& list, const std::vector<Vec2>& top) const {
    const Color deep = color.darkened(0.42f);
    std::vector<Vec2> bottom;
    std::vector<Color> lower;
    for (Vec2 p : top) {
        bottom.push_back({p.x, p.y + SAUM});
        // The lower edge takes the colour draw_strip's gradient has at that depth, so the seam
        // blends into a full ground behind it. For a surface at -160 the share is 52 / 560, about
        // 0.09.
        double share = std::clamp(SAUM / std::max(TIEFE - p.y, 1.0), 0.0, 1.0);
        lower.push_back(color.lerp(deep, static_cast<float>(share)));
    }
    add_band(list, top, bottom, std::vector<Color>(top.size(), color), lower);
}

void Seabed::draw_rim(engine::DrawList& list, const std::vector<Vec2>& top) const {
    std::vector<Vec2> lower;
    for (Vec2 p : top) {
        lower.push_back({p.x, p.y + 14});
    }
    std::vector<Color> rim(top.size(), color.lightened(0.18f));
    add_band(list, top, lower, rim, rim);
}

void Seabed::draw_texture(engine::DrawList& list, const std::vector<Vec2>& top) const {
    // Seeding from seed_value repeats the same pattern on each redraw. The order of the draws
    // below is part of the pattern: adding or moving one changes all that follow.
    engine::Rng rng(static_cast<std::uint64_t>(seed_value * 7919 + 13));
    const Color light = color.lightened(0.15f);
    const Color dark = color.darkened(0.12f);
    for (int r = 0; r < RIPPEL_REIHEN; ++r) {
        double depth = 34 + 46 * r + rng.randf_range(-9, 9);
        auto a = static_cast<int>(rng.randi_range(0, SEGMENTS - 24));
        // A start of 72 plus a length of 30 would reach 102, so the end is capped at the last
        // point.
        int b = std::min(a + static_cast<int>(rng.randi_range(10, 30)), SEGMENTS);
        std::vector<Vec2> line;
        for (int i = a; i <= b; ++i) {
            line.push_back(top[static_cast<std::size_t>(i)] +
                           Vec2{0, depth + 5 * std::sin(0.7 * i + r)});
        }
        double w = rng.randf_range(2.5, 5.0);
        if (line.size() >= 2) {
            list.draw_polyline(line, (r % 2 == 0 ? light : dark).with_alpha(0.75f), w);
        }
    }
    for (int i = 0; i < FLECKEN; ++i) {
        auto k = static_cast<std::size_t>(rng.randi_range(0, SEGMENTS));
        double depth = rng.randf_range(24, 330);
        double w = rng.randf_range(26, 90);
        auto alpha = static_cast<float>(rng.randf_range(0.16, 0.38));
        list.draw_ellipse(top[k] + Vec2{0, depth}, {w / 2, 0.14 * w},
                          (i % 2 == 0 ? dark : light).with_alpha(alpha));
    }
}

}  // namespace glimmaro
