#pragma once

// How the season page shows a season reward record: its picture, its text,
// the box of the balance strip its pieces fly to and how many fly. A reward
// is shown as it is: its kind with its own picture and name, its amount as
// the season rules grant it.

#include <array>
#include <cstdint>
#include <string>

#include "engine/io/Value.h"

namespace glimmaro {

class SaisonBelohnung final {
public:
    // Claimed straight from the tile, without a reward card.
    static constexpr std::array<const char*, 2> OHNE_ANSICHT = {"muscheln", "prisma"};
    // The boxes of the balance strip, in their order.
    static constexpr std::array<const char*, 4> KONTO = {"muscheln", "prisma", "booster_klein",
                                                         "booster_pro"};
    static constexpr int HOECHSTENS = 8;

    SaisonBelohnung() = delete;

    static std::string art(const engine::Value& belohnung);
    // Never below 0: the season rules grant nothing less.
    static std::int64_t menge(const engine::Value& belohnung);
    // The food kind of a "booster" reward: "pro", "super", else "klein".
    static std::string futter(const engine::Value& belohnung);
    static bool ohne_ansicht(const engine::Value& belohnung);

    // The picture name ("" when none) and whether that picture is packaged.
    static std::string bild_name(const engine::Value& belohnung);
    static bool hat_bild(const engine::Value& belohnung);
    static std::string text(const engine::Value& belohnung);
    // The strip box the pieces fly to, "" when none.
    static std::string ziel(const engine::Value& belohnung);
    static int stuecke(const engine::Value& belohnung);
    // The decoration piece of the beach-house file ({} when none).
    static engine::Value deko_stueck(const std::string& stueck_id);
    // The player's balance shown in a strip box.
    static std::int64_t stand(const std::string& konto);
};

}  // namespace glimmaro
