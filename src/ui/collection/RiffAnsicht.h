#pragma once

// The reef tab of the collection: the aquarium filling the tab, a count of
// the matching photographed species in its bottom corner, and a rarity
// filter tool that the collection places in its header.

#include <memory>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/gui/Control.h"
#include "ui/collection/Werkzeuge.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace glimmaro {

class AquariumAnsicht;

class RiffAnsicht final : public engine::Control {
public:
    RiffAnsicht();
    ~RiffAnsicht() override;

    // The filter button, handed over once for the collection's header.
    std::vector<std::unique_ptr<engine::Button>> werkzeuge();
    // Advances and saves the stage, then fills the basin anew.
    void filter_weiter();

    AquariumAnsicht* becken() const { return becken_.get(); }
    engine::Label* zahl() const { return zahl_.get(); }
    engine::Button* filter_knopf() const { return knopf_.get(); }

protected:
    void enter_tree() override;
    void ready() override;

private:
    void zahl_setzen();
    static std::string knopf_text();

    Werkzeuge werkzeuge_;
    engine::ObjectRef<engine::Button> knopf_;
    engine::ObjectRef<AquariumAnsicht> becken_;
    engine::ObjectRef<engine::Label> zahl_;
    bool gebaut_ = false;
};

}  // namespace glimmaro
