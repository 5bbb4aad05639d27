#pragma once

#include "engine/core/Signal.h"
#include "engine/render/CanvasLayer.h"

namespace engine {
class Button;
}

namespace glimmaro {

// The dive's pause window and its surface question: a drawing layer above
// the heads-up display that keeps running while the game is paused. It
// demands a choice: no sound on opening, no close button, the dimmed area
// takes taps and does nothing; only its two buttons end it.
class TauchPause final : public engine::CanvasLayer {
public:
    static constexpr int kLayer = 50;

    TauchPause();

    // Set before it enters the tree: the surface question instead of the
    // plain pause, and the shots left it shows.
    bool frage = false;
    int film = 0;

    engine::Signal<> weiter;
    engine::Signal<> auftauchen;

    engine::Button* auftauchen_knopf() const { return auftauchen_knopf_; }
    engine::Button* weiter_knopf() const { return weiter_knopf_; }

protected:
    void enter_tree() override;

private:
    void build();

    engine::Button* auftauchen_knopf_ = nullptr;
    engine::Button* weiter_knopf_ = nullptr;
};

}  // namespace glimmaro
