#pragma once

// What the world map and the level maps share as screens: the router they
// lead on with, a rebuild of their chart once it has its size and after
// every change of it, the one grey material of their closed buttons, and
// their one-step first-visit tour that waits for a tap on its target.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/gui/Control.h"

namespace engine {
class Material;
}

namespace glimmaro {

class EinsteigerTour;
class SceneRouter;

class KartenBildschirm : public engine::Control {
public:
    static constexpr int TOUR_NACH = 3;

    ~KartenBildschirm() override;

    EinsteigerTour* tour() const;

protected:
    KartenBildschirm(std::string name, SceneRouter& router);

    // At this frame's end, once however often it is asked.
    void umbau_planen();
    virtual void umbauen() = 0;
    // Shared by all closed buttons of the screen; null without a GL context.
    std::shared_ptr<engine::Material> grau();
    // Three frames on, the tour `id` with its text, pointing at `tour_ziel`.
    void tour_planen(std::string id, std::string text);
    // A tap on the real target ends a running tour.
    void tour_getippt();

    SceneRouter& router_;
    // Refilled by each rebuild; the tour reads it whenever it looks.
    std::shared_ptr<std::vector<engine::ObjectRef<engine::Control>>> tour_ziel =
        std::make_shared<std::vector<engine::ObjectRef<engine::Control>>>();

private:
    engine::ObjectRef<EinsteigerTour> tour_;
    std::shared_ptr<engine::Material> grau_;
    bool grau_versucht_ = false;
    bool umbau_geplant_ = false;
};

}  // namespace glimmaro
