/*
 * Works out achievement progress afresh from the save document, the game state and the content,
 * and turns achievement records into names, texts, colours and pictures. Each record's kind, its
 * "art", selects the rule in stand(), which gives a current value and a target; erreicht()
 * compares the two, and the lists of new, favourite and displayed achievements build on that. What
 * gets stored is the list of celebrated ids and the list of favourites, both in the save. Records
 * and content counts are cached in statics tied to the content's load number.
 */
#include "progression/Erfolge.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <map>
#include <vector>

#include "content/ContentDB.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "economy/SaisonPass.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Translations.h"
#include "progression/Taucherlevel.h"

namespace glimmaro {

namespace {

using engine::as_int;
using engine::as_text;
using engine::member;
using engine::Value;

// The achievements file is packaged content of modest size.
constexpr std::uintmax_t MAX_DATEI = 1024u * 1024u;

const ContentDB* content() {
    return Registry::get<ContentDB>();
}

GameState* spiel() {
    return Registry::get<GameState>();
}

// Without a save system this gives a shared empty object, so the lookups below find nothing
// instead of needing a null check each.
const Value& dokument() {
    static const Value leer = Value::object();
    const auto* save = Registry::get<SaveSystem>();
    return save == nullptr ? leer : save->data();
}

std::string gross(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is required: toupper is undefined for negative char values, which
    // bytes outside ASCII can have.
    for (auto& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string art_von(const Value& abzeichen) {
    return as_text(member(abzeichen, "art"));
}

std::string id_von(const Value& abzeichen) {
    return as_text(member(abzeichen, "id"));
}

Value fortschritt(std::int64_t jetzt, std::int64_t ziel) {
    // The target is at least 1. With empty content a default target of 0 would otherwise make 0 of
    // 0 count as reached.
    return {{"jetzt", jetzt}, {"ziel", std::max<std::int64_t>(1, ziel)}};
}

// The record's own target, else the kind's default (when it has one), else 1.
std::int64_t ziel_von(const Value& abzeichen, std::int64_t standard = 1) {
    // A target of 0 or below counts as not given.
    const std::int64_t eigen = as_int(member(abzeichen, "ziel"), 0);
    return eigen > 0 ? eigen : standard;
}

// Ordinary species, of one rarity or ("") all, counted once per content load.
std::int64_t gewoehnliche_arten(const std::string& nur_stufe = "") {
    static std::uint64_t von_ladung = 0;
    static std::int64_t alle = 0;
    static std::map<std::string, std::int64_t> je_stufe;
    const auto* db = content();
    if (db == nullptr)
        return 0;
    // The total and the per-rarity counts are refilled together, so a call for one rarity also
    // prepares the answers for the others.
    if (db->ladung() != von_ladung) {
        von_ladung = db->ladung();
        alle = 0;
        je_stufe.clear();
        for (const auto& id : db->all_fish_ids()) {
            if (const auto art = db->fish(id)) {
                ++alle;
                ++je_stufe[art->rarity];
            }
        }
    }
    if (nur_stufe.empty())
        return alle;
    const auto it = je_stufe.find(nur_stufe);
    return it == je_stufe.end() ? 0 : it->second;
}

std::int64_t anzahl_level() {
    const auto* db = content();
    return db == nullptr ? 0 : static_cast<std::int64_t>(db->all_world_ids().size());
}

std::int64_t fotos_gesamt() {
    std::int64_t n = 0;
    for (const auto& [id, eintrag] : engine::as_dict(member(dokument(), "codex")).items())
        n += std::max<std::int64_t>(0, as_int(member(eintrag, "photo_count")));
    return n;
}

std::int64_t fotos_von(const std::string& fish_id) {
    const Value& eintrag = member(member(dokument(), "codex"), fish_id);
    return std::max<std::int64_t>(0, as_int(member(eintrag, "photo_count")));
}

bool fotografiert(const std::string& fish_id) {
    const auto* gs = spiel();
    return gs != nullptr && gs->has_photographed(fish_id);
}

std::int64_t level_sterne(const std::string& world_id) {
    return as_int(member(member(member(dokument(), "worlds"), world_id), "stars"));
}

// A biome's levels in play order (none without a game), sorted out once per
// content load.
const GameState::Worlds& levels_von(const std::string& biom) {
    static const GameState::Worlds keine;
    static std::uint64_t von_ladung = 0;
    static std::map<std::string, GameState::Worlds> je_biom;
    const auto* db = content();
    if (db == nullptr || spiel() == nullptr)
        return keine;
    if (db->ladung() != von_ladung) {
        von_ladung = db->ladung();
        je_biom.clear();
        for (const auto& level : db->worlds_in_order())
            je_biom[level->biome].push_back(level);
    }
    const auto it = je_biom.find(biom);
    return it == je_biom.end() ? keine : it->second;
}

// Progress within one biome. The explorer and phantom kinds count distinct species photographed;
// the star and prism kinds count levels that have reached 3. A biome of four levels with stars 3,
// 3, 2 and 0 stands at 2 of 4 for "biom_sterne".
Value biom_stand(const std::string& art, const std::string& biom) {
    const auto* gs = spiel();
    const GameState::Worlds& levels = levels_von(biom);
    if (art == "biom_entdecker" || art == "biom_phantome") {
        std::vector<std::string> ids;
        // Keeps each species once, since several levels may share it; counting it twice would
        // raise both the target and the progress. Empty ids, such as a level without a phantom,
        // are left out.
        const auto merken = [&](const std::string& id) {
            if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
        };
        for (const auto& level : levels) {
            if (art == "biom_phantome") {
                merken(level->phantom_fish_id);
                continue;
            }
            // A level's own phantom may appear in its spawn table; it belongs to the phantom kind,
            // so the explorer kind passes over it.
            for (const auto& row : level->spawn_table)
                if (row.fish_id != level->phantom_fish_id)
                    merken(row.fish_id);
        }
        const auto jetzt = std::count_if(ids.begin(), ids.end(), fotografiert);
        return ids.empty() ? fortschritt(0, 1) : fortschritt(jetzt, std::ssize(ids));
    }
    // This also covers a missing game, for which levels_von() gives no levels, so `gs` is not null
    // in the loop below.
    if (levels.empty())
        return fortschritt(0, 1);
    std::int64_t jetzt = 0;
    // A kind matching neither condition stays at 0 of the number of levels.
    for (const auto& level : levels) {
        if (art == "biom_sterne" && level_sterne(level->id) >= 3)
            ++jetzt;
        if (art == "biom_prisma" && gs->prisma_stufe(level->id) >= 3)
            ++jetzt;
    }
    return fortschritt(jetzt, std::ssize(levels));
}

std::string biom_name(const std::string& biom) {
    const auto* db = content();
    return db == nullptr ? biom : db->biome_name(biom);
}

Value gefeiert_liste() {
    // Callers get a copy; neu_erreichte() writes its extended list back itself.
    const Value& liste = member(dokument(), Erfolge::GEFEIERT);
    return liste.is_array() ? liste : Value::array();
}

// The favourites list; made an empty list in memory when missing.
Value liebling_ids() {
    auto* save = Registry::get<SaveSystem>();
    if (save == nullptr)
        return Value::array();
    Value& profil = save->data()["profil"];
    if (!profil.is_object())
        return Value::array();
    // The reference makes the repair stick in the document, while the return value is a copy.
    // Changes to that copy reach the save through liebling_ids_setzen().
    Value& liste = profil[Erfolge::LIEBLINGS_KEY];
    if (!liste.is_array())
        liste = Value::array();
    return liste;
}

void liebling_ids_setzen(Value liste) {
    auto* save = Registry::get<SaveSystem>();
    if (save == nullptr || !save->data()["profil"].is_object())
        return;
    save->data()["profil"][Erfolge::LIEBLINGS_KEY] = std::move(liste);
    // Favourites are saved at once, not with the next regular save.
    SaveSystem::save_now();
}

// The reached record with that id, or null.
Value erreicht_mit_id(const Value& records, const std::string& id) {
    // The first record with the id decides. If it isn't reached the result is null, the same as
    // for an id the content doesn't have.
    for (const auto& a : records)
        if (id_von(a) == id)
            return Erfolge::erreicht(a) ? a : Value();
    return nullptr;
}

Value lesen(const std::filesystem::path& pfad) {
    const auto text = engine::read_text_limited(pfad, MAX_DATEI);
    if (!text)
        return Value::array();
    auto records = engine::parse_json(*text);
    if (!records || !records->is_array()) {
        engine::log_warning("Abzeichen-Datei ist keine Liste: " + pfad.string());
        return Value::array();
    }
    Value out = Value::array();
    // Entries that aren't objects are dropped, so the records handed out can be read by key.
    for (auto& r : *records)
        if (r.is_object())
            out.push_back(std::move(r));
    return out;
}

}  // namespace

const Value& Erfolge::alle() {
    // Read once per load of the content (a load number no other load had).
    static std::uint64_t von_ladung = 0;
    static bool gelesen = false;
    static Value records = Value::array();
    const auto* db = content();
    const std::uint64_t ladung = db != nullptr ? db->ladung() : 0;
    // The flag is needed because without a content database the load number is 0, equal to the
    // starting value, and the packaged file would not be read.
    if (!gelesen || ladung != von_ladung) {
        gelesen = true;
        von_ladung = ladung;
        records = lesen(db != nullptr ? db->content_dir() / "achievements.json"
                                      : engine::packaged_path("content/achievements.json"));
    }
    return records;
}

Value Erfolge::stand(const Value& abzeichen) {
    const std::string art = art_von(abzeichen);
    // Biome kinds come before the check for a game because biom_stand() handles its absence
    // itself.
    if (ist_biom(abzeichen))
        return biom_stand(art, as_text(member(abzeichen, "biom")));
    auto* gs = spiel();
    const auto* db = content();
    // Without a game the current value is 0 and the target is the record's own or 1; the defaults
    // counted from content aren't used.
    if (gs == nullptr)
        return fortschritt(0, ziel_von(abzeichen));
    if (art == "arten")
        return fortschritt(gs->arten_gesammelt(), ziel_von(abzeichen, gewoehnliche_arten()));
    if (art == "fotos")
        return fortschritt(fotos_gesamt(), ziel_von(abzeichen));
    if (art == "note_gold" || art == "note_perfekt")
        return fortschritt(gs->arten_mit_note(art == "note_gold" ? "gold" : "perfekt"),
                           ziel_von(abzeichen, gewoehnliche_arten()));
    if (art == "phantome")
        return fortschritt(gs->arten_mit_seltenheit("phantom"),
                           ziel_von(abzeichen, gewoehnliche_arten("phantom")));
    // Each level gives up to three stars, so with 12 levels the default target is 36.
    if (art == "sterne")
        return fortschritt(gs->total_stars(), ziel_von(abzeichen, 3 * anzahl_level()));
    if (art == "drei_sterne")
        return fortschritt(gs->level_mit_drei_sternen(), ziel_von(abzeichen, anzahl_level()));
    if (art == "biome") {
        const auto biome = db == nullptr ? 0 : std::ssize(db->biomes_in_order());
        return fortschritt(gs->vollstaendige_biome(), ziel_von(abzeichen, biome));
    }
    if (art == "tauchgaenge")
        return fortschritt(gs->tauchgaenge(), ziel_von(abzeichen));
    // The record's "fisch" names the species, and its own photo count is compared, so further
    // targets can follow the first photo.
    if (art == "saison_phantome")
        return fortschritt(fotos_von(as_text(member(abzeichen, "fisch"))), ziel_von(abzeichen));
    if (art == "taucherlevel")
        return fortschritt(Taucherlevel::level(SaisonPass::gesamtpunkte(*gs)), ziel_von(abzeichen));
    if (art == "krone") {
        // Counts seasons finished at this place or better. With ranks 1, 3 and 2, a `platz` of 1
        // gives 1 and a `platz` of 3 gives 3. saison_kronen() lists ranks 1 to 3, so a larger
        // `platz` counts no more.
        const std::int64_t platz = as_int(member(abzeichen, "platz"), 1);
        std::int64_t n = 0;
        for (const auto& k : saison_kronen())
            if (as_int(k["rang"]) <= platz)
                ++n;
        return fortschritt(n, ziel_von(abzeichen));
    }
    return fortschritt(0, 1);
}

bool Erfolge::erreicht(const Value& abzeichen) {
    if (!abzeichen.is_object())
        return false;
    // Kinds the game does not know stand at 0 of 1: shown, never reached.
    const Value s = stand(abzeichen);
    return as_int(s["jetzt"]) >= as_int(s["ziel"]);
}

std::int64_t Erfolge::anzahl_erreicht() {
    const Value& records = alle();
    return std::count_if(records.begin(), records.end(),
                         [](const Value& a) { return erreicht(a); });
}

// Returns achievements reached but not yet celebrated and marks them as celebrated in the same
// step, so with a save system a second call doesn't return them again.
Value Erfolge::neu_erreichte() {
    Value gefeiert = gefeiert_liste();
    Value neu = Value::array();
    for (const auto& a : alle()) {
        const std::string id = id_von(a);
        if (engine::list_holds(gefeiert, id) || !erreicht(a))
            continue;
        neu.push_back(a);
        // Adding the id inside the loop keeps a second record with the same id out of the result.
        // New ids go to the end, and sandbank() relies on that order to find the latest.
        gefeiert.push_back(id);
    }
    auto* save = Registry::get<SaveSystem>();
    // Without anything new the document stays untouched and no save is made.
    if (!neu.empty() && save != nullptr) {
        save->data()[GEFEIERT] = gefeiert;
        SaveSystem::save_now();
    }
    return neu;
}

bool Erfolge::ist_biom(const Value& abzeichen) {
    // Searching backwards from position 0 tests for the prefix. The underscore matters: the kind
    // "biome" counts completed biomes across the game and is not a biome kind.
    return art_von(abzeichen).rfind("biom_", 0) == 0;
}

Value Erfolge::allgemein() {
    Value out = Value::array();
    for (const auto& a : alle())
        if (!ist_biom(a))
            out.push_back(a);
    return out;
}

Value Erfolge::vom_biom(const std::string& biom) {
    Value out = Value::array();
    // Goes by the record's "biom" field rather than its kind, unlike allgemein().
    for (const auto& a : alle())
        if (as_text(member(a, "biom")) == biom)
            out.push_back(a);
    return out;
}

std::string Erfolge::roemisch(std::int64_t stufe) {
    static constexpr std::array<const char*, 10> ZAHLEN = {"I",  "II",  "III",  "IV", "V",
                                                           "VI", "VII", "VIII", "IX", "X"};
    // The step is held within 1 to 10 before it becomes an index: 4 reads entry 3, "IV", while 0
    // gives "I" and 12 gives "X".
    return ZAHLEN[static_cast<std::size_t>(std::clamp<std::int64_t>(stufe, 1, 10) - 1)];
}

// Biome kinds are named by biome and category, a season phantom by its species and photo count,
// and the rest by category and Roman step.
std::string Erfolge::name(const Value& abzeichen) {
    const std::string art = art_von(abzeichen);
    const std::string kategorie = engine::tr("ERFOLG_KAT_" + gross(art));
    if (ist_biom(abzeichen))
        return biom_name(as_text(member(abzeichen, "biom"))) + ": " + kategorie;
    if (art == "saison_phantome") {
        // A species the content lacks is named by its id.
        const std::string fisch = as_text(member(abzeichen, "fisch"));
        const auto* db = content();
        const auto record = db == nullptr ? nullptr : db->fish(fisch);
        const std::string art_name = record ? record->display_name() : fisch;
        const std::int64_t n = fotos_von(fisch);
        // The count is left off until there is a first photo, so the name doesn't end in a zero.
        return n > 0 ? art_name + " \u00d7 " + std::to_string(n) : art_name;
    }
    return kategorie + " " + roemisch(as_int(member(abzeichen, "stufe"), 1));
}

std::string Erfolge::beschreibung(const Value& abzeichen) {
    const std::string art = art_von(abzeichen);
    const std::int64_t platz = as_int(member(abzeichen, "platz"), 1);
    // The crown text speaks of the place to finish in, the others of the target, so a crown passes
    // `platz` as its number.
    const Value n = art == "krone" ? Value(platz) : stand(abzeichen)["ziel"];
    const std::string biom =
        ist_biom(abzeichen) ? biom_name(as_text(member(abzeichen, "biom"))) : "";
    std::string key = as_text(member(abzeichen, "text"));
    // A record's own text key wins. Otherwise the key comes from the kind: a crown for place 1
    // uses ERFOLG_KAT_KRONE_SIEG_TEXT, one for place 3 ERFOLG_KAT_KRONE_TEXT.
    if (key.empty())
        key = art == "krone" && platz == 1 ? "ERFOLG_KAT_KRONE_SIEG_TEXT"
                                           : "ERFOLG_KAT_" + gross(art) + "_TEXT";
    return engine::tr_count(key, as_int(n), {{"n", n}, {"biom", biom}});
}

Value Erfolge::saison_kronen() {
    const Value& ausgewertet = member(member(dokument(), "bestenliste"), "ausgewertet");
    std::vector<std::string> saisons;
    for (const auto& [id, rang] : engine::as_dict(ausgewertet).items())
        saisons.push_back(id);
    // The order is that of the season ids as text, independent of how the document stores them.
    std::sort(saisons.begin(), saisons.end());
    Value out = Value::array();
    for (const auto& id : saisons) {
        const Value& rang = ausgewertet[id];
        // A season whose entry is not a number has no rank and yields no crown; without this check
        // it would rest on what as_int() makes of it.
        if (!engine::is_number(rang))
            continue;
        const std::int64_t r = as_int(rang);
        if (r >= 1 && r <= 3)
            out.push_back({{"saison", id}, {"rang", r}});
    }
    return out;
}

std::string Erfolge::krone_text(const Value& eintrag) {
    const std::string saison = as_text(member(eintrag, "saison"));
    const auto* db = content();
    const std::string key =
        db == nullptr ? "" : as_text(member(member(db->seasons(), saison), "name_key"));
    // A season without a name key in the content, or a missing content database, is shown by its
    // id.
    return engine::tr("UI_KRONE_SAISON_PLATZ", {{"saison", key.empty() ? saison : engine::tr(key)},
                                                {"rang", as_int(member(eintrag, "rang"))}});
}

std::string Erfolge::metall(const Value& abzeichen) {
    return as_text(member(abzeichen, "orden"), "bronze");
}

engine::Color Erfolge::farbe(const Value& abzeichen) {
    const std::string m = metall(abzeichen);
    if (m == "silber")
        return engine::Color::from_hex("#c4ccd4");
    if (m == "gold")
        return engine::Color::from_hex("#ffcc4d");
    if (m == "phantom")
        return engine::Color::from_hex("#7ce8ff");
    // Bronze is also the colour for any metal name not listed above.
    return engine::Color::from_hex("#c17f4a");
}

std::string Erfolge::motiv(const Value& abzeichen) {
    const std::string art = art_von(abzeichen);
    if (art == "arten")
        return "taucherhelm";
    if (art == "note_gold" || art == "note_perfekt" || art == "fotos")
        return "kamera";
    if (art == "phantome")
        return "leuchtturm";
    if (art == "sterne" || art == "taucherlevel")
        return "kompass";
    if (art == "drei_sterne" || art == "krone")
        return "steuerrad";
    if (art == "biome")
        return "fernrohr";
    if (art == "tauchgaenge")
        return "anker";
    // Biome kinds, season phantoms and unknown kinds share this motif.
    return "stern";
}

std::string Erfolge::bild(const Value& abzeichen) {
    const std::string eigen = as_text(member(abzeichen, "bild"));
    // Without a picture of its own, an achievement with the id "x1" uses "orden_x1".
    return eigen.empty() ? "orden_" + id_von(abzeichen) : eigen;
}

Value Erfolge::lieblinge() {
    const Value& records = alle();
    Value out = Value::array();
    // Keeps the order in which favourites were chosen. Ids that are unknown or no longer reached
    // are passed over but stay in the saved list.
    for (const auto& id : liebling_ids()) {
        Value a = erreicht_mit_id(records, as_text(id));
        if (a.is_object())
            out.push_back(std::move(a));
    }
    return out;
}

// The favourites come first, and free places are filled with the most recently celebrated
// achievements. With one place free and a, b and c celebrated in that order, c takes it, or b if c
// is already a favourite.
Value Erfolge::sandbank() {
    Value out = lieblinge();
    const Value& records = alle();
    const Value gefeiert = gefeiert_liste();
    for (auto it = gefeiert.rbegin(); it != gefeiert.rend() && std::ssize(out) < LIEBLINGE; ++it) {
        const std::string id = as_text(*it);
        // Compares with everything gathered so far, so neither a favourite nor an id repeated in
        // the celebrated list shows up twice.
        const bool gewaehlt =
            std::any_of(out.begin(), out.end(), [&](const Value& a) { return id_von(a) == id; });
        if (gewaehlt)
            continue;
        Value a = erreicht_mit_id(records, id);
        if (a.is_object())
            out.push_back(std::move(a));
    }
    return out;
}

bool Erfolge::ist_liebling(const Value& abzeichen) {
    return engine::list_holds(liebling_ids(), id_von(abzeichen));
}

// Returns whether the achievement is a favourite afterwards. Removing comes before the check for
// being reached, so a favourite can be taken out even when it no longer counts as reached.
bool Erfolge::liebling_umschalten(const Value& abzeichen) {
    const std::string id = id_von(abzeichen);
    Value liste = liebling_ids();
    if (engine::list_holds(liste, id)) {
        // Removes every copy of the id, should the saved list hold it more than once.
        liste.erase(std::remove(liste.begin(), liste.end(), Value(id)), liste.end());
        liebling_ids_setzen(std::move(liste));
        return false;
    }
    if (!erreicht(abzeichen))
        return false;
    const Value& records = alle();
    // Favourites that lieblinge() would pass over are dropped here, so they don't use up a place
    // and push out a visible one.
    Value behalten = Value::array();
    for (const auto& v : liste)
        if (erreicht_mit_id(records, as_text(v)).is_object())
            behalten.push_back(v);
    // Makes room by dropping the oldest choices at the front. It loops because a saved list may be
    // longer than allowed; after the new id is added there are at most LIEBLINGE entries.
    while (std::ssize(behalten) >= LIEBLINGE)
        behalten.erase(behalten.begin());
    behalten.push_back(id);
    liebling_ids_setzen(std::move(behalten));
    return true;
}

}  // namespace glimmaro
