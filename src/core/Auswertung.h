#pragma once

// The one way usage events leave the game. Holds the player's consent in the
// save document, strips personal values, and forwards to whatever analytics
// service the platform offers. Without consent, service or a successful
// start, reporting does nothing; events are never queued.

#include <deque>
#include <string>
#include <utility>

#include "engine/io/Value.h"
#include "platform/AnalyticsService.h"

namespace glimmaro {

class Auswertung final {
public:
    static constexpr const char* kName = "Auswertung";
    static constexpr const char* FELD = "statistik_erlaubt";
    static constexpr std::size_t kMaxTextLength = 100;
    static constexpr std::size_t kProtokoll = 50;

    explicit Auswertung(platform::AnalyticsComponents components);

    // Starts the core component when there is one; readiness follows its callback.
    void start();

    void melden(const std::string& ereignis, const engine::Value& werte = engine::Value::object());
    bool frage_offen() const;
    bool erlaubt() const;
    void setze_erlaubt(bool ja);
    bool bereit() const { return bereit_; }
    // The last allowed events, cleaned, oldest first; emptied when the
    // player says no.
    using Eintrag = std::pair<std::string, platform::AnalyticsValues>;
    const std::deque<Eintrag>& protokoll() const { return protokoll_; }

    // Personal keys dropped, truth values as 1 or 0, numbers kept, everything
    // else as text of at most 100 characters.
    static platform::AnalyticsValues bereinigen(const engine::Value& werte);

private:
    void on_core_initialized(bool success);
    void apply_consent();

    platform::AnalyticsComponents components_;
    bool bereit_ = false;
    std::deque<Eintrag> protokoll_;
};

}  // namespace glimmaro
