/*
 * Generates missions for a level round, a day or a week as an array of records, repeatable from a
 * seed text and the content. Each path first collects the eligible species by rarity, then seeds
 * one Wuerfel and lets ziehen pick mission kinds from a bag and call a builder for each. A builder
 * returns null when the stock cannot carry its kind, and that slot is dropped. All draws share one
 * generator, so adding, removing or reordering a draw changes the missions that existing seed
 * texts yield.
 */
#include "progression/AuftragGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "content/Rarity.h"
#include "engine/os/Rng.h"
#include "engine/os/StableHash.h"

namespace glimmaro {

namespace {

using engine::Value;
using Liste = std::vector<std::string>;

int rang(std::string_view stufe) {
    return Rarity::rank(stufe);
}

// Rarity id -> species ids, rarities in the order of their first appearance.
class StufenKarte {
public:
    // Keeps an id once per rarity, but the same id may stand under two rarities.
    void add(const std::string& stufe, const std::string& id) {
        auto& liste = eintrag(stufe);
        if (std::find(liste.begin(), liste.end(), id) == liste.end())
            liste.push_back(id);
    }
    // An unknown rarity yields a shared empty list, so callers can take its size or test it
    // without a null check.
    const Liste& arten(std::string_view stufe) const {
        static const Liste leer;
        for (const auto& [name, liste] : eintraege_)
            if (name == stufe)
                return liste;
        return leer;
    }
    // Finds the first rarity holding the id, or null. The pointer leads into eintraege_, so adding
    // a new rarity later can invalidate it.
    const std::string* stufe_von(const std::string& id) const {
        for (const auto& [name, liste] : eintraege_)
            if (std::find(liste.begin(), liste.end(), id) != liste.end())
                return &name;
        return nullptr;
    }
    const std::vector<std::pair<std::string, Liste>>& eintraege() const { return eintraege_; }

private:
    Liste& eintrag(const std::string& stufe) {
        for (auto& [name, liste] : eintraege_)
            if (name == stufe)
                return liste;
        return eintraege_.emplace_back(stufe, Liste{}).second;
    }
    std::vector<std::pair<std::string, Liste>> eintraege_;
};

// The one source of draws: a generator seeded with the stable hash of the
// seed text, so a text always yields the same missions.
class Wuerfel {
public:
    explicit Wuerfel(std::string_view saat) : rng_(engine::StableHash::hash64(saat)) {}
    // Uniform whole number in [a, b].
    int in(int a, int b) { return static_cast<int>(rng_.randi_range(a, b)); }
    // The list must not be empty, or the index range would run from 0 to -1; the builders check
    // this before they draw.
    const std::string& aus(const Liste& liste) {
        return liste[static_cast<std::size_t>(in(0, static_cast<int>(liste.size()) - 1))];
    }

private:
    engine::Rng rng_;
};

// Fills the fields shared by every kind; the builders add "fische", "rarity" or "fish" where the
// kind needs a target.
Value auftrag(const std::string& id, std::string_view typ, int count, std::int64_t praemie) {
    Value m = Value::object();
    m["id"] = id;
    m["type"] = std::string(typ);
    m["count"] = count;
    m["reward_shells"] = praemie;
    return m;
}

std::string format_id(const std::string& a, const std::string& b, int i) {
    return a + "_" + b + "_" + std::to_string(i);
}

// Draws from a bag of kinds without putting back, refilling it when empty.
template <class Bauen>
Value ziehen(Wuerfel& w, const Liste& beutel, int anzahl, Bauen&& bauen) {
    Value out = Value::array();
    Liste offen = beutel;
    // With three kinds and five draws, the first three missions are all of different kinds, then
    // the bag is refilled for the other two. The bag passed in must hold at least one kind.
    for (int i = 0; i < anzahl; ++i) {
        if (offen.empty())
            offen = beutel;
        const int pos = w.in(0, static_cast<int>(offen.size()) - 1);
        const std::string art = offen[static_cast<std::size_t>(pos)];
        offen.erase(offen.begin() + pos);
        Value m = bauen(art, i);
        // A null mission is skipped without a replacement, so the result can be shorter than
        // anzahl and the numbers in the ids can have gaps.
        if (!m.is_null())
            out.push_back(std::move(m));
    }
    return out;
}

// A species qualifies only if the content knows it and it has a picture. Callers rely on this when
// they dereference art(sid) afterwards.
bool geeignet(const AuftragInhalt& inhalt, const std::string& id) {
    const auto* art = inhalt.art(id);
    return art != nullptr && art->hat_bild;
}

// --- level round -----------------------------------------------------------

struct LevelBestand {
    Liste a;
    StufenKarte r;
    double erwartet = 0.0;
};

Value level_arten(Wuerfel& w, const LevelBestand& b, const std::string& id) {
    // The count stays at or below about 70 percent of the expected species, though the cap never
    // falls under 2. With erwartet 8.0 the cap is 5, so a draw of 7 gives 5 species and 28 + 30 =
    // 58 shells, given enough species. Only a stock of one species ends in null.
    const int cap = std::max(2, static_cast<int>(b.erwartet * 0.7));
    const int k = w.in(4, 8);
    const int n = std::min({k, cap, static_cast<int>(b.a.size())});
    if (n < 2)
        return {};
    return auftrag(id, "arten", n, 28 + 6 * n);
}

Value level_multi(Wuerfel& w, const LevelBestand& b, const std::string& id) {
    // Only the two rarities named here count towards a multi mission. Below four species it
    // returns before drawing, so the generator does not advance.
    const int r = static_cast<int>(b.r.arten("haeufig").size() + b.r.arten("ungewoehnlich").size());
    if (r < 4)
        return {};
    const int c = std::min(w.in(2, AuftragGenerator::MULTI_HOECHSTENS), r);
    return auftrag(id, "multi", c, 45 + 12 * c);
}

Value level_kombi(Wuerfel& w, const LevelBestand& b, const std::string& id) {
    Liste p;
    for (const auto& sid : b.a)
        if (AuftragGenerator::chance(*b.r.stufe_von(sid)) >= 0.5)
            p.push_back(sid);
    if (p.size() < 2)
        return {};
    const std::string erste = w.aus(p);
    const double c1 = AuftragGenerator::chance(*b.r.stufe_von(erste));
    std::string zweite;
    for (int versuch = 0; versuch < 20; ++versuch) {
        zweite = w.aus(p);
        if (zweite == erste)
            continue;
        // Both fish must turn up in the same dive, so their chances are multiplied: 0.5 and 0.8
        // give 0.4. The loop ends early once a pair reaches MINDEST_CHANCE; after twenty tries the
        // last draw stands unless it repeats the first.
        if (c1 * AuftragGenerator::chance(*b.r.stufe_von(zweite)) >=
            AuftragGenerator::MINDEST_CHANCE)
            break;
    }
    if (zweite == erste)
        return {};
    Value m = auftrag(id, "kombi", 1, 72);
    m["fische"] = Value::array({erste, zweite});
    return m;
}

Value level_seltenheit(Wuerfel& w, const LevelBestand& b, const std::string& id) {
    Liste s;
    for (const auto& [stufe, arten] : b.r.eintraege()) {
        if (AuftragGenerator::nie_als_stufenauftrag(stufe))
            continue;
        // A rarity is judged by the chance that at least one of its species appears, so many
        // unlikely species can qualify together.
        if (AuftragGenerator::stufen_chance(stufe, static_cast<int>(arten.size())) >=
            AuftragGenerator::MINDEST_CHANCE)
            s.push_back(stufe);
    }
    if (s.empty())
        return {};
    // The entries come in order of first appearance in the spawn list; sorting ties each draw
    // index to a rarity whatever that order is.
    std::sort(s.begin(), s.end());
    const std::string stufe = w.aus(s);
    const int count = stufe == "haeufig" ? 3 : stufe == "ungewoehnlich" ? 2 : 1;
    Value m = auftrag(id, "seltenheit", count, 40 + 22 * rang(stufe));
    m["rarity"] = stufe;
    return m;
}

// --- day and week ------------------------------------------------------------

struct ZeitBestand {
    StufenKarte r;
    Liste alle;
};

ZeitBestand zeit_bestand(const AuftragInhalt& inhalt, bool woche) {
    ZeitBestand b;
    for (const auto& level : inhalt.levels) {
        for (const auto& sid : level.spawn) {
            if (!geeignet(inhalt, sid))
                continue;
            const std::string& stufe = inhalt.art(sid)->rarity;
            if (!woche && stufe == "phantom")
                continue;
            b.r.add(stufe, sid);
        }
        // Taken as the level names it: a week may ask for a phantom the
        // content lacks, and it then stays undoable.
        if (woche && !level.phantom.empty())
            b.r.add("phantom", level.phantom);
    }
    // The flat list holds each id once even if it stands under two rarities, and is sorted so that
    // draws do not depend on level order.
    for (const auto& [stufe, arten] : b.r.eintraege())
        for (const auto& sid : arten)
            if (std::find(b.alle.begin(), b.alle.end(), sid) == b.alle.end())
                b.alle.push_back(sid);
    std::sort(b.alle.begin(), b.alle.end());
    return b;
}

Value zeit_species(Wuerfel& w, const ZeitBestand& b, const std::string& id) {
    // Only the weekly bag contains this kind, since the daily stock leaves phantoms out.
    const Liste& phantome = b.r.arten("phantom");
    if (phantome.empty())
        return {};
    Value m = auftrag(id, "species", 1, 260);
    m["fish"] = w.aus(phantome);
    return m;
}

Value zeit_arten(Wuerfel& w, const ZeitBestand& b, const std::string& id, bool woche) {
    const int n = woche ? w.in(12, 20) : w.in(6, 10);
    return auftrag(id, "arten", std::min(n, static_cast<int>(b.alle.size())), 40 + 5 * n);
}

Value zeit_seltenheit(Wuerfel& w, const ZeitBestand& b, const std::string& id, bool woche) {
    Liste s;
    for (const auto& [stufe, arten] : b.r.eintraege()) {
        // A week goes by the chance alone, so a rarity barred from daily missions can appear if it
        // reaches 0.1.
        const bool passt = woche ? AuftragGenerator::chance(stufe) >= 0.1
                                 : !AuftragGenerator::nie_als_stufenauftrag(stufe);
        if (passt)
            s.push_back(stufe);
    }
    if (s.empty())
        return {};
    std::sort(s.begin(), s.end());
    const std::string stufe = w.aus(s);
    const double faktor = woche ? 6.0 : 3.0;
    // The count grows with the chance: 0.5 gives round(1.5) = 2 for a day and 3 for a week. The
    // lower bound keeps rare ones at 1 instead of 0.
    const int count =
        std::max(1, static_cast<int>(std::round(AuftragGenerator::chance(stufe) * faktor)));
    Value m = auftrag(id, "seltenheit", count, 50 + 40 * rang(stufe));
    m["rarity"] = stufe;
    return m;
}

Value zeit_kombi(Wuerfel& w, const ZeitBestand& b, const std::string& id, bool woche) {
    // Each fish has to pass this threshold alone, so a daily pair has a joint chance of at least
    // 0.8 x 0.8 = 0.64 and a weekly one at least 0.25.
    const double mindest = woche ? 0.5 : 0.8;
    Liste p;
    for (const auto& sid : b.alle)
        if (AuftragGenerator::chance(*b.r.stufe_von(sid)) >= mindest)
            p.push_back(sid);
    if (p.size() < 2)
        return {};
    const std::string erste = w.aus(p);
    std::string zweite;
    int versuche = 0;
    do {
        zweite = w.aus(p);
        ++versuche;
    } while (zweite == erste && versuche < 30);
    if (zweite == erste)
        return {};
    Value m = auftrag(id, "kombi", 1, 90);
    m["fische"] = Value::array({erste, zweite});
    return m;
}

Value zeitauftraege(const AuftragInhalt& inhalt, const std::string& art, const std::string& key) {
    const bool woche = art == "woche";
    const ZeitBestand b = zeit_bestand(inhalt, woche);
    if (b.alle.size() < 2)
        return Value::array();
    // The prefix separates the streams, so a day and a week with the same key still draw
    // differently.
    Wuerfel w(art + ":" + key);
    Liste beutel{"arten", "seltenheit", "kombi"};
    if (woche)
        beutel.push_back("species");
    const double faktor = woche ? AuftragGenerator::WOCHEN_FAKTOR : AuftragGenerator::TAGES_FAKTOR;
    const int anzahl = woche ? AuftragGenerator::WOCHEN_ANZAHL : AuftragGenerator::TAGES_ANZAHL;
    return ziehen(w, beutel, anzahl, [&](const std::string& typ, int i) {
        const std::string id = format_id(art, key, i);
        Value m;
        if (typ == "arten")
            m = zeit_arten(w, b, id, woche);
        else if (typ == "seltenheit")
            m = zeit_seltenheit(w, b, id, woche);
        else if (typ == "kombi")
            m = zeit_kombi(w, b, id, woche);
        else
            m = zeit_species(w, b, id);
        if (!m.is_null()) {
            // The product is truncated as a 64-bit real: 90 x 0.7 pays 62.
            const double basis = static_cast<double>(engine::as_int(m["reward_shells"]));
            m["reward_shells"] = static_cast<std::int64_t>(basis * faktor);
        }
        return m;
    });
}

}  // namespace

bool AuftragGenerator::nie_als_stufenauftrag(std::string_view stufe) {
    return stufe == "sehr_selten" || stufe == "phantom";
}

double AuftragGenerator::chance(std::string_view stufe) {
    // The fixed defaults, never a species' own tuning: unknown ids count as common.
    return Rarity::defaults(stufe).spawn_chance_per_dive;
}

double AuftragGenerator::stufen_chance(std::string_view stufe, int arten) {
    // One minus the chance that none appears: three species at 0.5 give 1 - 0.125 = 0.875, and
    // zero species give 0.
    return 1.0 - std::pow(1.0 - chance(stufe), std::max(arten, 0));
}

Value AuftragGenerator::fuer_level(const std::string& welt_id, int runde) {
    return fuer_level(AuftragInhalt::aus_content_db(), welt_id, runde);
}

Value AuftragGenerator::taeglich(const std::string& tag) {
    return taeglich(AuftragInhalt::aus_content_db(), tag);
}

Value AuftragGenerator::woechentlich(const std::string& woche) {
    return woechentlich(AuftragInhalt::aus_content_db(), woche);
}

Value AuftragGenerator::fuer_level(const AuftragInhalt& inhalt, const std::string& welt_id,
                                   int runde) {
    const auto* level = inhalt.level(welt_id);
    if (level == nullptr)
        return Value::array();
    LevelBestand b;
    for (const auto& sid : level->spawn) {
        // A species listed twice counts once, or an "arten" or "multi"
        // count could exceed what the level can ever show.
        if (!geeignet(inhalt, sid) || std::find(b.a.begin(), b.a.end(), sid) != b.a.end())
            continue;
        const std::string& stufe = inhalt.art(sid)->rarity;
        if (stufe == "phantom")
            continue;
        b.a.push_back(sid);
        b.r.add(stufe, sid);
        // The sum of the single chances is the number of different species to expect in a dive,
        // which level_arten uses as its cap.
        b.erwartet += chance(stufe);
    }
    if (b.a.empty())
        return Value::array();
    // Sorted before the first draw, so reordering the spawn list does not change which species an
    // index means.
    std::sort(b.a.begin(), b.a.end());

    const std::string runde_text = std::to_string(runde);
    Wuerfel w(welt_id + "#" + runde_text);
    // Kinds that need several species enter the bag only when the level has enough. The builders
    // still check their own stricter conditions and may return null.
    Liste beutel{"arten"};
    if (b.a.size() >= 2)
        beutel.push_back("kombi");
    if (b.a.size() >= 3)
        beutel.push_back("multi");
    beutel.push_back("seltenheit");
    return ziehen(w, beutel, JE_TAUCHGANG, [&](const std::string& typ, int i) {
        const std::string id = "gen_" + welt_id + "_" + runde_text + "_" + std::to_string(i);
        if (typ == "arten")
            return level_arten(w, b, id);
        if (typ == "kombi")
            return level_kombi(w, b, id);
        if (typ == "multi")
            return level_multi(w, b, id);
        return level_seltenheit(w, b, id);
    });
}

Value AuftragGenerator::taeglich(const AuftragInhalt& inhalt, const std::string& tag) {
    return zeitauftraege(inhalt, "tag", tag);
}

Value AuftragGenerator::woechentlich(const AuftragInhalt& inhalt, const std::string& woche) {
    return zeitauftraege(inhalt, "woche", woche);
}

}  // namespace glimmaro
