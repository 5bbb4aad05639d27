#pragma once

// Keeps a copy of the player's save in the cloud saves of the phone's game
// service (Game Center saved games, Play Games snapshots); off everywhere
// else. On the first sign-in of a run it compares the local save with the
// cloud copy and uploads, takes the copy, notes that both are the same, or
// lets the player choose (SpielstandWahl). From then on it uploads every
// change: checked every 30 seconds and when the app is paused or closed, at
// most once a minute unless the app is leaving. No other code calls it.
//
// A cloud copy is outside input: it is checked like a local save before
// anything of it is taken over, and one written by a newer version of the
// game is never overwritten.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Signal.h"
#include "engine/io/Value.h"
#include "platform/GameServices.h"

namespace engine {
class Clock;
class SceneTree;
class SceneTreeTimer;
}  // namespace engine

namespace glimmaro {

class Bestenliste;
class SpielstandWahl;

class Sicherung final {
public:
    static constexpr const char* kName = "Sicherung";
    static constexpr const char* NAME = "glimmaro-spielstand";
    static constexpr const char* BESCHREIBUNG = "Glimmaro";
    static constexpr std::int64_t FORMAT = 1;
    static constexpr const char* META = "sicherung";
    // Never uploaded, and left out of the fingerprint.
    static constexpr std::array<const char*, 2> NICHT_SICHERN = {"sicherung", "testmodus"};
    // Kept on this device when a cloud copy is taken.
    static constexpr const char* GERAET_BEHAELT = "statistik_erlaubt";
    static constexpr double PRUEF_ABSTAND = 30.0;
    static constexpr double MIN_ABSTAND = 60.0;
    // A larger cloud record is not read.
    static constexpr std::size_t MAX_BYTES = 16u * 1024u * 1024u;

    // Decision values.
    static constexpr const char* HOCH = "hoch";
    static constexpr const char* RUNTER = "runter";
    static constexpr const char* GLEICH = "gleich";
    static constexpr const char* WAEHLEN = "waehlen";

    struct Options {
        // The device's game service; null: the backup stays off.
        std::shared_ptr<platform::GameServices> dienst;
        // Wall time of uploads and monotonic time between them; null: the system clock.
        const engine::Clock* clock = nullptr;
    };

    explicit Sicherung(Options options);
    ~Sicherung();
    Sicherung(const Sicherung&) = delete;
    Sicherung& operator=(const Sicherung&) = delete;

    // Follows the leaderboard facade's sign-in, the app's pause and close,
    // and checks every 30 seconds of running time. Nothing when off.
    void start(engine::SceneTree& tree);

    // "apple", "google", or empty when off.
    const std::string& system() const { return system_; }
    bool verglichen() const { return verglichen_; }
    bool laedt() const { return laedt_; }
    bool waehlt() const { return waehlt_; }
    // A cloud copy of a newer version turned the backup off for this run.
    bool gesperrt() const { return gesperrt_; }

    void pruefen(bool sofort);

    static engine::Value packen(const engine::Value& d, double zeit);
    static std::string fingerabdruck(const engine::Value& d);
    static std::string geraet(const engine::Value& d);
    static double wolke(const engine::Value& d);
    static bool leer(const engine::Value& d);
    static std::string entscheiden(const engine::Value& lokal, const engine::Value& fern);
    // What the choice shows of `d`, computed from `d` alone.
    static engine::Value zusammenfassung(const engine::Value& d);
    static engine::Value lesen(std::string_view bytes);
    // Whether a cloud record's "daten" can stand in for a save document.
    static bool daten_brauchbar(const engine::Value& fern);
    // Whether a cloud record was written by a newer version of the game.
    static bool neuer_als_wir(const engine::Value& fern);

    // The cloud copy has replaced the save document.
    engine::Signal<> uebernommen;

private:
    bool angemeldet() const;
    double sekunden() const;
    void auf_anmeldung(bool angemeldet);
    void alle_30_sekunden();

    void herunterladen();
    void gc_lesen(std::size_t index, std::optional<engine::Value> beste, bool fehlgeschlagen);
    void entscheiden_mit(const engine::Value& fern);
    void wahl_zeigen(const engine::Value& fern);
    void gewaehlt(bool wolke);
    void uebernehmen(const engine::Value& fern);
    void hochladen();
    void hochgeladen(double zeit, const std::string& error, bool zusammengelegt);
    void auf_konflikt(const std::optional<std::string>& server);

    Options options_;
    std::unique_ptr<engine::Clock> own_clock_;
    std::string system_;
    engine::SceneTree* tree_ = nullptr;

    bool verglichen_ = false;
    bool laedt_ = false;
    bool waehlt_ = false;
    bool gesperrt_ = false;
    std::string letzter_abdruck_;
    double letzter_versuch_ = -1000.0;
    // Game Center: the records of NAME the last download found.
    std::vector<platform::SavedGame> gefunden_;
    // The cloud copy the open choice is about, and one chosen during a
    // dive, taken when the dive is over.
    engine::Value wahl_kopie_ = engine::Value::object();
    std::optional<engine::Value> nach_dem_tauchgang_;
    engine::ObjectRef<SpielstandWahl> fenster_;

    engine::ConnectionId konflikt_ = 0;
    engine::ConnectionId tauchgang_ = 0;
    std::shared_ptr<engine::SceneTreeTimer> takt_;
    std::shared_ptr<Sicherung*> selbst_;
};

}  // namespace glimmaro
