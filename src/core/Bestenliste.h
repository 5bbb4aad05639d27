#pragma once

// The one facade of the leaderboard service: signs the player in, learns the
// nickname, submits the player's values and keeps the crown record in the
// save key "bestenliste". This first part holds what the core and the
// interface kit call; on the desktop it is the stand-alone mode, which counts
// as signed in only when BESTENLISTE_ATTRAPPE is set (or the debug test mode
// is on) and sends nothing anywhere.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/io/Value.h"

namespace engine {
class SceneTree;
class SceneTreeTimer;
}  // namespace engine

namespace glimmaro {

class Bestenliste final {
public:
    static constexpr const char* kName = "Bestenliste";
    static constexpr const char* FELD = "bestenliste";
    static constexpr const char* ATTRAPPE = "attrappe";
    static constexpr const char* kAttrappeVariable = "BESTENLISTE_ATTRAPPE";
    static constexpr const char* kRangVariable = "BESTENLISTE_RANG";
    static constexpr const char* kAttrappeName = "Kapitaen";
    static constexpr double kAnmeldenNach = 2.0;
    static constexpr std::size_t kNameLaenge = 24;
    static constexpr std::int64_t kRangOhneVariable = 7;

    using Env = std::function<std::optional<std::string>(const std::string&)>;
    using UnixClock = std::function<double()>;

    struct Options {
        Env env;                          // default: the process environment
        UnixClock now;                    // default: the system clock
        std::function<bool()> testmodus;  // default: save key "testmodus" in debug builds
        // Unlocks a crown picture as a profile picture (the game state's job).
        std::function<void(const std::string& bild)> bild_freischalten;
    };

    Bestenliste();
    explicit Bestenliste(Options options);
    ~Bestenliste();
    Bestenliste(const Bestenliste&) = delete;
    Bestenliste& operator=(const Bestenliste&) = delete;

    // Starts the silent sign-in 2.0 seconds from now.
    void start(engine::SceneTree& tree);

    // "apple", "google" or "attrappe"; set once.
    const std::string& system() const { return system_; }
    bool angemeldet() const { return angemeldet_; }
    // Empty until the service has reported it; never shortened here.
    const std::string& spitzname() const { return spitzname_; }

    void anmelden();
    void anmelden_mit_fenster();
    // Submits the current values when signed in; failures are only logged.
    void melden();
    // Evaluates every ended season not yet evaluated; -1 = now.
    void kronen_pruefen(std::int64_t jetzt = -1);
    void krone_eintragen(const std::string& saison_id, std::int64_t rang);
    // The oldest queued crown announcement, removed and saved; {} when none.
    engine::Value naechste_krone_zeigen();

    static bool ist_krone(const std::string& bild);
    static std::int64_t kronen_anzahl(const std::string& bild);
    // "profil_krone_gold" for 1 and so on; empty for any other rank.
    static std::string krone_fuer(std::int64_t rang);

    // Every sign-in result, repeats included.
    engine::Signal<bool> anmeldung_geaendert;
    engine::Signal<const std::string& /*saison_id*/, std::int64_t /*rang*/> krone_vergeben;

private:
    void set_angemeldet(bool angemeldet);
    void name_vorschlagen();
    std::string saison_kennung(const engine::Value& saison) const;

    Options options_;
    std::string system_ = ATTRAPPE;
    bool angemeldet_ = false;
    std::string spitzname_;
    std::shared_ptr<engine::SceneTreeTimer> timer_;
};

}  // namespace glimmaro
