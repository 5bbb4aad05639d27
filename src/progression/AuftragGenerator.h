#pragma once

// Derives missions from the content and a seed text: a level's mission rounds
// after its authored first one, today's and this week's missions. The same
// seed text and content give the same list on every call, run and device, so
// generated missions are never stored; only their progress and done ids are.

#include <string>
#include <string_view>

#include "engine/io/Value.h"
#include "progression/AuftragInhalt.h"

namespace glimmaro {

class AuftragGenerator final {
public:
    static constexpr double MINDEST_CHANCE = 0.4;
    static constexpr int MULTI_HOECHSTENS = 3;
    static constexpr int JE_TAUCHGANG = 3;
    static constexpr int TAGES_ANZAHL = 3;
    static constexpr int WOCHEN_ANZAHL = 2;
    static constexpr double TAGES_FAKTOR = 0.7;
    static constexpr double WOCHEN_FAKTOR = 2.3;

    // Never asked for by a level's or a day's "seltenheit" mission.
    static bool nie_als_stufenauftrag(std::string_view stufe);

    // Round `runde` (1 or more) of a level; [] for an unknown level or one
    // without eligible species. The overloads without content read the live
    // content database.
    static engine::Value fuer_level(const std::string& welt_id, int runde);
    static engine::Value fuer_level(const AuftragInhalt& inhalt, const std::string& welt_id,
                                    int runde);
    static engine::Value taeglich(const std::string& tag);
    static engine::Value taeglich(const AuftragInhalt& inhalt, const std::string& tag);
    static engine::Value woechentlich(const std::string& woche);
    static engine::Value woechentlich(const AuftragInhalt& inhalt, const std::string& woche);

    // The rarity's default spawn chance per dive (1.0 for an unknown id), and
    // the chance that at least one of `arten` species of it shows up.
    static double chance(std::string_view stufe);
    static double stufen_chance(std::string_view stufe, int arten);
};

}  // namespace glimmaro
