/*
 * Runs the season pass: it picks the season by date, turns points into tiers and hands out tier
 * rewards and daily bonuses. The calculations start from saison(), which reads the content, and
 * zustand(), which returns the stored progress and starts it anew when the season has changed.
 * Points, claim marks and bonus counts live in the document of the GameState, so passes over the
 * same state agree. References into that document do not survive the adding of keys, which fixes
 * the order of many steps here.
 */
#include "economy/SaisonPass.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "content/ContentDB.h"
#include "core/Auswertung.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "engine/io/Log.h"
#include "engine/io/Translations.h"
#include "engine/os/Clock.h"
#include "progression/Ganzzahl.h"

namespace glimmaro {

using engine::Value;

namespace {

constexpr std::int64_t kTag = 86400;

using engine::int_of;
using engine::text_of;

// The form in which a claim is stored: tier 7 gives "7:" followed by the lane.
std::string marke(std::int64_t nummer, const std::string& bahn) {
    return std::to_string(nummer) + ":" + bahn;
}

// Seeds an absent "punkte_gesamt" from the stored season state.
std::int64_t seed_gesamt(Value& daten) {
    if (!engine::is_number(engine::member(daten, "punkte_gesamt"))) {
        daten["punkte_gesamt"] =
            std::max<std::int64_t>(0, int_of(engine::member(daten, "saison"), "punkte"));
    }
    return engine::as_int(daten["punkte_gesamt"], 0);
}

// The fallback state belongs to the caller's pointer and has to live as long as the returned
// reference is used.
GameState& registered_or(std::unique_ptr<GameState>& own) {
    if (GameState* gs = Registry::get<GameState>())
        return *gs;
    own = std::make_unique<GameState>();
    return *own;
}

}  // namespace

// Members are initialized in the order of their declaration, so own_state_ must be declared before
// state_; this initializer already assigns to it.
SaisonPass::SaisonPass() : state_(&registered_or(own_state_)) {}

SaisonPass::SaisonPass(GameState& state) : state_(&state) {}

SaisonPass::~SaisonPass() = default;

double SaisonPass::jetzt() const {
    return state_->jetzt();
}

// Start of the day in Unix seconds, 0 for text that is no date. The trailing %c catches leftovers:
// "2025-03-01x" yields four fields instead of three and is refused.
std::int64_t SaisonPass::tag_beginn(const std::string& tag) {
    int y = 0;
    int m = 0;
    int d = 0;
    char rest = 0;
    if (tag.empty() || std::sscanf(tag.c_str(), "%d-%d-%d%c", &y, &m, &d, &rest) != 3 || m < 1 ||
        m > 12 || d < 1 || d > 31 || y < 1 || y > 9999)
        return 0;
    return engine::Clock::days_from_civil(y, m, d) * kTag;
}

const Value& SaisonPass::saison() const {
    static const Value keine = Value::object();
    const ContentDB* db = Registry::get<ContentDB>("ContentDB");
    if (db == nullptr || !db->seasons().is_object() || db->seasons().empty())
        return keine;
    const Value& seasons = db->seasons();
    std::vector<std::string> ids;
    for (const auto& [id, record] : seasons.items())
        ids.push_back(id);
    // The last started season in id order wins, so ids must sort in the order of their start
    // dates. Before the first start the first id is used, and a season that has ended stays
    // current until the next one begins.
    std::sort(ids.begin(), ids.end());
    const double now = jetzt();
    std::string candidate = ids.front();
    for (const std::string& id : ids) {
        if (static_cast<double>(tag_beginn(text_of(seasons[id], "beginn"))) <= now)
            candidate = id;
    }
    return engine::as_dict(seasons[candidate]);
}

const Value& SaisonPass::stufen() const {
    return engine::as_list(engine::member(saison(), "stufen"));
}

std::int64_t SaisonPass::hoechste_stufe() const {
    return static_cast<std::int64_t>(stufen().size());
}

std::int64_t SaisonPass::punkte_je_stufe() const {
    return stufe_fuer(saison());
}

// A number in the season record wins over the calculation. Otherwise the days of the season count:
// 1 to 31 March is 31 days, which at 40 points a day makes 1240 per tier, unless the minimum is
// higher.
std::int64_t SaisonPass::stufe_fuer(const Value& saison) {
    if (engine::is_number(engine::member(saison, "punkte_je_stufe")))
        return std::max(int_of(saison, "punkte_je_stufe"), kMindestPunkteJeStufe);
    if (text_of(saison, "beginn").empty())
        return PUNKTE_JE_STUFE;
    const double span =
        static_cast<double>(saisonende(saison) - tag_beginn(text_of(saison, "beginn")));
    const std::int64_t days = Ganzzahl::runden(span / static_cast<double>(kTag));
    const RemoteValues* remote = Registry::get<RemoteValues>();
    const std::int64_t per_day =
        remote == nullptr ? PUNKTE_JE_TAG : remote->integer("saison_punkte_je_tag", PUNKTE_JE_TAG);
    return std::max(Ganzzahl::produkt(per_day, std::max<std::int64_t>(days, 1)),
                    kMindestPunkteJeStufe);
}

std::int64_t SaisonPass::saisonende(const Value& saison) {
    const std::string ende = text_of(saison, "ende");
    // The end date is itself part of the season, hence the extra day: "2025-03-31" ends as 1 April
    // begins.
    if (!ende.empty() && tag_beginn(ende) != 0)
        return tag_beginn(ende) + kTag;
    const std::int64_t start = tag_beginn(text_of(saison, "beginn"));
    const engine::LocalTime t = engine::Clock::civil_from_unix(start);
    // Without a usable end date the season runs to the first of the following month; a start on 10
    // December 2025 ends on 1 January 2026.
    const int year = t.date.month == 12 ? t.date.year + 1 : t.date.year;
    const int month = t.date.month == 12 ? 1 : t.date.month + 1;
    return engine::Clock::days_from_civil(year, month, 1) * kTag;
}

// Finds the progress of the running season and may change the document on the way, so even a plain
// query such as punkte() can carry out the season change. That change is not saved here.
Value& SaisonPass::zustand() {
    // Keys are added to the document before a reference into it is taken:
    // adding a key may move the document's members.
    Value& daten = state_->daten();
    const std::string running = text_of(saison(), "id");
    const Value& stored = engine::member(daten, "saison");
    // The check for "id" matters when no season is running: the running id is then empty, and a
    // state lacking an id would pass for a match.
    if (stored.is_object() && stored.contains("id") && text_of(stored, "id") == running)
        return daten["saison"];
    // Taken as copies, because the writes below can invalidate the stored reference and finally
    // replace the old season.
    const std::string old_id = text_of(stored, "id");
    const std::int64_t old_points = int_of(stored, "punkte");
    if (!old_id.empty() && old_points > 0) {
        Value& best = daten["saison_bestwerte"];
        if (!best.is_object())
            best = Value::object();
        // The higher value stays if the id is already listed: 500 on record and 300 now leave 500.
        best[old_id] = std::max(int_of(best, old_id.c_str()), old_points);
    }
    // Must come before the reset, since a missing total is seeded from the old season's points and
    // would otherwise start at 0.
    seed_gesamt(daten);
    // Replacing the whole object also drops the bonus counts of the old season.
    daten["saison"] = Value{{"id", running}, {"punkte", 0}, {"abgeholt", Value::array()}};
    return daten["saison"];
}

std::int64_t SaisonPass::punkte() {
    return std::max<std::int64_t>(0, int_of(zustand(), "punkte"));
}

std::int64_t SaisonPass::stufe() {
    // Whole tiers only, capped at the last one: at 1240 per tier, 2500 points are tier 2, with 20
    // points towards the next and 1220 still to go.
    return std::min(punkte() / std::max<std::int64_t>(punkte_je_stufe(), 1), hoechste_stufe());
}

double SaisonPass::fortschritt() {
    if (stufe() >= hoechste_stufe())
        return 1.0;
    const std::int64_t per = std::max<std::int64_t>(punkte_je_stufe(), 1);
    return static_cast<double>(punkte() % per) / static_cast<double>(per);
}

std::int64_t SaisonPass::bis_naechste() {
    if (stufe() >= hoechste_stufe())
        return 0;
    const std::int64_t per = std::max<std::int64_t>(punkte_je_stufe(), 1);
    return per - punkte() % per;
}

void SaisonPass::punkte_dazu(std::int64_t anzahl) {
    if (anzahl <= 0)
        return;
    // This call also carries out a due season change, so the new points go to the running season.
    const std::int64_t before = stufe();
    Value& daten = state_->daten();
    // The total is raised before the season points. With 300 points and no total yet, adding 50
    // gives 350; seeding after the season points had risen would count the 50 twice.
    daten["punkte_gesamt"] = Ganzzahl::summe(seed_gesamt(daten), anzahl);
    Value& state = zustand();
    state["punkte"] = Ganzzahl::summe(int_of(state, "punkte"), anzahl);
    state_->speichern();
    const std::int64_t after = stufe();
    // One signal even when several tiers are passed at once, carrying the highest tier reached.
    if (after > before)
        stufe_erreicht.emit(after);
}

std::int64_t SaisonPass::bonus_offen() {
    const std::int64_t per = std::max<std::int64_t>(punkte_je_stufe(), 1);
    // Points beyond the last tier earn packages at the same price: 23500 points at 1000 per tier
    // with 20 tiers make 3, and with 1 already redeemed 2 stay open.
    const std::int64_t earned = std::max<std::int64_t>(punkte() / per - hoechste_stufe(), 0);
    return std::max<std::int64_t>(earned - int_of(zustand(), "bonus"), 0);
}

std::int64_t SaisonPass::bonus_einloesen(const std::string& tag) {
    const std::string day = tag.empty() ? state_->heute() : tag;
    const std::int64_t open = bonus_offen();
    Value& state = zustand();
    const Value& heute = engine::member(state, "bonus_heute");
    // Read out before the state is written, as the reference above points into it. A count from
    // another day is taken as 0.
    const std::int64_t already =
        text_of(heute, "tag") == day ? std::max<std::int64_t>(0, int_of(heute, "anzahl")) : 0;
    // With 5 packages open, a daily cap of 3 and 1 already redeemed today, 2 are paid out; the
    // others stay open for later days.
    const std::int64_t n = std::min(open, std::max<std::int64_t>(BONUS_JE_TAG - already, 0));
    if (n <= 0)
        return 0;
    const RemoteValues* remote = Registry::get<RemoteValues>();
    const std::int64_t per_package = remote == nullptr
                                         ? BONUS_MUSCHELN
                                         : remote->integer("saison_bonus_muscheln", BONUS_MUSCHELN);
    state["bonus"] = Ganzzahl::summe(int_of(state, "bonus"), n);
    state["bonus_heute"] = Value{{"tag", day}, {"anzahl", already + n}};
    state_->add_shells(Ganzzahl::produkt(n, std::max<std::int64_t>(0, per_package)));
    return n;
}

std::int64_t SaisonPass::restzeit() const {
    const Value& s = saison();
    // A season without a valid start date has no time left to show.
    if (s.empty() || tag_beginn(text_of(s, "beginn")) <= 0)
        return 0;
    return std::max<std::int64_t>(
        0, Ganzzahl::abschneiden(static_cast<double>(saisonende(s)) - jetzt()));
}

std::string SaisonPass::restzeit_text() const {
    const std::int64_t s = restzeit();
    if (s <= 0)
        return engine::tr("UI_SEASON_OVER");
    const std::int64_t days = s / kTag;
    // Shows two units, rounded down: 93784 seconds become 1 day and 2 hours, 7384 seconds become 2
    // hours and 3 minutes.
    if (days > 0)
        return engine::tr("UI_SEASON_LEFT_D", {{"t", days}, {"h", (s % kTag) / 3600}});
    return engine::tr("UI_SEASON_LEFT_H", {{"h", s / 3600}, {"m", (s % 3600) / 60}});
}

bool SaisonPass::abgeholt(std::int64_t nummer, const std::string& bahn) {
    const std::string mark = marke(nummer, bahn);
    // Entries that are not text are passed over, so a damaged list does not stop the search.
    for (const Value& v : engine::as_list(engine::member(zustand(), "abgeholt"))) {
        if (v.is_string() && v.get<std::string>() == mark)
            return true;
    }
    return false;
}

bool SaisonPass::abholbar(std::int64_t nummer, const std::string& bahn) {
    return nummer <= stufe() && !abgeholt(nummer, bahn);
}

bool SaisonPass::abholen(std::int64_t nummer, const std::string& bahn) {
    if (!abholbar(nummer, bahn))
        return false;
    const Value& tiers = stufen();
    // abholbar sets no lower bound, so a number such as 0 gets this far and is stopped before it
    // is used as an index.
    if (nummer < 1 || nummer > static_cast<std::int64_t>(tiers.size()))
        return false;
    const Value reward =
        engine::as_dict(engine::member(tiers[static_cast<std::size_t>(nummer - 1)], bahn));
    const std::string art = text_of(reward, "art");
    // A reward never takes anything away, whatever an override wrote.
    const std::int64_t menge = std::max<std::int64_t>(0, int_of(reward, "menge"));
    if (art == "muscheln") {
        state_->add_shells(menge);
    } else if (art == "prisma") {
        state_->add_prisma_shells(menge);
    } else if (art == "booster") {
        // A missing kind and an empty one both mean the small food.
        const std::string kind = engine::as_text(engine::member(reward, "stufe_art"), "klein");
        state_->add_booster(menge, jetzt(), kind.empty() ? "klein" : kind, true);
    } else if (art == "profilbild") {
        state_->profilbild_freischalten(text_of(reward, "bild"));
    } else if (art == "deko") {
        state_->deko_freischalten(text_of(reward, "stueck"));
    } else {
        engine::log_warning("Unbekannte Belohnungsart: " + art);
        // Leaves before the mark is set, so a tier with an unknown or missing reward is not used
        // up.
        return false;
    }
    // Fetched only after the reward is granted, because a reference taken earlier might not
    // outlast changes to the document.
    Value& state = zustand();
    Value& marks = state["abgeholt"];
    if (!marks.is_array())
        marks = Value::array();
    marks.push_back(marke(nummer, bahn));
    state_->speichern();
    if (Auswertung* a = Registry::get<Auswertung>()) {
        a->melden("saisonpass",
                  Value{{"stand", "abgeholt"}, {"stufe", nummer}, {"bahn", bahn}, {"art", art}});
    }
    // Sent after the mark is stored, so a listener that asks abgeholt already gets true.
    belohnung_abgeholt.emit(nummer, bahn, art, menge);
    return true;
}

// Counts lanes, not tiers: with tier 3 reached and both lanes of tier 1 claimed, 4 rewards are
// waiting.
std::int64_t SaisonPass::wartet() {
    std::int64_t count = 0;
    const std::int64_t reached = stufe();
    for (std::int64_t n = 1; n <= reached; ++n) {
        count += abholbar(n, BAHN_FREI) ? 1 : 0;
        count += abholbar(n, BAHN_CLUB) ? 1 : 0;
    }
    return count;
}

std::int64_t SaisonPass::gesamtpunkte(GameState& state) {
    // May add the missing total to the document but does not save it.
    return seed_gesamt(state.daten());
}

std::int64_t SaisonPass::gesamtpunkte() {
    // The temporary pass serves to find the registered state, or to hold an empty one for the
    // length of the call.
    SaisonPass pass;
    return gesamtpunkte(*pass.state_);
}

Value SaisonPass::beste_saison(GameState& state) {
    const Value& daten = state.daten();
    Value best = Value{{"saison", ""}, {"punkte", 0}};
    std::int64_t top = 0;
    for (const auto& [id, points] :
         engine::as_dict(engine::member(daten, "saison_bestwerte")).items()) {
        const std::int64_t p = engine::as_int(points, 0);
        if (p > top) {
            top = p;
            best = Value{{"saison", id}, {"punkte", p}};
        }
    }
    // Reads the stored season as it is, without zustand(), so asking for the best one triggers no
    // season change.
    const Value& current = engine::member(daten, "saison");
    const std::int64_t own = int_of(current, "punkte");
    // The current season has to beat the best of the past; on a tie the earlier one stays. With no
    // points anywhere the result keeps an empty id and 0.
    if (own > top)
        best = Value{{"saison", text_of(current, "id")}, {"punkte", own}};
    return best;
}

Value SaisonPass::beste_saison() {
    SaisonPass pass;
    return beste_saison(*pass.state_);
}

}  // namespace glimmaro
