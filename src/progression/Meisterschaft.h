#pragma once

// A species' mastery stage, 0 to 4, from the number of photos ever taken of
// it, with thresholds by rarity. Reads the collection, writes nothing.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace glimmaro {

class FishSpecies;

class Meisterschaft final {
public:
    static constexpr int PRISMA = 4;

    // Photo counts for stages 1 to 4; an unknown rarity uses "haeufig".
    static std::array<int, 4> stufen(std::string_view rarity);

    // By the species' photos in the collection (0 without an entry).
    static int stufe(const FishSpecies& art);
    static int naechste(const FishSpecies& art);
    static std::string zeile(const FishSpecies& art);
    static int fotos(const FishSpecies& art);

    // The stage of a species of that rarity with `photo_count` photos.
    static int stufe(std::string_view rarity, int photo_count);
    // The next threshold to reach; 0 once stage 4 is reached.
    static int naechste(std::string_view rarity, int photo_count);
    static std::string zeile(std::string_view rarity, int photo_count);

    // "" for 0 or less; values above 4 take stage 4's name.
    static std::string name(int st);
    // Index clamped to 0..4; stage 0 is fully transparent.
    static engine::Color farbe(int st);
};

}  // namespace glimmaro
