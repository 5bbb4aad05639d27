/*
 * Stateless functions that turn dive values into geometry, colours and fades; the result depends
 * on the arguments alone, so calls need no fixed order. For the viewfinder, frame_size scales the
 * view by frame_share, and frame_rect takes a size and places it. The mode string from aussparung
 * is what einzug compares against, so both must use the same spelling. Shares and fades are
 * clamped, and clamps whose range can turn empty go through hold_inside.
 */
#include "ui/dive/HudRegeln.h"

#include <algorithm>
#include <cmath>

namespace glimmaro {
namespace {

double finite_or(double v, double fallback) {
    return std::isfinite(v) ? v : fallback;
}

// Clamp that keeps to the middle of the range when it is empty.
double hold_inside(double v, double lo, double hi) {
    // std::clamp is undefined when lo exceeds hi. A view 150 wide with a margin of 96 gives
    // 96..54, and the answer is the middle, 75.
    if (lo > hi) {
        return (lo + hi) * 0.5;
    }
    return std::clamp(v, lo, hi);
}

}  // namespace

double HudRegeln::frame_share(int camera_level, double lens_bonus) {
    // Level 1 gives the base width. Level 9 gives 0.2 + 0.44 = 0.64 and is capped at 0.62.
    const double share =
        BASE_FRAME_WIDTH + WIDTH_PER_LEVEL * (camera_level - 1) + finite_or(lens_bonus, 0.0);
    return std::clamp(share, MIN_FRAME_WIDTH, MAX_FRAME_WIDTH);
}

engine::Vec2 HudRegeln::frame_size(engine::Vec2 view, int camera_level, double lens_bonus) {
    // A 2000 x 400 view at level 9 gives width 1240 and height 930, which is cut to 400 with width
    // 533.
    double width = std::max(0.0, view.x) * frame_share(camera_level, lens_bonus);
    double height = width * FRAME_ASPECT;
    const double room = std::max(0.0, view.y);
    if (height > room) {
        // A very wide view: the capped width would give a frame taller than the view.
        height = room;
        width = height / FRAME_ASPECT;
    }
    return {width, height};
}

engine::Rect2 HudRegeln::frame_rect(engine::Vec2 view, engine::Vec2 size, engine::Vec2 versatz) {
    const engine::Vec2 centre =
        view * 0.5 + engine::Vec2{finite_or(versatz.x, 0.0), finite_or(versatz.y, 0.0)};
    const double x = hold_inside(centre.x, size.x * 0.5, view.x - size.x * 0.5);
    const double y = hold_inside(centre.y, size.y * 0.5, view.y - size.y * 0.5);
    return {x - size.x * 0.5, y - size.y * 0.5, size.x, size.y};
}

double HudRegeln::oxygen_ratio(double current, double maximum) {
    // Written as a negated comparison so that a NaN maximum also ends here.
    if (!(maximum > 0.0) || !std::isfinite(current)) {
        return 0.0;
    }
    return std::clamp(current / maximum, 0.0, 1.0);
}

engine::Color HudRegeln::plain_bar_color(double ratio) {
    if (ratio <= ROT_AB) {
        return engine::Color::from_hex("#ff5a4a");
    }
    if (ratio <= GELB_AB) {
        return engine::Color::from_hex("#ffd75e");
    }
    return engine::Color::from_hex("#5fd0ff");
}

engine::Color HudRegeln::warn_tint(double ratio, double time) {
    if (ratio > GELB_AB) {
        return {1.0f, 0.85f, 0.25f, 0.0f};
    }
    if (ratio > ROT_AB) {
        // 0.17 is GELB_AB minus ROT_AB and has to follow them. Halfway, at 0.165, k is 0.5 and
        // alpha 0.21.
        const double k = 1.0 - std::clamp((ratio - ROT_AB) / 0.17, 0.0, 1.0);
        return {1.0f, 0.85f, 0.25f, static_cast<float>(0.42 * k)};
    }
    // Alpha swings between 0.3 and 0.8, about once a second.
    return {1.0f, 0.3f, 0.24f, static_cast<float>(0.55 + 0.25 * std::sin(6.0 * time))};
}

engine::Color HudRegeln::film_color(int uebrig) {
    return engine::Color::from_hex(uebrig > 3 ? "#123044" : "#8a2010");
}

std::string HudRegeln::aussparung(double links, double rechts) {
    if (links < 1.0 && rechts < 1.0) {
        return "";
    }
    // Insets of 40 and 44 count as one centred cut-out, 40 and 50 as a corner. Equal insets never
    // reach the last line.
    if (links >= 1.0 && rechts >= 1.0 && std::abs(links - rechts) < 8.0) {
        return "insel";
    }
    return links > rechts ? "ecke_links" : "ecke_rechts";
}

double HudRegeln::einzug(const std::string& mode, double links, double view_height, double top,
                         double bottom, double content_start) {
    if (mode != "insel") {
        return 0.0;
    }
    // The band is the middle 32 percent: 340 to 660 on a height of 1000. A row that only touches
    // its edge still moves.
    const double band_top = view_height * 0.5 - 0.16 * view_height;
    const double band_bottom = view_height * 0.5 + 0.16 * view_height;
    if (bottom < band_top || top > band_bottom) {
        return 0.0;
    }
    return std::max(0.0, links - content_start);
}

double HudRegeln::karte_deckkraft(double left) {
    // Fades in over the first 0.2 seconds and out over the last 0.35.
    return std::clamp(std::min(left / 0.35, (KARTE_DAUER - left) / 0.2), 0.0, 1.0);
}

double HudRegeln::hinweis_alpha(double left) {
    const double rest = std::clamp(left / HINWEIS_DAUER, 0.0, 1.0);
    const double t = 1.0 - rest;
    // Of 3 seconds, the first 0.45 fade in and the last 0.6 fade out.
    return std::clamp(std::min(t / 0.15, rest / 0.2), 0.0, 1.0);
}

engine::Vec2 HudRegeln::hinweis_ort(engine::Vec2 view, engine::Vec2 p) {
    return {hold_inside(p.x, HINWEIS_RAND_X, view.x - HINWEIS_RAND_X),
            hold_inside(p.y, HINWEIS_RAND_Y, view.y - HINWEIS_RAND_Y)};
}

bool HudRegeln::hinweis_aussen(engine::Vec2 view, engine::Vec2 p) {
    const bool inside_x = p.x >= HINWEIS_RAND_X && p.x < view.x - HINWEIS_RAND_X;
    const bool inside_y = p.y >= HINWEIS_RAND_Y && p.y < view.y - HINWEIS_RAND_Y;
    return !(inside_x && inside_y);
}

}  // namespace glimmaro
