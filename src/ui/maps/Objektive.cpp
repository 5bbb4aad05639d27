/*
 * Reads the lens records from the ContentDB and ownership and choice from the save data, fetching
 * both through the Registry on each call, so nothing is cached in between. Reads go through
 * ausruestung, which leaves the save as it is; writes go through ausruestung_schreiben, which
 * first makes sure the record is an object. waehlen ties them together: look up, check ownership,
 * pay, record, choose, save. Without a GameState the standard lens counts as owned and chosen, and
 * waehlen answers Unbekannt.
 */
#include "ui/maps/Objektive.h"

#include <algorithm>

#include "content/ContentDB.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "engine/io/Log.h"
#include "engine/io/Value.h"

namespace glimmaro {

namespace {

using engine::Value;

constexpr const char* kAusruestung = "equipment";
constexpr const char* kGewaehlt = "lens";
constexpr const char* kBesitz = "lenses_owned";

const Value& ausruestung(GameState& state) {
    return engine::member(state.daten(), kAusruestung);
}

// The record the preparation writes to, made an object when it is not.
Value& ausruestung_schreiben(GameState& state) {
    Value& daten = state.daten();
    if (!daten.contains(kAusruestung) || !daten[kAusruestung].is_object())
        daten[kAusruestung] = Value::object();
    return daten[kAusruestung];
}

const Objektive::Objektiv* finden(const std::vector<Objektive::Objektiv>& liste,
                                  const std::string& id) {
    for (const auto& o : liste) {
        if (o.id == id)
            return &o;
    }
    return nullptr;
}

}  // namespace

std::vector<Objektive::Objektiv> Objektive::alle() {
    std::vector<Objektiv> aus;
    const auto* content = Registry::get<ContentDB>();
    if (!content)
        return aus;
    const Value eintraege = content->equipment("lenses");
    for (const Value& eintrag : engine::as_list(eintraege)) {
        Objektiv o;
        o.id = engine::as_text(engine::member(eintrag, "id"), STANDARD);
        // A price below zero would pay the player for a lens.
        o.preis = std::max<std::int64_t>(0, engine::as_int(engine::member(eintrag, "cost_shells")));
        o.bonus = engine::as_real(engine::member(eintrag, "frame_bonus"), 0.0);
        // A record without an id has become the standard lens above, and the id stands in for an
        // absent name_key, so it must be set before this line.
        o.name_key = engine::as_text(engine::member(eintrag, "name_key"), o.id);
        aus.push_back(std::move(o));
    }
    return aus;
}

bool Objektive::besitzt(const std::string& id) {
    if (id == STANDARD)
        return true;
    auto* state = Registry::get<GameState>();
    if (!state)
        return false;
    for (const Value& v : engine::as_list(engine::member(ausruestung(*state), kBesitz))) {
        if (v.is_string() && v.get<std::string>() == id)
            return true;
    }
    return false;
}

std::string Objektive::gewaehlt() {
    auto* state = Registry::get<GameState>();
    return state ? engine::as_text(engine::member(ausruestung(*state), kGewaehlt), STANDARD)
                 : STANDARD;
}

std::string Objektive::bild(const std::string& id) {
    return BILD_VORSILBE + (id == STANDARD ? std::string(STANDARD_BILD) : id);
}

Objektive::Wahl Objektive::waehlen(const std::string& id) {
    auto* state = Registry::get<GameState>();
    const auto liste = alle();
    const Objektiv* objektiv = finden(liste, id);
    // Past this check objektiv is null only for the standard lens without a record. besitzt is
    // true for that id, so the purchase branch below, which reads objektiv->preis, is never
    // reached with a null pointer.
    if (!state || (!objektiv && id != STANDARD))
        return Wahl::Unbekannt;
    Wahl wahl = Wahl::Gewaehlt;
    if (!besitzt(id)) {
        // A balance equal to the price is enough: 80 shells buy a lens for 80, while 79 return
        // ZuTeuer before anything is changed or saved.
        if (state->shells() < objektiv->preis)
            return Wahl::ZuTeuer;
        state->add_shells(-objektiv->preis);
        Value& besitz = ausruestung_schreiben(*state)[kBesitz];
        if (!besitz.is_array()) {
            if (!besitz.is_null())
                engine::log_warning(
                    "Objektive: 'lenses_owned' war keine Liste und wird neu angelegt.");
            besitz = Value::array();
        }
        besitz.push_back(id);
        wahl = Wahl::Gekauft;
    }
    ausruestung_schreiben(*state)[kGewaehlt] = id;
    state->speichern();
    return wahl;
}

}  // namespace glimmaro
