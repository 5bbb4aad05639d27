/*
 * Reads and changes the player's progress, which lives in one nested document instead of in member
 * fields: collection, level records, currencies, boosters, decorations, vehicles and what they
 * unlock. Access to it goes through `daten` or `doc`, which pick a borrowed document, the save
 * system's or a scratch value and put damaged parts back into shape on the way. Some changes save
 * at once, while photos, currency credits and booster use leave that to the caller. Level, species
 * and vehicle data come from the content database, and many tuning numbers can be overridden
 * remotely. Mission calls are passed on to a short-lived `AuftragRunden` that works on the same
 * document.
 */
#include "core/GameState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

#include "content/ContentDB.h"
#include "core/Auswertung.h"
#include "core/EventBus.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "core/SaveSystem.h"
#include "economy/SaisonPass.h"
#include "engine/io/Translations.h"
#include "engine/os/SystemClock.h"
#include "progression/AuftragRunden.h"
#include "progression/FutterTipp.h"
#include "progression/Ganzzahl.h"
#include "progression/PhotoGrade.h"
#include "progression/StarCalculator.h"

namespace glimmaro {

using engine::Value;

namespace {

// Entries that are not strings are skipped, so a damaged list yields its readable part instead of
// throwing.
GameState::Ids text_list(const Value& list) {
    GameState::Ids ids;
    for (const Value& v : engine::as_list(list)) {
        if (v.is_string())
            ids.push_back(v.get<std::string>());
    }
    return ids;
}

using engine::int_of;
using engine::text_of;

// Expiry for sorting: -1 (never) counts as infinitely late.
double sort_expiry(const Value& item) {
    // An entry without `bis` reads as 0 and so sorts first, like one that ran out long ago.
    const double e = engine::as_real(engine::member(item, "bis"), 0.0);
    return e < 0.0 ? std::numeric_limits<double>::infinity() : e;
}

// A stage never pays the player, whatever an override wrote into it.
std::int64_t stage_cost(const Value& stage, const char* key) {
    return std::max<std::int64_t>(0, int_of(stage, key));
}

// Returns the position in `BOOSTER_ARTEN`, or -1 for an unknown kind. The same index addresses
// `BOOSTER_FAKTOR` and the storage limits in `booster_lager`, so all three lists must keep the
// same order.
int booster_index(const std::string& art) {
    for (std::size_t i = 0; i < GameState::BOOSTER_ARTEN.size(); ++i) {
        if (art == GameState::BOOSTER_ARTEN[i])
            return static_cast<int>(i);
    }
    return -1;
}

// Mixes wall time in milliseconds with the microsecond tick counter. A clock that reports fixed
// values gives the same seed each time, which makes the rolls repeatable.
std::uint64_t seed_from(const engine::Clock& clock) {
    const double t = clock.unix_time();
    return static_cast<std::uint64_t>(Ganzzahl::abschneiden(t * 1000.0)) ^ clock.ticks_usec();
}

}  // namespace

// A clock passed in is only pointed to and must outlive this object; without one the object
// creates and owns a system clock.
GameState::GameState(const engine::Clock* clock) {
    if (clock == nullptr) {
        own_clock_ = std::make_unique<engine::SystemClock>();
        clock = own_clock_.get();
    }
    clock_ = clock;
    // Seeding reads the clock, so `clock_` has to be set before this.
    rng_.seed(seed_from(*clock_));
}

// Works on a document that belongs to the caller and must outlive this object. While `fremd_` is
// set, `speichern` does nothing and `bus` returns null, so changes are neither saved nor
// announced.
GameState::GameState(Value& fremd, const engine::Clock* clock) : GameState(clock) {
    fremd_ = &fremd;
}

GameState::~GameState() = default;

// Runs apart from the constructor because both steps need the save document, and the first also
// needs the content database to be registered; without that it changes nothing.
void GameState::start() {
    sterne_neu_rechnen();
    testgeld_auffuellen();
}

// ---- Collaborators ----------------------------------------------------------

Value& GameState::daten() {
    // The save system is looked up on each call, so one that is registered later takes over from
    // `scratch_`. What was written to the scratch value until then is not carried over.
    SaveSystem* save = fremd_ == nullptr ? Registry::get<SaveSystem>() : nullptr;
    Value& d = fremd_ != nullptr ? *fremd_ : save == nullptr ? scratch_ : save->data();
    // The callers address the document by key, so anything but an object is replaced with an empty
    // one.
    if (!d.is_object())
        d = Value::object();
    return d;
}

const Value& GameState::doc() const {
    // Even a read may reshape the document, since `daten` replaces a root that is not an object.
    // The result refers to the live document and shows later writes.
    return const_cast<GameState*>(this)->daten();
}

void GameState::speichern() {
    // A borrowed document is not the player's save, so changing it must not trigger a write of the
    // real one.
    if (fremd_ != nullptr)
        return;
    SaveSystem::save_now();
}

double GameState::jetzt() const {
    return clock_->unix_time();
}

std::string GameState::heute() const {
    return tag_von(*clock_);
}

// Static, so that code holding just a clock gets the same day key that `heute` uses and the two
// can be compared as text.
std::string GameState::tag_von(const engine::Clock& clock) {
    return AuftragRunden::tag_schluessel(clock.local_date());
}

// Prefers the clock of the registered state, so a clock injected there also reaches code without
// access to the state. That reference ends with the state; the fallback clock lasts for the whole
// process.
const engine::Clock& GameState::uhr() {
    if (const GameState* gs = Registry::get<GameState>())
        return gs->clock();
    static const engine::SystemClock system_clock;
    return system_clock;
}

const ContentDB* GameState::content() const {
    return Registry::get<ContentDB>("ContentDB");
}

const RemoteValues* GameState::remote() const {
    return Registry::get<RemoteValues>();
}

EventBus* GameState::bus() const {
    // Null for a borrowed document as well as for a missing bus, so each sender has to test the
    // pointer before it emits.
    return fremd_ == nullptr ? Registry::get<EventBus>() : nullptr;
}

std::int64_t GameState::remote_int(const char* key, std::int64_t fallback) const {
    const RemoteValues* r = remote();
    return r == nullptr ? fallback : r->integer(key, fallback);
}

double GameState::remote_real(const char* key, double fallback) const {
    const RemoteValues* r = remote();
    return r == nullptr ? fallback : r->number(key, fallback);
}

// A negative argument means the current time. Methods with several steps resolve it once and pass
// the result on, so that a booster cannot run out between two steps of the same call.
double GameState::now_or(double jetzt_arg) const {
    return jetzt_arg < 0.0 ? jetzt() : jetzt_arg;
}

// Returns a reference into the live document, so writes through it count at once. A missing key or
// a value of another type is replaced by an empty object.
Value& GameState::dict_key(const char* key) {
    Value& v = daten()[key];
    if (!v.is_object())
        v = Value::object();
    return v;
}

Value& GameState::list_key(const char* key) {
    Value& v = daten()[key];
    if (!v.is_array())
        v = Value::array();
    return v;
}

// The writing counterpart of `world_progress`: it stores a blank record for a level without one,
// while the reader just returns a blank copy and leaves the document alone.
Value& GameState::world_record(const std::string& world_id) {
    Value& worlds = dict_key("worlds");
    Value& record = worlds[world_id];
    if (!record.is_object())
        record = AuftragRunden::leerer_level();
    return record;
}

// ---- Collection -------------------------------------------------------------

Value GameState::codex_entry(const std::string& fish_id) const {
    // The blank entry returned for an unknown species is not stored, because `has_photographed`
    // goes by the mere presence of the key.
    const Value& entry = engine::member(engine::member(doc(), "codex"), fish_id);
    if (entry.is_object())
        return entry;
    return Value{{"best_grade", PhotoGrade::KEINE},
                 {"best_quality", 0.0},
                 {"first_world", ""},
                 {"photo_count", 0}};
}

bool GameState::has_photographed(const std::string& fish_id) const {
    return engine::has_member(engine::member(doc(), "codex"), fish_id);
}

std::string GameState::best_grade(const std::string& fish_id) const {
    return engine::as_text(engine::member(codex_entry(fish_id), "best_grade"), PhotoGrade::KEINE);
}

// Returns true for the first graded photo of a species. A photo too poor for a grade changes
// nothing, not even the count. Nothing is saved here.
bool GameState::record_photo(const std::string& fish_id, double quality,
                             const std::string& world_id) {
    const std::string grade = PhotoGrade::from_quality(quality);
    if (grade == PhotoGrade::KEINE)
        return false;
    // Has to be asked before the entry is written back below, after which the species counts as
    // known.
    const bool is_new = !has_photographed(fish_id);
    Value entry = codex_entry(fish_id);
    if (is_new) {
        entry["first_world"] = world_id;
        // Sent before the codex is updated, so a listener that queries this object still sees the
        // state from before the photo.
        if (EventBus* b = bus())
            b->species_discovered.emit(fish_id);
    }
    entry["photo_count"] = Ganzzahl::summe(int_of(entry, "photo_count"), 1);
    const std::string old_grade = engine::as_text(entry["best_grade"], PhotoGrade::KEINE);
    // A first photo starts from `KEINE` and also passes here, but it was already announced as a
    // discovery, so `grade_improved` is sent just for species known before. A better shot within
    // the same grade raises only the quality, in the branch below.
    if (PhotoGrade::rank(grade) > PhotoGrade::rank(old_grade)) {
        entry["best_grade"] = grade;
        entry["best_quality"] = quality;
        if (!is_new) {
            if (EventBus* b = bus())
                b->grade_improved.emit(fish_id, old_grade, grade);
        }
    } else if (quality > engine::as_real(entry["best_quality"], 0.0)) {
        entry["best_quality"] = quality;
    }
    // `entry` is a copy up to this point; this line puts the changes into the document.
    dict_key("codex")[fish_id] = entry;

    // The level keeps its own species list beside the codex, because completion, the phantom
    // unlock and the prisma stage depend on what was photographed in that level.
    Value& record = world_record(world_id);
    Value& species = record["species_photographed"];
    if (!species.is_array())
        species = Value::array();
    // Without this check a second photo of the same fish would count as another species towards
    // the phantom unlock.
    if (!engine::list_holds(species, fish_id))
        species.push_back(fish_id);
    return is_new;
}

// Keeps the level of the first sighting: later sightings, and those of species already
// photographed, change nothing. A photo does not remove an earlier sighting.
void GameState::record_sighting(const std::string& fish_id, const std::string& world_id) {
    if (has_photographed(fish_id) || has_sighted(fish_id))
        return;
    dict_key("sightings")[fish_id] = world_id;
}

bool GameState::has_sighted(const std::string& fish_id) const {
    return engine::has_member(engine::member(doc(), "sightings"), fish_id);
}

std::string GameState::sighting_world(const std::string& fish_id) const {
    return engine::as_text(engine::member(engine::member(doc(), "sightings"), fish_id), "");
}

// ---- Level progress -----------------------------------------------------------

Value GameState::world_progress(const std::string& world_id) const {
    const Value& record = engine::member(engine::member(doc(), "worlds"), world_id);
    if (record.is_object())
        return record;
    return AuftragRunden::leerer_level();
}

int GameState::prisma_stufe(const std::string& world_id) const {
    const Value& record = engine::member(engine::member(doc(), "worlds"), world_id);
    // The stored number is 64 bits wide, so it is clamped before it becomes an `int`.
    return engine::clamp_to_int(int_of(record, "prisma"));
}

GameState::Ids GameState::species_photographed_in(const std::string& world_id) const {
    return text_list(engine::member(world_progress(world_id), "species_photographed"));
}

// Points, stars and prisma stage are raised separately and never lowered here. With 1200 points
// and 2 stars stored, a dive with 900 points and 3 stars leaves 1200 points and 3 stars.
void GameState::record_dive_result(const std::string& world_id, std::int64_t points, int stars,
                                   int prisma) {
    Value& record = world_record(world_id);
    record["best_points"] = std::max(int_of(record, "best_points"), points);
    record["stars"] = std::max<std::int64_t>(int_of(record, "stars"), stars);
    record["prisma"] = std::max(prisma_stufe(world_id), prisma);

    Value& statistik = dict_key("statistik");
    statistik["tauchgaenge"] = Ganzzahl::summe(int_of(statistik, "tauchgaenge"), 1);

    // The food hint and the season pass run before `speichern`, so whatever they change in the
    // document goes into the same save.
    FutterTipp::tauchgang_beendet(daten(), world_id, stars);
    SaisonPass(*this).punkte_dazu(points);
    speichern();
    // Called last, when the result is stored and saved; the callback is optional.
    if (melden_)
        melden_();
}

std::int64_t GameState::phantom_pity(const std::string& world_id) const {
    return int_of(world_progress(world_id), "phantom_pity");
}

// Counts dives in a row without the phantom and starts over when it appears. Dives before the
// unlock do not count, so no bonus builds up in advance.
void GameState::update_phantom_pity(const std::string& world_id, bool appeared) {
    if (!is_phantom_unlocked(world_id))
        return;
    Value& record = world_record(world_id);
    record["phantom_pity"] = appeared ? 0 : Ganzzahl::summe(int_of(record, "phantom_pity"), 1);
}

// Share of the level's fish photographed in this very level, from 0 to 1, leaving out the phantom.
// With eight other fish and six of them photographed it returns 0.75. An unknown level, or one
// that lists nothing but its phantom, gives 0.
double GameState::world_completion(const std::string& world_id) const {
    const ContentDB* db = content();
    const auto world = db == nullptr ? nullptr : db->world(world_id);
    if (!world)
        return 0.0;
    const Ids photographed = species_photographed_in(world_id);
    std::int64_t rows = 0;
    std::int64_t done = 0;
    for (const std::string& id : world->fish_ids()) {
        if (id == world->phantom_fish_id)
            continue;
        ++rows;
        if (std::find(photographed.begin(), photographed.end(), id) != photographed.end())
            ++done;
    }
    return rows == 0 ? 0.0 : static_cast<double>(done) / static_cast<double>(rows);
}

bool GameState::is_phantom_unlocked(const std::string& world_id) const {
    const ContentDB* db = content();
    const auto world = db == nullptr ? nullptr : db->world(world_id);
    if (!world)
        return false;
    // Counts the stored names without checking them against the level's current fish, so a species
    // taken out of the level still helps. The phantom itself must not count towards its own
    // unlock.
    std::int64_t count = 0;
    for (const std::string& id : species_photographed_in(world_id)) {
        if (id != world->phantom_fish_id)
            ++count;
    }
    return world->is_phantom_unlocked(count);
}

// Derives stars and prisma stage again from the stored best points, so that changed thresholds
// also reach old saves. Values can go down as well as up. Records of levels the content does not
// know stay as they are. Returns whether something changed.
bool GameState::sterne_neu_rechnen() {
    const ContentDB* db = content();
    if (db == nullptr)
        return false;
    bool changed = false;
    for (auto& [id, record] : dict_key("worlds").items()) {
        const auto world = db->world(id);
        if (!world || !record.is_object())
            continue;
        const std::int64_t best = int_of(record, "best_points");
        const Ids photographed = text_list(engine::member(record, "species_photographed"));
        const int stars = StarCalculator::evaluate(world.get(), best);
        const int stage = StarCalculator::prisma_stufe(world.get(), best, photographed);
        const Value& stored_prisma = engine::member(record, "prisma");
        // The default of -1 makes a record without stars differ from a computed 0, so the 0 gets
        // written. A prisma value that is not a number is replaced even if it would read as the
        // right stage.
        if (int_of(record, "stars", -1) != stars || !engine::is_number(stored_prisma) ||
            engine::as_int(stored_prisma) != stage) {
            record["stars"] = stars;
            record["prisma"] = stage;
            changed = true;
        }
    }
    // One save after the loop covers all levels, and an unchanged document causes no write.
    if (changed)
        speichern();
    return changed;
}

GameState::Worlds GameState::biome_worlds(const std::string& biome_id) const {
    Worlds result;
    const ContentDB* db = content();
    if (db == nullptr)
        return result;
    // Keeps the content's order, on which `is_world_unlocked` relies to find the first level and
    // each predecessor.
    for (const auto& world : db->worlds_in_order()) {
        if (world->biome == biome_id)
            result.push_back(world);
    }
    return result;
}

// ---- Statistics ---------------------------------------------------------------

std::int64_t GameState::total_stars() const {
    std::int64_t sum = 0;
    // Runs over the stored records, so stars of levels that the content no longer lists still
    // count.
    for (const auto& [id, record] : engine::as_dict(engine::member(doc(), "worlds")).items())
        sum = Ganzzahl::summe(sum, int_of(record, "stars"));
    return sum;
}

std::int64_t GameState::level_mit_drei_sternen() const {
    std::int64_t count = 0;
    for (const auto& [id, record] : engine::as_dict(engine::member(doc(), "worlds")).items()) {
        if (int_of(record, "stars") >= 3)
            ++count;
    }
    return count;
}

std::int64_t GameState::tauchgaenge() const {
    return int_of(engine::member(doc(), "statistik"), "tauchgaenge");
}

bool GameState::counted_species(const std::string& fish_id) const {
    const ContentDB* db = content();
    const auto species = db == nullptr ? nullptr : db->fish(fish_id);
    // Seasonal species are left out of the counts. An id the content does not know counts, so a
    // missing database does not empty the player's collection.
    return !species || species->saison_art.empty();
}

std::int64_t GameState::arten_gesammelt() const {
    std::int64_t count = 0;
    for (const auto& [id, entry] : engine::as_dict(engine::member(doc(), "codex")).items()) {
        if (counted_species(id))
            ++count;
    }
    return count;
}

// Counts species with at least this grade, so a better grade is included as well.
std::int64_t GameState::arten_mit_note(const std::string& note) const {
    const int wanted = PhotoGrade::rank(note);
    std::int64_t count = 0;
    for (const auto& [id, entry] : engine::as_dict(engine::member(doc(), "codex")).items()) {
        if (counted_species(id) && PhotoGrade::rank(text_of(entry, "best_grade")) >= wanted)
            ++count;
    }
    return count;
}

std::int64_t GameState::arten_mit_seltenheit(const std::string& stufe) const {
    const ContentDB* db = content();
    if (db == nullptr)
        return 0;
    std::int64_t count = 0;
    for (const auto& [id, entry] : engine::as_dict(engine::member(doc(), "codex")).items()) {
        const auto species = db->fish(id);
        // Unlike in `counted_species`, an unknown id does not count here, since its rarity cannot
        // be looked up.
        if (species && species->saison_art.empty() && species->rarity == stufe)
            ++count;
    }
    return count;
}

std::int64_t GameState::vollstaendige_biome() const {
    const ContentDB* db = content();
    if (db == nullptr)
        return 0;
    std::int64_t complete = 0;
    for (const std::string& biome : db->biomes_in_order()) {
        // A set, because several levels of a biome may share a species. A phantom is left out just
        // for the level that names it as its phantom.
        std::set<std::string> species;
        for (const auto& world : biome_worlds(biome)) {
            for (const std::string& id : world->fish_ids()) {
                if (id != world->phantom_fish_id)
                    species.insert(id);
            }
        }
        // `all_of` is true for an empty range, so without this a biome with no species would count
        // as complete.
        if (species.empty())
            continue;
        const bool all = std::all_of(species.begin(), species.end(), [this](const std::string& id) {
            // Asks the codex, so a photo from any level counts, even one outside this biome.
            // `world_completion` is stricter and looks at the level's own list.
            return has_photographed(id);
        });
        if (all)
            ++complete;
    }
    return complete;
}

// ---- Test mode --------------------------------------------------------------

bool GameState::testmodus() const {
#ifdef GLIMMARO_DEBUG
    return engine::as_bool(engine::member(doc(), "testmodus"), false);
#else
    // A save from a debug build may still carry the flag; outside debug builds it has no effect.
    return false;
#endif
}

void GameState::setze_testmodus(bool an) {
#ifdef GLIMMARO_DEBUG
    daten()["testmodus"] = an;
    speichern();
    if (EventBus* b = bus())
        b->testmodus_geaendert.emit(an);
    // Does nothing if the mode was just switched off; money filled up earlier stays with the
    // player.
    testgeld_auffuellen();
#else
    (void)an;
#endif
}

// Lifts each currency to its test amount and never lowers one that is already higher. Both events
// go out even if just one balance changed.
void GameState::testgeld_auffuellen() {
    if (!testmodus())
        return;
    // Leaves early when both balances suffice, which spares a save and two events.
    if (shells() >= TESTGELD_MUSCHELN && prisma_shells() >= TESTGELD_PRISMA)
        return;
    daten()["shells"] = std::max(shells(), TESTGELD_MUSCHELN);
    daten()["prisma_shells"] = std::max(prisma_shells(), TESTGELD_PRISMA);
    speichern();
    if (EventBus* b = bus()) {
        b->shells_changed.emit(shells());
        b->prisma_changed.emit(prisma_shells());
    }
}

// ---- Currencies -----------------------------------------------------------------

std::int64_t GameState::shells() const {
    return engine::as_int(engine::member(doc(), "shells"), 0);
}

std::int64_t GameState::prisma_shells() const {
    return engine::as_int(engine::member(doc(), "prisma_shells"), 0);
}

// A negative amount withdraws shells, and checking the balance is up to the caller, as
// `deko_bezahlen` does. The new total is announced but not saved here.
void GameState::add_shells(std::int64_t amount) {
    const std::int64_t total = Ganzzahl::summe(shells(), amount);
    daten()["shells"] = total;
    if (EventBus* b = bus())
        b->shells_changed.emit(total);
}

void GameState::add_prisma_shells(std::int64_t amount) {
    const std::int64_t total = Ganzzahl::summe(prisma_shells(), amount);
    daten()["prisma_shells"] = total;
    if (EventBus* b = bus())
        b->prisma_changed.emit(total);
}

// This value and the three after it can be set remotely; the built-in constants apply when no
// remote service is registered.
std::int64_t GameState::full_yield_dives() const {
    return remote_int("full_yield_dives", FULL_YIELD_DIVES);
}

double GameState::reduced_yield() const {
    return remote_real("reduced_yield", REDUCED_YIELD);
}

double GameState::prisma_chance() const {
    return remote_real("prisma_chance", PRISMA_CHANCE);
}

std::int64_t GameState::prisma_pity() const {
    return remote_int("prisma_pity", PRISMA_PITY);
}

// Returns the shells a dive earns without crediting them, but counts the dive for the day. It must
// therefore be called once per dive and not for a preview.
std::int64_t GameState::shells_for_dive(std::int64_t points, const std::string& today) {
    const std::string day = today.empty() ? heute() : today;
    Value& daily = dict_key("daily");
    // Any other date restarts the count, an earlier one included, because the keys are compared
    // only for equality.
    if (text_of(daily, "date") != day)
        daily = Value{{"date", day}, {"dives", 0}};
    const std::int64_t dives = int_of(daily, "dives");
    // `dives` holds the dives before this one. With a limit of 3, the counts 0, 1 and 2 pay in
    // full and the fourth dive is the first to be reduced.
    const double factor = dives < full_yield_dives() ? 1.0 : reduced_yield();
    daily["dives"] = Ganzzahl::summe(dives, 1);
    // 1000 points give 30 + 20 = 50 shells; at a reduced yield of 0.5 that becomes 25. The result
    // below is never less than 1.
    const double raw = (30.0 + static_cast<double>(points) / 50.0) * factor;
    return std::max<std::int64_t>(1, Ganzzahl::runden(raw));
}

// Returns the number of prisma shells awarded, 0 or 1. The first encounter with each phantom
// always pays, later ones by chance or after enough misses. A negative `roll` draws from the
// object's own generator; passing a value makes the outcome predictable. Nothing is saved here.
int GameState::award_prisma_for_phantom(const std::string& phantom_id, double roll) {
    if (roll < 0.0)
        roll = rng_.randf();
    Value& meta = dict_key("prisma_meta");
    if (!meta["first_worlds"].is_array())
        meta["first_worlds"] = Value::array();
    bool due = false;
    // The list holds the phantom ids passed in, although its key speaks of worlds.
    if (!engine::list_holds(meta["first_worlds"], phantom_id)) {
        meta["first_worlds"].push_back(phantom_id);
        due = true;
    } else {
        // Counts this encounter before testing it. With a limit of 5, four misses leave `pity` at
        // 4 and the fifth encounter raises it to 5 and pays. The strict comparison means a chance
        // of 0 never wins by the roll.
        const std::int64_t pity = Ganzzahl::summe(int_of(meta, "pity"), 1);
        meta["pity"] = pity;
        due = roll < prisma_chance() || pity >= prisma_pity();
    }
    if (!due)
        return 0;
    // Each award clears the misses, including the guaranteed one for a new phantom.
    meta["pity"] = 0;
    add_prisma_shells(1);
    return 1;
}

// ---- Food boosters --------------------------------------------------------------

double GameState::booster_stunden() const {
    return remote_real("booster_stunden", BOOSTER_STUNDEN);
}

bool GameState::booster_verfallen() const {
    // A lifetime of 0 or less switches expiry off. `new_expiry` and `booster_liste` follow the
    // same rule and have to stay in step with it.
    return booster_stunden() > 0.0;
}

double GameState::booster_faktor(const std::string& art) const {
    const int i = booster_index(art);
    // An unknown kind is neutral: the factor 1.0 leaves the yield unchanged.
    if (i < 0)
        return 1.0;
    // The small kind has a remote key of its own, while the other keys are built from the kind's
    // name.
    const std::string key =
        art == BOOSTER_KLEIN ? "booster_faktor_maiskorn" : "booster_faktor_" + art;
    return remote_real(key.c_str(), BOOSTER_FAKTOR[static_cast<std::size_t>(i)]);
}

// An unknown kind gets the limit of the small one. The limit is at least 1, so a remote value of 0
// cannot shut out a kind altogether.
std::int64_t GameState::booster_lager(const std::string& art) const {
    static constexpr std::array<std::int64_t, 3> kLager = {KLEIN_LAGER, PRO_LAGER, SUPER_LAGER};
    const int i = booster_index(art);
    const std::string kind = i < 0 ? BOOSTER_KLEIN : art;
    const std::int64_t fallback = kLager[static_cast<std::size_t>(std::max(i, 0))];
    return std::max<std::int64_t>(1, remote_int(("booster_lager_" + kind).c_str(), fallback));
}

// Returns a pair of source kind and count, or an empty array for a target that cannot be had by
// exchange. Callers have to test for empty before they index it. The remote count is held at 1 or
// more, so an exchange is never free.
Value GameState::booster_tausch_kosten(const std::string& ziel) const {
    if (ziel == BOOSTER_PRO) {
        const std::int64_t n =
            std::max<std::int64_t>(1, remote_int("maiskoerner_je_frischfutter", BOOSTER_JE_PRO));
        return Value::array({BOOSTER_KLEIN, n});
    }
    if (ziel == BOOSTER_SUPER)
        return Value::array({BOOSTER_PRO, PRO_JE_SUPER});
    return Value::array();
}

// With a lifetime of 2 hours and `now` at 1000 this gives 8200. The value -1 marks a booster that
// never runs out.
double GameState::new_expiry(double now) const {
    const double hours = booster_stunden();
    return hours > 0.0 ? now + hours * 3600.0 : -1.0;
}

// Besides returning the live boosters, soonest expiry first, this writes the tidied list back to
// the document without saving it. Each booster query passes through here, so expired entries
// vanish on the next look.
Value GameState::booster_liste(double jetzt_arg) {
    const double now = now_or(jetzt_arg);
    const bool expires = booster_verfallen();
    Value kept = Value::array();
    for (const Value& item : engine::as_list(engine::member(doc(), "booster"))) {
        if (!item.is_object())
            continue;
        const double e = engine::as_real(engine::member(item, "bis"), 0.0);
        // An entry is kept if it ends after `now` or never; one that ends exactly at `now` is
        // gone. Written as a negated condition, it also drops an expiry that is not a number.
        if (!(e > now || e < 0.0))
            continue;
        Value copy = item;
        // Once expiry is switched off, the surviving boosters are marked as lasting in the
        // document itself, so they keep that even if a lifetime is set again.
        if (!expires)
            copy["bis"] = -1;
        kept.push_back(std::move(copy));
    }
    // The stable sort keeps boosters with the same expiry in the order they were added.
    std::stable_sort(kept.begin(), kept.end(), [](const Value& a, const Value& b) {
        return sort_expiry(a) < sort_expiry(b);
    });
    daten()["booster"] = kept;
    return kept;
}

std::int64_t GameState::booster(const std::string& art, double jetzt_arg) {
    std::int64_t count = 0;
    for (const Value& item : booster_liste(jetzt_arg)) {
        if (text_of(item, "art") == art)
            ++count;
    }
    return count;
}

bool GameState::booster_platz(const std::string& art, double jetzt_arg) {
    return booster(art, jetzt_arg) < booster_lager(art);
}

// Needs enough of the source kind and also room for the result. An exchange that would exceed the
// target's storage limit is refused.
bool GameState::booster_tausch_moeglich(const std::string& ziel, double jetzt_arg) {
    const Value cost = booster_tausch_kosten(ziel);
    if (cost.empty())
        return false;
    const std::string source = cost[0].get<std::string>();
    return booster(source, jetzt_arg) >= engine::as_int(cost[1]) && booster_platz(ziel, jetzt_arg);
}

// Removes up to `count` boosters of one kind from the list passed in and returns how many it
// found. It touches just that list, so the caller has to store it. With expiries 500, -1 and 300,
// taking two removes 300 and then 500.
std::int64_t GameState::take_boosters(Value& list, const std::string& art,
                                      std::int64_t count) const {
    std::int64_t taken = 0;
    while (taken < count) {
        // The soonest of the kind: strictly smallest expiry, -1 counting as latest.
        std::size_t best = list.size();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (text_of(list[i], "art") != art)
                continue;
            if (best == list.size() || sort_expiry(list[i]) < sort_expiry(list[best]))
                best = i;
        }
        if (best == list.size())
            break;
        // Erasing shifts the later positions, so the search starts over for each booster taken.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(best));
        ++taken;
    }
    return taken;
}

// Returns false without an exchange if the source boosters or the room are missing. The time is
// fixed at the start, so the check and the removal see the same live boosters.
bool GameState::booster_tauschen(const std::string& ziel, double jetzt_arg) {
    const double now = now_or(jetzt_arg);
    if (!booster_tausch_moeglich(ziel, now))
        return false;
    const Value cost = booster_tausch_kosten(ziel);
    Value list = booster_liste(now);
    take_boosters(list, cost[0].get<std::string>(), engine::as_int(cost[1]));
    // The new booster gets a full lifetime of its own and inherits nothing from the ones given up.
    list.push_back(Value{{"art", ziel}, {"bis", new_expiry(now)}});
    daten()["booster"] = list;
    // The new entry was appended at the end; this pass sorts it into place before the save.
    booster_liste(now);
    speichern();
    if (Auswertung* a = Registry::get<Auswertung>())
        a->melden("futter_getauscht", Value{{"nach", ziel}});
    return true;
}

std::string GameState::booster_tausch_angebot(double jetzt_arg) {
    // The higher kind is offered first, so the lower one shows up just when the higher cannot be
    // had.
    if (booster_tausch_moeglich(BOOSTER_SUPER, jetzt_arg))
        return BOOSTER_SUPER;
    if (booster_tausch_moeglich(BOOSTER_PRO, jetzt_arg))
        return BOOSTER_PRO;
    return "";
}

// Returns the seconds left for the booster of this kind that ends first, or 0 if there is none. As
// -1 sorts last, it is returned only when no booster of the kind has an end.
std::int64_t GameState::booster_restzeit(const std::string& art, double jetzt_arg) {
    const double now = now_or(jetzt_arg);
    // `soonest` points into this local copy, which therefore has to stay alive until the end.
    const Value list = booster_liste(now);
    const Value* soonest = nullptr;
    for (const Value& item : list) {
        if (text_of(item, "art") == art &&
            (soonest == nullptr || sort_expiry(item) < sort_expiry(*soonest)))
            soonest = &item;
    }
    if (soonest == nullptr)
        return 0;
    const double e = engine::as_real(engine::member(*soonest, "bis"), 0.0);
    if (e < 0.0)
        return -1;
    return Ganzzahl::abschneiden(e - now);
}

// Uses up the reserved booster and returns its yield factor, or 1.0 when none was reserved or it
// has run out in the meantime. Saving is left to the caller.
double GameState::booster_einloesen(double jetzt_arg) {
    const std::string art = booster_vorgemerkt;
    // Cleared before any check, so a reservation holds for one call even when it cannot be
    // honoured.
    booster_vorgemerkt.clear();
    if (art.empty())
        return 1.0;
    const double now = now_or(jetzt_arg);
    Value list = booster_liste(now);
    if (take_boosters(list, art, 1) == 0)
        return 1.0;
    daten()["booster"] = list;
    FutterTipp::futter_eingesetzt(daten());
    return booster_faktor(art);
}

// Adds boosters up to the storage limit and silently drops the rest. With a limit of 5 and 4 in
// stock, asking for 3 adds one; with `ueber_lager` all 3 are added. Nothing is saved here.
void GameState::add_booster(std::int64_t anzahl, double jetzt_arg, const std::string& art,
                            bool ueber_lager) {
    const double now = now_or(jetzt_arg);
    Value list = booster_liste(now);
    // Counted from the tidied list, so expired boosters take up no room.
    std::int64_t live = 0;
    for (const Value& item : list) {
        if (text_of(item, "art") == art)
            ++live;
    }
    const std::int64_t limit = booster_lager(art);
    // A negative count adds nothing, and the upper bound limits the loop when `ueber_lager` lifts
    // the storage limit.
    const std::int64_t n = std::clamp<std::int64_t>(anzahl, 0, kMaxBoosterJeAufruf);
    for (std::int64_t i = 0; i < n; ++i) {
        if (!ueber_lager && live >= limit)
            break;
        list.push_back(Value{{"art", art}, {"bis", new_expiry(now)}});
        ++live;
    }
    daten()["booster"] = list;
    booster_liste(now);
}

// ---- Part payment and decorations -----------------------------------------------

std::int64_t GameState::deko_muscheln_je_pro() const {
    return remote_int("deko_muscheln_je_pro", DEKO_MUSCHELN_JE_PRO);
}

std::int64_t GameState::deko_pro_einsatz(std::int64_t preis, double jetzt_arg) {
    const std::int64_t value = deko_muscheln_je_pro();
    // Also keeps a remote value of 0 out of the division below.
    if (preis <= 0 || value <= 0)
        return 0;
    // Boosters may cover at most half the price. At a price of 1000 and 150 shells per booster,
    // 500 / 150 is rounded down to 3 boosters worth 450. The stock and the fixed maximum can lower
    // that further.
    const auto half = Ganzzahl::abschneiden(
        std::floor(static_cast<double>(preis) * 0.5 / static_cast<double>(value)));
    return std::min({booster(BOOSTER_PRO, jetzt_arg), DEKO_PRO_HOECHSTENS, half});
}

// Takes payment only; ownership is entered separately by `deko_freischalten`. The balance is
// checked before anything is removed, so a refusal costs neither boosters nor shells. Saving is
// left to the caller.
bool GameState::deko_bezahlen(std::int64_t preis, std::int64_t pro, double jetzt_arg) {
    // A negative price would pay the player.
    if (preis < 0)
        return false;
    const double now = now_or(jetzt_arg);
    // The wish is limited again at this moment, since stock may have expired after the player
    // chose. The remainder thus never drops below half the price: 1000 - 3 * 150 = 550.
    pro = std::clamp<std::int64_t>(pro, 0, deko_pro_einsatz(preis, now));
    const std::int64_t rest = preis - pro * deko_muscheln_je_pro();
    if (shells() < rest)
        return false;
    Value list = booster_liste(now);
    take_boosters(list, BOOSTER_PRO, pro);
    daten()["booster"] = list;
    add_shells(-rest);
    return true;
}

GameState::Ids GameState::deko_besitz() const {
    return text_list(engine::member(doc(), "deko_besitz"));
}

bool GameState::hat_deko(const std::string& stueck_id) const {
    return engine::list_holds(engine::member(doc(), "deko_besitz"), stueck_id);
}

bool GameState::deko_freischaltbar(const std::string& stueck_id) const {
    return !stueck_id.empty() && !hat_deko(stueck_id);
}

// Grants the piece without charging for it. Empty ids and pieces already owned are refused, so the
// list gets no duplicates from here.
bool GameState::deko_freischalten(const std::string& stueck_id) {
    if (!deko_freischaltbar(stueck_id))
        return false;
    list_key("deko_besitz").push_back(stueck_id);
    speichern();
    return true;
}

Value GameState::deko_plaetze() const {
    return engine::as_dict(engine::member(doc(), "deko_plaetze"));
}

std::string GameState::deko_auf(const std::string& platz_id) const {
    return engine::as_text(engine::member(engine::member(doc(), "deko_plaetze"), platz_id), "");
}

// A piece stands in one place at a time, so it is first cleared from wherever it stood. An empty
// `stueck_id` clears the place.
void GameState::deko_setzen(const std::string& platz_id, const std::string& stueck_id) {
    Value& plaetze = dict_key("deko_plaetze");
    if (!stueck_id.empty()) {
        for (auto& [slot, piece] : plaetze.items()) {
            if (piece.is_string() && piece.get<std::string>() == stueck_id)
                piece = "";
        }
    }
    plaetze[platz_id] = stueck_id;
    speichern();
}

std::string GameState::deko_steht_auf(const std::string& stueck_id) const {
    // Cleared places hold an empty text, so an empty id would otherwise match the first of them.
    if (stueck_id.empty())
        return "";
    const Value plaetze = deko_plaetze();
    for (const auto& [slot, piece] : plaetze.items()) {
        if (piece.is_string() && piece.get<std::string>() == stueck_id)
            return slot;
    }
    return "";
}

// ---- Styles -----------------------------------------------------------------------

bool GameState::hat_stil(const std::string& stil_id) const {
    // The empty id and "standard" belong to everyone. They can therefore not be unlocked and do
    // not enter the stored list.
    return stil_id.empty() || stil_id == "standard" ||
           engine::list_holds(engine::member(doc(), "stile_besitz"), stil_id);
}

bool GameState::stil_freischaltbar(const std::string& stil_id) const {
    return !hat_stil(stil_id);
}

bool GameState::stil_freischalten(const std::string& stil_id) {
    if (!stil_freischaltbar(stil_id))
        return false;
    list_key("stile_besitz").push_back(stil_id);
    speichern();
    return true;
}

std::string GameState::stil_von(const std::string& bereich_id) const {
    return engine::as_text(engine::member(engine::member(doc(), "stile"), bereich_id), "");
}

void GameState::stil_setzen(const std::string& bereich_id, const std::string& stil_id) {
    dict_key("stile")[bereich_id] = stil_id;
    speichern();
}

// ---- Profile pictures ---------------------------------------------------------------

GameState::Ids GameState::profilbilder() const {
    // The start picture is owned without being stored and comes first. Duplicates in the save, or
    // a stored copy of the start picture, are filtered out.
    Ids result = {PROFILBILD_START};
    for (const std::string& id :
         text_list(engine::member(engine::member(doc(), "profil"), "bilder"))) {
        if (std::find(result.begin(), result.end(), id) == result.end())
            result.push_back(id);
    }
    return result;
}

bool GameState::hat_profilbild(const std::string& kennung) const {
    const Ids owned = profilbilder();
    return std::find(owned.begin(), owned.end(), kennung) != owned.end();
}

bool GameState::profilbild_freischaltbar(const std::string& kennung) const {
    return !kennung.empty() && !hat_profilbild(kennung);
}

void GameState::profilbild_freischalten(const std::string& kennung) {
    if (!profilbild_freischaltbar(kennung))
        return;
    Value& profil = dict_key("profil");
    Value& bilder = profil["bilder"];
    if (!bilder.is_array())
        bilder = Value::array();
    bilder.push_back(kennung);
    speichern();
}

std::string GameState::profilbild() const {
    const std::string chosen = text_of(engine::member(doc(), "profil"), "bild");
    // Falls back to the start picture when nothing was chosen or the chosen one is not among the
    // owned ones.
    return hat_profilbild(chosen) ? chosen : PROFILBILD_START;
}

bool GameState::profilbild_waehlen(const std::string& kennung) {
    if (!hat_profilbild(kennung))
        return false;
    dict_key("profil")["bild"] = kennung;
    speichern();
    return true;
}

// ---- Vehicles -------------------------------------------------------------------------

Value GameState::vehicle_data(const std::string& vehicle_id) const {
    // An unknown vehicle or a missing database gives an empty object, which the callers treat as a
    // vehicle without stages or prerequisite.
    const ContentDB* db = content();
    if (db == nullptr)
        return Value::object();
    const Value vehicles = db->equipment("vehicles");
    for (const Value& entry : engine::as_list(vehicles)) {
        if (entry.is_object() && text_of(entry, "id") == vehicle_id)
            return entry;
    }
    return Value::object();
}

std::int64_t GameState::vehicle_level(const std::string& vehicle_id) const {
    // The level is the number of stages bought, stored under the id with "_level" added.
    return int_of(engine::member(doc(), "equipment"), (vehicle_id + "_level").c_str());
}

bool GameState::is_vehicle_complete(const std::string& vehicle_id) const {
    const std::size_t stages =
        engine::as_list(engine::member(vehicle_data(vehicle_id), "stages")).size();
    // A vehicle without stages never counts as complete. A prerequisite that the content does not
    // know therefore keeps the dependent vehicle locked.
    return stages > 0 && vehicle_level(vehicle_id) >= static_cast<std::int64_t>(stages);
}

bool GameState::vehicle_available(const std::string& vehicle_id) const {
    const std::string before = text_of(vehicle_data(vehicle_id), "braucht");
    return before.empty() || is_vehicle_complete(before);
}

// The level doubles as the index of the next stage: with three stages, level 0 gives the first,
// level 2 the last, and level 3 an empty object. A negative stored level is read as 0.
Value GameState::next_vehicle_stage(const std::string& vehicle_id) const {
    const Value stages = engine::as_list(engine::member(vehicle_data(vehicle_id), "stages"));
    const std::int64_t level = std::max<std::int64_t>(0, vehicle_level(vehicle_id));
    if (level >= static_cast<std::int64_t>(stages.size()))
        return Value::object();
    return engine::as_dict(stages[static_cast<std::size_t>(level)]);
}

bool GameState::vehicle_upgrade_moeglich(const std::string& vehicle_id) const {
    const Value stage = next_vehicle_stage(vehicle_id);
    // An empty stage means that the vehicle is fully upgraded.
    if (stage.empty() || !vehicle_available(vehicle_id))
        return false;
    return shells() >= stage_cost(stage, "cost_shells") &&
           prisma_shells() >= stage_cost(stage, "cost_prisma");
}

bool GameState::upgrade_vehicle(const std::string& vehicle_id) {
    if (!vehicle_upgrade_moeglich(vehicle_id))
        return false;
    // Fetched before the level goes up; afterwards the same call would return the following stage
    // and its price.
    const Value stage = next_vehicle_stage(vehicle_id);
    daten()["shells"] = Ganzzahl::summe(shells(), -stage_cost(stage, "cost_shells"));
    daten()["prisma_shells"] = Ganzzahl::summe(prisma_shells(), -stage_cost(stage, "cost_prisma"));
    dict_key("equipment")[vehicle_id + "_level"] =
        Ganzzahl::summe(std::max<std::int64_t>(0, vehicle_level(vehicle_id)), 1);
    // Both payments and the new level go into one save, so none of them is stored without the
    // others. The events follow when everything is in place.
    speichern();
    if (EventBus* b = bus()) {
        b->shells_changed.emit(shells());
        b->prisma_changed.emit(prisma_shells());
    }
    return true;
}

// ---- Biome and level unlocking ------------------------------------------------------

std::int64_t GameState::biome_stars(const std::string& biome_id) const {
    std::int64_t sum = 0;
    for (const auto& world : biome_worlds(biome_id))
        sum = Ganzzahl::summe(sum, int_of(world_progress(world->id), "stars"));
    return sum;
}

// Describes what the previous biome still demands, as an object that `huerde_text` can display.
// With a minimum of 2, three-star levels needed 3, and levels at 3, 3, 2, 2 and 1 stars, one level
// is missing and `drei` is 2, so the hurdle stands.
Value GameState::biom_huerde(const std::string& biome_id) const {
    const ContentDB* db = content();
    const std::vector<std::string> order =
        db == nullptr ? std::vector<std::string>{} : db->biomes_in_order();
    const auto it = std::find(order.begin(), order.end(), biome_id);
    const std::ptrdiff_t p = it == order.end() ? -1 : it - order.begin();
    const Value rule = db == nullptr
                           ? Value::object()
                           : engine::as_dict(engine::member(db->biome(biome_id), "freischaltung"));
    // The first biome has no predecessor and counts as met. An unknown biome (p = -1) and a later
    // one without a rule both stay closed, since `erfuellt` is true just for position 0.
    if (p <= 0 || rule.empty()) {
        return Value{{"vorher", ""}, {"zwei_noetig", 0}, {"zwei_fehlen", 0},
                     {"drei", 0},    {"drei_noetig", 0}, {"erfuellt", p == 0}};
    }
    const std::string previous = order[static_cast<std::size_t>(p - 1)];
    const std::int64_t minimum = int_of(rule, "vorheriges_alle_mindestens", 2);
    // A remote value for this biome takes precedence over the number in its content rule.
    const std::int64_t needed = remote_int(("huerde_drei_sterne_" + biome_id).c_str(),
                                           int_of(rule, "vorheriges_drei_sterne", 0));
    std::int64_t missing = 0;
    std::int64_t three = 0;
    for (const auto& world : biome_worlds(previous)) {
        const std::int64_t stars = int_of(world_progress(world->id), "stars");
        if (stars < minimum)
            ++missing;
        if (stars >= 3)
            ++three;
    }
    return Value{{"vorher", previous},     {"zwei_noetig", minimum},
                 {"zwei_fehlen", missing}, {"drei", three},
                 {"drei_noetig", needed},  {"erfuellt", missing == 0 && three >= needed}};
}

bool GameState::is_biome_unlocked(const std::string& biome_id) const {
    if (testmodus())
        return true;
    // A biome without levels stays closed even if its hurdle is met.
    if (biome_worlds(biome_id).empty() ||
        !engine::as_bool(engine::member(biom_huerde(biome_id), "erfuellt"), false))
        return false;
    const ContentDB* db = content();
    const Value biome = db == nullptr ? Value::object() : db->biome(biome_id);
    const std::string vehicle = text_of(biome, "required_vehicle");
    if (vehicle.empty())
        return true;
    const auto stages = static_cast<std::int64_t>(
        engine::as_list(engine::member(vehicle_data(vehicle), "stages")).size());
    // The required level is capped at the number of stages, so it stays reachable. With no level
    // given, the default of 999 and three stages yield 3, which means fully upgraded.
    return vehicle_level(vehicle) >= std::min(int_of(biome, "required_vehicle_level", 999), stages);
}

bool GameState::is_world_unlocked(const std::string& world_id) const {
    const ContentDB* db = content();
    const auto world = db == nullptr ? nullptr : db->world(world_id);
    // Comes before the test mode check, so an unknown level stays locked there too.
    if (!world)
        return false;
    if (testmodus())
        return true;
    if (!is_biome_unlocked(world->biome))
        return false;
    const Worlds levels = biome_worlds(world->biome);
    if (!levels.empty() && levels.front()->id == world_id)
        return true;
    const Value own = world_progress(world_id);
    // A level already played stays open within an open biome, even if the level before it has no
    // star now.
    if (int_of(own, "stars") >= 1 || int_of(own, "best_points") > 0)
        return true;
    // Starts at 1 because the first level was handled above and each other one needs a star in the
    // level just before it in the same biome.
    for (std::size_t i = 1; i < levels.size(); ++i) {
        if (levels[i]->id == world_id)
            return int_of(world_progress(levels[i - 1]->id), "stars") >= 1;
    }
    return false;
}

// Turns the hurdle into a line of counts. For five levels with one missing, and two of three
// three-star levels reached, it reads "★★ 4/5 · ★★★ 2/3". The second part is left out when no
// three-star levels are needed.
std::string GameState::huerde_text(const Value& huerde) const {
    const std::string previous = text_of(huerde, "vorher");
    const auto total = static_cast<std::int64_t>(biome_worlds(previous).size());
    const std::int64_t reached = total - int_of(huerde, "zwei_fehlen");
    // Large enough for the longer of the two parts: 14 bytes of signs and spaces in UTF-8, two
    // numbers of up to 20 characters, the slash and the terminator.
    char buf[96];
    std::snprintf(buf, sizeof buf, "★★ %lld/%lld", static_cast<long long>(reached),
                  static_cast<long long>(total));
    std::string numbers = buf;
    const std::int64_t needed = int_of(huerde, "drei_noetig");
    if (needed > 0) {
        std::snprintf(buf, sizeof buf, " · ★★★ %lld/%lld",
                      static_cast<long long>(std::min(int_of(huerde, "drei"), needed)),
                      static_cast<long long>(needed));
        numbers += buf;
    }
    const ContentDB* db = content();
    const std::string name = db == nullptr || previous.empty() ? "" : db->biome_name(previous);
    // A name equal to the id is treated as no name at all, and the text then consists of the
    // counts alone.
    if (name.empty() || name == previous)
        return numbers;
    return engine::tr("UI_UNLOCK_IN", {{"biom", name}}) + "\n" + numbers;
}

std::string GameState::biom_sperre_text(const std::string& biome_id, const Value& huerde) const {
    // A hurdle already computed by the caller is used as it is; an empty one is worked out here.
    const Value h = huerde.is_object() && !huerde.empty() ? huerde : biom_huerde(biome_id);
    const ContentDB* db = content();
    const std::string vehicle =
        db == nullptr ? "" : text_of(db->biome(biome_id), "required_vehicle");
    // The vehicle is named only once the star hurdle is met; until then the text shows the star
    // counts.
    if (engine::as_bool(engine::member(h, "erfuellt"), false) && !vehicle.empty()) {
        const std::string key = text_of(vehicle_data(vehicle), "name_key");
        return engine::tr("UI_NEEDS_VEHICLE",
                          {{"vehicle", key.empty() ? vehicle : engine::tr(key)}});
    }
    return huerde_text(h);
}

// Follows the order of all levels, so after the last level of a biome comes the first of the next.
// The last level overall and an unknown id give an empty text.
std::string GameState::naechstes_level(const std::string& world_id) const {
    const ContentDB* db = content();
    if (db == nullptr)
        return "";
    const auto worlds = db->worlds_in_order();
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        if (worlds[i]->id == world_id)
            return i + 1 < worlds.size() ? worlds[i + 1]->id : "";
    }
    return "";
}

// ---- Mission rounds and timed missions -------------------------------------

AuftragRunden GameState::runden() const {
    // The document belongs to the save system; reads that tidy it may change it.
    auto* self = const_cast<GameState*>(this);
    AuftragRunden::Umgebung u;
    // Fetches the document anew on each access instead of holding a reference, so it follows
    // `daten` if the source changes. The functions hold a bare pointer to this object, so the
    // result must not outlive it.
    u.dokument = [self]() -> Value& { return self->daten(); };
    u.inhalt = []() -> const AuftragInhalt& { return AuftragInhalt::aus_content_db(); };
    u.uhr = clock_;
    // Goes through this object's `speichern`, so missions on a borrowed document do not write the
    // player's save either.
    u.speichern = [self] { self->speichern(); };
    return AuftragRunden(std::move(u));
}

// Like the calls below, this builds a fresh `AuftragRunden` for a single question. What has to
// last between calls must be in the document.
int GameState::auftrag_runde(const std::string& world_id) const {
    return runden().auftrag_runde(world_id);
}

Value GameState::auftraege(const std::string& world_id) const {
    return runden().auftraege(world_id);
}

Value GameState::missions_done(const std::string& world_id) const {
    return runden().missions_done(world_id);
}

void GameState::mark_mission_done(const std::string& world_id, const std::string& mission_id) {
    runden().mark_mission_done(world_id, mission_id);
}

bool GameState::auftrag_runde_pruefen(const std::string& world_id) {
    return runden().auftrag_runde_pruefen(world_id);
}

std::string GameState::heutiger_tag() const {
    return runden().heutiger_tag();
}

std::string GameState::laufende_woche() const {
    return runden().laufende_woche();
}

Value GameState::zeitauftraege(const std::string& art) {
    return runden().zeitauftraege(art);
}

Value GameState::zeitauftrag_stand(const std::string& art) {
    return runden().zeitauftrag_stand(art);
}

Value GameState::zeitauftrag_erledigt(const std::string& art) {
    return runden().zeitauftrag_erledigt(art);
}

void GameState::zeitauftrag_merken(const std::string& art, const std::string& kennung,
                                   std::int64_t stand_wert, bool fertig) {
    runden().zeitauftrag_merken(art, kennung, stand_wert, fertig);
}

std::int64_t GameState::auftraege_erfuellt() const {
    return runden().auftraege_erfuellt();
}

}  // namespace glimmaro
