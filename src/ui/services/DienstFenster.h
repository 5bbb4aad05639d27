#pragma once

// What the service windows share: a drawing layer of its own, built once
// when it first enters the tree and opened with "fenster_auf"; the kit's
// window frame; and leaving at once.

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/render/CanvasLayer.h"
#include "ui/FensterRahmen.h"

namespace engine {
class Control;
}  // namespace engine

namespace glimmaro {

class DienstFenster : public engine::CanvasLayer {
public:
    engine::Control* panel() const { return panel_; }

protected:
    DienstFenster(std::string name, int ebene);

    void enter_tree() override;
    virtual void bauen() = 0;

    // The frame on this layer, whose panel `panel()` then names.
    FensterRahmen rahmen(engine::Color panel_farbe, float schleier_deckkraft, int abstand = 12,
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
