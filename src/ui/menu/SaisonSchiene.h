#pragma once

// The rail of the season track: a thick line through the centres of the
// tier nodes, filled in brass up to the points reached. It takes no input.

#include "engine/gui/Control.h"
#include "ui/UiTheme.h"

namespace glimmaro {

class SaisonSchiene final : public engine::Control {
public:
    static constexpr engine::Color LEER{0.04f, 0.16f, 0.25f, 0.92f};
    static constexpr engine::Color VOLL = hex_farbe(0xffcc4d);

    SaisonSchiene();

    double hoehe_mitte = 205;
    // The x up to which the rail is filled.
    double gefuellt_bis = 0;
    double dicke = 22;
    // The x of the rail's right end; negative: the element's right edge.
    double ende = -1;

    // Where the empty rail ends and the filled part ends, as drawn.
    double bis() const;
    double voll_bis() const;

protected:
    void draw(engine::DrawList& list) override;
};

}  // namespace glimmaro
