#pragma once

// The camera lenses of the dive preparation: the lens records of the
// content with their defaults, which lenses the player owns and which one
// is chosen (save keys "equipment"."lens" and "equipment"."lenses_owned"),
// and buying and choosing one. The standard lens "keins" is always owned,
// with or without a record of its own.

#include <cstdint>
#include <string>
#include <vector>

namespace glimmaro {

class Objektive final {
public:
    static constexpr const char* STANDARD = "keins";
    static constexpr const char* STANDARD_BILD = "standard";
    static constexpr const char* BILD_VORSILBE = "objektiv_";

    struct Objektiv {
        std::string id = STANDARD;
        std::int64_t preis = 0;
        // Share of the screen width the lens adds to the viewfinder.
        double bonus = 0.0;
        std::string name_key = STANDARD;
    };

    enum class Wahl { Gewaehlt, Gekauft, ZuTeuer, Unbekannt };

    Objektive() = delete;

    // The content's lens records in their order.
    static std::vector<Objektiv> alle();
    static bool besitzt(const std::string& id);
    static std::string gewaehlt();
    // The packaged picture's name: "objektiv_standard" for the standard lens.
    static std::string bild(const std::string& id);
    // Buys the lens when it is not owned and the shells suffice, then makes
    // it the chosen one and saves. Ownership and balance are read again at
    // every call, so a second press of the same lens never pays twice.
    static Wahl waehlen(const std::string& id);
};

}  // namespace glimmaro
