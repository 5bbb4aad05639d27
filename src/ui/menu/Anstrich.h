#pragma once

// The paints of the vehicles: the packaged paint sets (read once per run),
// which paints the player owns and has chosen, buying one, and the shader
// material that recolours a complete vehicle's picture by its paint mask.
// The unpainted look (the empty paint id) is everyone's. Static only.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/io/Value.h"

namespace engine {
class Material;
}

namespace glimmaro {

class Anstrich final {
public:
    Anstrich() = delete;

    static constexpr const char* DATEI = "anstriche.json";
    static constexpr const char* WAHL = "anstrich";
    static constexpr const char* BESITZ = "anstriche_besitz";
    static constexpr const char* SHADER = "anstrich";
    static constexpr const char* MASKE = "anstrich_maske_";
    static constexpr const char* FLAECHEN = "abcd";

    static engine::Value daten();
    static engine::Value farben(const std::string& fahrzeug);
    static engine::Value farbe(const std::string& fahrzeug, const std::string& farb_id);
    static std::int64_t kosten(const std::string& fahrzeug, const std::string& farb_id);
    // Null when the paint is not found or the vehicle has no mask picture.
    static std::shared_ptr<engine::Material> material(const std::string& fahrzeug,
                                                      const std::string& farb_id);

    static engine::Value besitz();
    static bool hat(const std::string& fahrzeug, const std::string& farb_id);
    static std::string gewaehlt(const std::string& fahrzeug);
    static void waehlen(const std::string& fahrzeug, const std::string& farb_id);
    // Owned: true at once. A paint without a price above 0 is never sold.
    static bool kaufen(const std::string& fahrzeug, const std::string& farb_id,
                       std::int64_t pro = 0);

    // The shader's colour for one mask area from a paint's value: absent
    // (alpha 0: the area keeps its colours), "gold" (alpha 2) or a colour
    // (alpha 1).
    struct Flaeche {
        float r = 0, g = 0, b = 0, a = 0;
    };
    static Flaeche flaeche(const engine::Value& wert);
};

}  // namespace glimmaro
