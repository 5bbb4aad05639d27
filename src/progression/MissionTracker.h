#pragma once

// Follows a set of mission records through one dive: every graded photo
// advances the tracked missions and reports those it completed. Also words
// missions for the screens and tells which species a mission names and
// whether a level can advance it. Keeps nothing between dives and writes
// nothing to the save document.

#include <set>
#include <string>
#include <string_view>

#include "content/WorldData.h"
#include "engine/io/Value.h"
#include "progression/AuftragInhalt.h"

namespace glimmaro {

class MissionTracker final {
public:
    static constexpr const char* TYPE_SPECIES = "species";
    static constexpr const char* TYPE_GRADE = "grade";
    static constexpr const char* TYPE_MULTI = "multi";
    static constexpr const char* TYPE_ARTEN = "arten";
    static constexpr const char* TYPE_SELTENHEIT = "seltenheit";
    static constexpr const char* TYPE_KOMBI = "kombi";

    // The content is taken once, for the whole dive.
    MissionTracker();
    explicit MissionTracker(AuftragInhalt inhalt);

    // Tracks deep copies of the missions whose id is not in `done_ids`, with
    // "progress" from `stand` (0 when absent) and "done" false; forgets the
    // species seen so far.
    void setup(const engine::Value& world_missions, const engine::Value& done_ids,
               const engine::Value& stand = engine::Value::object());
    // Advances every open mission by one photo result; returns the missions
    // it completed, in tracking order.
    engine::Value on_photo(const engine::Value& result);
    // Every tracked record, done ones included.
    const engine::Value& open_missions() const { return _missions; }
    engine::Value noch_offen() const;

    // The species a "species" or "kombi" mission names that the content knows.
    static engine::Value arten(const engine::Value& mission);
    static engine::Value arten(const AuftragInhalt& inhalt, const engine::Value& mission);
    // Whether the mission can be advanced in the level; an empty id or an
    // unknown level means no level is given.
    static bool schaffbar(const engine::Value& mission, const std::string& welt_id);
    static bool schaffbar(const engine::Value& mission, const WorldData* welt);
    static bool schaffbar(const AuftragInhalt& inhalt, const engine::Value& mission,
                          const AuftragInhalt::Level* welt);
    // "species", "kombi" and "seltenheit" depend on the level dived.
    static bool gebietsgebunden(const engine::Value& mission);
    static std::string kurzform(const engine::Value& mission);
    static std::string kurzform(const AuftragInhalt& inhalt, const engine::Value& mission);
    static std::string describe(const engine::Value& mission);
    static std::string describe(const AuftragInhalt& inhalt, const engine::Value& mission);

private:
    int _credit(const engine::Value& mission, const engine::Value& result) const;

    AuftragInhalt _inhalt;
    engine::Value _missions = engine::Value::array();
    std::set<std::string> _gesehen;
};

}  // namespace glimmaro
