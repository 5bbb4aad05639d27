#pragma once

// The saved state of missions: a level's mission round and the ids done in
// it, the day's and the week's mission progress under their keys, and the
// count of missions ever completed. The game state delegates its mission
// members here; the document, content, clock and saving come in as hooks so
// the rules run against any save.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/io/Value.h"
#include "engine/os/Clock.h"
#include "progression/AuftragInhalt.h"

namespace glimmaro {

class AuftragRunden final {
public:
    struct Umgebung {
        // The save document in force at the moment of the call.
        std::function<engine::Value&()> dokument;
        std::function<const AuftragInhalt&()> inhalt;
        // Gives the local date; must outlive this object.
        const engine::Clock* uhr = nullptr;
        std::function<void()> speichern;
    };

    explicit AuftragRunden(Umgebung umgebung);

    // Day key "2026-12-25" and week key "2026-W06" of a local date.
    static std::string tag_schluessel(const engine::LocalDate& datum);
    // A level's record in the save's "worlds" before anything was booked.
    static engine::Value leerer_level();
    static std::string wochen_schluessel(const engine::LocalDate& datum);

    int auftrag_runde(const std::string& world_id) const;
    // Round 0: the level's authored missions; later rounds: generated.
    engine::Value auftraege(const std::string& world_id) const;
    engine::Value missions_done(const std::string& world_id) const;
    // Counts a mission once per id in "statistik"."auftraege". No save.
    void mark_mission_done(const std::string& world_id, const std::string& mission_id);
    // Moves a level whose current round is all done to the next; saves then.
    bool auftrag_runde_pruefen(const std::string& world_id);

    std::string heutiger_tag() const;
    std::string laufende_woche() const;

    // `art` "tag" is daily; any other value weekly. Reading replaces a state
    // of an old key by a fresh one (in memory).
    engine::Value zeitauftraege(const std::string& art);
    engine::Value zeitauftrag_stand(const std::string& art);
    engine::Value zeitauftrag_erledigt(const std::string& art);
    // Stores progress under the current key; a first completion counts. No save.
    void zeitauftrag_merken(const std::string& art, const std::string& kennung,
                            std::int64_t stand_wert, bool fertig);
    std::int64_t auftraege_erfuellt() const;

private:
    engine::Value& _welt_record(const std::string& world_id);
    engine::Value& _zeit_stand(const std::string& art);
    void _zaehlen();

    Umgebung _u;
};

}  // namespace glimmaro
