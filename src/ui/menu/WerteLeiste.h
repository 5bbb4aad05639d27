#pragma once

// The main menu's value panel: the stars, the shells, the prism shells and
// the stock of the three food kinds, each telling by a tap which value it
// is ("sterne", "muschel", "prisma" or the food kind). It shows the values
// of the moment it was built; the menu builds a new one when they change.

#include <string>

#include "engine/core/Signal.h"
#include "engine/gui/PanelContainer.h"

namespace glimmaro {

class WerteLeiste final : public engine::PanelContainer {
public:
    static constexpr engine::Color GRUND{0.03f, 0.16f, 0.24f, 0.66f};
    static constexpr engine::Color PRISMA{0.749f, 0.914f, 1.0f, 1.0f};  // #bfe9ff
    static constexpr int SCHRIFT = 38;

    WerteLeiste();

    engine::Signal<const std::string&> angetippt;

protected:
    void enter_tree() override;

private:
    void tippbar(engine::Control& wert, const std::string& art);

    bool gebaut_ = false;
};

}  // namespace glimmaro
