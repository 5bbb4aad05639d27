/*
 * Converts a points total into a level by inverting a power curve, and pays shells for the reward
 * steps that level has passed. schwelle() gives the points a level needs, level() searches with
 * it, and anteil() and prozent() measure progress between two neighbouring thresholds. The curve's
 * factor and exponent are read again on each call, so a changed remote value moves the levels at
 * once. belohnen() notes the last paid level in the saved data, which is what keeps a step from
 * being paid twice.
 */
#include "progression/Taucherlevel.h"

#include <algorithm>
#include <cmath>

#include "core/GameState.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "economy/SaisonPass.h"
#include "progression/Ganzzahl.h"

namespace glimmaro {

using engine::Value;

double Taucherlevel::faktor() {
    const RemoteValues* remote = Registry::get<RemoteValues>();
    const double f = remote == nullptr ? FAKTOR : remote->number("taucherlevel_faktor", FAKTOR);
    // Tested before std::max because NaN passes through comparisons unpredictably; the floor of 1
    // also keeps the division in level() away from zero.
    return std::isnan(f) ? FAKTOR : std::max(f, 1.0);
}

double Taucherlevel::exponent() {
    const RemoteValues* remote = Registry::get<RemoteValues>();
    const double e =
        remote == nullptr ? EXPONENT : remote->number("taucherlevel_exponent", EXPONENT);
    return std::isnan(e) ? EXPONENT : std::clamp(e, 1.1, 4.0);
}

std::int64_t Taucherlevel::schwelle(std::int64_t l) {
    if (l <= 1)
        return 0;
    return Ganzzahl::runden(faktor() * std::pow(static_cast<double>(l - 1), exponent()));
}

std::int64_t Taucherlevel::level(std::int64_t punkte) {
    if (punkte <= 0)
        return 1;
    // The inverse of schwelle(). With 405 and 2.17, 1000 points give (1000 / 405)^(1 / 2.17),
    // about 1.52, so the floor is 1 and the level 2.
    const double estimate =
        std::floor(std::pow(static_cast<double>(punkte) / faktor(), 1.0 / exponent()));
    std::int64_t l =
        std::clamp<std::int64_t>(1 + Ganzzahl::abschneiden(estimate), 1, kHoechstesLevel);
    // Floating-point error and rounded thresholds can leave the estimate a little off. The two
    // loops settle it so that schwelle(l) <= punkte < schwelle(l + 1), except at the highest
    // level.
    while (l > 1 && schwelle(l) > punkte)
        --l;
    while (l < kHoechstesLevel && schwelle(l + 1) <= punkte)
        ++l;
    return l;
}

double Taucherlevel::anteil(std::int64_t punkte) {
    const std::int64_t l = level(punkte);
    const double from = static_cast<double>(schwelle(l));
    const double span = std::max(static_cast<double>(schwelle(l + 1)) - from, 1.0);
    // Stays below 1 even at the highest level, where the points may exceed the next threshold.
    return std::clamp((static_cast<double>(punkte) - from) / span, 0.0, 0.999);
}

std::int64_t Taucherlevel::prozent(std::int64_t punkte) {
    return std::min<std::int64_t>(Ganzzahl::abschneiden(std::floor(anteil(punkte) * 100.0)), 99);
}

Value Taucherlevel::belohnen(GameState& state) {
    const std::int64_t now = level(SaisonPass::gesamtpunkte(state));
    std::int64_t paid = std::clamp<std::int64_t>(
        engine::as_int(engine::member(state.daten(), GEMERKT), 0), 0, kHoechstesLevel);
    Value steps = Value::array();
    // Starts at the first multiple of STUFE above the paid level: 0 gives 5, 5 gives 10 and 7
    // gives 10.
    for (std::int64_t l = (paid / STUFE + 1) * STUFE;
         l <= now && static_cast<std::int64_t>(steps.size()) < kStufenJeAufruf; l += STUFE) {
        const std::int64_t muscheln = l * STUFE_MUSCHELN;
        state.add_shells(muscheln);
        steps.push_back(Value{{"level", l}, {"muscheln", muscheln}});
        paid = l;
    }
    // After a capped call this holds the last step paid, not the level reached, so the next call
    // goes on from there.
    state.daten()[GEMERKT] = paid;
    return steps;
}

}  // namespace glimmaro
