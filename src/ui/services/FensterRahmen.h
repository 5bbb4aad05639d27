#pragma once

// The frame the service windows share: a veil over the whole view and a
// pill panel holding a column, kept centred in the safe area. The window
// decides what a press on the veil does and what goes into the column.

#include "engine/core/Color.h"

namespace engine {
class ColorRect;
class Control;
class Node;
class PanelContainer;
class StyleBoxFlat;
class VBoxContainer;
}  // namespace engine

namespace glimmaro {

class FensterRahmen final {
public:
    FensterRahmen() = delete;

    static constexpr int RADIUS = 20;

    struct Teile {
        engine::Control* halter = nullptr;
        engine::ColorRect* schleier = nullptr;
        engine::PanelContainer* panel = nullptr;
        engine::StyleBoxFlat* stil = nullptr;
        engine::VBoxContainer* spalte = nullptr;
    };

    static Teile bauen(engine::Node& ebene, engine::Color panel_farbe, float schleier_deckkraft,
                       int abstand = 12);
};

}  // namespace glimmaro
