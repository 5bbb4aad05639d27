#pragma once

#include <numbers>
#include <string>
#include <string_view>

#include "engine/core/Vec2.h"

namespace glimmaro {

// The swim styles of species pictures: which function moves the mesh, how
// far and how fast. Displacements are fractions of the picture's canvas;
// (u, v) runs from the tail edge (u 0) to the head edge (u 1) and top to bottom.
class SpriteSchwimmen final {
public:
    static constexpr double RAND = 1.2528;
    static constexpr double AUSSCHLAG_MAX = 0.15;
    static constexpr double SPIEL_TEMPO = 1.2;

    struct Art {
        std::string id;
        int modus = 0;
        double ausschlag = 0.0;
        double strouhal = 0.0;
        double a = 0.0;
        double schaerfe = 1.0;
        double wellen = 1.0;
        double min = 0.0;
        double max = 0.0;
    };

    // The style's row; the "fisch" row for an unknown id.
    static const Art& beschreibung(std::string_view schwimmart);
    static std::string art_nach_bau(std::string_view bau);
    // Beats per second for a body `laenge` px long moving at `tempo` px/s:
    // both in drawn pixels, since the size rule is tuned to a 70 px body.
    static double frequenz(std::string_view schwimmart, double laenge, double tempo);
    static engine::Vec2 verschiebung(const Art& b, double u, double v, double phase);

    // A phase span after which every swim function repeats (their slowest
    // terms run at 0.4, 0.45, 0.5 and 0.6 of the beat): 20 turns.
    static constexpr double kPhasePeriod = 40.0 * std::numbers::pi;
};

}  // namespace glimmaro
