/*
 * Decides when a hint about food is due for a world and keeps the counts behind that decision in
 * one object of the save data. `futter_eingesetzt` and `tauchgang_beendet` feed the counts,
 * `faellig` reads them, and `gezeigt` records that the hint appeared. Only `gezeigt` saves; the
 * two counting methods just change the data passed in.
 */
#include "progression/FutterTipp.h"

#include "core/GameState.h"
#include "core/Registry.h"
#include "progression/Ganzzahl.h"

namespace glimmaro {

using engine::Value;

Value& FutterTipp::speicher(Value& daten) {
    // Creates the object on first use and replaces a value of any other type, so callers can write
    // fields without checking. The reference points into `daten`.
    Value& s = daten[SPEICHER];
    if (!s.is_object())
        s = Value::object();
    return s;
}

void FutterTipp::futter_eingesetzt(Value& daten) {
    Value& s = speicher(daten);
    s["eingesetzt"] = Ganzzahl::summe(engine::as_int(engine::member(s, "eingesetzt"), 0), 1);
}

void FutterTipp::tauchgang_beendet(Value& daten, const std::string& world_id, std::int64_t sterne) {
    // Only dives ending with exactly two stars count, per world.
    if (sterne != 2)
        return;
    Value& s = speicher(daten);
    Value& zwei = s["zwei_sterne"];
    if (!zwei.is_object())
        zwei = Value::object();
    zwei[world_id] = Ganzzahl::summe(engine::as_int(engine::member(zwei, world_id), 0), 1);
}

bool FutterTipp::faellig(GameState& state, const std::string& world_id, const std::string& heute,
                         bool angebot) {
    // Read without `speicher`, so asking doesn't create the entry in the save.
    const Value& s = engine::as_dict(engine::member(state.daten(), SPEICHER));
    if (engine::as_int(engine::member(s, "eingesetzt"), 0) >= FUTTER_KENNT_MAN_AB)
        return false;
    if (!angebot)
        return false;
    // A world that already has three stars gets no hint, however many two-star dives it has
    // counted.
    if (engine::as_int(engine::member(state.world_progress(world_id), "stars"), 0) >= 3)
        return false;
    const Value& zwei = engine::member(s, "zwei_sterne");
    if (engine::as_int(engine::member(zwei, world_id), 0) < ZWEI_STERNE_MINDESTENS)
        return false;
    for (const Value& shown : engine::as_list(engine::member(s, "gezeigt"))) {
        if (shown.is_string() && shown.get<std::string>() == world_id)
            return false;
    }
    // At most one hint per day across all worlds: one shown today for another world blocks this
    // one too.
    return engine::as_text(engine::member(s, "zuletzt"), "") != heute;
}

void FutterTipp::gezeigt(GameState& state, const std::string& world_id, const std::string& heute) {
    Value& s = speicher(state.daten());
    Value& shown = s["gezeigt"];
    if (!shown.is_array())
        shown = Value::array();
    bool present = false;
    for (const Value& v : shown)
        present = present || (v.is_string() && v.get<std::string>() == world_id);
    if (!present)
        shown.push_back(world_id);
    // Set even when the world was already listed, since the daily limit depends on this date and
    // not on the list.
    s["zuletzt"] = heute;
    state.speichern();
}

bool FutterTipp::faellig(const std::string& world_id, const std::string& heute, bool angebot) {
    GameState* state = Registry::get<GameState>();
    return state != nullptr && faellig(*state, world_id, heute, angebot);
}

void FutterTipp::gezeigt(const std::string& world_id, const std::string& heute) {
    if (GameState* state = Registry::get<GameState>())
        gezeigt(*state, world_id, heute);
}

std::string FutterTipp::heute() {
    return GameState::tag_von(GameState::uhr());
}

}  // namespace glimmaro
