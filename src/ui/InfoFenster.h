#pragma once

// The game's plain message window: an optional picture, a heading, a text
// and a close button over a dimmed screen. The opener sets the fields and
// adds it; it removes itself when closed and sends no signal.

#include <memory>
#include <string>

#include "engine/render/CanvasLayer.h"

namespace engine {
class Control;
class Texture;
}  // namespace engine

namespace glimmaro {

class InfoFenster final : public engine::CanvasLayer {
public:
    static constexpr int EBENE = 60;

    InfoFenster();

    std::string titel;
    std::string text;
    std::shared_ptr<engine::Texture> bild;

    engine::Control* panel() const { return panel_; }
    void schliessen();

protected:
    void enter_tree() override;

private:
    void bauen();

    engine::Control* panel_ = nullptr;
    bool gebaut_ = false;
};

}  // namespace glimmaro
