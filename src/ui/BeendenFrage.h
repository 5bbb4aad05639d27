#pragma once

// The quit question: a small window over everything but the cloud save
// choice that asks whether to leave the game. It holds the game's pause
// while it is open. Made by the interface start-up only.

#include <functional>

#include "engine/render/CanvasLayer.h"

namespace engine {
class Control;
}  // namespace engine

namespace glimmaro {

class BeendenFrage final : public engine::CanvasLayer {
public:
    static constexpr int EBENE = 100;
    static constexpr const char* TITEL = "UI_BEENDEN_TITEL";
    static constexpr const char* NEIN = "UI_BEENDEN_NEIN";
    static constexpr const char* JA = "UI_BEENDEN_JA";

    // `beenden` saves and ends the game.
    explicit BeendenFrage(std::function<void()> beenden);

    // Closes the question and lets go of the pause.
    void schliessen();
    bool ist_offen() const { return !zu_; }

    engine::Control* panel() const { return panel_; }

protected:
    void enter_tree() override;

private:
    void bauen();

    std::function<void()> beenden_;
    engine::Control* panel_ = nullptr;
    bool gebaut_ = false;
    bool zu_ = false;
};

}  // namespace glimmaro
