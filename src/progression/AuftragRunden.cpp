/*
 * Keeps mission progress inside the save document, which is fetched through a hook on each access
 * and repaired where an expected object or list is missing. Level missions follow a round number:
 * the done ids belong to the current round, and once they cover its list the round goes up and
 * they start empty. Timed missions sit under a day or week key, and a changed key discards the old
 * progress. Both kinds feed one completion counter. Booking a mission changes memory alone; the
 * save hook runs when a level moves to its next round.
 */
#include "progression/AuftragRunden.h"

#include <cstdio>
#include <utility>

#include "progression/AuftragGenerator.h"
#include "progression/Ganzzahl.h"

namespace glimmaro {

namespace {

using engine::as_int;
using engine::as_text;
using engine::member;
using engine::Value;

Value& dict_unter(Value& eltern, const char* key) {
    // Indexing creates a missing key; a value of another type is replaced, so the caller can index
    // the result as an object.
    Value& v = eltern[key];
    if (!v.is_object())
        v = Value::object();
    return v;
}

Value& liste_unter(Value& eltern, const char* key) {
    Value& v = eltern[key];
    if (!v.is_array())
        v = Value::array();
    return v;
}

const char* zeit_key(const std::string& art) {
    return art == "tag" ? "tag" : "woche";
}

}  // namespace

AuftragRunden::AuftragRunden(Umgebung umgebung) : _u(std::move(umgebung)) {}

Value AuftragRunden::leerer_level() {
    return Value{{"stars", 0}, {"best_points", 0}, {"species_photographed", Value::array()}};
}

std::string AuftragRunden::tag_schluessel(const engine::LocalDate& datum) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", datum.year, datum.month, datum.day);
    return text;
}

std::string AuftragRunden::wochen_schluessel(const engine::LocalDate& datum) {
    // A key, not a calendar week: it turns on Mondays and at the turn of the year.
    const std::int64_t tage = engine::Clock::days_from_civil(datum.year, datum.month, datum.day);
    // Adding 3 before dividing moves the seven-day blocks to start on Mondays: day number 3 gives
    // 6 / 7 = 0 and W01, day number 4 gives 7 / 7 = 1 and W02. The number repeats after 53 weeks,
    // which is longer than a year, so with the year in front no key comes back.
    const int w = static_cast<int>(((tage + 3) / 7) % 53 + 1);
    char text[32];
    std::snprintf(text, sizeof text, "%d-W%02d", datum.year, w);
    return text;
}

int AuftragRunden::auftrag_runde(const std::string& world_id) const {
    const Value& record = member(member(_u.dokument(), "worlds"), world_id);
    return engine::clamp_to_int(as_int(member(record, "auftrag_runde"), 0));
}

Value AuftragRunden::auftraege(const std::string& world_id) const {
    const int runde = auftrag_runde(world_id);
    const AuftragInhalt& inhalt = _u.inhalt();
    // Round 0, also the value for a level without a record, falls through to the authored
    // missions.
    if (runde >= 1)
        return AuftragGenerator::fuer_level(inhalt, world_id, runde);
    const auto* level = inhalt.level(world_id);
    return level == nullptr ? Value::array() : engine::as_list(level->missions);
}

Value AuftragRunden::missions_done(const std::string& world_id) const {
    const Value& record = member(member(_u.dokument(), "worlds"), world_id);
    return engine::as_list(member(record, "missions_done"));
}

// Creates the level's record in the document when it is missing, so this is for writing; the const
// readers look values up without adding anything.
Value& AuftragRunden::_welt_record(const std::string& world_id) {
    Value& worlds = dict_unter(_u.dokument(), "worlds");
    Value& record = worlds[world_id];
    if (!record.is_object())
        record = leerer_level();
    return record;
}

void AuftragRunden::_zaehlen() {
    Value& doc = _u.dokument();
    if (!doc["statistik"].is_object())
        doc["statistik"] = Value{{"tauchgaenge", 0}};
    Value& statistik = doc["statistik"];
    statistik["auftraege"] = Ganzzahl::summe(as_int(member(statistik, "auftraege"), 0), 1);
}

void AuftragRunden::mark_mission_done(const std::string& world_id, const std::string& mission_id) {
    Value& done = liste_unter(_welt_record(world_id), "missions_done");
    // A repeated report of the same id ends here, before the counter is touched.
    if (engine::list_holds(done, mission_id))
        return;
    done.push_back(mission_id);
    _zaehlen();
}

bool AuftragRunden::auftrag_runde_pruefen(const std::string& world_id) {
    const Value missions = auftraege(world_id);
    // An empty list would pass the loop below as fully done and push the level up a round at every
    // call.
    if (missions.empty())
        return false;
    const Value done = missions_done(world_id);
    for (const auto& m : missions)
        if (!engine::list_holds(done, as_text(member(m, "id"))))
            return false;
    // Round and done list change together, before saving. With round 0 fully done, the record then
    // holds round 1 and an empty list, so ids from the old round can't count towards the new one.
    Value& record = _welt_record(world_id);
    record["auftrag_runde"] = auftrag_runde(world_id) + 1;
    record["missions_done"] = Value::array();
    if (_u.speichern)
        _u.speichern();
    return true;
}

std::string AuftragRunden::heutiger_tag() const {
    return tag_schluessel(_u.uhr ? _u.uhr->local_date() : engine::LocalDate{});
}

std::string AuftragRunden::laufende_woche() const {
    return wochen_schluessel(_u.uhr ? _u.uhr->local_date() : engine::LocalDate{});
}

Value& AuftragRunden::_zeit_stand(const std::string& art) {
    const std::string schluessel = art == "tag" ? heutiger_tag() : laufende_woche();
    Value& alle = dict_unter(_u.dokument(), "zeitauftraege");
    Value& stand = alle[zeit_key(art)];
    // The stored key must be a string and match the current one; otherwise progress and done ids
    // start afresh under the new key.
    if (!stand.is_object() || as_text(member(stand, "schluessel")) != schluessel ||
        !member(stand, "schluessel").is_string()) {
        stand = Value{{"schluessel", schluessel},
                      {"fortschritt", Value::object()},
                      {"erledigt", Value::array()}};
    }
    // A state with the right key may still lack its parts; callers index both without checking.
    dict_unter(stand, "fortschritt");
    liste_unter(stand, "erledigt");
    return stand;
}

Value AuftragRunden::zeitauftraege(const std::string& art) {
    const Value& stand = _zeit_stand(art);
    const std::string schluessel = as_text(stand["schluessel"]);
    const AuftragInhalt& inhalt = _u.inhalt();
    // The seed is the key stored in the state, not a second look at the clock, so missions and
    // progress belong to the same day or week even if midnight passes in between.
    const Value generiert = art == "tag" ? AuftragGenerator::taeglich(inhalt, schluessel)
                                         : AuftragGenerator::woechentlich(inhalt, schluessel);
    Value out = Value::array();
    for (const auto& m : generiert) {
        // Progress and done flag go into a copy; the generated mission itself carries no saved
        // state.
        Value kopie = m;
        const std::string id = as_text(member(m, "id"));
        kopie["progress"] = as_int(member(stand["fortschritt"], id), 0);
        kopie["done"] = engine::list_holds(stand["erledigt"], id);
        out.push_back(std::move(kopie));
    }
    return out;
}

Value AuftragRunden::zeitauftrag_stand(const std::string& art) {
    Value out = Value::object();
    for (const auto& [id, wert] : _zeit_stand(art)["fortschritt"].items())
        out[id] = as_int(wert, 0);
    return out;
}

Value AuftragRunden::zeitauftrag_erledigt(const std::string& art) {
    return _zeit_stand(art)["erledigt"];
}

void AuftragRunden::zeitauftrag_merken(const std::string& art, const std::string& kennung,
                                       std::int64_t stand_wert, bool fertig) {
    Value& stand = _zeit_stand(art);
    // The value replaces the earlier progress, it is not added to it. A later call with `fertig`
    // false leaves an id in the done list.
    stand["fortschritt"][kennung] = stand_wert;
    if (fertig && !engine::list_holds(stand["erledigt"], kennung)) {
        stand["erledigt"].push_back(kennung);
        _zaehlen();
    }
}

std::int64_t AuftragRunden::auftraege_erfuellt() const {
    return as_int(member(member(_u.dokument(), "statistik"), "auftraege"), 0);
}

}  // namespace glimmaro
