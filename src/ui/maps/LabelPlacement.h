#pragma once

// Where the world map's labels go: each label tries eight places around its
// badge (below, above, the sides, then shifted), keeps those inside the
// bounds that touch no badge and the header and lie nearer to its own badge
// than to any other, and a depth-first search then gives every label a place
// apart from the others, with generous gaps first and tighter ones after.
// The search is bounded: after `SCHRITTE` tries for one gap it gives up on
// that gap, and when no gap succeeded within its bound the best placement
// found so far is kept. Rules only.

#include <array>
#include <vector>

#include "engine/core/Rect2.h"
#include "engine/core/Vec2.h"

namespace glimmaro {

class LabelPlacement final {
public:
    LabelPlacement() = delete;

    static constexpr std::array<engine::Vec2, 3> SCHILD_LUFT = {{{64, 24}, {32, 12}, {2, 2}}};
    static constexpr double SCHILD_ZUORDNUNG = 12;
    static constexpr double RAND = 8;
    static constexpr double FREI = 2;
    static constexpr double UEBER_UNTER = 4;
    static constexpr double SEITE = 6;
    static constexpr double VERSATZ = 0.35;
    // Candidate tries per gap before the search for that gap gives up.
    static constexpr int SCHRITTE = 4000;

    struct Schild {
        engine::Vec2 mitte;       // the badge's centre
        double halbe_hoehe = 0;   // half the badge's height
        engine::Vec2 groesse;     // the label's size
        engine::Rect2 abzeichen;  // the badge's rectangle
    };
    struct Grenzen {
        double links = 0;
        double oben = 0;
        double rechts = 0;
        double unten = 0;
    };

    // The places that pass the tests, as top-left corners, in try order.
    static std::vector<engine::Vec2> kandidaten(const Schild& s, const Grenzen& g,
                                                const std::vector<engine::Rect2>& fest);
    // Whether a label lies nearer to its own badge than to every other fixed
    // rectangle by the margin.
    static bool gehoert_zu(engine::Rect2 schild, engine::Rect2 eigen,
                           const std::vector<engine::Rect2>& fest);
    // The gap between two rectangles (0 across where they overlap).
    static double abstand(engine::Rect2 a, engine::Rect2 b);
    // Where a label without any passing place goes.
    static engine::Vec2 notplatz(const Schild& s, const Grenzen& g);

    struct Ergebnis {
        std::vector<engine::Vec2> plaetze;
        // The gap that placed every label apart (index into SCHILD_LUFT); -1 when none did.
        int luft = -1;
        // A gap's search ran out of tries.
        bool begrenzt = false;
        int schritte = 0;
    };
    // `fest`: the header, then every badge rectangle.
    static Ergebnis verteilen(const std::vector<Schild>& schilder, const Grenzen& g,
                              const std::vector<engine::Rect2>& fest, int schritte = SCHRITTE);
};

}  // namespace glimmaro
