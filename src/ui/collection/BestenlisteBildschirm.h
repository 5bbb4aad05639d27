#pragma once

// The leaderboards: diver level, season points and missions done, each
// worldwide or among friends, with the player's own standing and, on a tap
// on a row, that player's card. A full-screen page that its opener lays
// over itself; it removes itself when closed. It reaches the service only
// through the leaderboard facade and shows the sign-in offer while nobody
// is signed in.
//
// Also the short number texts that the profile uses.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/gui/Control.h"
#include "ui/UiTheme.h"

namespace glimmaro {

class BestenlisteBildschirm final : public engine::Control {
public:
    // The lists in tab order, with their tab labels and the unit behind a
    // value (the diver level shows a level text instead).
    struct Reiter {
        const char* liste;
        const char* text;
        const char* einheit;
    };
    static constexpr std::array<Reiter, 3> REITER = {
        {{"taucherlevel", "UI_BL_TAUCHERLEVEL", ""},
         {"saison", "UI_BL_SAISON", "UI_BL_EINHEIT_PUNKTE"},
         {"auftraege", "UI_BL_AUFTRAEGE", "UI_BL_EINHEIT_AUFTRAEGE"}}};
    // Medal discs of ranks 1, 2 and 3.
    static constexpr std::array<engine::Color, 3> MEDAILLE = {
        hex_farbe(0xffcc4d), hex_farbe(0xd6dee3), hex_farbe(0xd9894a)};
    static constexpr double ZEILE_HOEHE = 74.0;

    BestenlisteBildschirm();
    ~BestenlisteBildschirm() override;

    // 12.345 -> "12 Tsd.", 1.250.000 -> "1,2 Mio.": cut, never rounded up.
    static std::string kurz(std::int64_t n);
    // A list's value with its unit; the diver level as a level text.
    static std::string wert_text(const std::string& liste, std::int64_t wert);
    // Lifetime points as "Level 12 · 40 %".
    static std::string level_text(std::int64_t punkte);
    // The whole number with its digits grouped in threes.
    static std::string _zahl(std::int64_t n);
};

}  // namespace glimmaro
