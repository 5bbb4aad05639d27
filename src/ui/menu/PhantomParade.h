#pragma once

// The underwater main menu's parade: up to four large phantom species glide
// across the screen in endless slow passes, the even ones right to left on
// the lower parade layer, the odd ones left to right on the upper one.
// Static only.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {
class Control;
class Rng;
}  // namespace engine

namespace glimmaro {

class FishSpecies;

class PhantomParade final {
public:
    PhantomParade() = delete;

    static constexpr std::array<const char*, 7> MENUE_PHANTOME = {
        "perlmutt_manta",  "buckelwal",    "krake",   "weisser_orca",
        "goldene_muraene", "riesenkalmar", "arapaima"};
    static constexpr int PHANTOME_IM_BILD = 4;
    static constexpr std::array<double, 4> TIEFE = {0.35, 0.65, 0.5, 0.9};
    static constexpr std::array<double, 4> ZEILE = {0.2, 0.48, 0.3, 0.58};

    // The parade's species that the content holds with a picture, shuffled,
    // at most four: slot 0 first.
    static std::vector<std::shared_ptr<const FishSpecies>> arten(engine::Rng& rng);
    // Every species the parade may draw from, in table order.
    static std::vector<std::shared_ptr<const FishSpecies>> kandidaten();

    // One fish's pass for a slot and a picture proportion (height / width)
    // on a menu of `menue`.
    struct Bahn {
        engine::Vec2 groesse;
        bool nach_links = true;
        double start_x = 0;
        double ziel_x = 0;
        double y = 0;
        double dauer = 0;
        double warten = 0;
    };
    static Bahn bahn(int slot, double aspect, engine::Vec2 menue);

    static void bauen(engine::Control& unten, engine::Control& oben, engine::Vec2 menue);
};

}  // namespace glimmaro
