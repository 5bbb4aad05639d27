/*
 * Fills a rectangle with random dust once, on first entering the tree, and moves and redraws it
 * every frame. All fields draw the same generated dot texture, scaled and faded per particle. The
 * bounds and both density values must be set before entering, because the number of particles is
 * fixed there.
 */
#include "gameplay/world/SchwebstoffFeld.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/image/Image.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "gameplay/world/WorldView.h"

namespace glimmaro {

namespace {

std::shared_ptr<engine::Texture> shared_dot() {
    // Shared while any field lives, so it never outlasts the GL context.
    static std::weak_ptr<engine::Texture> dot;
    if (auto held = dot.lock()) {
        return held;
    }
    auto made = engine::Texture::from_image(SchwebstoffFeld::dot_image());
    dot = made;
    return made;
}

}  // namespace

engine::Image SchwebstoffFeld::dot_image() {
    engine::Image img(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Distance from the centre, measured at the pixel's middle. The opacity falls from
            // nearly 1 to 0.5 at d = 0.45, then on to 0 at the rim; both formulas meet at 0.5, so
            // no ring shows. The corners lie beyond 1 and are held at 0.
            double d = std::hypot(x + 0.5 - 16.0, y + 0.5 - 16.0) / 16.0;
            double a = d < 0.45 ? 1.0 - 0.5 * d / 0.45 : std::max(0.0, 0.5 * (1.0 - d) / 0.55);
            img.set_pixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(a * 255))});
        }
    }
    return img;
}

// The default field of 3400 x 1100 has 3.74 million square px, so 3.74 * 24 = 89.76 gives 90
// particles; a `truebung` of 1 doubles that to 180 after rounding.
int SchwebstoffFeld::count_for(const engine::Rect2& b, double dichte, double truebung) {
    double n = std::max(0.0, b.size.x * b.size.y) / 1e6 * dichte * (1 + truebung);
    // A world blown up by a bad override must not fill memory with dust.
    return static_cast<int>(std::round(std::clamp(n, 0.0, static_cast<double>(kMaxParticles))));
}

void SchwebstoffFeld::enter_tree() {
    Node2D::enter_tree();
    if (entered_) {
        return;
    }
    entered_ = true;
    dot_ = shared_dot();
    rng_.seed(engine::Rng::random_seed());
    int n = count_for(bounds, dichte, truebung);
    for (int i = 0; i < n; ++i) {
        Particle p;
        p.at = {rng_.randf_range(bounds.position.x, bounds.end().x),
                rng_.randf_range(bounds.position.y, bounds.end().y)};
        p.gross = rng_.randf_range(2.5, 9.0);
        p.tempo = {rng_.randf_range(-7, 7), rng_.randf_range(-4, 2)};
        p.helle = rng_.randf_range(0.16, 0.42);
        p.takt = rng_.randf() * 2 * std::numbers::pi;
        particles_.push_back(p);
    }
}

// A particle that leaves is set exactly on the opposite edge and its overshoot dropped, so even a
// huge delta leaves it inside the bounds.
void SchwebstoffFeld::step(double delta) {
    const engine::Vec2 lo = bounds.position;
    const engine::Vec2 hi = bounds.end();
    for (Particle& p : particles_) {
        p.takt += 0.8 * delta;
        p.at += p.tempo * delta;
        p.at.x += 3 * std::sin(p.takt) * delta;
        if (p.at.x < lo.x) {
            p.at.x = hi.x;
        } else if (p.at.x > hi.x) {
            p.at.x = lo.x;
        }
        if (p.at.y < lo.y) {
            p.at.y = hi.y;
        } else if (p.at.y > hi.y) {
            p.at.y = lo.y;
        }
    }
}

void SchwebstoffFeld::process(double delta) {
    step(delta);
    queue_redraw();
}

void SchwebstoffFeld::draw(engine::DrawList& list) {
    if (!dot_) {
        return;
    }
    std::optional<engine::Rect2> view = WorldView::visible_rect(*this);
    std::optional<engine::Rect2> local;
    // Without a known view `local` stays empty and every particle is drawn.
    if (view) {
        // The margin of 40 keeps dots whose centre is just outside the view from popping at its
        // edge. The view is then brought into the node's own space, where the particles live.
        engine::Rect2 grown = view->grow(40);
        local = global_transform().inverse().xform(grown);
    }
    for (const Particle& p : particles_) {
        if (local && !local->grow(1e-6).has_point(p.at)) {
            continue;
        }
        engine::Rect2 square(p.at - engine::Vec2{p.gross, p.gross}, {2 * p.gross, 2 * p.gross});
        list.draw_texture_rect(dot_, square, farbe.with_alpha(static_cast<float>(p.helle)));
    }
}

}  // namespace glimmaro
