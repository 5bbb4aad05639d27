#pragma once

// What the service windows share: a drawing layer of its own, built once
// when it first enters the tree and opened with "fenster_auf"; the frame of
// a veil over the whole view and a pill panel with a column, kept centred
// in the safe area; and leaving at once. Each window decides what its veil
// does and what goes into the column.

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/render/CanvasLayer.h"

namespace engine {
class ColorRect;
class Control;
class StyleBoxFlat;
class VBoxContainer;
}  // namespace engine

namespace glimmaro {

class DienstFenster : public engine::CanvasLayer {
public:
    static constexpr int RADIUS = 20;

    engine::Control* panel() const { return panel_; }

protected:
    DienstFenster(std::string name, int ebene);

    void enter_tree() override;
    virtual void bauen() = 0;

    struct Teile {
        engine::Control* halter = nullptr;
        engine::ColorRect* schleier = nullptr;
        engine::StyleBoxFlat* stil = nullptr;
        engine::VBoxContainer* spalte = nullptr;
    };
    // `mittig` false: the window keeps the panel in view itself, as one
    // whose column holds a scroll list must.
    Teile rahmen(engine::Color panel_farbe, float schleier_deckkraft, int abstand = 12,
                 bool mittig = true);

    // Hidden at once, freed at the end of the frame, where openers see it
    // leave; false when it is already going.
    bool entfernen();
    // The close of a window that reports its end: "fenster_zu", then
    // `geschlossen` once, then leaving; false when it is already closing.
    bool zumachen(engine::Signal<>& geschlossen);
    bool geht_zu() const { return geht_zu_; }

private:
    engine::Control* panel_ = nullptr;
    bool gebaut_ = false;
    bool geht_zu_ = false;
};

}  // namespace glimmaro
