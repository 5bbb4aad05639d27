/*
 * Compares the save document held by SaveSystem with one cloud record, then uploads, adopts the
 * copy or asks the player. start() wires sign-in, app notifications, a repeating timer and the
 * service's conflict signal; sign-in and the checks lead to herunterladen(), a conflict brings its
 * own copy, and both end in entscheiden_mit(). hochladen() refuses to write until verglichen_ is
 * set, so a cloud copy is weighed before it is replaced. The flags laedt_, waehlt_ and gesperrt_
 * keep these entry points from running into each other. Service callbacks hold a weak reference to
 * selbst_ and do nothing once the object is gone.
 */
#include "core/Sicherung.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <utility>

#include "core/Auswertung.h"
#include "core/Bestenliste.h"
#include "core/EventBus.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "core/SceneRouter.h"
#include "economy/SaisonPass.h"
#include "engine/core/SceneTree.h"
#include "engine/core/SceneTreeTimer.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Translations.h"
#include "engine/os/Rng.h"
#include "engine/os/SystemClock.h"
#include "progression/Taucherlevel.h"
#include "ui/services/SpielstandWahl.h"

namespace glimmaro {

using engine::Value;

namespace {

// Uploads store the time as a JSON real; reading it back may lose a little.
constexpr double kZeitToleranz = 1e-3;

// Works on a copy, so the save in force keeps its local keys. Upload and fingerprint both pass
// through here: if the meta record counted, noting a finished upload in it would look like a new
// change and start the next upload.
Value ohne_lokales(const Value& d) {
    Value out = engine::as_dict(d);
    for (const char* key : Sicherung::NICHT_SICHERN)
        out.erase(key);
    return out;
}

// The same JSON kind, counting whole and real numbers alike.
bool gleiche_art(const Value& a, const Value& b) {
    // The JSON library gives 5 and 5.0 different types, so comparing types alone would reject a
    // copy whose whole numbers came back as reals.
    if (a.is_number() && b.is_number())
        return true;
    return a.type() == b.type();
}

// The backup meta record of the save in force, with a device id.
Value& meta_mit_geraet(Value& doc, const engine::Clock& clock) {
    // Indexing creates the record when it is missing. The returned reference points into `doc` and
    // must not be used after `doc` is replaced; uebernehmen() takes a copy for that reason.
    Value& meta = doc[Sicherung::META];
    if (!meta.is_object())
        meta = Value::object();
    // An id is made once and then kept, since it is stored in the save itself.
    if (engine::as_text(engine::member(meta, "geraet")).empty()) {
        engine::Rng rng(clock.ticks_usec() ^
                        static_cast<std::uint64_t>(clock.unix_time() * 1000.0));
        // Two 32-bit numbers as eight hex digits each, plus the terminating zero: 8 + 8 + 1 = 17.
        char id[17];
        std::snprintf(id, sizeof id, "%08" PRIx32 "%08" PRIx32, rng.randi(), rng.randi());
        meta["geraet"] = id;
    }
    return meta;
}

}  // namespace

// selbst_ holds a pointer to this object and is shared with nobody; callbacks get weak references,
// which expire when the object is destroyed.
Sicherung::Sicherung(Options options)
    : options_(std::move(options)), selbst_(std::make_shared<Sicherung*>(this)) {
    if (!options_.clock) {
        own_clock_ = std::make_unique<engine::SystemClock>();
        options_.clock = own_clock_.get();
    }
    // Without a service system_ stays empty, and that is the off switch start() and angemeldet()
    // test.
    if (options_.dienst) {
        system_ = options_.dienst->service() == platform::GameService::GameCenter
                      ? Bestenliste::APPLE
                      : Bestenliste::GOOGLE;
    }
}

// The facade, the bus and the tree may be gone before this: their
// connections find it expired instead of being cut here.
Sicherung::~Sicherung() {
    // The timer and conflict callbacks capture a bare `this`, so both must be cut before the
    // members go away.
    if (takt_)
        takt_->cancel();
    if (options_.dienst)
        options_.dienst->save_conflict.disconnect(konflikt_);
}

void Sicherung::start(engine::SceneTree& tree) {
    if (system_.empty())
        return;
    tree_ = &tree;
    std::weak_ptr<Sicherung*> weak = selbst_;
    if (auto* bl = Registry::get<Bestenliste>()) {
        bl->anmeldung_geaendert.connect([weak](bool an) {
            if (auto self = weak.lock())
                (*self)->auf_anmeldung(an);
        });
    }
    tree.notified.connect([weak](engine::AppNotification what) {
        auto self = weak.lock();
        // Passing true skips the minute between uploads, because the app may not get another
        // chance to send the change.
        if (self && (what == engine::AppNotification::Paused ||
                     what == engine::AppNotification::QuitRequest))
            (*self)->pruefen(true);
    });
    konflikt_ = options_.dienst->save_conflict.connect(
        [this](const std::optional<std::string>& server) { auf_konflikt(server); });
    alle_30_sekunden();
}

void Sicherung::alle_30_sekunden() {
    // Each timer serves one round: its callback checks first and then arms the next one.
    takt_ = tree_->create_timer(PRUEF_ABSTAND);
    takt_->timeout.connect([this] {
        pruefen(false);
        alle_30_sekunden();
    });
}

// Also false once gesperrt_ is set, which stops checks, downloads and uploads with this one test.
bool Sicherung::angemeldet() const {
    const auto* bl = Registry::get<Bestenliste>();
    return !system_.empty() && !gesperrt_ && bl && bl->angemeldet();
}

// Taken from the monotonic clock, so setting the device's time does not shift the spacing of
// uploads.
double Sicherung::sekunden() const {
    return static_cast<double>(options_.clock->ticks_usec()) / 1e6;
}

void Sicherung::auf_anmeldung(bool an) {
    // Not while the player chooses: a second download would ask again.
    if (an && !verglichen_ && !laedt_ && !waehlt_)
        herunterladen();
}

void Sicherung::pruefen(bool sofort) {
    if (!angemeldet())
        return;
    // Until a comparison has succeeded, the periodic check doubles as the retry for a failed
    // download. Nothing is uploaded on this path directly.
    if (!verglichen_) {
        if (!laedt_ && !waehlt_)
            herunterladen();
        return;
    }
    const Value* doc = SaveSystem::registered_data();
    // An unchanged fingerprint ends the check, even when the app is closing.
    if (!doc || fingerabdruck(*doc) == letzter_abdruck_)
        return;
    // With an attempt at second 100, a change seen at 130 waits (30 < 60) and one seen at 160 goes
    // out. letzter_versuch_ starts at -1000, so the first upload of a run is not held back.
    if (sofort || sekunden() - letzter_versuch_ >= MIN_ABSTAND)
        hochladen();
}

// --- the download ----------------------------------------------------------

void Sicherung::herunterladen() {
    if (!angemeldet() || laedt_)
        return;
    laedt_ = true;
    std::weak_ptr<Sicherung*> weak = selbst_;
    if (system_ == Bestenliste::GOOGLE) {
        options_.dienst->open_save(
            NAME, [weak](const std::optional<std::string>& data, const std::string& error) {
                // A conflict can arrive and be decided while this download is under way; that
                // clears laedt_, and the late answer is then dropped.
                auto self = weak.lock();
                // Counts only while a download runs.
                if (!self || !(*self)->laedt_)
                    return;
                Sicherung& s = **self;
                if (!error.empty()) {
                    // The copy may exist: compared again at the next check.
                    engine::log_warning("[Sicherung] Play Games lesen: " + error);
                    s.laedt_ = false;
                    return;
                }
                // No data and no error means there is no cloud copy. The empty object standing for
                // it is not usable data, so entscheiden() answers HOCH and the first upload
                // follows.
                s.entscheiden_mit(data ? lesen(*data) : Value::object());
            });
        return;
    }
    const auto* bl = Registry::get<Bestenliste>();
    // laedt_ is released here so that a later check can try again once the player is known.
    if (!bl || !bl->gc_spieler()) {
        laedt_ = false;
        return;
    }
    options_.dienst->list_saves(
        [weak](const std::vector<platform::SavedGame>& saves, const std::string& error) {
            auto self = weak.lock();
            if (!self)
                return;
            Sicherung& s = **self;
            // An error that still comes with records is not fatal; the records are used.
            if (!error.empty() && saves.empty()) {
                engine::log_warning("[Sicherung] Game Center: " + error);
                s.laedt_ = false;
                return;
            }
            // Several records can carry the same name. The list is kept after the decision because
            // hochladen() merges them when there is more than one.
            s.gefunden_.clear();
            for (const auto& save : saves) {
                if (save.name == NAME)
                    s.gefunden_.push_back(save);
            }
            if (s.gefunden_.empty())
                s.entscheiden_mit(Value::object());
            else
                s.gc_lesen(0, std::nullopt, false);
        });
}

// Reads the records one after another, each callback starting the next index and handing on the
// newest copy so far. With times 100, 250 and 180, the copy from index 1 is kept and decided on
// when index reaches 3.
void Sicherung::gc_lesen(std::size_t index, std::optional<Value> beste, bool fehlgeschlagen) {
    if (index >= gefunden_.size()) {
        // A copy that could not be read may be the newest: no decision
        // without it; the next check downloads again.
        if (fehlgeschlagen || !beste) {
            laedt_ = false;
            return;
        }
        entscheiden_mit(*beste);
        return;
    }
    std::weak_ptr<Sicherung*> weak = selbst_;
    options_.dienst->read_save(
        gefunden_[index],
        [weak, index, beste = std::move(beste), fehlgeschlagen](
            const std::optional<std::string>& data, const std::string& error) mutable {
            auto self = weak.lock();
            if (!self)
                return;
            if (!data) {
                engine::log_warning("[Sicherung] Game Center lesen: " +
                                    (error.empty() ? std::string("keine Daten") : error));
                fehlgeschlagen = true;
            } else {
                Value kopie = lesen(*data);
                const double zeit = engine::as_real(engine::member(kopie, "zeit"), 0.0);
                // The first readable record is taken whatever its time; later ones must be
                // strictly newer, so on a tie the earlier index stays. A record without a time
                // counts as 0.
                if (!beste || zeit > engine::as_real(engine::member(*beste, "zeit"), 0.0))
                    beste = std::move(kopie);
            }
            (*self)->gc_lesen(index + 1, std::move(beste), fehlgeschlagen);
        });
}

void Sicherung::auf_konflikt(const std::optional<std::string>& server) {
    if (waehlt_) {
        // One choice at a time; what the player picks is uploaded and meets
        // the server's copy again.
        engine::log_info("[Sicherung] Konflikt waehrend der Wahl, spaeter erneut");
        return;
    }
    // Clearing verglichen_ blocks uploads until this new comparison is settled. A missing server
    // copy counts as empty and leads to an upload.
    verglichen_ = false;
    laedt_ = true;
    entscheiden_mit(server ? lesen(*server) : Value::object());
}

// --- the decision ------------------------------------------------------------

void Sicherung::entscheiden_mit(const Value& fern) {
    // Released before any early return, so that a decision that could not be made is tried again
    // at the next check.
    laedt_ = false;
    Value* doc = SaveSystem::registered_data();
    if (!doc)
        return;
    // Must come before entscheiden(): a newer copy also fails daten_brauchbar(), which would yield
    // HOCH and overwrite it.
    if (neuer_als_wir(fern)) {
        gesperrt_ = true;
        engine::log_warning(
            "[Sicherung] Die Cloud-Kopie stammt aus einer neueren Version des Spiels; "
            "sie wird nicht ueberschrieben, die Sicherung bleibt bis zum Neustart aus.");
        return;
    }
    if (!fern.empty() && !daten_brauchbar(fern))
        engine::log_warning("[Sicherung] Cloud-Kopie unbrauchbar, sie wird ersetzt.");
    const std::string wahl = entscheiden(*doc, fern);
    if (wahl == GLEICH) {
        // Noting the cloud copy's time lets a later run recognise it as already known here, even
        // after local play has changed the save.
        meta_mit_geraet(*doc, *options_.clock)["wolke"] =
            engine::as_real(engine::member(fern, "zeit"), 0.0);
        SaveSystem::save_now();
        letzter_abdruck_ = fingerabdruck(*doc);
        verglichen_ = true;
    } else if (wahl == RUNTER) {
        uebernehmen(fern);
    } else if (wahl == HOCH) {
        // Set first, because hochladen() returns at once without it.
        verglichen_ = true;
        hochladen();
    } else {
        wahl_zeigen(fern);
    }
}

void Sicherung::wahl_zeigen(const Value& fern) {
    Value* doc = SaveSystem::registered_data();
    if (!tree_ || !doc || fenster_)
        return;
    waehlt_ = true;
    // Copied because `fern` belongs to the caller, while the player's answer comes much later.
    wahl_kopie_ = fern;
    auto fenster = std::make_unique<SpielstandWahl>();
    fenster->dienst =
        system_ == Bestenliste::APPLE ? "Game Center" : engine::tr("UI_DIENST_GOOGLE");
    fenster->hier = zusammenfassung(*doc);
    if (auto* save = Registry::get<SaveSystem>())
        fenster->hier_zeit = engine::modified_time(save->save_path()).value_or(0);
    fenster->fern = zusammenfassung(engine::member(fern, "daten"));
    // The fraction is cut off: 1700000000.75 becomes 1700000000.
    fenster->fern_zeit =
        static_cast<std::int64_t>(engine::as_real(engine::member(fern, "zeit"), 0.0));
    fenster->gewaehlt.connect([this](bool wolke) { gewaehlt(wolke); });
    // Above every screen, so that a screen change does not take it away.
    fenster_ = tree_->root()->add_child(std::move(fenster));
}

void Sicherung::gewaehlt(bool wolke) {
    waehlt_ = false;
    fenster_.reset();
    if (auto* a = Registry::get<Auswertung>())
        a->melden("sicherung", Value{{"wahl", wolke ? "cloud" : "geraet"}});
    // Moves the copy out and leaves an empty object, so no large document stays behind after the
    // choice.
    Value fern = std::exchange(wahl_kopie_, Value::object());
    // Keeping the device's save means the upload replaces the cloud copy.
    if (!wolke) {
        verglichen_ = true;
        hochladen();
        return;
    }
    const auto* router = Registry::get<SceneRouter>();
    auto* bus = Registry::get<EventBus>();
    if (router && bus && router->last_target() == SceneRouter::Ziel::Dive) {
        // The running dive books into the save it started with; the copy
        // takes over once the dive is over.
        nach_dem_tauchgang_ = std::move(fern);
        std::weak_ptr<Sicherung*> weak = selbst_;
        tauchgang_ = bus->dive_finished.connect([weak](const Value&) {
            auto self = weak.lock();
            if (!self || !(*self)->tree_)
                return;
            // After the dive has asked for its result screen.
            (*self)->tree_->call_deferred([weak] {
                auto later = weak.lock();
                // If the signal fires again before this deferred step has run, the second step
                // finds the copy already taken and stops.
                if (!later || !(*later)->nach_dem_tauchgang_)
                    return;
                Sicherung& s = **later;
                if (auto* b = Registry::get<EventBus>())
                    b->dive_finished.disconnect(s.tauchgang_);
                // Moved out and cleared before uebernehmen(), which emits a signal and changes the
                // screen, so code run from there sees no pending copy.
                Value kopie = std::move(*s.nach_dem_tauchgang_);
                s.nach_dem_tauchgang_.reset();
                s.uebernehmen(kopie);
            });
        });
        return;
    }
    uebernehmen(fern);
}

void Sicherung::uebernehmen(const Value& fern) {
    auto* save = Registry::get<SaveSystem>();
    if (!save)
        return;
    Value& doc = save->data();
    // The copy is checked and migrated apart from the save. If either fails, `doc` has not been
    // touched.
    auto migriert =
        daten_brauchbar(fern) ? save->migrate(engine::member(fern, "daten")) : std::nullopt;
    if (!migriert || !migriert->is_object()) {
        engine::log_warning("[Sicherung] Cloud-Kopie nicht lesbar; der Spielstand bleibt.");
        return;
    }
    // A copy, not a reference: it must outlive the replacement of `doc` below, so that this device
    // keeps its own id instead of losing it with the old document.
    Value meta = meta_mit_geraet(doc, *options_.clock);
    meta["wolke"] = engine::as_real(engine::member(fern, "zeit"), 0.0);
    // Whether this device may send usage events is the player's answer here.
    if (engine::has_member(doc, GERAET_BEHAELT))
        (*migriert)[GERAET_BEHAELT] = doc[GERAET_BEHAELT];
    else
        migriert->erase(GERAET_BEHAELT);
    (*migriert)[META] = std::move(meta);
    // `doc` refers to SaveSystem's own document, so this assignment swaps the save in place.
    doc = std::move(*migriert);
    SaveSystem::save_now();
    // Taken from the migrated document, so the next check does not send the adopted copy straight
    // back.
    letzter_abdruck_ = fingerabdruck(doc);
    verglichen_ = true;
    // Listeners run with the new document already in place and saved; the change to the main menu
    // comes after them.
    uebernommen.emit();
    if (auto* router = Registry::get<SceneRouter>())
        router->go_to_main_menu();
}

// --- the upload ----------------------------------------------------------------

void Sicherung::hochladen() {
    Value* doc = SaveSystem::registered_data();
    if (!angemeldet() || !verglichen_ || !doc)
        return;
    const double zeit = options_.clock->unix_time();
    // Must precede packen(), which reads the device id from the document's meta record.
    meta_mit_geraet(*doc, *options_.clock);
    const std::string daten = engine::to_json_text(packen(*doc, zeit), true);
    // Taken when sending, not on success: a change made while the upload is running differs from
    // this value and is found by the next check.
    letzter_abdruck_ = fingerabdruck(*doc);
    letzter_versuch_ = sekunden();

    std::weak_ptr<Sicherung*> weak = selbst_;
    // Builds the completion callback and fixes the upload's time in it, so the time noted later is
    // exactly the one in the record sent.
    const auto fertig = [weak, zeit](bool zusammengelegt) {
        return [weak, zeit, zusammengelegt](const std::string& error) {
            if (auto self = weak.lock())
                (*self)->hochgeladen(zeit, error, zusammengelegt);
        };
    };
    if (system_ == Bestenliste::APPLE) {
        const auto* bl = Registry::get<Bestenliste>();
        if (!bl || !bl->gc_spieler())
            return;
        // Several records of the same name are merged into the new data. The exchange empties the
        // list, so the following upload is a plain write unless another download finds duplicates.
        if (gefunden_.size() > 1) {
            options_.dienst->resolve_saves(std::exchange(gefunden_, {}), daten, fertig(true));
            return;
        }
    }
    options_.dienst->write_save(NAME, BESCHREIBUNG, daten, fertig(false));
}

void Sicherung::hochgeladen(double zeit, const std::string& error, bool zusammengelegt) {
    if (error.empty()) {
        if (Value* doc = SaveSystem::registered_data()) {
            // Only a confirmed upload updates this time. In the next run entscheiden() compares it
            // with the cloud copy to see whether another upload came in between.
            meta_mit_geraet(*doc, *options_.clock)["wolke"] = zeit;
            SaveSystem::save_now();
        }
        return;
    }
    if (zusammengelegt) {
        // Kept: the next upload waits for the next change.
        engine::log_warning("[Sicherung] Game Center zusammenlegen: " + error);
        return;
    }
    if (system_ == Bestenliste::APPLE)
        engine::log_warning("[Sicherung] Game Center sichern: " + error);
    // Tried again by the first check a minute after this attempt.
    letzter_abdruck_.clear();
}

// --- records -------------------------------------------------------------------

Value Sicherung::packen(const Value& d, double zeit) {
    // The device id sits beside "daten" because the meta record it comes from is stripped from the
    // document.
    return Value{
        {"format", FORMAT}, {"zeit", zeit}, {"geraet", geraet(d)}, {"daten", ohne_lokales(d)}};
}

// The result is the whole sorted text, not a hash. Documents with keys in the order b, a and a, b
// give the same string, so key order does not count as a change.
std::string Sicherung::fingerabdruck(const Value& d) {
    // A plain json keeps its keys sorted.
    const nlohmann::json sortiert(ohne_lokales(d));
    return sortiert.dump();
}

std::string Sicherung::geraet(const Value& d) {
    return engine::as_text(engine::member(engine::member(d, META), "geraet"));
}

// 0 stands for no known cloud copy; entscheiden() requires a time above 0, so two missing times do
// not match.
double Sicherung::wolke(const Value& d) {
    return engine::as_real(engine::member(engine::member(d, META), "wolke"), 0.0);
}

// All three must hold: a save with no dives but 5 shells is not empty.
bool Sicherung::leer(const Value& d) {
    const Value& codex = engine::member(d, "codex");
    return engine::as_int(engine::member(engine::member(d, "statistik"), "tauchgaenge"), 0) == 0 &&
           engine::as_int(engine::member(d, "shells"), 0) == 0 &&
           (!codex.is_object() || codex.empty());
}

// Either number is enough: format 2 against FORMAT 1 counts as newer. A missing or non-numeric
// value does not.
bool Sicherung::neuer_als_wir(const Value& fern) {
    const Value& format = engine::member(fern, "format");
    const Value& version = engine::member(engine::member(fern, "daten"), "save_version");
    return (format.is_number() && engine::as_real(format) > static_cast<double>(FORMAT)) ||
           (version.is_number() &&
            engine::as_real(version) > static_cast<double>(SaveSystem::CURRENT_VERSION));
}

bool Sicherung::daten_brauchbar(const Value& fern) {
    const Value& format = engine::member(fern, "format");
    const Value& daten = engine::member(fern, "daten");
    if (!format.is_number() || engine::as_real(format) != static_cast<double>(FORMAT) ||
        !daten.is_object() || neuer_als_wir(fern))
        return false;
    const Value& version = engine::member(daten, "save_version");
    // A copy without a version number may still pass; a version given as text may not.
    if (!version.is_null() && !version.is_number())
        return false;
    // Every key the game knows must be of its kind.
    const Value neu = SaveSystem::default_data();
    // Keys absent from the copy and keys unknown to the game are both accepted; only a known key
    // of the wrong kind rejects it.
    for (const auto& [key, wert] : neu.items()) {
        if (daten.contains(key) && !gleiche_art(daten[key], wert))
            return false;
    }
    // A trial run whose result is thrown away; uebernehmen() migrates again for the real document.
    return SaveSystem::migrate_at(daten, 0.0).has_value();
}

// The order of tests decides. An unusable copy is replaced, equal content needs no transfer, and
// an empty side gives way to the other. If both are empty yet differ, the local test comes first
// and the answer is RUNTER.
std::string Sicherung::entscheiden(const Value& lokal, const Value& fern) {
    if (!daten_brauchbar(fern))
        return HOCH;
    const Value& daten = engine::member(fern, "daten");
    if (fingerabdruck(lokal) == fingerabdruck(daten))
        return GLEICH;
    if (leer(lokal))
        return RUNTER;
    if (leer(daten))
        return HOCH;
    const double zeit = engine::as_real(engine::member(fern, "zeit"), 0.0);
    // The cloud still holds the copy this device last knew, so only the local save has moved on.
    // With 1700000000.1230 noted, a cloud time of 1700000000.1235 differs by 0.0005 and gives
    // HOCH; 1700000500 gives WAEHLEN.
    if (zeit > 0.0 && std::abs(zeit - wolke(lokal)) <= kZeitToleranz)
        return HOCH;
    return WAEHLEN;
}

Value Sicherung::zusammenfassung(const Value& d) {
    // Asked of rules that read this copy, never of the save in force.
    Value kopie = engine::as_dict(d);
    const engine::SystemClock uhr;
    // The rules are bound to the local copy, so whatever they might write while reading ends with
    // this function.
    GameState regeln(kopie, &uhr);
    return Value{{"rang", Taucherlevel::level(SaisonPass::gesamtpunkte(regeln))},
                 {"muscheln", regeln.shells()},
                 {"prisma", engine::as_int(engine::member(kopie, "prisma_shells"), 0)},
                 {"futter", regeln.booster(GameState::BOOSTER_PRO)},
                 {"arten", regeln.arten_gesammelt()}};
}

// Empty, oversized and malformed input all come back as an empty object, which callers treat like
// a missing copy.
Value Sicherung::lesen(std::string_view bytes) {
    if (bytes.empty())
        return Value::object();
    // Tested before parsing, so an oversized record costs no parse. Exactly 16777216 bytes still
    // passes.
    if (bytes.size() > MAX_BYTES) {
        engine::log_warning("[Sicherung] Cloud-Kopie zu gross: " + std::to_string(bytes.size()));
        return Value::object();
    }
    auto parsed = engine::parse_json(bytes);
    if (!parsed || !parsed->is_object()) {
        engine::log_warning("[Sicherung] Cloud-Kopie ist kein JSON-Objekt");
        return Value::object();
    }
    return std::move(*parsed);
}

}  // namespace glimmaro
