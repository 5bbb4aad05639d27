#pragma once

// When the dive preparation may show the tip that food helps to earn the
// third star, and the counters behind it in the save document. Rules only;
// the counters live under "futter_tipp".

#include <cstdint>
#include <string>

#include "engine/io/Value.h"

namespace glimmaro {

class GameState;

class FutterTipp final {
public:
    static constexpr const char* SPEICHER = "futter_tipp";
    static constexpr std::int64_t ZWEI_STERNE_MINDESTENS = 2;
    static constexpr std::int64_t FUTTER_KENNT_MAN_AB = 3;

    // Counters written into `daten` (the save document); no save.
    static void futter_eingesetzt(engine::Value& daten);
    static void tauchgang_beendet(engine::Value& daten, const std::string& world_id,
                                  std::int64_t sterne);

    static bool faellig(GameState& state, const std::string& world_id, const std::string& heute,
                        bool angebot);
    // Saves.
    static void gezeigt(GameState& state, const std::string& world_id, const std::string& heute);

    // The same through the registered game state; without one never due.
    static bool faellig(const std::string& world_id, const std::string& heute, bool angebot);
    static void gezeigt(const std::string& world_id, const std::string& heute);
    static std::string heute();

private:
    static engine::Value& speicher(engine::Value& daten);
};

}  // namespace glimmaro
