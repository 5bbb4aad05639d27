#pragma once

// The picture frames of the photo view: three per biome and three for the
// whole game ("gesamt"), unlocked by stars. Which frame is open is computed
// from the stored stars every time; nothing about frames is saved.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Rect2.h"
#include "engine/image/Image.h"
#include "engine/io/Value.h"

namespace glimmaro {

class Fotorahmen final {
public:
    static constexpr double BIOM_ZWEI = 0.5;
    static constexpr double BIOM_DREI = 0.8;
    static constexpr std::array<double, 3> GESAMT = {0.3, 0.6, 0.9};
    // The frames that belong to the whole game.
    static constexpr const char* GESAMT_ID = "gesamt";
    static constexpr const char* MASSE_PFAD = "content/fotorahmen.json";

    // Fractions of the frame picture: the opening and the caption plate.
    struct Masse {
        engine::Rect2 loch{0.15, 0.15, 0.7, 0.6};
        engine::Rect2 tafel{0.34, 0.8, 0.32, 0.12};
    };

    // "fotorahmen_%s_%d" with the biome id (or "gesamt") and the stage.
    static std::string kennung(const std::string& biom, int stufe);
    // The frame's packaged picture; nullopt when it is missing.
    static std::optional<engine::Image> bild(const std::string& id);
    static Masse masse(const std::string& id);

    static std::int64_t biom_sterne_max(const std::string& biom);
    static std::int64_t alle_sterne_max();
    // Stars needed, rounded up; a biome's stage 1 needs none.
    static std::int64_t schwelle(const std::string& biom, int stufe);
    // Stars counted: the biome's, or all for "gesamt".
    static std::int64_t sterne(const std::string& biom);
    static bool ist_frei(const std::string& biom, int stufe);
    // Stages 1 to 3 of the biome, then of "gesamt":
    // {"id", "biom", "stufe", "frei"}.
    static engine::Value auswahl(const std::string& biom);
    // The open frame of highest rank (biome 1 < overall 1 < biome 2 < ...).
    static std::string bester(const std::string& biom);
};

}  // namespace glimmaro
