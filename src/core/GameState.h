#pragma once

// The facade through which the dive and the screens read and change the
// player's progress: collection, level progress, currencies, food, what the
// player owns, and which biomes and levels are open. It keeps no copy of the
// save document: every call reads the document in force at that moment, so a
// cloud copy may replace it whole. Collaborators (save system, content,
// remote values, event bus, analytics) are found by name on every call; one
// that is missing reads as empty and is never written.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/WorldData.h"
#include "engine/io/Value.h"
#include "engine/os/Clock.h"
#include "engine/os/Rng.h"

namespace glimmaro {

class AuftragRunden;
class ContentDB;
class EventBus;
class RemoteValues;

class GameState final {
public:
    static constexpr const char* kName = "GameState";

    using Ids = std::vector<std::string>;
    using Worlds = std::vector<std::shared_ptr<const WorldData>>;

    // Test money, topped up while the debug test mode is on.
    static constexpr std::int64_t TESTGELD_MUSCHELN = 500000;
    static constexpr std::int64_t TESTGELD_PRISMA = 50;

    // Dive yield and phantom prism shells (remote values may replace them).
    static constexpr std::int64_t FULL_YIELD_DIVES = 10;
    static constexpr double REDUCED_YIELD = 0.25;
    static constexpr double PRISMA_CHANCE = 0.15;
    static constexpr std::int64_t PRISMA_PITY = 6;

    // Food boosters, weakest first.
    static constexpr const char* BOOSTER_KLEIN = "klein";
    static constexpr const char* BOOSTER_PRO = "pro";
    static constexpr const char* BOOSTER_SUPER = "super";
    static constexpr std::array<const char*, 3> BOOSTER_ARTEN = {BOOSTER_KLEIN, BOOSTER_PRO,
                                                                 BOOSTER_SUPER};
    static constexpr std::array<double, 3> BOOSTER_FAKTOR = {1.1, 1.6, 2.0};
    static constexpr std::int64_t KLEIN_LAGER = 18;
    static constexpr std::int64_t PRO_LAGER = 6;
    static constexpr std::int64_t SUPER_LAGER = 4;
    static constexpr std::int64_t BOOSTER_JE_PRO = 9;
    static constexpr std::int64_t PRO_JE_SUPER = 2;
    static constexpr double BOOSTER_STUNDEN = 0.0;
    // One call never adds more items than this, whatever a reward names.
    static constexpr std::int64_t kMaxBoosterJeAufruf = 1000;

    // Part payment with "pro" food, and the start profile picture.
    static constexpr std::int64_t DEKO_MUSCHELN_JE_PRO = 200;
    static constexpr std::int64_t DEKO_PRO_HOECHSTENS = 3;
    static constexpr const char* PROFILBILD_START = "profil_bullauge";

    // `clock` must outlive this; null = the system clock.
    explicit GameState(const engine::Clock* clock = nullptr);
    // The rules over `fremd` instead of the save document in force, for
    // reading a document that is not the player's (a cloud copy): reads and
    // changes only `fremd`, saves nothing and announces nothing.
    GameState(engine::Value& fremd, const engine::Clock* clock);
    ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // What the app runs once at start: recompute saved levels, then top up
    // the test money.
    void start();

    // The save document in force now (an empty scratch document when no
    // save system is registered), and writing it.
    engine::Value& daten();
    void speichern();
    const engine::Clock& clock() const { return *clock_; }
    // Unix seconds now, and the local day key "2026-12-25" of the clock.
    double jetzt() const;
    std::string heute() const;
    // The clock of the registered game state, else the system clock; for the
    // rules that are static functions.
    static const engine::Clock& uhr();
    // The day key of a clock's local date.
    static std::string tag_von(const engine::Clock& clock);

    // The leaderboard submission after every dive result; the app connects
    // it to the leaderboard facade. Nothing is relied on.
    void set_bestenliste_melden(std::function<void()> melden) { melden_ = std::move(melden); }

    // The level of the running or next dive (not saved).
    std::string current_world_id;
    // The food kind set aside for the next dive (not saved); "" = none.
    std::string booster_vorgemerkt;

    // ---- Collection -------------------------------------------------------
    engine::Value codex_entry(const std::string& fish_id) const;
    bool has_photographed(const std::string& fish_id) const;
    std::string best_grade(const std::string& fish_id) const;
    // One species of one graded photo; true when new to the collection.
    bool record_photo(const std::string& fish_id, double quality, const std::string& world_id);
    void record_sighting(const std::string& fish_id, const std::string& world_id);
    bool has_sighted(const std::string& fish_id) const;
    std::string sighting_world(const std::string& fish_id) const;

    // ---- Level progress ---------------------------------------------------
    engine::Value world_progress(const std::string& world_id) const;
    int prisma_stufe(const std::string& world_id) const;
    Ids species_photographed_in(const std::string& world_id) const;
    // Books the end of a dive; writes the save file.
    void record_dive_result(const std::string& world_id, std::int64_t points, int stars,
                            int prisma = 0);
    std::int64_t phantom_pity(const std::string& world_id) const;
    void update_phantom_pity(const std::string& world_id, bool appeared);
    double world_completion(const std::string& world_id) const;
    bool is_phantom_unlocked(const std::string& world_id) const;
    // Start-up recomputation of every known saved level; true when it wrote.
    bool sterne_neu_rechnen();
    Worlds biome_worlds(const std::string& biome_id) const;

    // ---- Statistics -------------------------------------------------------
    std::int64_t total_stars() const;
    std::int64_t level_mit_drei_sternen() const;
    std::int64_t tauchgaenge() const;
    std::int64_t arten_gesammelt() const;
    std::int64_t arten_mit_note(const std::string& note) const;
    std::int64_t arten_mit_seltenheit(const std::string& stufe) const;
    std::int64_t vollstaendige_biome() const;

    // ---- Mission rounds and timed missions ---------------------------------
    // `art` "tag" is the day's missions, any other value the week's.
    int auftrag_runde(const std::string& world_id) const;
    engine::Value auftraege(const std::string& world_id) const;
    engine::Value missions_done(const std::string& world_id) const;
    void mark_mission_done(const std::string& world_id, const std::string& mission_id);
    // Closes a complete round; saves when it does.
    bool auftrag_runde_pruefen(const std::string& world_id);
    std::string heutiger_tag() const;
    std::string laufende_woche() const;
    engine::Value zeitauftraege(const std::string& art);
    engine::Value zeitauftrag_stand(const std::string& art);
    engine::Value zeitauftrag_erledigt(const std::string& art);
    void zeitauftrag_merken(const std::string& art, const std::string& kennung,
                            std::int64_t stand_wert, bool fertig);
    std::int64_t auftraege_erfuellt() const;

    // ---- Test mode (debug builds only) -------------------------------------
    bool testmodus() const;
    void setze_testmodus(bool an);
    void testgeld_auffuellen();

    // ---- Currencies ---------------------------------------------------------
    std::int64_t shells() const;
    void add_shells(std::int64_t amount);
    std::int64_t prisma_shells() const;
    void add_prisma_shells(std::int64_t amount);
    std::int64_t full_yield_dives() const;
    double reduced_yield() const;
    double prisma_chance() const;
    std::int64_t prisma_pity() const;
    // Counts the dive in "daily"; `today` empty = the clock's local date.
    std::int64_t shells_for_dive(std::int64_t points, const std::string& today = "");
    // 0 or 1; a roll below 0 is drawn at random.
    int award_prisma_for_phantom(const std::string& phantom_id, double roll = -1.0);

    // ---- Food boosters (jetzt below 0 = now) ------------------------------
    double booster_stunden() const;
    bool booster_verfallen() const;
    double booster_faktor(const std::string& art) const;
    std::int64_t booster_lager(const std::string& art) const;
    // [source kind, count], or [] for a kind that cannot be made.
    engine::Value booster_tausch_kosten(const std::string& ziel) const;
    engine::Value booster_liste(double jetzt = -1.0);
    std::int64_t booster(const std::string& art = BOOSTER_KLEIN, double jetzt = -1.0);
    bool booster_platz(const std::string& art, double jetzt = -1.0);
    bool booster_tausch_moeglich(const std::string& ziel, double jetzt = -1.0);
    bool booster_tauschen(const std::string& ziel, double jetzt = -1.0);
    std::string booster_tausch_angebot(double jetzt = -1.0);
    std::int64_t booster_restzeit(const std::string& art, double jetzt = -1.0);
    double booster_einloesen(double jetzt = -1.0);
    void add_booster(std::int64_t anzahl, double jetzt = -1.0,
                     const std::string& art = BOOSTER_KLEIN, bool ueber_lager = false);

    // ---- Part payment, decorations, styles --------------------------------
    std::int64_t deko_muscheln_je_pro() const;
    std::int64_t deko_pro_einsatz(std::int64_t preis, double jetzt = -1.0);
    bool deko_bezahlen(std::int64_t preis, std::int64_t pro, double jetzt = -1.0);
    Ids deko_besitz() const;
    bool hat_deko(const std::string& stueck_id) const;
    // Whether deko_freischalten would take the piece; ask before paying.
    bool deko_freischaltbar(const std::string& stueck_id) const;
    bool deko_freischalten(const std::string& stueck_id);
    engine::Value deko_plaetze() const;
    std::string deko_auf(const std::string& platz_id) const;
    void deko_setzen(const std::string& platz_id, const std::string& stueck_id);
    std::string deko_steht_auf(const std::string& stueck_id) const;

    bool hat_stil(const std::string& stil_id) const;
    bool stil_freischaltbar(const std::string& stil_id) const;
    bool stil_freischalten(const std::string& stil_id);
    std::string stil_von(const std::string& bereich_id) const;
    void stil_setzen(const std::string& bereich_id, const std::string& stil_id);

    // ---- Profile pictures -------------------------------------------------
    Ids profilbilder() const;
    bool hat_profilbild(const std::string& kennung) const;
    bool profilbild_freischaltbar(const std::string& kennung) const;
    void profilbild_freischalten(const std::string& kennung);
    std::string profilbild() const;
    bool profilbild_waehlen(const std::string& kennung);

    // ---- Vehicles ---------------------------------------------------------
    engine::Value vehicle_data(const std::string& vehicle_id) const;
    std::int64_t vehicle_level(const std::string& vehicle_id) const;
    bool is_vehicle_complete(const std::string& vehicle_id) const;
    bool vehicle_available(const std::string& vehicle_id) const;
    engine::Value next_vehicle_stage(const std::string& vehicle_id) const;
    // Whether upgrade_vehicle would build now (stage, predecessor, money).
    bool vehicle_upgrade_moeglich(const std::string& vehicle_id) const;
    bool upgrade_vehicle(const std::string& vehicle_id);

    // ---- Biome and level unlocking ------------------------------------------
    std::int64_t biome_stars(const std::string& biome_id) const;
    engine::Value biom_huerde(const std::string& biome_id) const;
    bool is_biome_unlocked(const std::string& biome_id) const;
    bool is_world_unlocked(const std::string& world_id) const;
    std::string huerde_text(const engine::Value& huerde) const;
    std::string biom_sperre_text(const std::string& biome_id,
                                 const engine::Value& huerde = engine::Value::object()) const;
    std::string naechstes_level(const std::string& world_id) const;

private:
    const ContentDB* content() const;
    const RemoteValues* remote() const;
    EventBus* bus() const;
    std::int64_t remote_int(const char* key, std::int64_t fallback) const;
    double remote_real(const char* key, double fallback) const;
    double now_or(double jetzt) const;

    const engine::Value& doc() const;
    // The mission rules over this facade's document, clock and saving.
    AuftragRunden runden() const;
    // The member of the document, made an object (or array) when it is not.
    engine::Value& dict_key(const char* key);
    engine::Value& list_key(const char* key);
    engine::Value& world_record(const std::string& world_id);
    bool counted_species(const std::string& fish_id) const;
    // Removes up to `count` items of the kind, soonest expiry first; how many.
    std::int64_t take_boosters(engine::Value& list, const std::string& art,
                               std::int64_t count) const;
    double new_expiry(double now) const;

    std::unique_ptr<engine::Clock> own_clock_;
    const engine::Clock* clock_ = nullptr;
    engine::Value scratch_ = engine::Value::object();
    engine::Value* fremd_ = nullptr;
    engine::Rng rng_;
    std::function<void()> melden_;
};

}  // namespace glimmaro
