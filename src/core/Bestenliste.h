#pragma once

// The one facade of the leaderboard service: signs the player in, learns the
// nickname, submits the three values with the packed player card, loads
// lists by scope, decides after a season whether the player won a crown and
// keeps the crown record in the save key "bestenliste". Game Center and
// Play Games are reached through the device's game service; without one (the
// desktop) it runs the stand-alone mode, which counts as signed in only when
// BESTENLISTE_ATTRAPPE is set or the debug test mode is on, answers with
// made-up lists and sends nothing anywhere.
//
// Every list request ends with exactly one `liste_geladen`: a service that
// never answers is answered empty after kWarteZeit.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Profilkarte.h"
#include "engine/core/Signal.h"
#include "engine/io/Value.h"
#include "platform/GameServices.h"

namespace engine {
class SceneTree;
class SceneTreeTimer;
}  // namespace engine

namespace glimmaro {

class Bestenliste final {
public:
    static constexpr const char* kName = "Bestenliste";
    static constexpr const char* FELD = "bestenliste";
    static constexpr const char* KONFIG = "bestenlisten.json";

    static constexpr const char* APPLE = "apple";
    static constexpr const char* GOOGLE = "google";
    static constexpr const char* ATTRAPPE = "attrappe";

    // The submitted lists, in submission order.
    static constexpr std::array<const char*, 3> LISTEN = {"saison", "taucherlevel", "auftraege"};
    static constexpr const char* ALLE = "alle";
    static constexpr const char* FREUNDE = "freunde";
    static constexpr int ANZAHL = 50;
    static constexpr int PG_ANZAHL = 25;
    static constexpr int KRONEN_ZEILEN = 3;
    static constexpr const char* KRONE_LISTE = "_krone";

    static constexpr const char* kAttrappeVariable = "BESTENLISTE_ATTRAPPE";
    static constexpr const char* kRangVariable = "BESTENLISTE_RANG";
    static constexpr const char* kAttrappeName = "Kapitaen";
    static constexpr double kAnmeldenNach = 2.0;
    // How long a list request waits for the service before it is answered empty.
    static constexpr double kWarteZeit = 15.0;
    static constexpr std::size_t kNameLaenge = 24;
    static constexpr std::int64_t kRangOhneVariable = 7;
    static constexpr std::uintmax_t kMaxKonfig = 64u * 1024u;

    using Env = std::function<std::optional<std::string>(const std::string&)>;
    using UnixClock = std::function<double()>;

    struct Options {
        Env env;                          // default: the process environment
        UnixClock now;                    // default: the system clock
        std::function<bool()> testmodus;  // default: save key "testmodus" in debug builds
        // Unlocks a crown picture as a profile picture (the game state's job).
        std::function<void(const std::string& bild)> bild_freischalten;
        // The device's game service; null: the stand-alone mode.
        std::shared_ptr<platform::GameServices> dienst;
        // Default: bestenlisten.json of the content folder.
        std::filesystem::path konfig;
    };

    Bestenliste();
    explicit Bestenliste(Options options);
    ~Bestenliste();
    Bestenliste(const Bestenliste&) = delete;
    Bestenliste& operator=(const Bestenliste&) = delete;

    // Starts the silent sign-in 2.0 seconds from now; time-outs and the
    // stand-alone answers run on this tree from then on.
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
    // The answer comes through `liste_geladen`, at once when there is nothing to load.
    void laden(const std::string& liste, const std::string& bereich = ALLE);
    // Evaluates every ended season not yet evaluated; -1 = now.
    void kronen_pruefen(std::int64_t jetzt = -1);
    void krone_eintragen(const std::string& saison_id, std::int64_t rang);
    // The oldest queued crown announcement, removed and saved; {} when none.
    engine::Value naechste_krone_zeigen();

    static bool ist_krone(const std::string& bild);
    static std::int64_t kronen_anzahl(const std::string& bild);
    // "profil_krone_gold" for 1 and so on; empty for any other rank.
    static std::string krone_fuer(std::int64_t rang);
    // List -> the player's value: "saison", "taucherlevel", "lexikon",
    // "phantome", "auftraege".
    static engine::Value werte();
    static int abruf_anzahl(const std::string& sys);
    // The signed-in Game Center player; none on any other service.
    std::optional<platform::ServicePlayer> gc_spieler() const;
    // The service's id of a list; empty when it has none.
    std::string kennung(const std::string& liste,
                        const engine::Value& saison = engine::Value::object()) const;
    // An own entry with a rank stands; else the list's first own row with one.
    static engine::Value eigener_aus_liste(const engine::Value& ich, const engine::Value& reihe);
    // A Play Games own score; {} when the player has none.
    static engine::Value eigener_eintrag(std::int64_t rang, std::int64_t wert,
                                         const std::string& tag, const std::string& name);

    // Every sign-in result, repeats included.
    engine::Signal<bool> anmeldung_geaendert;
    engine::Signal<const std::string& /*liste*/, const std::string& /*bereich*/,
                   const engine::Value& /*eintraege*/, const engine::Value& /*eigener*/>
        liste_geladen;
    engine::Signal<const std::string& /*saison_id*/, std::int64_t /*rang*/> krone_vergeben;

private:
    // One list load or crown check, from the call until its answer.
    struct Anfrage {
        std::uint64_t nummer = 0;
        std::string liste;  // KRONE_LISTE for a crown check
        std::string bereich;
        std::string kennung;
        std::string saison_id;  // the season a crown check is for
        bool ist_krone() const { return liste == KRONE_LISTE; }
        std::string schluessel() const;
    };
    // A score answer with the rows and own entry made into records.
    struct Antwort {
        engine::Value eintraege = engine::Value::array();
        engine::Value eigener = engine::Value::object();
        bool fehler = false;
    };

    void set_angemeldet(bool angemeldet);
    void name_vorschlagen();
    void on_sign_in(const platform::SignInReport& report);
    void gc_listen_laden();
    void warteschlange_abarbeiten();

    void anfragen(Anfrage anfrage);
    void senden(const Anfrage& anfrage);
    void wache(const Anfrage& anfrage);
    // The waiting request of that key when it is still this one; removed.
    std::optional<Anfrage> abholen(const std::string& schluessel, std::uint64_t nummer);
    void gc_antwort(const std::string& schluessel, std::uint64_t nummer,
                    const platform::ScorePage& seite);
    void gp_reihen(const std::string& schluessel, std::uint64_t nummer,
                   const platform::ScorePage& seite);
    void beantworten(const Anfrage& anfrage, const Antwort& antwort);
    void zeitueberschreitung(std::uint64_t nummer);

    void attrappe_laden(const std::string& liste, const std::string& bereich);
    std::int64_t attrappe_rang() const;

    engine::Value zeile(const platform::Score& score, bool ich, const engine::Value& karte) const;
    engine::Value karte_aus_kontext(std::uint64_t kontext);
    const Profilkarte::Tabelle& tabelle();
    void nach_dem_bild(std::function<void()> fn);

    Options options_;
    std::string system_ = ATTRAPPE;
    bool angemeldet_ = false;
    std::string spitzname_;
    engine::Value konfig_ = engine::Value::object();
    engine::SceneTree* tree_ = nullptr;
    std::shared_ptr<engine::SceneTreeTimer> timer_;
    std::optional<Profilkarte::Tabelle> tabelle_;

    // Game Center: the signed-in player and the leaderboards it has loaded;
    // requests for a list not loaded yet wait for the next load.
    std::optional<platform::ServicePlayer> gc_spieler_;
    std::set<std::string> gc_geladen_;
    std::vector<Anfrage> warteschlange_;
    // Play Games opens its sign-in window only after the first silent try.
    bool gp_versucht_ = false;

    // Per list, scope and season: the request an answer must belong to.
    std::map<std::string, Anfrage> offen_;
    std::uint64_t naechste_nummer_ = 0;

    engine::ConnectionId bericht_ = 0;
    engine::ConnectionId fehler_ = 0;
    // Answers that arrive after the facade is gone find it expired.
    std::shared_ptr<Bestenliste*> selbst_;
};

}  // namespace glimmaro
