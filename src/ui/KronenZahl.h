#pragma once

// The number of times a crown profile picture was won, put onto that
// picture's plate. Made only by `anhaengen`.

#include <string>

#include "engine/gui/Label.h"

namespace glimmaro {

class KronenZahl final : public engine::Label {
public:
    static constexpr double SCHILD = 0.395;
    static constexpr const char* NAME = "KronenZahl";

    // Replaces any count on `bild`; a count only for a crown picture won
    // twice or more (`anzahl` below 0: as often as the player won it).
    static KronenZahl* anhaengen(engine::Control& bild, const std::string& kennung,
                                 int schrift = 26, int anzahl = -1);

    // Centres the count on its point below the picture's centre.
    void platzieren();

private:
    explicit KronenZahl(const std::string& text);
};

}  // namespace glimmaro
