/*
 * Builds a sea creature from polygons, lines and discs on a DrawList, using only the numbers and
 * colours in Params. draw_creature picks one recipe by archetype, and the recipes call the shared
 * helpers for outline, eye and belly where these fit. Later shapes cover earlier ones, so the
 * order of calls within a recipe decides what hides what. No state survives a call: movement comes
 * from sines of the phase, and spots stay put because each call seeds its generator anew.
 */
#include "gameplay/fish/FishArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/FishSpecies.h"
#include "engine/os/Rng.h"
#include "engine/render/DrawList.h"

namespace glimmaro {

using engine::Color;
using engine::DrawList;
using engine::Vec2;

namespace {

Color at_alpha(const Color& c, double a) {
    return c.with_alpha(static_cast<float>(a));
}

// Narrows the tail side of a body, where u runs from 1 at the head to -1 at the tail. The front
// half keeps factor 1; with k = 0.42 the factor falls to 0.895 at u = -0.5 and to 0.58 at u = -1.
double taper_of(double u, double k) {
    double back = std::max(0.0, -u);
    return 1.0 - k * back * back;
}

std::int64_t seed_or(const FishArt::Params& p, std::int64_t fallback) {
    return p.seed.value_or(fallback);
}

}  // namespace

double FishArt::aspect(std::string_view archetype) {
    // The species records read the same table for their height.
    return FishSpecies::archetype_aspect(archetype);
}

// The match is exact. SCHLANK, HOCHRUECKIG and unlisted names all end in draw_fish, where aspect()
// alone sets their proportions.
void FishArt::draw_creature(DrawList& canvas, const Params& p) {
    const std::string& a = p.archetype;
    if (a == QUALLE) {
        draw_jellyfish(canvas, p);
    } else if (a == KREBS) {
        draw_crab(canvas, p);
    } else if (a == HAI) {
        draw_shark(canvas, p, false);
    } else if (a == HAMMERHAI) {
        draw_shark(canvas, p, true);
    } else if (a == AALFOERMIG) {
        draw_eel(canvas, p);
    } else if (a == ROCHEN) {
        draw_ray(canvas, p);
    } else {
        draw_fish(canvas, p);
    }
}

// length only sets the stroke width, so callers pass a fraction of it for a finer line. The floor
// of 1.2 takes over below a length of about 43.
void FishArt::draw_outline(DrawList& c, const std::vector<Vec2>& points, const Color& dark,
                           double alpha, double length) {
    if (points.size() < 3) {
        return;
    }
    c.draw_polyline(points, at_alpha(dark, alpha * 0.8), std::max(1.2, 0.028 * length), true);
}

void FishArt::draw_eye(DrawList& c, Vec2 centre, double r, const Color& dark, double alpha,
                       const Color& white) {
    c.draw_circle(centre, r, at_alpha(white, alpha));
    c.draw_circle(centre + Vec2{0.22 * r, 0}, 0.55 * r, at_alpha(dark, alpha));
    c.draw_circle(centre + Vec2{0.05 * r, -0.32 * r}, 0.22 * r, at_alpha(white, alpha));
}

// h is the full body height. The sine is not negative from 0 to pi, so with y down the curve hangs
// below the axis, and its lowest point, (0.42 + 0.06) * h = 0.48 * h, stays inside a body reaching
// 0.5 * h.
void FishArt::draw_belly(DrawList& c, double length, double h, const Color& color, double alpha) {
    double half = length / 2.0;
    std::vector<Vec2> pts;
    for (int i = 0; i <= 12; ++i) {
        double th = std::numbers::pi * i / 12.0;
        double u = std::cos(th);
        pts.push_back({0.92 * half * u, 0.42 * h * std::sin(th) * taper_of(u, 0.42) + 0.06 * h});
    }
    c.draw_polygon(pts, at_alpha(color, alpha * 0.75));
}

// Fins and body take the colours of Params as given, while p.alpha enters only through at_alpha,
// so a fade has to be in those colours too.
void FishArt::draw_fish(DrawList& c, const Params& p) {
    const double L = p.length;
    const double half = L / 2.0;
    const double H = L * aspect(p.archetype);
    const double swing = std::sin(p.phase) * 0.3 * H;
    // Drawn before the body, which covers the fin's root. The notch swings only 0.4 as far as the
    // rear corners, so the fin bends.
    c.draw_polygon({{-0.78 * half, 0},
                    {-1.28 * half, -0.52 * H + swing},
                    {-1.02 * half, 0.4 * swing},
                    {-1.28 * half, 0.52 * H + swing}},
                   p.mark_color);
    c.draw_polygon({{0.28 * half, -0.4 * H},
                    {0.02 * half, -0.86 * H},
                    {-0.3 * half, -0.72 * H},
                    {-0.44 * half, -0.34 * H}},
                   p.mark_color);
    c.draw_polygon({{0.05 * half, 0.38 * H}, {-0.12 * half, 0.68 * H}, {-0.26 * half, 0.34 * H}},
                   p.mark_color);
    std::vector<Vec2> body;
    for (int i = 0; i < 24; ++i) {
        double th = 2 * std::numbers::pi * i / 24.0;
        double u = std::cos(th);
        // draw_pattern repeats this profile to fit its bands, so the two must change together.
        body.push_back({half * u, (H / 2) * std::sin(th) * taper_of(u, 0.42) * (1 - 0.18 * u)});
    }
    c.draw_polygon(body, p.body_color);
    draw_belly(c, L, H, p.body_color.lightened(0.28f), p.alpha);
    draw_pattern(c, p, half, H);
    // A phase wrapped at 2 * pi would make this fin jump, as 1.4 is not a whole number: sin(2.8 *
    // pi) is about 0.59, not 0.
    double f = std::sin(1.4 * p.phase) * 0.25;
    c.draw_polygon(
        {{0.18 * half, 0.02 * H}, {-0.12 * half, H * (0.28 + 0.3 * f)}, {-0.06 * half, 0.02 * H}},
        p.mark_color.darkened(0.08f));
    draw_outline(c, body, p.dark, p.alpha, L);
    draw_eye(c, {0.62 * half, -0.1 * H}, std::max(2.2, 0.085 * L), p.dark, p.alpha, p.eye_white);
    c.draw_line({0.88 * half, 0.1 * H}, {0.7 * half, 0.14 * H}, at_alpha(p.dark, p.alpha * 0.6),
                std::max(1.0, 0.02 * L));
}

void FishArt::draw_pattern(DrawList& c, const Params& p, double half, double H) {
    const double L = p.length;
    if (p.pattern == "streifen") {
        const double centres[2] = {0.3, 0.58};
        const double widths[2] = {0.13, 0.1};
        for (int band = 0; band < 2; ++band) {
            std::vector<Vec2> upper;
            std::vector<Vec2> lower;
            for (int k = 0; k <= 6; ++k) {
                // s is the share of the length behind the nose, so u = 1 - 2 * s. The first band
                // runs from s = 0.235 to 0.365, which is u = 0.53 down to 0.27.
                double s = centres[band] - widths[band] / 2 + widths[band] * k / 6.0;
                double x = half - L * s;
                double u = half > 0 ? x / half : 0.0;
                // As u is the cosine, the square root stands for the sine of the body in
                // draw_fish, and the floor of 0.02 keeps its argument positive.
                double h = (H / 2) * taper_of(u, 0.42) * (1 - 0.18 * u) *
                           std::sqrt(std::max(0.02, 1 - u * u));
                upper.push_back({x, -h});
                lower.push_back({x, h});
            }
            upper.insert(upper.end(), lower.rbegin(), lower.rend());
            c.draw_polygon(upper, at_alpha(p.mark_color, p.alpha));
        }
    } else if (p.pattern == "punkte") {
        // The same seed gives the same six spots in each frame. x is drawn before y, and swapping
        // them would move the spots.
        engine::Rng rng(static_cast<std::uint64_t>(seed_or(p, 5)));
        for (int i = 0; i < 6; ++i) {
            double x = rng.randf_range(-0.45 * half, 0.55 * half);
            double y = rng.randf_range(-0.26 * H, 0.26 * H);
            c.draw_circle({x, y}, std::max(1.5, 0.035 * L), at_alpha(p.mark_color, p.alpha * 0.85));
        }
    }
}

// The height is fixed here rather than read from aspect(), and p.pattern has no effect.
void FishArt::draw_shark(DrawList& c, const Params& p, bool hammer) {
    const double L = p.length;
    const double half = L / 2.0;
    const double H = L * 0.32;
    const double swing = std::sin(p.phase) * 0.3 * H;
    Color fin = p.body_color.darkened(0.06f);
    c.draw_polygon({{-0.82 * half, 0},
                    {-1.24 * half, -0.95 * H + swing},
                    {-1.0 * half, 0.4 * swing},
                    {-1.14 * half, 0.55 * H + swing}},
                   fin);
    c.draw_polygon({{0.14 * half, -0.34 * H}, {-0.08 * half, -1.05 * H}, {-0.34 * half, -0.3 * H}},
                   fin);
    std::vector<Vec2> body;
    for (int i = 0; i < 24; ++i) {
        double th = 2 * std::numbers::pi * i / 24.0;
        double u = std::cos(th);
        double front = std::max(0.0, u);
        double nose = 1 - 0.3 * front * front;
        // The hammer shortens the front half so that the nose, at 0.82 * half, ends under the head
        // bar, which spans 0.62 to 1.0 of half.
        double x = half * u * (hammer && u > 0 ? 0.82 : 1.0);
        body.push_back({x, (H / 2) * std::sin(th) * nose * taper_of(u, 0.5)});
    }
    c.draw_polygon(body, p.body_color);
    draw_belly(c, L, H, p.body_color.lightened(0.35f), p.alpha);
    c.draw_polygon({{0.22 * half, 0.16 * H}, {-0.16 * half, 0.62 * H}, {-0.02 * half, 0.12 * H}},
                   p.body_color.darkened(0.1f));
    for (int g = 0; g < 3; ++g) {
        double x = half * (0.34 - 0.07 * g);
        c.draw_line({x, -0.1 * H}, {x, 0.16 * H}, at_alpha(p.dark, p.alpha * 0.45),
                    std::max(1.0, 0.012 * L));
    }
    draw_outline(c, body, p.dark, p.alpha, L);
    // Drawn after the outline so that the bar hides the line around the nose. It has its own eye,
    // and the return skips the eye and mouth of the plain shark.
    if (hammer) {
        double b = 0.85 * H;
        std::vector<Vec2> bar = {{half, -b},
                                 {0.76 * half, -0.92 * b},
                                 {0.62 * half, -0.2 * H},
                                 {0.62 * half, 0.2 * H},
                                 {0.76 * half, 0.92 * b},
                                 {half, b}};
        c.draw_polygon(bar, p.body_color);
        draw_outline(c, bar, p.dark, p.alpha, 0.6 * L);
        draw_eye(c, {0.9 * half, -0.78 * b}, std::max(1.8, 0.04 * L), p.dark, p.alpha, p.eye_white);
        return;
    }
    draw_eye(c, {0.66 * half, -0.16 * H}, std::max(1.8, 0.045 * L), p.dark, p.alpha, p.eye_white);
    c.draw_line({0.86 * half, 0.14 * H}, {0.58 * half, 0.22 * H}, at_alpha(p.dark, p.alpha * 0.55),
                std::max(1.0, 0.015 * L));
}

void FishArt::draw_eel(DrawList& c, const Params& p) {
    const double L = p.length;
    const double half = L / 2.0;
    const double H = 0.16 * L;
    std::vector<Vec2> spine;
    std::vector<Vec2> upper;
    std::vector<Vec2> lower;
    for (int i = 0; i <= 20; ++i) {
        double t = i / 20.0;
        // The factor t lets the wave grow from nothing at the head to 1.1 * H at the tail.
        Vec2 s{half - L * t, std::sin(p.phase + 4.5 * t) * 1.1 * H * t};
        // Half the thickness: about 0.30 * H at the head, 0.40 * H a quarter of the way back and
        // 0.14 * H at the tail.
        double thick =
            (H / 2) * (1 - 0.7 * t) *
            (0.35 + 0.65 * std::sin(0.5 * std::numbers::pi * std::min(2.2 * t, 1.0) + 0.4));
        spine.push_back(s);
        upper.push_back(s - Vec2{0, thick});
        lower.push_back(s + Vec2{0, thick});
    }
    std::vector<Vec2> body = upper;
    body.insert(body.end(), lower.rbegin(), lower.rend());
    c.draw_polygon(body, p.body_color);
    // The seam takes points 2 to 19 of the back. These indices, the spot range and spine[1] for
    // the eye rely on the 21 points made above.
    std::vector<Vec2> seam(upper.begin() + 2, upper.begin() + 20);
    c.draw_polyline(seam, at_alpha(p.mark_color, p.alpha * 0.9), std::max(2.0, 0.22 * H));
    engine::Rng rng(static_cast<std::uint64_t>(seed_or(p, 11)));
    for (int i = 0; i < 8; ++i) {
        auto index = static_cast<std::size_t>(rng.randi_range(2, 18));
        double offset = rng.randf_range(-0.2 * H, 0.2 * H);
        c.draw_circle(spine[index] + Vec2{0, offset}, std::max(1.2, 0.014 * L),
                      at_alpha(p.mark_color, p.alpha * 0.8));
    }
    draw_outline(c, body, p.dark, p.alpha, 0.5 * L);
    draw_eye(c, spine[1] + Vec2{0, -0.1 * H}, std::max(2.0, 0.03 * L), p.dark, p.alpha,
             p.eye_white);
    c.draw_line(spine[0], spine[0] + Vec2{-0.05 * L, 0.4 * H}, at_alpha(p.dark, p.alpha * 0.7),
                std::max(1.2, 0.012 * L));
}

void FishArt::draw_ray(DrawList& c, const Params& p) {
    const double L = p.length;
    const double half = L / 2.0;
    const double H = 0.75 * L;
    // Both wings widen and narrow together, each reaching between 0.3 * H and 0.7 * H from the
    // axis at its widest point.
    const double flap = std::sin(p.phase) * 0.2 * H;
    std::vector<Vec2> outline;
    for (int i = 0; i <= 14; ++i) {
        double t = i / 14.0;
        // The exponent moves the widest point toward the head: the sine peaks where t is about
        // 0.42. Both edges meet on the axis at t = 0 and t = 1.
        double spread = std::sin(std::numbers::pi * std::pow(t, 0.8));
        outline.push_back({half - 0.95 * L * t, -(H / 2) * spread - flap * spread});
    }
    for (int i = 14; i >= 0; --i) {
        double t = i / 14.0;
        double spread = std::sin(std::numbers::pi * std::pow(t, 0.8));
        outline.push_back({half - 0.95 * L * t, (H / 2) * spread + flap * spread});
    }
    // The tail starts where the outline ends, at half - 0.95 * L = -0.9 * half, and the body
    // covers its root.
    c.draw_line({-0.9 * half, 0}, {-1.7 * half, std::sin(0.7 * p.phase) * 0.2 * H},
                at_alpha(p.body_color.darkened(0.1f), p.alpha), std::max(1.5, 0.02 * L));
    c.draw_polygon(outline, p.body_color);
    engine::Rng rng(static_cast<std::uint64_t>(seed_or(p, 7)));
    for (int i = 0; i < 7; ++i) {
        double x = rng.randf_range(-0.5 * half, 0.5 * half);
        double y = rng.randf_range(-0.28 * H, 0.28 * H);
        c.draw_circle({x, y}, std::max(1.5, 0.025 * L), at_alpha(p.mark_color, p.alpha * 0.8));
    }
    draw_outline(c, outline, p.dark, p.alpha, L);
    draw_eye(c, {0.62 * half, -0.1 * H}, std::max(2.0, 0.03 * L), p.dark, p.alpha, p.eye_white);
}

void FishArt::draw_jellyfish(DrawList& c, const Params& p) {
    const double L = p.length;
    const double pulse = std::sin(0.8 * p.phase);
    // Width and height pulse against each other: a pulse of 1 gives w = 0.54 * L and b = 0.378 *
    // L, a pulse of -1 gives 0.46 * L and 0.462 * L.
    const double w = 0.5 * L * (1 + 0.08 * pulse);
    const double b = 0.42 * L * (1 - 0.1 * pulse);
    const double s = p.alpha * 0.62;
    for (int i = 0; i < 5; ++i) {
        double o = (i / 4.0 - 0.5) * 1.5 * w;
        std::vector<Vec2> strand;
        for (int j = 0; j <= 8; ++j) {
            double t = j / 8.0;
            // The sway grows with t, so the top stays fixed, and i shifts each strand by one
            // radian so that they do not swing in step.
            strand.push_back(
                {o + std::sin(1.1 * p.phase + 4 * t + i) * 0.1 * L * t, 0.3 * b + 0.75 * L * t});
        }
        c.draw_polyline(strand, at_alpha(p.mark_color, s * 0.8), std::max(1.5, 0.035 * L));
    }
    std::vector<Vec2> bell;
    for (int i = 0; i <= 20; ++i) {
        // The sine is negative from pi to 2 * pi, so the dome arches upward from -w to w, and the
        // wavy hem then leads back to close the ring.
        double a = std::numbers::pi + std::numbers::pi * i / 20.0;
        bell.push_back({w * std::cos(a), b * std::sin(a)});
    }
    for (int i = 0; i <= 7; ++i) {
        double t = i / 7.0;
        bell.push_back({w - 2 * w * t, std::sin(4 * std::numbers::pi * t) * 0.12 * b + 0.14 * b});
    }
    c.draw_polygon(bell, at_alpha(p.body_color, s));
    c.draw_circle({-0.2 * w, -0.35 * b}, 0.3 * w, Color(1, 1, 1, static_cast<float>(s * 0.45)));
}

void FishArt::draw_crab(DrawList& c, const Params& p) {
    const double L = p.length;
    const double half = L / 2.0;
    const double shell = 0.32 * L;
    const double k = std::sin(2 * p.phase) * 0.15;
    for (int side : {-1, 1}) {
        for (int i = 0; i < 3; ++i) {
            Vec2 hip{side * half * (0.35 + 0.22 * i), 0.15 * shell};
            // The middle leg moves against the outer two, by at most 0.15 * 0.04 * L = 0.006 * L.
            // The shift enters at the knee and carries the foot along.
            double paddle = k * 0.04 * L * (i == 1 ? -1.0 : 1.0);
            Vec2 knee = hip + Vec2{side * 0.22 * L, L * (0.1 + 0.04 * i) + paddle};
            Vec2 foot = knee + Vec2{side * 0.1 * L, 0.14 * L};
            c.draw_line(hip, knee, at_alpha(p.body_color.darkened(0.12f), p.alpha),
                        std::max(2.0, 0.05 * L));
            c.draw_line(knee, foot, at_alpha(p.body_color.darkened(0.18f), p.alpha),
                        std::max(1.6, 0.04 * L));
        }
    }
    for (int side : {-1, 1}) {
        Vec2 centre{side * 0.95 * half, -0.45 * shell};
        double q = 0.16 * L;
        c.draw_line({side * 0.55 * half, -0.1 * shell}, centre,
                    at_alpha(p.body_color.darkened(0.1f), p.alpha), std::max(2.5, 0.06 * L));
        c.draw_circle(centre, q, at_alpha(p.body_color.lightened(0.05f), p.alpha));
        // The gap of the claw is (2 * g - 0.3) * q high at its outer edge, so it opens from 0.4 *
        // q to 1.0 * q as k goes from -0.15 to 0.15.
        double g = 0.5 + k;
        c.draw_polygon(
            {centre + Vec2{side * 0.2 * q, -0.1 * q}, centre + Vec2{side * 1.25 * q, -g * q},
             centre + Vec2{side * 1.25 * q, (g - 0.3) * q}},
            at_alpha(p.dark, p.alpha * 0.85));
    }
    std::vector<Vec2> body;
    for (int i = 0; i < 22; ++i) {
        double th = 2 * std::numbers::pi * i / 22.0;
        double sn = std::sin(th);
        body.push_back({half * std::cos(th), shell * sn * (sn < 0 ? 0.85 : 1.0)});
    }
    c.draw_polygon(body, p.body_color);
    // shell is half the body height and draw_belly expects the whole, hence the doubling.
    draw_belly(c, L, 2 * shell, p.body_color.lightened(0.22f), p.alpha);
    draw_outline(c, body, p.dark, p.alpha, L);
    engine::Rng rng(static_cast<std::uint64_t>(seed_or(p, 3)));
    for (int i = 0; i < 4; ++i) {
        double x = rng.randf_range(-0.5 * half, 0.5 * half);
        double y = rng.randf_range(-0.4 * shell, 0.0);
        c.draw_circle({x, y}, std::max(1.2, 0.03 * L), at_alpha(p.mark_color, p.alpha * 0.7));
    }
    // The stalks start inside the shell and end just above its edge, so they come after the body.
    for (int side : {-1, 1}) {
        Vec2 eye{side * 0.3 * half, -0.85 * shell};
        c.draw_line({side * 0.25 * half, -0.5 * shell}, eye, at_alpha(p.dark, p.alpha),
                    std::max(1.5, 0.03 * L));
        c.draw_circle(eye, std::max(2.0, 0.06 * L), at_alpha(p.eye_white, p.alpha));
        c.draw_circle(eye + Vec2{0, -0.01 * L}, std::max(1.0, 0.03 * L), at_alpha(p.dark, p.alpha));
    }
}

}  // namespace glimmaro
