/*
 * Computes the canvas size, level points, focus level and pan limits from plain values, without
 * any state. Callers pass the result of schirm() to leinwand(), and that canvas size on to punkt()
 * and geklemmt().
 */
#include "ui/maps/LevelMapLayout.h"

#include <algorithm>

namespace glimmaro {

using engine::Vec2;

Vec2 LevelMapLayout::schirm(Vec2 groesse) {
    return groesse.x <= 100 ? ERSATZ_SCHIRM : groesse;
}

// A 1280 x 720 screen gets 1920 x 1080. On a very wide one the second term wins, 2400 x 720 giving
// 2760, so there is still room to pan sideways.
Vec2 LevelMapLayout::leinwand(Vec2 schirm) {
    const double h = CANVAS_ZOOM * schirm.y;
    return {std::max(h * CANVAS_ASPECT, MINDEST_BREITE * schirm.x), h};
}

Vec2 LevelMapLayout::punkt(std::size_t i, std::size_t n, Vec2 lage, Vec2 leinwand) {
    Vec2 p;
    if (lage.x >= 0) {
        p = {leinwand.x * lage.x, leinwand.y * lage.y};
    } else {
        const std::size_t zeile = i / COLUMNS;
        std::size_t spalte = i % COLUMNS;
        // Odd rows run backwards, so index 5 sits right above index 4 and the route never jumps
        // across.
        if (zeile % 2 == 1)
            spalte = COLUMNS - 1 - spalte;
        // Six rows fit at the usual spacing; more rows close up instead of
        // climbing off the top of the canvas.
        const std::size_t zeilen = (n + COLUMNS - 1) / COLUMNS;
        // With 35 levels there are 7 rows, the step shrinks to 0.155 * 5 / 6, and the top row lies
        // at 0.025 of the height.
        const double schritt =
            zeilen > 1 ? std::min(ZEILE, ZEILE * 5 / static_cast<double>(zeilen - 1)) : ZEILE;
        const double t = static_cast<double>(spalte) / (COLUMNS - 1);
        p = {leinwand.x * (SPALTE_VON + (SPALTE_BIS - SPALTE_VON) * t),
             leinwand.y * (ERSTE_ZEILE - schritt * static_cast<double>(zeile))};
    }
    // A position outside the canvas would put the level out of reach.
    const double r = NODE_DIAMETER / 2;
    // The inner max keeps the upper bound from falling below the lower one on a tiny canvas, which
    // std::clamp does not allow.
    return {std::clamp(p.x, r, std::max(r, leinwand.x - r)),
            std::clamp(p.y, NODE_DIAMETER, std::max(NODE_DIAMETER, leinwand.y - r))};
}

int LevelMapLayout::fokus(const std::vector<Stand>& levels) {
    if (levels.empty())
        return -1;
    int letztes_offenes = -1;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (!levels[i].offen)
            continue;
        if (levels[i].sterne == 0)
            return static_cast<int>(i);
        letztes_offenes = static_cast<int>(i);
    }
    return letztes_offenes >= 0 ? letztes_offenes : 0;
}

Vec2 LevelMapLayout::geklemmt(Vec2 lage, Vec2 leinwand, Vec2 schirm) {
    return {std::clamp(lage.x, -std::max(0.0, leinwand.x - schirm.x), 0.0),
            std::clamp(lage.y, -std::max(0.0, leinwand.y - schirm.y), 0.0)};
}

}  // namespace glimmaro
