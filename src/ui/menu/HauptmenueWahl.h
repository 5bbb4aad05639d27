#pragma once

// The player's choice between the underwater and the beach main menu (save
// key "hauptmenue"), whether the beach house allows the beach menu yet, and
// which finished vehicle is moored there. Static only.

#include <string>

namespace glimmaro {

class HauptmenueWahl final {
public:
    HauptmenueWahl() = delete;

    static constexpr const char* SCHLUESSEL = "hauptmenue";
    static constexpr const char* STRAND = "strand";
    static constexpr const char* UNTERWASSER = "unterwasser";
    static constexpr const char* HAUS = "haus";
    static constexpr int HAUS_AB = 3;

    // The beach house's area "haus" stands at stage 3 or more.
    static bool strand_moeglich();
    // Exactly "strand" is stored; anything else is the underwater menu.
    static bool strand_gewaehlt();
    static bool strand_aktiv();
    // Stores the choice and saves; the caller reloads the main menu.
    static void setzen(bool strand);
    // The last vehicle in content order that is complete; "" when none is.
    static std::string boot_am_strand();
};

}  // namespace glimmaro
