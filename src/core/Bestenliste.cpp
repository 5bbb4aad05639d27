/*
 * Signs the player in to Game Center, Play Games or a stand-alone mode, submits values, loads
 * lists and turns finished seasons into crowns in the save. Each sign-in ends in set_angemeldet(),
 * which on the step to signed in suggests a name, submits and checks crowns. With a service, lists
 * and crown checks share one path: anfragen() starts a timeout, senden() files the request in
 * offen_, and the answer ends in beantworten(). Request numbers let late or replaced answers be
 * dropped. The load callbacks hold selbst_ weakly, as they may arrive after destruction.
 */
#include "core/Bestenliste.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <utility>

#include "content/ContentDB.h"
#include "content/Rarity.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "economy/SaisonPass.h"
#include "engine/core/SceneTree.h"
#include "engine/core/SceneTreeTimer.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "progression/Erfolge.h"
#include "progression/Ganzzahl.h"

namespace glimmaro {

using engine::Value;

namespace {

// The made-up players of the stand-alone lists.
constexpr std::array<const char*, 12> kHandles = {
    "Muschelmaus",  "Tiefseetom", "Korallenkai", "Blubberbella", "Riffrudi",    "Quallenquinn",
    "Seesternsusi", "Tangtheo",   "Perlenpia",   "Wellenwim",    "Krabbenkarl", "Delfindora"};
constexpr std::array<const char*, 6> kAttrappeBilder = {"profil_krone_gold",   "profil_goldhelm",
                                                        "profil_krone_silber", "profil_kapitaen",
                                                        "profil_seebaer",      "profil_bullauge"};

// Only an unset variable gives nullopt. One set to empty text still has a value, which is enough
// for anmelden() to switch the stand-alone mode on.
std::optional<std::string> process_env(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

double system_unix_seconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

bool debug_test_mode() {
#ifdef GLIMMARO_DEBUG
    // Read from the save at each call, so switching the flag counts from the next sign-in. Without
    // GLIMMARO_DEBUG the flag is ignored.
    const Value* doc = SaveSystem::registered_data();
    return doc && engine::as_bool(engine::member(*doc, "testmodus"), false);
#else
    return false;
#endif
}

// The crown record with each member of the right kind.
Value crown_record() {
    const Value* doc = SaveSystem::registered_data();
    // This is a copy. Changes to it count only once store_crown_record() writes it back.
    Value record = doc ? engine::as_dict(engine::member(*doc, Bestenliste::FELD)) : Value::object();
    if (!engine::member(record, "ausgewertet").is_object())
        record["ausgewertet"] = Value::object();
    if (!engine::member(record, "kronen").is_object())
        record["kronen"] = Value::object();
    if (!engine::member(record, "zu_zeigen").is_array())
        record["zu_zeigen"] = Value::array();
    return record;
}

// Replaces the whole record and saves at once, so that a season already judged is not judged again
// after a restart.
void store_crown_record(Value record) {
    if (Value* doc = SaveSystem::registered_data())
        (*doc)[Bestenliste::FELD] = std::move(record);
    SaveSystem::save_now();
}

// Looks at the given path first, then in the content folder, then in the packaged content. An
// unreadable file gives an empty object: kennung() then finds no id for the lists kept there, and
// they are neither submitted nor loaded.
Value read_konfig(const std::filesystem::path& given) {
    const auto* content = Registry::get<ContentDB>();
    const std::filesystem::path path =
        !given.empty()       ? given
        : content != nullptr ? content->content_dir() / Bestenliste::KONFIG
                             : engine::packaged_path(std::string("content/") + Bestenliste::KONFIG);
    const auto text = engine::read_text_limited(path, Bestenliste::kMaxKonfig);
    const auto parsed = text ? engine::parse_json(*text) : std::nullopt;
    if (!parsed || !parsed->is_object()) {
        engine::log_warning("[Bestenliste] Listen-Kennungen nicht lesbar: " + path.string());
        return Value::object();
    }
    return *parsed;
}

platform::Scope scope_of(const std::string& bereich) {
    // Everything but FREUNDE means everyone, which is also what the crown checks ask for.
    return bereich == Bestenliste::FREUNDE ? platform::Scope::Friends : platform::Scope::Everyone;
}

// The step between two neighbouring made-up players in attrappe_laden(). An unknown list gets 0,
// so all its made-up rows have the value 0.
std::int64_t base_value(const std::string& liste) {
    static const std::map<std::string, std::int64_t> bases = {{"saison", 9000},
                                                              {"taucherlevel", 180000},
                                                              {"lexikon", 12},
                                                              {"phantome", 1},
                                                              {"auftraege", 6}};
    const auto it = bases.find(liste);
    return it == bases.end() ? 0 : it->second;
}

// Builds a card that gets weaker with i. Player 0 has 3 gold, 1 silver, 0 bronze and level 62;
// player 11 has 0 gold, 0 silver, 1 bronze and level 18. Gold needs the floor at 0, since 3 - n
// turns negative from player 4 on.
Value attrappe_karte(std::size_t i, const Value& abzeichen) {
    const auto n = static_cast<std::int64_t>(i);
    Value ids = Value::array();
    // Each player takes the next three badges, player 2 those at 6, 7 and 8. Later players get
    // fewer or none once the badges run out.
    for (std::size_t k = 3 * i; k < 3 * i + 3 && k < abzeichen.size(); ++k)
        ids.push_back(engine::as_text(engine::member(abzeichen[k], "id")));
    return Value{{"bild", kAttrappeBilder[i % kAttrappeBilder.size()]},
                 {"gold", std::max<std::int64_t>(0, 3 - n)},
                 {"silber", (n + 1) % 3},
                 {"bronze", n % 2},
                 {"abzeichen", std::move(ids)},
                 {"sterne", 500 - 31 * n},
                 {"arten", 400 - 23 * n},
                 {"beste_saison", 640000 - 47000 * n},
                 {"level", 62 - 4 * n}};
}

}  // namespace

// The request number is left out on purpose: two requests for the same list and scope share a key,
// so the newer one replaces the older in offen_. The season id keeps the crown checks of different
// seasons apart.
std::string Bestenliste::Anfrage::schluessel() const {
    return liste + "|" + saison_id + "|" + kennung + "|" + bereich;
}

Bestenliste::Bestenliste() : Bestenliste(Options{}) {}

// Hooks left empty get the real environment, clock and test flag. selbst_ owns only a pointer to
// this object; it goes away with the object, so a weak reference to it tells a late callback that
// nobody is left. Outside the stand-alone mode dienst is used without a check, so system_ may be
// APPLE or GOOGLE only when there is one.
Bestenliste::Bestenliste(Options options)
    : options_(std::move(options)), selbst_(std::make_shared<Bestenliste*>(this)) {
    if (!options_.env)
        options_.env = process_env;
    if (!options_.now)
        options_.now = system_unix_seconds;
    if (!options_.testmodus)
        options_.testmodus = debug_test_mode;
    konfig_ = read_konfig(options_.konfig);
    if (auto& dienst = options_.dienst) {
        system_ = dienst->service() == platform::GameService::GameCenter ? APPLE : GOOGLE;
        bericht_ = dienst->sign_in_reported.connect(
            [this](const platform::SignInReport& report) { on_sign_in(report); });
        fehler_ = dienst->sign_in_failed.connect([this](const std::string& error) {
            engine::log_warning(std::string("[Bestenliste] ") +
                                (system_ == APPLE ? "Game Center: " : "Play Games: ") + error);
        });
    }
}

// The timer and both sign-in connections hold a plain this, unlike the load callbacks, so they
// have to be undone here.
Bestenliste::~Bestenliste() {
    if (timer_)
        timer_->cancel();
    if (options_.dienst) {
        options_.dienst->sign_in_reported.disconnect(bericht_);
        options_.dienst->sign_in_failed.disconnect(fehler_);
    }
}

// Signs in after a delay instead of at once. Requests get a timeout only after this call, because
// wache() needs the tree.
void Bestenliste::start(engine::SceneTree& tree) {
    tree_ = &tree;
    timer_ = tree.create_timer(kAnmeldenNach);
    timer_->timeout.connect([this] { anmelden(); });
}

// --- crowns in the save ------------------------------------------------------

bool Bestenliste::ist_krone(const std::string& bild) {
    return !bild.empty() &&
           (bild == krone_fuer(1) || bild == krone_fuer(2) || bild == krone_fuer(3));
}

// The one mapping from place to picture. Any rank outside 1 to 3, including 0 for "no own entry",
// gives an empty text, which krone_eintragen() takes as no crown.
std::string Bestenliste::krone_fuer(std::int64_t rang) {
    switch (rang) {
        case 1:
            return "profil_krone_gold";
        case 2:
            return "profil_krone_silber";
        case 3:
            return "profil_krone_bronze";
        default:
            return {};
    }
}

std::int64_t Bestenliste::kronen_anzahl(const std::string& bild) {
    const Value* doc = SaveSystem::registered_data();
    if (!doc)
        return 0;
    // A missing record, member or picture reads as 0 crowns.
    const Value& kronen = engine::member(engine::member(*doc, FELD), "kronen");
    return engine::as_int(engine::member(kronen, bild), 0);
}

// Judges a season once; a second call with the same id changes nothing. Rank 2 raises the silver
// count by one and queues the crown to be shown. Rank 7 or 0 only marks the season as judged,
// which closes it without a crown.
void Bestenliste::krone_eintragen(const std::string& saison_id, std::int64_t rang) {
    Value record = crown_record();
    if (saison_id.empty() || engine::has_member(record["ausgewertet"], saison_id))
        return;
    record["ausgewertet"][saison_id] = rang;
    const std::string bild = krone_fuer(rang);
    if (!bild.empty()) {
        record["kronen"][bild] =
            Ganzzahl::summe(engine::as_int(engine::member(record["kronen"], bild), 0), 1);
        record["zu_zeigen"].push_back(Value{{"saison", saison_id}, {"rang", rang}});
        // The record is a copy taken above and is written back below, so a change this hook made
        // to the stored crown record would be overwritten.
        if (options_.bild_freischalten)
            options_.bild_freischalten(bild);
    }
    store_crown_record(std::move(record));
    // Sent only after storing, so a listener that calls naechste_krone_zeigen() at once finds the
    // new crown in the queue.
    if (!bild.empty())
        krone_vergeben.emit(saison_id, rang);
}

// Takes the oldest waiting crown out and saves before handing it over, so each entry is given out
// once. An empty queue gives an empty object and saves nothing.
Value Bestenliste::naechste_krone_zeigen() {
    Value record = crown_record();
    Value& queue = record["zu_zeigen"];
    if (queue.empty())
        return Value::object();
    Value first = queue.front();
    queue.erase(queue.begin());
    store_crown_record(std::move(record));
    return first;
}

// --- values and ids ----------------------------------------------------------

Value Bestenliste::werte() {
    // Without a GameState three of the values are 0, and melden() does not submit zeros.
    const auto* state = Registry::get<GameState>();
    SaisonPass pass;
    return Value{{"saison", pass.punkte()},
                 {"taucherlevel", SaisonPass::gesamtpunkte()},
                 {"lexikon", state ? state->arten_gesammelt() : 0},
                 {"phantome", state ? state->arten_mit_seltenheit(Rarity::PHANTOM) : 0},
                 {"auftraege", state ? state->auftraege_erfuellt() : 0}};
}

int Bestenliste::abruf_anzahl(const std::string& sys) {
    return sys == GOOGLE ? PG_ANZAHL : ANZAHL;
}

// Season lists carry their ids in the season's own record, the other lists in konfig_ under the
// system's key. The saison argument counts only for the list "saison"; null or empty means the
// current season. A missing id comes back as empty text, which callers treat as "no such list".
std::string Bestenliste::kennung(const std::string& liste, const Value& saison) const {
    // The stand-alone mode uses the ids of Game Center.
    const char* key = system_ == GOOGLE ? GOOGLE : APPLE;
    if (liste == "saison") {
        const Value record = saison.is_object() && !saison.empty() ? saison : SaisonPass().saison();
        return engine::as_text(engine::member(engine::member(record, "bestenliste"), key));
    }
    return engine::as_text(engine::member(engine::member(konfig_, key), liste));
}

std::optional<platform::ServicePlayer> Bestenliste::gc_spieler() const {
    // gc_spieler_ is already set while the lists are still loading, so the sign-in state is
    // checked as well.
    if (system_ != APPLE || !angemeldet_)
        return std::nullopt;
    return gc_spieler_;
}

// --- signing in --------------------------------------------------------------

void Bestenliste::anmelden() {
    if (system_ == ATTRAPPE) {
        const bool an = options_.env(kAttrappeVariable).has_value() || options_.testmodus();
        if (an)
            spitzname_ = kAttrappeName;
        // A failed attempt is a result as well: the tour's name step waits for it.
        set_angemeldet(an);
        return;
    }
    // Remembers that the quiet attempt was made; anmelden_mit_fenster() waits for it under Play
    // Games.
    gp_versucht_ = true;
    options_.dienst->sign_in(false);
}

// The stand-alone mode signs in here without asking for the variable or the test flag. Game Center
// repeats the ordinary attempt. Play Games is asked with a window only after the quiet attempt,
// and before that the call does nothing.
void Bestenliste::anmelden_mit_fenster() {
    if (system_ == ATTRAPPE) {
        spitzname_ = kAttrappeName;
        set_angemeldet(true);
    } else if (system_ == APPLE) {
        anmelden();
    } else if (gp_versucht_) {
        options_.dienst->sign_in(true);
    }
}

void Bestenliste::on_sign_in(const platform::SignInReport& report) {
    // Game Center counts as signed in only once its lists have been asked for, because
    // set_angemeldet() submits at once and melden() skips lists missing from gc_geladen_. A report
    // without a player is treated as signed out.
    if (system_ == APPLE) {
        if (!report.signed_in || !report.player) {
            gc_spieler_.reset();
            set_angemeldet(false);
            return;
        }
        spitzname_ = report.player->nickname;
        gc_spieler_ = report.player;
        gc_listen_laden();
        return;
    }
    if (report.signed_in) {
        // The nickname may arrive after set_angemeldet() below has already run with an empty one,
        // so the callback suggests the name itself.
        std::weak_ptr<Bestenliste*> weak = selbst_;
        options_.dienst->load_player([weak](std::optional<platform::ServicePlayer> spieler) {
            auto self = weak.lock();
            if (!self || !spieler)
                return;
            (*self)->spitzname_ = spieler->nickname;
            (*self)->name_vorschlagen();
        });
    }
    set_angemeldet(report.signed_in);
}

// Asks for the lists of all seasons, not just the current one, since the crown checks need those
// already over. The current season turns up in both loops; add() drops such repeats and empty ids.
void Bestenliste::gc_listen_laden() {
    std::vector<std::string> ids;
    const auto add = [&ids](const std::string& id) {
        if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    };
    for (const char* liste : LISTEN)
        add(kennung(liste));
    if (const auto* content = Registry::get<ContentDB>()) {
        // Held in a local: the items of a temporary would be read after it is gone.
        const Value& seasons = content->seasons();
        for (const auto& [key, saison] : seasons.items())
            add(kennung("saison", saison));
    }
    std::weak_ptr<Bestenliste*> weak = selbst_;
    options_.dienst->load_leaderboards(
        ids, [weak](const std::vector<std::string>& geladen, const std::string& error) {
            auto self = weak.lock();
            if (!self)
                return;
            Bestenliste& b = **self;
            if (!error.empty())
                engine::log_warning("[Bestenliste] Listen nicht geladen: " + error);
            // Added to the earlier ids, so a list once loaded stays usable when a later sign-in
            // brings fewer.
            b.gc_geladen_.insert(geladen.begin(), geladen.end());
            // Signed in whether the lists came or not.
            b.set_angemeldet(true);
            // Requests that waited for their list can go out now; those whose list is still
            // missing keep waiting until their timeout.
            b.warteschlange_abarbeiten();
        });
}

void Bestenliste::set_angemeldet(bool angemeldet) {
    // Has to be worked out before the member is overwritten. The signal below goes out on every
    // call, also for a repeated or failed attempt, while the follow-up steps run only on the
    // change from signed out to signed in.
    const bool newly = angemeldet && !angemeldet_;
    angemeldet_ = angemeldet;
    anmeldung_geaendert.emit(angemeldet);
    if (!newly)
        return;
    name_vorschlagen();
    melden();
    kronen_pruefen();
}

// Fills in the nickname only where the profile has no name yet, so a name already chosen is kept.
// Called at sign-in and again when Play Games delivers the nickname; whichever comes first with a
// text fills it.
void Bestenliste::name_vorschlagen() {
    Value* doc = SaveSystem::registered_data();
    if (!doc || spitzname_.empty())
        return;
    Value& profil = (*doc)["profil"];
    if (!profil.is_object())
        return;
    if (!engine::as_text(engine::member(profil, "name")).empty())
        return;
    // Cut by characters, never inside one.
    std::size_t chars = 0, end = 0;
    for (; end < spitzname_.size(); ++end) {
        // Counts only bytes that begin a character. The loop stops at the first byte of the
        // character over the limit, so end is a clean place to cut.
        if ((static_cast<unsigned char>(spitzname_[end]) & 0xC0) != 0x80) {
            if (chars == kNameLaenge)
                break;
            ++chars;
        }
    }
    profil["name"] = spitzname_.substr(0, end);
    SaveSystem::save_now();
}

// --- submitting --------------------------------------------------------------

void Bestenliste::melden() {
    if (!angemeldet_ || system_ == ATTRAPPE)
        return;
    const Value values = werte();
    // Packed once, because the same card goes along with every list.
    const std::int64_t karte = Profilkarte::packen(Profilkarte::eigene(), tabelle());
    for (const char* liste : LISTEN) {
        const std::string id = kennung(liste);
        const std::int64_t wert = engine::as_int(engine::member(values, liste));
        // A value of 0 is not submitted, so a player who has not started on a list does not appear
        // there through this call.
        if (id.empty() || wert <= 0)
            continue;
        if (system_ == APPLE && !gc_geladen_.count(id))
            continue;
        // The card travels differently per service: as a 64-bit context with Game Center, as a
        // text tag with Play Games. gc_antwort() and gp_reihen() unpack it the matching way.
        const auto kontext = system_ == APPLE ? static_cast<std::uint64_t>(karte) : 0;
        const std::string tag = system_ == GOOGLE ? Profilkarte::als_text(karte) : "";
        options_.dienst->submit_score(id, wert, kontext, tag, [](const std::string& error) {
            if (!error.empty())
                engine::log_warning("[Bestenliste] Melden fehlgeschlagen: " + error);
        });
    }
}

// --- loading lists and crown checks ------------------------------------------

void Bestenliste::laden(const std::string& liste, const std::string& bereich) {
    const std::string id = kennung(liste);
    // Answers with an empty list instead of staying silent, so that a screen waiting for
    // liste_geladen gets its signal.
    if (id.empty() || !angemeldet_) {
        liste_geladen.emit(liste, bereich, Value::array(), Value::object());
        return;
    }
    if (system_ == ATTRAPPE) {
        attrappe_laden(liste, bereich);
        return;
    }
    // The number is raised before use, so no two requests share one; timeouts and answers rely on
    // that.
    anfragen({++naechste_nummer_, liste, bereich, id, ""});
}

// Looks for seasons that are over, have a list and are not judged yet. The value -1 for jetzt
// means the clock. A season ending at 1000 counts as over at 1000, since only a later end is
// skipped.
void Bestenliste::kronen_pruefen(std::int64_t jetzt) {
    if (!angemeldet_)
        return;
    const auto* content = Registry::get<ContentDB>();
    if (!content)
        return;
    const std::int64_t now = jetzt == -1 ? static_cast<std::int64_t>(options_.now()) : jetzt;
    // Taken once before the loop. krone_eintragen() checks again on the current record, so the
    // same season cannot be entered twice.
    const Value done = crown_record()["ausgewertet"];
    const Value& seasons = content->seasons();
    for (const auto& [key, saison] : seasons.items()) {
        const std::string id = engine::as_text(engine::member(saison, "id"));
        const std::string liste = kennung("saison", saison);
        if (id.empty() || engine::has_member(done, id) || SaisonPass::saisonende(saison) > now ||
            liste.empty())
            continue;
        if (system_ == ATTRAPPE) {
            // Needs no request here: the place is known at once and the season is closed within
            // this call.
            krone_eintragen(id, attrappe_rang());
        } else if (system_ == GOOGLE || gc_geladen_.count(liste)) {
            // A list Game Center has not loaded waits for a later sign-in.
            anfragen({++naechste_nummer_, KRONE_LISTE, ALLE, liste, id});
        }
    }
}

void Bestenliste::anfragen(Anfrage anfrage) {
    // Started before the request is queued or sent, so the time spent waiting for a list counts
    // too and a queued request cannot wait forever once there is a tree.
    wache(anfrage);
    if (system_ == APPLE && !gc_geladen_.count(anfrage.kennung)) {
        warteschlange_.push_back(std::move(anfrage));
        return;
    }
    senden(anfrage);
}

void Bestenliste::warteschlange_abarbeiten() {
    // The queue is emptied first because the loop puts requests whose list is still missing back
    // into it.
    std::vector<Anfrage> wartend = std::exchange(warteschlange_, {});
    for (Anfrage& a : wartend) {
        if (gc_geladen_.count(a.kennung))
            senden(a);
        else
            warteschlange_.push_back(std::move(a));
    }
}

void Bestenliste::senden(const Anfrage& anfrage) {
    const std::string key = anfrage.schluessel();
    // A newer request for the same list and scope takes the place of an
    // older one; the older one's answer is then dropped.
    offen_[key] = anfrage;
    // A crown check needs only the player's own place and so asks for its own number of rows.
    const int zeilen = anfrage.ist_krone() ? KRONEN_ZEILEN : abruf_anzahl(system_);
    std::weak_ptr<Bestenliste*> weak = selbst_;
    const std::uint64_t nummer = anfrage.nummer;
    // The request is already in offen_, so an answer given inside this call finds it. Key and
    // number are captured as copies, since the request itself may be gone by then.
    options_.dienst->load_scores(anfrage.kennung, scope_of(anfrage.bereich), zeilen,
                                 [weak, key, nummer](const platform::ScorePage& seite) {
                                     if (auto self = weak.lock()) {
                                         if ((*self)->system_ == APPLE)
                                             (*self)->gc_antwort(key, nummer, seite);
                                         else
                                             (*self)->gp_reihen(key, nummer, seite);
                                     }
                                 });
}

// The timer is not cancelled when the answer comes; zeitueberschreitung() then finds no request
// with this number and does nothing.
void Bestenliste::wache(const Anfrage& anfrage) {
    if (!tree_)
        return;
    std::weak_ptr<Bestenliste*> weak = selbst_;
    const std::uint64_t nummer = anfrage.nummer;
    tree_->create_timer(kWarteZeit)->timeout.connect([weak, nummer] {
        if (auto self = weak.lock())
            (*self)->zeitueberschreitung(nummer);
    });
}

// Hands out a request once and forgets it, so it cannot be answered twice. If request 8 replaced
// request 7 under the same key, the answer to 7 gets nullopt and 8 stays open.
std::optional<Bestenliste::Anfrage> Bestenliste::abholen(const std::string& schluessel,
                                                         std::uint64_t nummer) {
    const auto it = offen_.find(schluessel);
    if (it == offen_.end() || it->second.nummer != nummer)
        return std::nullopt;
    Anfrage anfrage = std::move(it->second);
    offen_.erase(it);
    return anfrage;
}

void Bestenliste::gc_antwort(const std::string& schluessel, std::uint64_t nummer,
                             const platform::ScorePage& seite) {
    const auto anfrage = abholen(schluessel, nummer);
    if (!anfrage)
        return;
    Antwort antwort;
    antwort.fehler = !seite.error.empty();
    if (antwort.fehler)
        engine::log_warning("[Bestenliste] Laden fehlgeschlagen: " + seite.error);
    const std::string ich = gc_spieler_ ? gc_spieler_->id : "";
    for (const platform::Score& row : seite.rows) {
        // Without a known player nothing is marked as the player's own; two empty ids would
        // otherwise match.
        const bool meine = !ich.empty() && row.player_id == ich;
        antwort.eintraege.push_back(zeile(row, meine, karte_aus_kontext(row.context)));
    }
    if (seite.own) {
        platform::Score own = *seite.own;
        // The own entry is shown under the nickname from the sign-in, whatever name the service
        // put in it.
        own.player_name = spitzname_;
        antwort.eigener = zeile(own, true, karte_aus_kontext(own.context));
    }
    antwort.eigener = eigener_aus_liste(antwort.eigener, antwort.eintraege);
    beantworten(*anfrage, antwort);
}

// First of two steps: the rows are here, the own entry is asked for next. The request is only
// looked up and stays in offen_, so the timeout and a newer request can still take its place
// during the second step.
void Bestenliste::gp_reihen(const std::string& schluessel, std::uint64_t nummer,
                            const platform::ScorePage& seite) {
    const auto it = offen_.find(schluessel);
    if (it == offen_.end() || it->second.nummer != nummer)
        return;
    Antwort antwort;
    antwort.fehler = !seite.error.empty();
    if (antwort.fehler)
        engine::log_warning("[Bestenliste] Laden fehlgeschlagen: " + seite.error);
    for (const platform::Score& row : seite.rows) {
        const Value karte = Profilkarte::entpacken(Profilkarte::aus_text(row.tag), tabelle());
        antwort.eintraege.push_back(
            zeile(row, !spitzname_.empty() && row.player_name == spitzname_, karte));
    }
    std::weak_ptr<Bestenliste*> weak = selbst_;
    // Copied: an answer given at once removes the request.
    const std::string kennung = it->second.kennung;
    const platform::Scope bereich = scope_of(it->second.bereich);
    options_.dienst->load_own_score(
        kennung, bereich,
        [weak, schluessel, nummer, antwort](const std::optional<platform::Score>& own,
                                            const std::string& error) mutable {
            auto self = weak.lock();
            if (!self)
                return;
            Bestenliste& b = **self;
            // Only now is the request taken out. If it timed out or was replaced meanwhile, the
            // rows collected above are dropped with it.
            const auto anfrage = b.abholen(schluessel, nummer);
            if (!anfrage)
                return;
            if (!error.empty()) {
                engine::log_warning("[Bestenliste] Laden fehlgeschlagen: " + error);
                // The rows already loaded are still handed on; the mark matters to a crown check,
                // which must not close its season on a failed answer.
                antwort.fehler = true;
            }
            if (own)
                antwort.eigener = eigener_eintrag(own->rank, own->value, own->tag, b.spitzname_);
            antwort.eigener = eigener_aus_liste(antwort.eigener, antwort.eintraege);
            // A hidden rank names no place for a crown.
            if (anfrage->ist_krone() &&
                engine::as_bool(engine::member(antwort.eigener, "verborgen")))
                antwort.eigener = Value::object();
            b.beantworten(*anfrage, antwort);
        });
}

void Bestenliste::beantworten(const Anfrage& anfrage, const Antwort& antwort) {
    if (!anfrage.ist_krone()) {
        liste_geladen.emit(anfrage.liste, anfrage.bereich, antwort.eintraege, antwort.eigener);
        return;
    }
    // Only a real answer is final: after an error without an own entry the
    // season stays open for a later check.
    if (antwort.eigener.empty() && antwort.fehler)
        return;
    // An answer without an error and without an own entry gives rank 0: the season is closed
    // without a crown.
    krone_eintragen(anfrage.saison_id, engine::as_int(engine::member(antwort.eigener, "rang"), 0));
}

// A request sits either in offen_ or in the queue, so both are searched. It is moved out before
// the signal goes out, because a listener may call laden() and change both. A number found in
// neither was answered or replaced, and nothing is sent.
void Bestenliste::zeitueberschreitung(std::uint64_t nummer) {
    std::optional<Anfrage> verfallen;
    for (auto it = offen_.begin(); it != offen_.end(); ++it) {
        if (it->second.nummer == nummer) {
            verfallen = std::move(it->second);
            offen_.erase(it);
            break;
        }
    }
    const auto wartend = std::find_if(warteschlange_.begin(), warteschlange_.end(),
                                      [nummer](const Anfrage& a) { return a.nummer == nummer; });
    if (wartend != warteschlange_.end()) {
        verfallen = std::move(*wartend);
        warteschlange_.erase(wartend);
    }
    // A crown check without an answer leaves its season open.
    if (verfallen && !verfallen->ist_krone())
        liste_geladen.emit(verfallen->liste, verfallen->bereich, Value::array(), Value::object());
}

// --- own entries ---------------------------------------------------------------

Value Bestenliste::eigener_aus_liste(const Value& ich, const Value& reihe) {
    // An own entry with a place wins. Otherwise the player's row in the loaded list is used, if it
    // has one. Failing both, ich comes back as it was, which may be empty or marked "verborgen".
    if (engine::as_int(engine::member(ich, "rang"), 0) > 0)
        return ich;
    for (const Value& row : engine::as_list(reihe)) {
        if (engine::as_bool(engine::member(row, "ich")) &&
            engine::as_int(engine::member(row, "rang"), 0) > 0)
            return row;
    }
    return ich;
}

Value Bestenliste::eigener_eintrag(std::int64_t rang, std::int64_t wert, const std::string& tag,
                                   const std::string& name) {
    // No place and no value means no entry. Place 0 with value 300 is an entry whose place is
    // hidden: "rang" stays 0 and "verborgen" is set.
    if (rang <= 0 && wert <= 0)
        return Value::object();
    Value own = {{"rang", std::max<std::int64_t>(0, rang)},
                 {"name", name},
                 {"wert", wert},
                 {"ich", true},
                 {"karte", Profilkarte::entpacken(Profilkarte::aus_text(tag))}};
    if (rang <= 0)
        own["verborgen"] = true;
    return own;
}

Value Bestenliste::zeile(const platform::Score& score, bool ich, const Value& karte) const {
    return Value{{"rang", score.rank},
                 {"name", score.player_name},
                 {"wert", score.value},
                 {"ich", ich},
                 {"karte", karte}};
}

Value Bestenliste::karte_aus_kontext(std::uint64_t kontext) {
    // Bit 63 is never part of a card.
    if (kontext > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return Value::object();
    return Profilkarte::entpacken(static_cast<std::int64_t>(kontext), tabelle());
}

const Profilkarte::Tabelle& Bestenliste::tabelle() {
    // Loaded at first use and then kept, so packing and unpacking in this object work with the
    // same table.
    if (!tabelle_)
        tabelle_ = Profilkarte::Tabelle::laden();
    return *tabelle_;
}

// --- the stand-alone mode ------------------------------------------------------

std::int64_t Bestenliste::attrappe_rang() const {
    const auto text = options_.env(kRangVariable);
    // Text without leading digits reads as 0, which gives no crown. An unset variable gives
    // kRangOhneVariable.
    return text ? std::strtoll(text->c_str(), nullptr, 10) : kRangOhneVariable;
}

// Builds a list of made-up players plus the player's own row. For "saison" the values fall from
// 9000 * 13 = 117000 to 9000 * 2 = 18000 among everyone, and from 63000 to 18000 among friends.
void Bestenliste::attrappe_laden(const std::string& liste, const std::string& bereich) {
    const std::int64_t base = base_value(liste);
    const std::size_t n = bereich == FREUNDE ? 6 : 12;
    const Value abzeichen = Erfolge::alle();
    Value rows = Value::array();
    for (std::size_t i = 0; i < n; ++i) {
        // Packed and unpacked again, so the card has passed through the same form as one from a
        // service.
        const Value karte = Profilkarte::entpacken(
            Profilkarte::packen(attrappe_karte(i, abzeichen), tabelle()), tabelle());
        rows.push_back(Value{{"rang", 0},
                             {"name", kHandles[i]},
                             {"wert", base * static_cast<std::int64_t>(n - i + 1)},
                             {"ich", false},
                             {"karte", karte}});
    }
    rows.push_back(
        Value{{"rang", 0},
              {"name", spitzname_},
              {"wert", engine::as_int(engine::member(werte(), liste))},
              {"ich", true},
              {"karte", Profilkarte::entpacken(
                            Profilkarte::packen(Profilkarte::eigene(), tabelle()), tabelle())}});
    // The sort is stable and the own row was added last, so on equal values the player stands
    // below the made-up ones.
    std::stable_sort(rows.begin(), rows.end(), [](const Value& a, const Value& b) {
        return engine::as_int(engine::member(a, "wert")) >
               engine::as_int(engine::member(b, "wert"));
    });
    Value own = Value::object();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Places are given after sorting. The own row is copied only then, so the copy carries its
        // place.
        rows[i]["rang"] = static_cast<std::int64_t>(i + 1);
        if (engine::as_bool(rows[i]["ich"]))
            own = rows[i];
    }
    nach_dem_bild([this, liste, bereich, rows = std::move(rows), own = std::move(own)] {
        liste_geladen.emit(liste, bereich, rows, own);
    });
}

// Puts the answer off so that laden() returns before liste_geladen goes out. Without a tree fn
// runs at once, inside laden().
void Bestenliste::nach_dem_bild(std::function<void()> fn) {
    if (!tree_) {
        fn();
        return;
    }
    std::weak_ptr<Bestenliste*> weak = selbst_;
    tree_->call_deferred([weak, fn = std::move(fn)] {
        // fn holds a plain this, so it may run only while the object still exists.
        if (weak.lock())
            fn();
    });
}

}  // namespace glimmaro
