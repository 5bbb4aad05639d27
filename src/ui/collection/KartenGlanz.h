#pragma once

// The drawn sheen behind a species card's content: a darkening toward the
// bottom, a glow in the rarity's colour that grows with the rarity, a
// slanted highlight and a light top edge. Takes no input.

#include "engine/core/Color.h"
#include "engine/gui/Control.h"
#include "ui/UiTheme.h"

namespace glimmaro {

class KartenGlanz final : public engine::Control {
public:
    KartenGlanz();

    engine::Color farbe = UiTheme::MUTED;
    // 0 (no glow) to 1 (the phantoms' glow).
    double staerke = 0.0;
    // The dimmer look of a species not yet met.
    bool gedaempft = false;

protected:
    void draw(engine::DrawList& list) override;
    void size_changed() override;
};

}  // namespace glimmaro
