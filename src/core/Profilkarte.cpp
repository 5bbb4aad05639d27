/*
 * Turns the player's progress into a card record, packs a record into one number and reads numbers
 * of each layout back into a record. The layout arrays give the bit positions, and the number
 * table links ids to the numbers stored. On the way out a record from eigene() fits packen(),
 * whose number als_text() spells; on the way in aus_text() gives the number for entpacken(). No
 * state is kept between calls: the overloads without a table read its file each time.
 */
#include "core/Profilkarte.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <limits>
#include <span>

#include "content/ContentDB.h"
#include "core/Bestenliste.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "economy/SaisonPass.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "progression/Erfolge.h"
#include "progression/Ganzzahl.h"
#include "progression/Taucherlevel.h"

namespace glimmaro {

using engine::Value;

namespace {

// Fields lie one after another without gaps, so a field's place is the sum of the widths before
// it: in layout 3 the badges begin at bit 2 + 6 + 3 * 3 = 17. A changed width or order moves the
// fields behind it, and numbers written earlier would read wrongly.
struct Feld {
    const char* name;
    int breite;
};

// From bit 0 upward; each layout fills 63 bits, bit 63 stays 0.
constexpr std::array<Feld, 11> kFassung3 = {{{"fassung", 2},
                                             {"bild", 6},
                                             {"gold", 3},
                                             {"silber", 3},
                                             {"bronze", 3},
                                             {"abzeichen1", 7},
                                             {"abzeichen2", 7},
                                             {"abzeichen3", 7},
                                             {"sterne", 10},
                                             {"beste_zehntausend", 8},
                                             {"level", 7}}};
constexpr std::array<Feld, 10> kFassung1 = {{{"fassung", 2},
                                             {"bild", 8},
                                             {"gold", 4},
                                             {"silber", 4},
                                             {"bronze", 4},
                                             {"abzeichen1", 7},
                                             {"abzeichen2", 7},
                                             {"abzeichen3", 7},
                                             {"sterne", 10},
                                             {"arten", 10}}};
// Splits the bits just as layout 1 does, but the last ten mean something else; only the layout
// number in the two lowest bits tells the two apart.
constexpr std::array<Feld, 10> kFassung2 = {{{"fassung", 2},
                                             {"bild", 8},
                                             {"gold", 4},
                                             {"silber", 4},
                                             {"bronze", 4},
                                             {"abzeichen1", 7},
                                             {"abzeichen2", 7},
                                             {"abzeichen3", 7},
                                             {"sterne", 10},
                                             {"beste_tausend", 10}}};

constexpr std::array<const char*, 3> kKronen = {"gold", "silber", "bronze"};

// Serves as mask and as upper limit: 3 bits give 8 - 1 = 7, 10 bits give 1023.
std::int64_t hoechstwert(int breite) {
    return (std::int64_t{1} << breite) - 1;
}

// The fields of `zahl` read by `layout`, by name.
Value felder_lesen(std::int64_t zahl, std::span<const Feld> layout) {
    Value felder = Value::object();
    int bit = 0;
    for (const Feld& f : layout) {
        felder[f.name] = (zahl >> bit) & hoechstwert(f.breite);
        bit += f.breite;
    }
    return felder;
}

// Position + 1 of a non-empty id; 0 when it is not in the list.
std::int64_t nummer(const std::vector<std::string>& liste, const std::string& id) {
    // kennungen() leaves empty places in the list; an empty id would match one and wrongly get a
    // number.
    if (id.empty())
        return 0;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (liste[i] == id)
            return static_cast<std::int64_t>(i) + 1;
    }
    return 0;
}

// The id of a number; empty for 0, a number beyond the list or an empty place.
std::string id_von(const std::vector<std::string>& liste, std::int64_t n) {
    if (n < 1 || n > static_cast<std::int64_t>(liste.size()))
        return {};
    return liste[static_cast<std::size_t>(n - 1)];
}

std::vector<std::string> kennungen(const Value& liste, const char* was) {
    std::vector<std::string> out;
    for (const Value& eintrag : engine::as_list(liste)) {
        std::string id = engine::as_text(eintrag);
        // The place stays taken, so later numbers keep their meaning.
        if (!engine::is_safe_name(id)) {
            engine::log_warning(std::string("[Profilkarte] Ungueltige Kennung unter ") + was);
            id.clear();
        }
        out.push_back(std::move(id));
    }
    return out;
}

}  // namespace

Profilkarte::Tabelle Profilkarte::Tabelle::laden() {
    const auto* content = Registry::get<ContentDB>();
    const auto pfad = content != nullptr ? content->content_dir() / DATEI
                                         : engine::packaged_path(std::string("content/") + DATEI);
    const auto text = engine::read_text_limited(pfad, MAX_DATEI);
    const auto daten = text ? engine::parse_json(*text) : std::nullopt;
    if (!daten || !daten->is_object()) {
        engine::log_warning("[Profilkarte] Nummerntafel nicht lesbar: " + pfad.string());
        // With two empty lists each id packs as 0, and unpacking gives the start picture and no
        // badges.
        return {};
    }
    return {kennungen(engine::member(*daten, "bilder"), "bilder"),
            kennungen(engine::member(*daten, "abzeichen"), "abzeichen")};
}

Value Profilkarte::eigene() {
    const auto* state = Registry::get<GameState>();
    Value karte = Value::object();
    karte["bild"] = state != nullptr ? state->profilbild() : GameState::PROFILBILD_START;
    for (std::int64_t rang = 1; rang <= 3; ++rang) {
        karte[kKronen[static_cast<std::size_t>(rang - 1)]] =
            Bestenliste::kronen_anzahl(Bestenliste::krone_fuer(rang));
    }
    Value abzeichen = Value::array();
    for (const Value& a : Erfolge::sandbank()) {
        if (abzeichen.size() < 3)
            abzeichen.push_back(engine::as_text(engine::member(a, "id")));
    }
    karte["abzeichen"] = std::move(abzeichen);
    karte["sterne"] = state != nullptr ? state->total_stars() : 0;
    // Stays in the record only: layout 3 has no field for it, so packen() drops it.
    karte["arten"] = state != nullptr ? state->arten_gesammelt() : 0;
    karte["beste_saison"] = engine::as_int(engine::member(SaisonPass::beste_saison(), "punkte"));
    karte["level"] = Taucherlevel::level(SaisonPass::gesamtpunkte());
    return karte;
}

std::int64_t Profilkarte::packen(const Value& karte) {
    return packen(karte, Tabelle::laden());
}

std::int64_t Profilkarte::packen(const Value& karte, const Tabelle& tabelle) {
    const auto zahl = [&karte](const char* key, std::int64_t fallback = 0) {
        return engine::as_int(engine::member(karte, key), fallback);
    };
    const Value& abzeichen = engine::member(karte, "abzeichen");
    const auto abzeichen_nummer = [&](std::size_t i) {
        return i < abzeichen.size() && abzeichen.is_array()
                   ? nummer(tabelle.abzeichen, engine::as_text(abzeichen[i]))
                   : 0;
    };
    const double beste = engine::as_real(engine::member(karte, "beste_saison"), 0.0);
    // The order must match kFassung3, as the loop below pairs values and widths by index. The best
    // season is kept in steps of ten thousand, so 1230000 becomes 123 and finer detail is lost.
    const std::array<std::int64_t, kFassung3.size()> werte = {
        FASSUNG,
        nummer(tabelle.bilder, engine::as_text(engine::member(karte, "bild"))),
        zahl("gold"),
        zahl("silber"),
        zahl("bronze"),
        abzeichen_nummer(0),
        abzeichen_nummer(1),
        abzeichen_nummer(2),
        zahl("sterne"),
        Ganzzahl::runden(beste / 10000.0),
        zahl("level", 1),
    };
    std::int64_t out = 0;
    int bit = 0;
    for (std::size_t i = 0; i < kFassung3.size(); ++i) {
        const int breite = kFassung3[i].breite;
        // Clamping comes before the shift: a value too wide would run into the next field, and a
        // negative one would set the bits above as well. Nine gold crowns are thus stored as 7.
        // With 63 bits in use and the layout number at the bottom, the result is always above
        // zero.
        out |= std::clamp<std::int64_t>(werte[i], 0, hoechstwert(breite)) << bit;
        bit += breite;
    }
    return out;
}

Value Profilkarte::entpacken(std::int64_t zahl) {
    return entpacken(zahl, Tabelle::laden());
}

Value Profilkarte::entpacken(std::int64_t zahl, const Tabelle& tabelle) {
    if (zahl <= 0)
        return Value::object();
    // The two lowest bits hold the layout number in all three layouts, so they can be read before
    // the layout is known. 0 belongs to none of them.
    const std::int64_t fassung = zahl & 3;
    if (fassung == 0)
        return Value::object();
    const Value f = felder_lesen(zahl, fassung == 3   ? std::span<const Feld>(kFassung3)
                                       : fassung == 1 ? std::span<const Feld>(kFassung1)
                                                      : std::span<const Feld>(kFassung2));
    const auto feld = [&f](const char* name) { return engine::as_int(engine::member(f, name)); };

    Value karte = Value::object();
    const std::string bild = id_von(tabelle.bilder, feld("bild"));
    // Covers number 0, a place emptied by kennungen() and a number beyond this table, which a card
    // packed with a longer table may hold.
    karte["bild"] = bild.empty() ? GameState::PROFILBILD_START : bild;
    for (const char* krone : kKronen)
        karte[krone] = feld(krone);
    Value abzeichen = Value::array();
    for (const char* name : {"abzeichen1", "abzeichen2", "abzeichen3"}) {
        const std::string id = id_von(tabelle.abzeichen, feld(name));
        // An unknown badge is skipped, so the list may hold fewer than three and later ones move
        // up.
        if (!id.empty())
            abzeichen.push_back(id);
    }
    karte["abzeichen"] = std::move(abzeichen);
    karte["sterne"] = feld("sterne");
    if (fassung == 1) {
        karte["arten"] = feld("arten");
    } else if (fassung == 2) {
        karte["beste_saison"] = feld("beste_tausend") * 1000;
        karte["beste_gedeckelt"] = feld("beste_tausend") >= hoechstwert(10);
    } else {
        karte["beste_saison"] = feld("beste_zehntausend") * 10000;
        // packen() clamps, so a full field means this much or more: 255 reads as 2550000 and is
        // marked as capped.
        karte["beste_gedeckelt"] = feld("beste_zehntausend") >= hoechstwert(8);
        karte["level"] = std::max<std::int64_t>(1, feld("level"));
        // A crown count of 7 likewise means seven or more. These marks and the level exist only
        // for layout 3, so code using the record must cope with their absence.
        for (const char* krone : kKronen)
            karte[std::string(krone) + "_mehr"] = feld(krone) >= hoechstwert(3);
    }
    return karte;
}

std::string Profilkarte::als_text(std::int64_t zahl) {
    char text[TEXT_LAENGE + 1];
    // The zero padding matters, since aus_text() takes no shorter text: 255 becomes fourteen zeros
    // and ff.
    std::snprintf(text, sizeof text, "%016" PRIx64, static_cast<std::uint64_t>(zahl));
    return text;
}

std::int64_t Profilkarte::aus_text(std::string_view text) {
    // Sixteen digits of four bits fill the 64 bits of wert exactly, so the shift below cannot push
    // a digit out.
    if (text.size() != TEXT_LAENGE)
        return 0;
    std::uint64_t wert = 0;
    for (char c : text) {
        int ziffer = -1;
        if (c >= '0' && c <= '9')
            ziffer = c - '0';
        else if (c >= 'a' && c <= 'f')
            ziffer = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            ziffer = c - 'A' + 10;
        // One wrong character drops the whole text; a sign, a space or an 0x prefix counts as
        // wrong too.
        if (ziffer < 0)
            return 0;
        wert = (wert << 4) | static_cast<std::uint64_t>(ziffer);
    }
    // Bit 63 is never part of a card.
    if (wert > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return 0;
    return static_cast<std::int64_t>(wert);
}

}  // namespace glimmaro
