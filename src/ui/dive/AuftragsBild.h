#pragma once

#include <memory>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/gui/Control.h"
#include "engine/io/Value.h"
#include "ui/dive/CodexThumb.h"

namespace glimmaro {

// Pictures of the species a mission names, for the dive's mission board and
// the dive preparation. Always in full colour, met or not.
class AuftragsBild final {
public:
    static constexpr double FUELLUNG = 0.96;

    // A thumbnail of the species `fish_id` sized `groesse`; it draws nothing
    // (and keeps its place) when the content database has no such species.
    static std::unique_ptr<CodexThumb> bild(const std::string& fish_id, engine::Vec2 groesse);
    // A row (a column when `senkrecht`) of `bild` per species the mission
    // names, 4 px apart; null when it names none.
    static std::unique_ptr<engine::Control> fuer(const engine::Value& mission, engine::Vec2 groesse,
                                                 bool senkrecht = false);
};

}  // namespace glimmaro
