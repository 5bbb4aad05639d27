#include "content/Rarity.h"

#include <cctype>

#include "engine/io/Translations.h"

namespace glimmaro {

namespace {

struct Level {
    const char* id;
    const char* color;
    Rarity::SpawnDefaults defaults;
};

constexpr std::array<Level, 5> kLevels = {{
    {Rarity::HAEUFIG, "#b8c4cc", {0.0, 0.0, 1.0, "kein"}},
    {Rarity::UNGEWOEHNLICH, "#5fc98a", {45.0, 60.0, 0.8, "blasenspur"}},
    {Rarity::SELTEN, "#4aa3f0", {18.0, 30.0, 0.35, "schattenriss"}},
    {Rarity::SEHR_SELTEN, "#c07ef0", {10.0, 15.0, 0.12, "schattenriss"}},
    {Rarity::PHANTOM, "#ffcc4d", {6.0, 9.0, 0.03, "musikwechsel"}},
}};

}  // namespace

int Rarity::rank(std::string_view rarity) {
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        if (rarity == kLevels[i].id)
            return static_cast<int>(i);
    }
    return -1;
}

const Rarity::SpawnDefaults& Rarity::defaults(std::string_view rarity) {
    const int r = rank(rarity);
    return kLevels[static_cast<std::size_t>(r < 0 ? 0 : r)].defaults;
}

std::string Rarity::color(std::string_view rarity) {
    const int r = rank(rarity);
    return r < 0 ? "#ffffff" : kLevels[static_cast<std::size_t>(r)].color;
}

std::string Rarity::label_key(std::string_view rarity) {
    std::string key = "RARITY_";
    for (char c : rarity)
        key.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return key;
}

std::string Rarity::label(std::string_view rarity) {
    return engine::tr(label_key(rarity));
}

bool Rarity::is_always_present(std::string_view rarity) {
    return rarity == HAEUFIG;
}

}  // namespace glimmaro
