/*
 * Works out from the stored stars which photo frames are open and supplies each frame's picture
 * and measures. `schwelle` turns a stage's share of the reachable stars into a star count,
 * `ist_frei` compares that with `sterne`, and `auswahl` and `bester` build on the result. Worlds
 * and stars come from the registered ContentDB and GameState on each call, so only the measures
 * are cached.
 */
#include "progression/Fotorahmen.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "content/ContentDB.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"

namespace glimmaro {

namespace {

using engine::Value;

constexpr std::uintmax_t MAX_DATEI = 1024u * 1024u;

const GameState* spiel() {
    return Registry::get<GameState>();
}

// Shares in tenths, so that 0.8 x 15 needs 12 stars and not 13 after a
// rounding error of the real product.
std::int64_t zehntel(const std::string& biom, int stufe) {
    // The index into GESAMT needs a stage of 1 to 3, which `schwelle` ensures by clamping. A
    // biome's stage 1 keeps the share 0.
    double anteil = 0.0;
    if (biom == Fotorahmen::GESAMT_ID)
        anteil = Fotorahmen::GESAMT[static_cast<std::size_t>(stufe - 1)];
    else if (stufe >= 2)
        anteil = stufe == 2 ? Fotorahmen::BIOM_ZWEI : Fotorahmen::BIOM_DREI;
    return std::llround(anteil * 10.0);
}

// Adding 9 before the integer division rounds up: 5 tenths of 3 stars give (15 + 9) / 10 = 2,
// while an exact 8 tenths of 15 give 129 / 10 = 12.
std::int64_t aufgerundet(std::int64_t zehntel_anteil, std::int64_t max) {
    return (zehntel_anteil * max + 9) / 10;
}

// Writes `out` only after all four entries have proved to be numbers, so a missing or malformed
// entry leaves the caller's default rectangle whole.
bool rechteck(const Value& v, engine::Rect2& out) {
    if (!v.is_array() || v.size() != 4)
        return false;
    for (const auto& z : v)
        if (!engine::is_number(z))
            return false;
    out = {engine::as_real(v[0]), engine::as_real(v[1]), engine::as_real(v[2]),
           engine::as_real(v[3])};
    return true;
}

// The measures file, read on first use and held for the run (a test's own
// content folder is read once too).
const Value& alle_masse() {
    static std::filesystem::path gelesen;
    static Value alle = Value::object();
    const auto* db = Registry::get<ContentDB>();
    const auto pfad = db != nullptr ? db->content_dir() / "fotorahmen.json"
                                    : engine::packaged_path(Fotorahmen::MASSE_PFAD);
    // The path is remembered even when reading fails, so a missing or broken file counts as an
    // empty object and isn't tried again until the content folder changes. A change replaces the
    // object behind references returned earlier.
    if (pfad == gelesen)
        return alle;
    gelesen = pfad;
    const auto text = engine::read_text_limited(pfad, MAX_DATEI);
    auto doc = text ? engine::parse_json(*text) : std::nullopt;
    alle = doc && doc->is_object() ? std::move(*doc) : Value::object();
    return alle;
}

}  // namespace

std::string Fotorahmen::kennung(const std::string& biom, int stufe) {
    return "fotorahmen_" + biom + "_" + std::to_string(stufe);
}

std::optional<engine::Image> Fotorahmen::bild(const std::string& id) {
    const auto pfad =
        engine::safe_child(engine::packaged_path("assets/ki"), id, ".png", "Fotorahmen");
    if (!pfad || !engine::file_exists(*pfad))
        return std::nullopt;
    return engine::ImageCodec::load_file(*pfad);
}

Fotorahmen::Masse Fotorahmen::masse(const std::string& id) {
    Masse m;
    const Value& eintrag = engine::member(alle_masse(), id);
    rechteck(engine::member(eintrag, "loch"), m.loch);
    rechteck(engine::member(eintrag, "tafel"), m.tafel);
    return m;
}

std::int64_t Fotorahmen::biom_sterne_max(const std::string& biom) {
    const auto* gs = spiel();
    // Three stars can be earned per world, so a biome of six worlds has 18; its stage 2 then needs
    // 9 and its stage 3 needs 15.
    return gs == nullptr ? 0 : 3 * std::ssize(gs->biome_worlds(biom));
}

std::int64_t Fotorahmen::alle_sterne_max() {
    const auto* db = Registry::get<ContentDB>();
    return db == nullptr ? 0 : 3 * std::ssize(db->worlds_in_order());
}

std::int64_t Fotorahmen::schwelle(const std::string& biom, int stufe) {
    const std::int64_t max = biom == GESAMT_ID ? alle_sterne_max() : biom_sterne_max(biom);
    return aufgerundet(zehntel(biom, std::clamp(stufe, 1, 3)), max);
}

std::int64_t Fotorahmen::sterne(const std::string& biom) {
    const auto* gs = spiel();
    if (gs == nullptr)
        return 0;
    return biom == GESAMT_ID ? gs->total_stars() : gs->biome_stars(biom);
}

bool Fotorahmen::ist_frei(const std::string& biom, int stufe) {
    if (biom != GESAMT_ID && stufe <= 1)
        return true;
    return sterne(biom) >= schwelle(biom, stufe);
}

Value Fotorahmen::auswahl(const std::string& biom) {
    Value out = Value::array();
    for (const std::string& b : {biom, std::string(GESAMT_ID)}) {
        for (int stufe = 1; stufe <= 3; ++stufe)
            out.push_back({{"id", kennung(b, stufe)},
                           {"biom", b},
                           {"stufe", stufe},
                           {"frei", ist_frei(b, stufe)}});
    }
    return out;
}

std::string Fotorahmen::bester(const std::string& biom) {
    std::string best = kennung(biom, 1);
    // Rank is twice the stage, plus one for the whole game: biome 2, 4, 6 against overall 3, 5, 7.
    // The search starts from the biome's stage 1 with rank 2, which needs no stars, so there is a
    // result even if nothing else is open.
    std::int64_t best_rang = 2;
    for (const auto& e : auswahl(biom)) {
        const std::int64_t rang = 2 * engine::as_int(e["stufe"]) + (e["biom"] == GESAMT_ID ? 1 : 0);
        if (engine::as_bool(e["frei"]) && rang > best_rang) {
            best_rang = rang;
            best = engine::as_text(e["id"]);
        }
    }
    return best;
}

}  // namespace glimmaro
