/*
 * Draws a picture as a bending grid. process advances the beat and requests a redraw while the
 * picture is in view; draw then shifts each grid point by the swim function for the current phase
 * and hands the points to the draw list with a cached triangle list. The vertex order in draw and
 * the indices in triangles must agree.
 */
#include "gameplay/fish/KoerperBild.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "gameplay/world/WorldView.h"

namespace glimmaro {

KoerperBild::KoerperBild(double start_phase)
    : Node2D("KoerperBild"),
      art_(&SpriteSchwimmen::beschreibung("fisch")),
      phase_(advance_phase(start_phase, 0.0, 0.0)) {}

void KoerperBild::set_schwimmart(const std::string& art) {
    schwimmart_ = art;
    art_ = &SpriteSchwimmen::beschreibung(art);
    queue_redraw();
}

// Wider bodies get more cells, within limits, and rows follow at a quarter of the columns: a width
// of 200 gives 14 by 4, a width of 100 is raised to the minimum of 8 by 3.
KoerperBild::Grid KoerperBild::grid_for(engine::Vec2 body_size) {
    int columns =
        std::clamp(static_cast<int>(std::round(body_size.x / JE_SPALTE)), SPALTEN_MIN, SPALTEN);
    int rows = std::clamp(static_cast<int>(std::round(columns * 6.0 / 24.0)), ZEILEN_MIN, ZEILEN);
    return {columns, rows};
}

const std::vector<std::uint32_t>& KoerperBild::triangles(int columns, int rows) {
    // Pure derived data, built on first use for each of the few grid sizes.
    static std::map<std::pair<int, int>, std::vector<std::uint32_t>> cache;
    // References into a std::map stay valid when other sizes are added, so the returned list can
    // be handed out without a copy.
    auto [it, made] = cache.try_emplace({columns, rows});
    if (made) {
        std::vector<std::uint32_t>& out = it->second;
        auto n = static_cast<std::uint32_t>(columns);
        for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rows); ++r) {
            for (std::uint32_t c = 0; c < n; ++c) {
                // Vertices are numbered row by row with columns + 1 in each row, so the point
                // below a lies n + 1 further on.
                std::uint32_t a = r * (n + 1) + c;
                std::uint32_t b = a + 1;
                std::uint32_t c2 = a + n + 1;
                std::uint32_t d = c2 + 1;
                out.insert(out.end(), {a, c2, b, b, c2, d});
            }
        }
    }
    return it->second;
}

double KoerperBild::advance_phase(double phase, double delta, double frequency) {
    constexpr double kTurn = 2.0 * std::numbers::pi;
    double next = phase + delta * kTurn * frequency;
    if (next >= SpriteSchwimmen::kPhasePeriod || next < 0.0) {
        // Subtracting whole periods by floor also brings a negative phase into range and copes
        // with steps longer than one period.
        next -= SpriteSchwimmen::kPhasePeriod * std::floor(next / SpriteSchwimmen::kPhasePeriod);
    }
    return std::isfinite(next) ? next : 0.0;
}

void KoerperBild::process(double delta) {
    // The beat runs on out of view, so the picture returns in the phase it would have reached.
    phase_ = advance_phase(phase_, delta, frequenz);
    double margin = std::max(groesse.x, groesse.y) * SpriteSchwimmen::RAND;
    if (WorldView::sees(*this, margin)) {
        queue_redraw();
    }
}

void KoerperBild::draw(engine::DrawList& list) {
    if (!textur) {
        return;
    }
    Grid g = grid_for(groesse);
    engine::Vec2 field = groesse * SpriteSchwimmen::RAND;
    engine::Vec2 corner = field * -0.5;
    positions_.clear();
    uvs_.clear();
    for (int r = 0; r <= g.rows; ++r) {
        for (int c = 0; c <= g.columns; ++c) {
            // The texture coordinate stays at the undisturbed grid point while only the position
            // moves; that difference is what bends the picture.
            engine::Vec2 uv{static_cast<double>(c) / g.columns, static_cast<double>(r) / g.rows};
            engine::Vec2 moved = uv + SpriteSchwimmen::verschiebung(*art_, uv.x, uv.y, phase_);
            uvs_.push_back(uv);
            positions_.push_back(corner + moved * field);
        }
    }
    list.draw_mesh(textur, positions_, uvs_, triangles(g.columns, g.rows), {farbe});
}

}  // namespace glimmaro
