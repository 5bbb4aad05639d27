#pragma once

// The profile picture chooser over the profile: the chosen picture large
// beside a grid of every owned picture; a press picks one at once and the
// chooser stays. With a single owned picture there is nothing to choose,
// and only that picture is shown large. A tap outside the grid closes it.

#include <functional>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/core/Signal.h"
#include "engine/gui/Control.h"

namespace engine {
class Button;
class GridContainer;
class TextureRect;
}  // namespace engine

namespace glimmaro {

class TouchRolle;

class ProfilBildWahl final : public engine::Control {
public:
    static constexpr int ORDNUNG = 30;
    static constexpr engine::Color SCHLEIER{0.02f, 0.1f, 0.16f, 0.9f};
    static constexpr engine::Color SCHLEIER_GROSS{0.02f, 0.1f, 0.16f, 0.86f};
    static constexpr double GROSS = 400;
    static constexpr double NUR_GROSS = 420;
    static constexpr double KNOPF = 120;
    static constexpr int SPALTEN = 4;

    ProfilBildWahl();

    // After each pick that the game state took.
    engine::Signal<const std::string&> gewaehlt;

    void schliessen();
    // Picks a picture as a press on its button does.
    void waehlen(const std::string& id);

    // --- what it shows, for tests ------------------------------------------
    bool nur_gross() const { return nur_gross_; }
    engine::TextureRect* bild() const { return bild_.get(); }
    engine::Button* knopf(const std::string& id) const;

protected:
    void enter_tree() override;

private:
    void bauen();
    void einzeln();
    void raster_fuellen();

    engine::ObjectRef<engine::TextureRect> bild_;
    engine::ObjectRef<engine::GridContainer> raster_;
    bool nur_gross_ = false;
    bool gebaut_ = false;
};

}  // namespace glimmaro
