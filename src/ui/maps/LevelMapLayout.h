#pragma once

// Where a level map puts its levels: on a canvas larger than the screen, at
// the levels' own map positions or in a snake of five per row climbing from
// the bottom; which level it opens on; and how far the canvas may be panned.
// Rules only.

#include <cstddef>
#include <vector>

#include "engine/core/Vec2.h"

namespace glimmaro {

class LevelMapLayout final {
public:
    LevelMapLayout() = delete;

    static constexpr double NODE_DIAMETER = 96;
    static constexpr int COLUMNS = 5;
    static constexpr double CANVAS_ZOOM = 1.5;
    static constexpr double CANVAS_ASPECT = 16.0 / 9.0;
    static constexpr double MINDEST_BREITE = 1.15;
    static constexpr double SPALTE_VON = 0.14;
    static constexpr double SPALTE_BIS = 0.86;
    static constexpr double ERSTE_ZEILE = 0.8;
    static constexpr double ZEILE = 0.155;
    static constexpr engine::Vec2 ERSATZ_SCHIRM{1280, 720};

    // The screen size to lay out for (1280 x 720 before the screen has its width).
    static engine::Vec2 schirm(engine::Vec2 groesse);
    static engine::Vec2 leinwand(engine::Vec2 schirm);
    // Level i of n: its own position (fractions; x below 0 means none) or
    // its snake place, always inside the canvas.
    static engine::Vec2 punkt(std::size_t i, std::size_t n, engine::Vec2 lage,
                              engine::Vec2 leinwand);
    // The level the map opens on: the first open one without stars, else
    // the last open one, else the first; -1 without levels.
    struct Stand {
        bool offen = false;
        int sterne = 0;
    };
    static int fokus(const std::vector<Stand>& levels);
    // The canvas position clamped so that the canvas covers the screen.
    static engine::Vec2 geklemmt(engine::Vec2 lage, engine::Vec2 leinwand, engine::Vec2 schirm);
};

}  // namespace glimmaro
