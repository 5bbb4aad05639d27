/*
 * Finds a rarity's spawn defaults and colour by turning its id into a rank and indexing parallel
 * tables with it. kDefaults and COLORS must therefore keep the same length and order as ORDER.
 */
#include "content/Rarity.h"

#include <cctype>

#include "engine/io/Translations.h"

namespace glimmaro {

namespace {

// In Rarity::ORDER.
constexpr std::array<Rarity::SpawnDefaults, 5> kDefaults = {{
    {0.0, 0.0, 1.0, "kein"},
    {45.0, 60.0, 0.8, "blasenspur"},
    {18.0, 30.0, 0.35, "schattenriss"},
    {10.0, 15.0, 0.12, "schattenriss"},
    {6.0, 9.0, 0.03, "musikwechsel"},
}};

}  // namespace

int Rarity::rank(std::string_view rarity) {
    for (std::size_t i = 0; i < ORDER.size(); ++i) {
        if (rarity == ORDER[i])
            return static_cast<int>(i);
    }
    return -1;
}

const Rarity::SpawnDefaults& Rarity::defaults(std::string_view rarity) {
    const int r = rank(rarity);
    // Rank -1 must not reach the index, so unknown text takes row 0.
    return kDefaults[static_cast<std::size_t>(r < 0 ? 0 : r)];
}

std::string Rarity::color(std::string_view rarity) {
    const int r = rank(rarity);
    return r < 0 ? "#ffffff" : COLORS[static_cast<std::size_t>(r)].hex;
}

std::string Rarity::label_key(std::string_view rarity) {
    std::string key = "RARITY_";
    // toupper needs a value in unsigned char's range, hence the cast. "selten" gives
    // "RARITY_SELTEN".
    for (char c : rarity)
        key.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return key;
}

std::string Rarity::label(std::string_view rarity) {
    return engine::tr(label_key(rarity));
}

bool Rarity::is_always_present(std::string_view rarity) {
    // Compares the text itself, so an unknown rarity is not resident although defaults() gives it
    // the "haeufig" row.
    return rarity == HAEUFIG;
}

}  // namespace glimmaro
