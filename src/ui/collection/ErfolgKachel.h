#pragma once

// One badge of the badges tab: its medal beside its name, description and,
// while still open, its progress; a favourite is filled green, glows and
// carries a plate. The tab restyles every tile when the favourites change.

#include "engine/core/ObjectRef.h"
#include "engine/gui/PanelContainer.h"
#include "engine/io/Value.h"
#include "ui/UiTheme.h"

namespace glimmaro {

class ErfolgKachel final : public engine::PanelContainer {
public:
    static constexpr engine::Color LIEBLING = hex_farbe(0x1f7a52);
    static constexpr engine::Color LIEBLING_RAND = hex_farbe(0x6fd48a);
    static constexpr double ORDEN = 96;
    static constexpr double TEXT_BREITE = 220;

    // Builds at once: medal, texts, progress and the favourite look.
    explicit ErfolgKachel(engine::Value abzeichen);

    const engine::Value& abzeichen() const { return abzeichen_; }
    bool erreicht() const { return erreicht_; }
    // Reached and among the favourites.
    bool ist_liebling() const;
    // Takes the look the favourites give it now.
    void liebling_aussehen();

    engine::Control* plakette() const { return plakette_.get(); }

private:
    void plakette_bauen(engine::Control& spalte);

    engine::Value abzeichen_;
    bool erreicht_ = false;
    engine::ObjectRef<engine::Control> plakette_;
};

}  // namespace glimmaro
