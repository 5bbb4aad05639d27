#pragma once

// The season rules: which season runs, its tiers and the points that reach
// them, the two reward tracks, bonus packages beyond the last tier, the time
// left, and the lifetime points. No state of its own: everything lives in the
// save document ("saison", "punkte_gesamt", "saison_bestwerte") and the
// season records. A caller makes one, asks it and lets it go.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/io/Value.h"

namespace glimmaro {

class GameState;

class SaisonPass final {
public:
    static constexpr const char* BAHN_FREI = "frei";
    static constexpr const char* BAHN_CLUB = "club";
    static constexpr std::int64_t PUNKTE_JE_STUFE = 9000;
    static constexpr std::int64_t PUNKTE_JE_TAG = 350;
    static constexpr std::int64_t BONUS_MUSCHELN = 150;
    static constexpr std::int64_t BONUS_JE_TAG = 5;
    // A record's own points per tier are raised to at least this.
    static constexpr std::int64_t kMindestPunkteJeStufe = 1000;

    // Works on `state`'s document; the default takes the registered game
    // state (an empty scratch document when there is none).
    SaisonPass();
    explicit SaisonPass(GameState& state);
    ~SaisonPass();
    SaisonPass(const SaisonPass&) = delete;
    SaisonPass& operator=(const SaisonPass&) = delete;

    // The running season's record and its tiers, read in place in the
    // content; valid until the next content load.
    const engine::Value& saison() const;
    const engine::Value& stufen() const;
    std::int64_t hoechste_stufe() const;
    std::int64_t punkte_je_stufe() const;
    std::int64_t punkte();
    std::int64_t stufe();
    double fortschritt();
    std::int64_t bis_naechste();
    // Dive points into the running season and the lifetime points; saves.
    void punkte_dazu(std::int64_t anzahl);
    std::int64_t bonus_offen();
    // Pays the day's due packages; `tag` empty = today. No save.
    std::int64_t bonus_einloesen(const std::string& tag = "");
    std::int64_t restzeit() const;
    std::string restzeit_text() const;
    bool abgeholt(std::int64_t nummer, const std::string& bahn);
    bool abholbar(std::int64_t nummer, const std::string& bahn);
    // Grants one reward and marks it; saves.
    bool abholen(std::int64_t nummer, const std::string& bahn);
    std::int64_t wartet();

    static std::int64_t stufe_fuer(const engine::Value& saison);
    static std::int64_t saisonende(const engine::Value& saison);
    // Midnight UTC of a "2026-12-01" day; 0 for an empty or broken text.
    static std::int64_t tag_beginn(const std::string& tag);
    static std::int64_t gesamtpunkte(GameState& state);
    static std::int64_t gesamtpunkte();
    // {"saison": id, "punkte": points}.
    static engine::Value beste_saison(GameState& state);
    static engine::Value beste_saison();

    engine::Signal<std::int64_t> stufe_erreicht;
    engine::Signal<std::int64_t, const std::string&, const std::string&, std::int64_t>
        belohnung_abgeholt;

private:
    // The stored state of the running season, switched over first when it
    // belongs to another season (in memory).
    engine::Value& zustand();
    double jetzt() const;

    std::unique_ptr<GameState> own_state_;
    GameState* state_ = nullptr;
};

}  // namespace glimmaro
