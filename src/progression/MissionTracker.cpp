/*
 * Advances mission records photo by photo, using the photo's entries and the set of species seen
 * since the last setup. A dive starts with setup, which fills the tracked records; on_photo then
 * updates the seen species, asks _credit for each open mission's gain and marks those that reach
 * their count. The static functions work on any mission record, tracked or not, and judge whether
 * a level suits it or put it into words. The overloads without a content argument fetch the
 * content themselves and pass it on. A mission type is a plain string compared in several
 * functions, so a new type has to be added to each of them.
 */
#include "progression/MissionTracker.h"

#include <algorithm>
#include <utility>

#include "content/Rarity.h"
#include "core/Aufzaehlung.h"
#include "engine/io/Translations.h"
#include "progression/Ganzzahl.h"
#include "progression/PhotoGrade.h"

namespace glimmaro {

namespace {

using engine::as_int;
using engine::as_text;
using engine::member;
using engine::Value;

// A mission without a count needs just one step.
int count_of(const Value& mission) {
    return static_cast<int>(as_int(member(mission, "count"), 1));
}

std::string typ_of(const Value& mission) {
    return as_text(member(mission, "type"));
}

// An id the content does not know is shown as it stands, so the text still names something.
std::string art_name(const AuftragInhalt& inhalt, const std::string& id) {
    const auto* art = inhalt.art(id);
    if (art == nullptr)
        return id;
    return engine::tr(art->name_key);
}

std::string species_name(const AuftragInhalt& inhalt, const Value& mission) {
    if (!member(mission, "fish").is_string())
        return "?";
    return art_name(inhalt, as_text(member(mission, "fish")));
}

std::string noten_label(const Value& mission) {
    return PhotoGrade::label(as_text(member(mission, "min_grade"), "gold"));
}

// One and two have texts of their own: "1 Tiere" reads wrong in any language,
// and Arabic names a pair with the dual, not with a number.
const char* nach_anzahl(int count, const char* eins, const char* zwei, const char* mehr) {
    if (count == 1)
        return eins;
    return count == 2 ? zwei : mehr;
}

std::string stufen_label(const Value& mission) {
    return Rarity::label(as_text(member(mission, "rarity")));
}

// Ids unknown to the content stay in the list: arten filters them out, schaffbar compares them
// with the level's ids, and describe shows them raw.
std::vector<std::string> genannte(const Value& mission) {
    std::vector<std::string> ids;
    const std::string typ = typ_of(mission);
    if (typ == MissionTracker::TYPE_SPECIES) {
        ids.push_back(as_text(member(mission, "fish")));
    } else if (typ == MissionTracker::TYPE_KOMBI) {
        for (const auto& id : engine::as_list(member(mission, "fische")))
            ids.push_back(as_text(id));
    }
    return ids;
}

}  // namespace

MissionTracker::MissionTracker() : MissionTracker(AuftragInhalt::aus_content_db()) {}

MissionTracker::MissionTracker(AuftragInhalt inhalt) : _inhalt(std::move(inhalt)) {}

void MissionTracker::setup(const Value& world_missions, const Value& done_ids, const Value& stand) {
    _missions = Value::array();
    _gesehen.clear();
    for (const auto& m : engine::as_list(world_missions)) {
        if (!m.is_object())
            continue;
        const std::string id = as_text(member(m, "id"));
        if (engine::list_holds(done_ids, id))
            continue;
        Value kopie = m;
        // Progress carried in may already equal the count. The mission still starts as not done
        // and is completed by the next photo, even if that photo earns it nothing.
        kopie["progress"] = as_int(member(stand, id), 0);
        kopie["done"] = false;
        _missions.push_back(std::move(kopie));
    }
}

Value MissionTracker::on_photo(const Value& result) {
    // The species of this photo must be recorded before any credit is worked out, because "arten"
    // and "kombi" missions read _gesehen and would otherwise lag one photo behind.
    for (const auto& e : engine::as_list(member(result, "entries"))) {
        const std::string id = as_text(member(e, "fish_id"));
        if (!id.empty())
            _gesehen.insert(id);
    }
    Value fertig = Value::array();
    for (auto& m : _missions) {
        if (engine::as_bool(m["done"]))
            continue;
        // Progress is not capped at the count: a "seltenheit" mission at 2 of 3 that gains 2 ends
        // at 4. The sum saturates, since the starting value comes from outside.
        const std::int64_t progress = Ganzzahl::summe(as_int(m["progress"]), _credit(m, result));
        m["progress"] = progress;
        if (progress >= count_of(m)) {
            // Set before the record is added to the result, so the caller receives it with its
            // final progress and marked as done. Done missions are skipped above, so each is
            // reported once per setup.
            m["done"] = true;
            fertig.push_back(m);
        }
    }
    return fertig;
}

// Returns the gain from one photo, not the new total. It relies on on_photo having already added
// the photo's species to _gesehen.
int MissionTracker::_credit(const Value& mission, const Value& result) const {
    const Value& entries = engine::as_list(member(result, "entries"));
    const std::string typ = typ_of(mission);
    const int count = count_of(mission);
    if (typ == TYPE_SPECIES) {
        const std::string fish = as_text(member(mission, "fish"));
        // One photo earns at most 1, however many of its entries show the species.
        for (const auto& e : entries)
            if (as_text(member(e, "fish_id")) == fish)
                return 1;
        return 0;
    }
    if (typ == TYPE_GRADE) {
        // A "min_grade" that names no grade ranks -1 and is met by any entry.
        const int mindest = PhotoGrade::rank(as_text(member(mission, "min_grade"), "gold"));
        // A single entry of sufficient grade earns the photo's 1. With "gold", rank 3, an entry
        // graded "perfekt", rank 4, counts and "silber", rank 2, does not.
        for (const auto& e : entries)
            if (PhotoGrade::rank(as_text(member(e, "grade"))) >= mindest)
                return 1;
        return 0;
    }
    // All or nothing within one photo: enough distinct species earn the full count at once, fewer
    // earn nothing and are not carried over to the next photo.
    if (typ == TYPE_MULTI)
        return as_int(member(result, "distinct_species")) >= count ? count : 0;
    if (typ == TYPE_ARTEN) {
        // The credit lifts progress to the number of species seen since setup. With progress 2 and
        // 4 species seen it is 2; a repeat photo then gives 0. Progress carried in above the seen
        // number would make the difference negative, hence the floor at 0.
        const auto gesehen = static_cast<std::int64_t>(_gesehen.size());
        return static_cast<int>(
            std::max<std::int64_t>(0, gesehen - as_int(member(mission, "progress"))));
    }
    if (typ == TYPE_SELTENHEIT) {
        const std::string stufe = as_text(member(mission, "rarity"));
        int n = 0;
        // Counts entries, not species, so two fish of the wanted rarity in one photo earn 2 even
        // if they are the same species. Species unknown to the content have no rarity to compare
        // and are passed over.
        for (const auto& e : entries) {
            const auto* art = _inhalt.art(as_text(member(e, "fish_id")));
            if (art != nullptr && art->rarity == stufe)
                ++n;
        }
        return n;
    }
    if (typ == TYPE_KOMBI) {
        // The species may be spread over several photos, since _gesehen covers everything since
        // setup. Partial finds leave progress unchanged; the photo that adds the last one earns
        // the full count.
        for (const auto& id : engine::as_list(member(mission, "fische")))
            if (_gesehen.count(as_text(id)) == 0)
                return 0;
        return count;
    }
    return 0;
}

Value MissionTracker::noch_offen() const {
    Value out = Value::array();
    for (const auto& m : _missions)
        if (!engine::as_bool(member(m, "done")))
            out.push_back(m);
    return out;
}

Value MissionTracker::arten(const Value& mission) {
    return arten(AuftragInhalt::aus_content_db(), mission);
}

Value MissionTracker::arten(const AuftragInhalt& inhalt, const Value& mission) {
    Value out = Value::array();
    for (const auto& id : genannte(mission))
        if (inhalt.art(id) != nullptr)
            out.push_back(id);
    return out;
}

bool MissionTracker::schaffbar(const Value& mission, const std::string& welt_id) {
    const AuftragInhalt& inhalt = AuftragInhalt::aus_content_db();
    return schaffbar(inhalt, mission, welt_id.empty() ? nullptr : inhalt.level(welt_id));
}

bool MissionTracker::schaffbar(const Value& mission, const WorldData* welt) {
    if (welt == nullptr)
        return true;
    // A local view of the level in the form the shared check expects. Passing its address is fine
    // because that check uses the pointer only during the call.
    const AuftragInhalt::Level level{welt->id, welt->fish_ids(), welt->phantom_fish_id,
                                     welt->missions};
    return schaffbar(AuftragInhalt::aus_content_db(), mission, &level);
}

bool MissionTracker::schaffbar(const AuftragInhalt& inhalt, const Value& mission,
                               const AuftragInhalt::Level* welt) {
    if (welt == nullptr)
        return true;
    // The phantom is held apart from the spawn list but can be photographed too, so a mission that
    // names it or its rarity must find it here.
    std::vector<std::string> vorhanden = welt->spawn;
    if (!welt->phantom.empty())
        vorhanden.push_back(welt->phantom);
    const auto da = [&](const std::string& id) {
        return std::find(vorhanden.begin(), vorhanden.end(), id) != vorhanden.end();
    };
    const std::string typ = typ_of(mission);
    if (typ == TYPE_SPECIES || typ == TYPE_KOMBI) {
        const auto ids = genannte(mission);
        // Every named species has to occur: with a and b in the level, a "kombi" of a and c fails.
        // The check for an empty list is needed because all_of is true for an empty range.
        return !ids.empty() && std::all_of(ids.begin(), ids.end(), da);
    }
    if (typ == TYPE_SELTENHEIT) {
        const std::string stufe = as_text(member(mission, "rarity"));
        return std::any_of(vorhanden.begin(), vorhanden.end(), [&](const std::string& id) {
            const auto* art = inhalt.art(id);
            return art != nullptr && art->rarity == stufe;
        });
    }
    return true;
}

// These are the types schaffbar can turn down for a given level. The two lists must stay in step
// when a type is added.
bool MissionTracker::gebietsgebunden(const Value& mission) {
    const std::string typ = typ_of(mission);
    return typ == TYPE_SPECIES || typ == TYPE_KOMBI || typ == TYPE_SELTENHEIT;
}

std::string MissionTracker::kurzform(const Value& mission) {
    return kurzform(AuftragInhalt::aus_content_db(), mission);
}

// Also works on records that were never tracked, where missing progress reads as 0. A "species"
// mission at 1 of 3 gives the species name followed by "1/3"; an unknown type gives the numbers
// alone.
std::string MissionTracker::kurzform(const AuftragInhalt& inhalt, const Value& mission) {
    const std::string stand = std::to_string(as_int(member(mission, "progress"), 0)) + "/" +
                              std::to_string(count_of(mission));
    const std::string typ = typ_of(mission);
    std::string label;
    if (typ == TYPE_SPECIES)
        label = species_name(inhalt, mission);
    else if (typ == TYPE_GRADE)
        label = noten_label(mission);
    else if (typ == TYPE_MULTI)
        label = engine::tr("UI_MISSION_MULTI_SHORT");
    else if (typ == TYPE_ARTEN)
        label = engine::tr("UI_MISSION_ARTEN_SHORT");
    else if (typ == TYPE_KOMBI)
        label = engine::tr("UI_MISSION_KOMBI_SHORT");
    else if (typ == TYPE_SELTENHEIT)
        label = stufen_label(mission);
    else
        return stand;
    return label + " " + stand;
}

std::string MissionTracker::describe(const Value& mission) {
    return describe(AuftragInhalt::aus_content_db(), mission);
}

std::string MissionTracker::describe(const AuftragInhalt& inhalt, const Value& mission) {
    const std::string typ = typ_of(mission);
    const int count = count_of(mission);
    if (typ == TYPE_SPECIES)
        return engine::tr(nach_anzahl(count, "UI_MISSION_SPECIES_ONE", "UI_MISSION_SPECIES_TWO",
                                      "UI_MISSION_SPECIES"),
                          {{"count", count}, {"name", species_name(inhalt, mission)}});
    if (typ == TYPE_GRADE)
        return engine::tr(nach_anzahl(count, "UI_MISSION_GRADE_ONE", "UI_MISSION_GRADE_TWO",
                                      "UI_MISSION_GRADE_MANY"),
                          {{"count", count}, {"grade", noten_label(mission)}});
    if (typ == TYPE_MULTI)
        return engine::tr(
            nach_anzahl(count, "UI_MISSION_MULTI_ONE", "UI_MISSION_MULTI_TWO", "UI_MISSION_MULTI"),
            {{"count", count}});
    if (typ == TYPE_ARTEN)
        return engine::tr(
            nach_anzahl(count, "UI_MISSION_ARTEN_ONE", "UI_MISSION_ARTEN_TWO", "UI_MISSION_ARTEN"),
            {{"count", count}});
    if (typ == TYPE_SELTENHEIT)
        return engine::tr(nach_anzahl(count, "UI_MISSION_SELTENHEIT_ONE",
                                      "UI_MISSION_SELTENHEIT_TWO", "UI_MISSION_SELTENHEIT"),
                          {{"count", count}, {"stufe", stufen_label(mission)}});
    if (typ == TYPE_KOMBI) {
        // This wording lists the names and leaves out the count, so it needs no separate texts for
        // one and two.
        std::vector<std::string> namen;
        for (const auto& id : genannte(mission))
            namen.push_back(art_name(inhalt, id));
        return engine::tr("UI_MISSION_KOMBI", {{"namen", aufzaehlung(namen)}});
    }
    return "?";
}

}  // namespace glimmaro
