/*
 * Turns a swim style, a point on the picture and a beat phase into an offset for that point, and
 * works out how many beats per second a body of given length and speed makes. A fixed table holds
 * the numbers: beschreibung picks a row, frequenz reads its rate fields, and verschiebung switches
 * on the row's modus to choose the motion formula. No state is kept between calls, so the running
 * phase lies with the caller.
 */
#include "gameplay/fish/SpriteSchwimmen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "content/FishSpecies.h"

namespace glimmaro {
namespace {

const std::array<SpriteSchwimmen::Art, 11>& arten() {
    // Built on the first call and kept until the program ends, so references handed out by
    // beschreibung stay valid. The values follow the field order of Art, and the first row is the
    // fallback, so it must stay first. A strouhal of 0 selects the size rule in frequenz.
    static const std::array<SpriteSchwimmen::Art, 11> rows = {{
        {"fisch", 0, 0.145, 0.3, 0.2, 1.2, 0.9, 0.9, 2.6},
        {"aal", 1, 0.145, 0.45, 0.25, 0.7, 1.4, 0.6, 2.0},
        {"hai", 2, 0.12, 0.24, 0.15, 1.4, 0.6, 0.3, 1.0},
        {"wal", 3, 0.13, 0.3, 0.2, 1.3, 0.55, 0.5, 2.0},
        {"rochen", 4, 0.125, 0.3, 0.34, 0.9, 0.55, 0.3, 1.1},
        {"qualle", 5, 0.085, 0.0, 0.16, 1.0, 1.0, 0.5, 1.8},
        {"kopffuesser", 6, 0.09, 0.0, 0.18, 1.0, 0.8, 0.4, 1.4},
        {"bodentier", 7, 0.065, 0.0, 0.05, 1.0, 1.0, 1.6, 3.2},
        {"kriecher", 7, 0.028, 0.0, 0.04, 1.0, 1.0, 0.25, 0.55},
        {"panzer", 9, 0.105, 0.0, 0.1, 1.0, 1.0, 0.55, 1.9},
        {"seepferd", 8, 0.045, 0.0, 0.04, 1.0, 1.0, 0.6, 1.2},
    }};
    return rows;
}

// Smooth step from a to b; with b below a it falls from 1 to 0.
double step(double a, double b, double x) {
    // Equal edges would divide by zero below, so they give a hard jump instead.
    if (a == b) {
        return x < a ? 0.0 : 1.0;
    }
    double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The bell pulse of one beat: quick contraction, slow release.
double pulse(double x) {
    // floor keeps f in 0..1 for negative x too: -0.28 gives 0.72. Both branches reach 1 at f =
    // 0.32 and 0 at the ends of the beat, so there is no jump.
    double f = x - std::floor(x);
    if (f < 0.32) {
        return std::sin(f / 0.32 * std::numbers::pi / 2);
    }
    return std::cos((f - 0.32) / 0.68 * std::numbers::pi / 2);
}

}  // namespace

const SpriteSchwimmen::Art& SpriteSchwimmen::beschreibung(std::string_view schwimmart) {
    for (const Art& row : arten()) {
        if (row.id == schwimmart) {
            return row;
        }
    }
    return arten()[0];
}

std::string SpriteSchwimmen::art_nach_bau(std::string_view bau) {
    return FishSpecies::art_nach_bau(bau);
}

double SpriteSchwimmen::frequenz(std::string_view schwimmart, double laenge, double tempo) {
    const Art& row = beschreibung(schwimmart);
    if (row.strouhal <= 0.0) {
        double r = std::max(laenge, 4.0) / 70.0;
        // Tempo plays no part here. A "qualle" of 70 px gets 0.55 * 1.8 = 0.99 beats; at 280 px
        // the root halves that to 0.495, which is lifted to its min of 0.5.
        return std::clamp(0.55 * row.max / std::sqrt(std::max(r, 0.05)), row.min, row.max);
    }
    double bodies = tempo / std::max(laenge, 1.0);
    // A "fisch" of 70 px at 70 px/s covers one body length per second: 0.3 * 1 / 0.2 * 1.2 = 1.8
    // beats, within its 0.9 to 2.6.
    double f = std::clamp(row.strouhal * bodies / row.a * SPIEL_TEMPO, row.min, row.max);
    if (row.id == "hai") {
        f = std::max(row.min, f * std::clamp(250.0 / std::max(laenge, 1.0), 0.6, 1.0));
    }
    return f;
}

engine::Vec2 SpriteSchwimmen::verschiebung(const Art& b, double u, double v, double phi) {
    const double st = std::min(b.ausschlag, AUSSCHLAG_MAX);
    const double k = b.schaerfe;
    const double w = b.wellen;
    const double s = std::clamp(1.0 - u, 0.0, 1.0);
    // s is 0 at the head and 1 at the tail, so the lag grows backwards and the crest travels from
    // head to tail as phi rises.
    const double wave = phi - 2 * std::numbers::pi * w * s;
    // The phase at the fixed place s = 0.85, so terms using psi swing in one piece.
    const double psi = phi - 0.85 * 2 * std::numbers::pi * w;
    auto fin_pitch = [&](double start, double amount) {
        if (s <= start) {
            return 0.0;
        }
        return amount * std::clamp((s - start) / (1 - start), 0.0, 1.0) *
               std::sin(wave - std::numbers::pi / 2);
    };
    auto fin_across = [&](double start, double amount) {
        if (s <= start) {
            return 0.0;
        }
        return amount * std::clamp((s - start) / (1 - start), 0.0, 1.0) *
               (1 - std::fabs(std::cos(psi)));
    };
    const double sk = std::pow(s, k);
    switch (b.modus) {
        case 0:
            return {0.35 * st * sk * std::sin(wave) - 0.08 * st * (1 - s) * std::sin(phi) +
                        fin_pitch(0.78, 0.2 * st) + fin_across(0.78, 0.075),
                    0.1 * st * sk * std::sin(wave - std::numbers::pi / 2)};
        case 1:
            return {0.55 * st * (0.28 + 0.72 * sk) * std::sin(wave) + fin_across(0.72, 0.05), 0.0};
        case 2: {
            double h = step(0.4, 1.0, s);
            return {0.55 * st * h * sk * std::sin(wave) + fin_pitch(0.8, 0.3 * st) +
                        fin_across(0.8, 0.1),
                    0.1 * st * h * sk * std::sin(wave - std::numbers::pi / 2) +
                        0.14 * st * std::sin(phi / 2)};
        }
        case 3:
            return {0.0, st * (0.15 + 0.85 * sk) * std::sin(wave) +
                             0.35 * st * (0.5 - u) * std::sin(psi) + fin_pitch(0.7, 0.8 * st)};
        case 4: {
            // g is 0 in the middle and 1 at both side edges, so the two wings beat in mirror image
            // with the wave running outwards.
            double g = std::clamp(2 * std::fabs(u - 0.5), 0.0, 1.0);
            return {0.0, st * std::pow(g, k) * std::sin(phi - 2 * std::numbers::pi * w * g) +
                             0.18 * st * std::sin(phi + 0.6)};
        }
        case 5: {
            double tau = phi / (2 * std::numbers::pi);
            double p = pulse(tau);
            double bell = step(0.55, 0.0, v);
            double strands = step(0.45, 1.0, v);
            // The strands follow the bell 0.28 of a beat late.
            return {-(u - 0.5) * 0.26 * p * bell +
                        0.3 * st * strands * std::sin(phi / 2 + 2.4 * strands),
                    -0.16 * v * p * bell - 0.9 * st * p + 0.8 * st * strands * pulse(tau - 0.28)};
        }
        case 6: {
            double arm = step(0.42, 1.0, v);
            double mantle = step(0.52, 0.0, v);
            double breath = std::sin(phi / 2);
            return {0.8 * st * arm * std::sin(phi - 2 * std::numbers::pi * w * arm) -
                        (u - 0.5) * 0.09 * breath * mantle,
                    0.35 * st * arm * std::sin(0.6 * phi + 1.8 * arm) +
                        0.25 * st * std::sin(0.45 * phi) + (0.45 - v) * 0.1 * breath * mantle};
        }
        case 7: {
            double legs = step(0.4, 1.0, v);
            return {st * legs * std::sin(phi + 4.5 * u), 0.3 * st * (1 - legs) * std::sin(phi / 2)};
        }
        case 9: {
            double fins = step(0.52, 1.0, v);
            return {0.35 * st * fins * std::sin(phi - std::numbers::pi / 2),
                    st * fins * std::sin(phi) + 0.08 * st * std::sin(phi)};
        }
        default: {
            // Confines the flutter, at six times the beat, to a patch near the tail edge.
            double fin = step(0.3, 0.0, u) * step(0.15, 0.5, v);
            return {1.6 * st * fin * std::sin(6 * phi), 0.35 * st * std::sin(0.4 * phi)};
        }
    }
}

}  // namespace glimmaro
