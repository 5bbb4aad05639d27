/*
 * Draws one of six small decorations from random numbers seeded by `saat`, so a redraw repeats the
 * same shape. Sizes, bends and offsets come from one generator made anew on each draw, which makes
 * the order of the random calls part of the look: an added or moved call changes the values after
 * it.
 */
#include "gameplay/world/GroundProp.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/os/Rng.h"
#include "engine/render/DrawList.h"

namespace glimmaro {

using engine::Color;
using engine::Vec2;

void GroundProp::draw(engine::DrawList& list) {
    engine::Rng rng(static_cast<std::uint64_t>(saat == 0 ? 1 : saat));
    // Handled before the transform is set, which is why size_factor does not reach the ripple.
    if (kind == Kind::SANDWELLE) {
        double w = rng.randf_range(150, 320);
        list.draw_ellipse({0, -5}, {w / 2, 7.5}, boden_farbe.darkened(0.14f));
        list.draw_ellipse({0, -14}, {0.75 * w / 2, 6}, boden_farbe.lightened(0.16f));
        return;
    }
    list.set_transform(Vec2{}, 0.0, {size_factor, size_factor});
    switch (kind) {
        case Kind::STEIN: {
            Color g = boden_farbe.darkened(static_cast<float>(rng.randf_range(0.18, 0.34)));
            double r = rng.randf_range(16, 32);
            list.draw_circle({0, -0.7 * r}, r, g);
            list.draw_circle({0.6 * r, -0.4 * r}, 0.62 * r, g.lightened(0.1f));
            list.draw_circle({-0.5 * r, -0.3 * r}, 0.48 * r, g.darkened(0.08f));
            break;
        }
        case Kind::SCHERBEN:
            for (int i = 0; i < 3; ++i) {
                double x = rng.randf_range(-34, 34);
                double b = rng.randf_range(11, 21);
                list.draw_polygon(
                    {{x - b, -1}, {x - 0.4 * b, -0.9 * b}, {x + 0.5 * b, -0.7 * b}, {x + b, -1}},
                    tint.lightened(0.34f).darkened(0.04f * static_cast<float>(i)));
            }
            break;
        case Kind::KORALLENBRUCH:
            for (int i = 0; i < 3; ++i) {
                Vec2 foot{rng.randf_range(-26, 26), -1};
                double g = rng.randf_range(20, 38);
                double a = rng.randf_range(-0.4, 0.4);
                // The lean moves the tip sideways without lowering it: a length of 38 at 0.4
                // radians ends about 15 units aside and still 38 up.
                Vec2 tip = foot + Vec2{g * std::sin(a), -g};
                list.draw_line(foot, tip, tint, rng.randf_range(6, 10));
                list.draw_circle(tip, 5.4, tint.lightened(0.18f));
            }
            break;
        case Kind::GRASBUESCHEL: {
            Color green = Color(0.3f, 0.55f, 0.34f).lerp(tint, 0.18f);
            for (int i = 0; i < 5; ++i) {
                Vec2 foot{rng.randf_range(-24, 24), 0};
                double g = rng.randf_range(42, 84);
                double c = rng.randf_range(-20, 20);
                std::vector<Vec2> blade;
                for (int k = 0; k <= 3; ++k) {
                    double t = k / 3.0;
                    // The squared t keeps the root nearly upright and bends the top: a third of
                    // the way up, the blade has moved only a ninth of c.
                    blade.push_back(foot + Vec2{c * t * t, -g * t});
                }
                list.draw_polyline(blade, green.darkened(0.05f * static_cast<float>(i % 3)), 5.5);
            }
            break;
        }
        case Kind::TANGFETZEN: {
            Color weed = Color(0.36f, 0.42f, 0.24f).lerp(tint, 0.22f);
            double w = rng.randf_range(46, 92);
            std::vector<Vec2> outline;
            for (int k = 0; k <= 5; ++k) {
                double t = k * 0.2;
                // The sine is zero at both ends, so the weed tapers to 6 units there and reaches
                // at most about 25 near the middle.
                outline.push_back(
                    {-w / 2 + w * t, -6 - std::sin(std::numbers::pi * t) * rng.randf_range(9, 20)});
            }
            // Runs back from right to left along the ground, so the outline closes without
            // crossing itself.
            for (int k = 5; k >= 0; --k) {
                outline.push_back({-w / 2 + w * k * 0.2, -1});
            }
            list.draw_polygon(outline, weed);
            break;
        }
        // Returned above; the case keeps the switch complete over Kind.
        case Kind::SANDWELLE:
            break;
    }
    list.reset_transform();
}

}  // namespace glimmaro
