#pragma once

// The player card that travels with every leaderboard score: profile
// picture, season crowns, three badges, stars, best season and diver level,
// packed into one non-negative 63-bit number (the score's context on Game
// Center, a 16-digit hexadecimal tag on Play Games). Three layouts exist;
// layout 3 is written, 1 and 2 are still read because older scores stay on
// the services. Pictures and badges travel as positions in the number table
// content/profilkarte.json, which may only grow at its end.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Value.h"

namespace glimmaro {

class Profilkarte final {
public:
    static constexpr const char* DATEI = "profilkarte.json";
    static constexpr std::uintmax_t MAX_DATEI = 64u * 1024u;
    static constexpr std::int64_t FASSUNG = 3;
    static constexpr std::size_t TEXT_LAENGE = 16;

    // The number table; position + 1 is an id's number, 0 is none.
    struct Tabelle {
        std::vector<std::string> bilder;
        std::vector<std::string> abzeichen;

        // From the content folder; a missing or broken file gives two empty
        // lists, an id that is no safe picture name an empty place.
        static Tabelle laden();
    };

    // The player's own card, from the save document.
    static engine::Value eigene();

    // Layout 3; each field clamped to its width.
    static std::int64_t packen(const engine::Value& karte);
    static std::int64_t packen(const engine::Value& karte, const Tabelle& tabelle);
    // The profile card record; {} for no card. Whatever the bits, only ids of
    // the table come out, the start picture in place of any other.
    static engine::Value entpacken(std::int64_t zahl);
    static engine::Value entpacken(std::int64_t zahl, const Tabelle& tabelle);

    // Exactly 16 lower-case hexadecimal digits.
    static std::string als_text(std::int64_t zahl);
    // 0 unless `text` is exactly 16 hexadecimal digits naming a card number.
    static std::int64_t aus_text(std::string_view text);
};

}  // namespace glimmaro
