/*
 * Turns a photo count and a rarity into a mastery stage, the next threshold, a line of text and a
 * colour. The overloads that take a species read its count from the registered game state, then
 * hand over to those that take rarity and count, which need no game state. Stage, next goal and
 * wording draw on one threshold table, so a changed threshold reaches them together.
 */
#include "progression/Meisterschaft.h"

#include <algorithm>

#include "content/FishSpecies.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "engine/io/Translations.h"

namespace glimmaro {

int Meisterschaft::fotos(const FishSpecies& art) {
    const auto* gs = Registry::get<GameState>();
    if (gs == nullptr)
        return 0;
    // The count comes from the save document: a negative one becomes 0 here, and the result is
    // then narrowed to int by clamping.
    const auto n = engine::as_int(engine::member(gs->codex_entry(art.id), "photo_count"));
    return engine::clamp_to_int(std::max<std::int64_t>(0, n));
}

int Meisterschaft::stufe(const FishSpecies& art) {
    return stufe(art.rarity, fotos(art));
}

int Meisterschaft::naechste(const FishSpecies& art) {
    return naechste(art.rarity, fotos(art));
}

std::string Meisterschaft::zeile(const FishSpecies& art) {
    return zeile(art.rarity, fotos(art));
}

std::array<int, 4> Meisterschaft::stufen(std::string_view rarity) {
    if (rarity == "ungewoehnlich")
        return {15, 60, 200, 500};
    if (rarity == "selten")
        return {8, 30, 100, 250};
    if (rarity == "sehr_selten")
        return {4, 12, 40, 100};
    if (rarity == "phantom")
        return {2, 5, 15, 40};
    return {25, 100, 400, 1000};
}

int Meisterschaft::stufe(std::string_view rarity, int photo_count) {
    const auto schwellen = stufen(rarity);
    // The number of thresholds reached is the stage, which works only while each row rises. For
    // "selten", 30 photos meet 8 and 30 but not 100, giving stage 2.
    return static_cast<int>(
        std::count_if(schwellen.begin(), schwellen.end(), [&](int s) { return photo_count >= s; }));
}

int Meisterschaft::naechste(std::string_view rarity, int photo_count) {
    const int st = stufe(rarity, photo_count);
    // Index 0 holds the threshold of stage 1, so the current stage is also the index of the next
    // one. Stage 4 has to leave first, as index 4 lies past the end.
    return st >= 4 ? 0 : stufen(rarity)[static_cast<std::size_t>(st)];
}

std::string Meisterschaft::zeile(std::string_view rarity, int photo_count) {
    const int st = stufe(rarity, photo_count);
    // Stage 0 has no name, so it needs a text without one.
    if (st == 0)
        return engine::tr_count("UI_MASTERY_NONE", photo_count,
                                {{"count", photo_count}, {"next", stufen(rarity)[0]}});
    if (st >= 4)
        return engine::tr_count("UI_MASTERY_MAX", photo_count,
                                {{"stage", name(st)}, {"count", photo_count}});
    return engine::tr_count(
        "UI_MASTERY_LINE", photo_count,
        {{"stage", name(st)}, {"count", photo_count}, {"next", naechste(rarity, photo_count)}});
}

std::string Meisterschaft::name(int st) {
    if (st <= 0)
        return "";
    return engine::tr("UI_MASTERY_" + std::to_string(std::min(st, 4)));
}

engine::Color Meisterschaft::farbe(int st) {
    switch (std::clamp(st, 0, 4)) {
        case 1:
            return engine::Color::from_hex("#c17f4a");
        case 2:
            return engine::Color::from_hex("#c4ccd4");
        case 3:
            return engine::Color::from_hex("#ffcc4d");
        case 4:
            return engine::Color::from_hex("#bfe9ff");
        default:
            return engine::Color(0, 0, 0, 0);
    }
}

}  // namespace glimmaro
