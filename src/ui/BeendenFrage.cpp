/*
 * Shows a window with a stay and a quit button and keeps the game paused from entering the tree
 * until it is closed. Staying or tapping beside the window runs schliessen(), which releases the
 * pause and queues the window for removal. Quitting only calls the function given to the
 * constructor.
 */
#include "ui/BeendenFrage.h"

#include "core/AudioDirector.h"
#include "core/Registry.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/io/Translations.h"
#include "ui/FensterRahmen.h"
#include "ui/PauseHalter.h"
#include "ui/UiTheme.h"

namespace glimmaro {

BeendenFrage::BeendenFrage(std::function<void()> beenden)
    : engine::CanvasLayer("BeendenFrage", EBENE), beenden_(std::move(beenden)) {
    // The window pauses the game itself, so it has to keep processing during a pause or its own
    // buttons would stand still.
    set_process_mode(engine::ProcessMode::Always);
}

void BeendenFrage::enter_tree() {
    engine::CanvasLayer::enter_tree();
    // Its own holder: the game runs again once no other holder is left.
    PauseHalter::halten(*this);
    // Entering the tree again must not add a second set of controls.
    if (!gebaut_) {
        gebaut_ = true;
        bauen();
    }
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton("fenster_auf");
}

void BeendenFrage::bauen() {
    const FensterRahmen rahmen = FensterRahmen::bauen(*this, FensterRahmen::PANEL, 0.55f, 22);
    rahmen.innen(32, 22, 24);
    rahmen.tipp_daneben([this] { schliessen(); });
    panel_ = rahmen.panel;

    auto* spalte = rahmen.spalte;
    auto* titel = spalte->add_child(UiTheme::title(engine::tr(TITEL), 36));
    titel->set_name("titel");
    titel->set_horizontal_alignment(engine::HAlign::Center);

    auto* reihe = spalte->add_child<engine::HBoxContainer>("reihe");
    reihe->set_separation(18);
    reihe->set_alignment(engine::BoxContainer::Alignment::Center);
    auto* bleiben =
        reihe->add_child(UiTheme::button(engine::tr(NEIN), true, UiTheme::BRASS, "gold"));
    bleiben->set_name("bleiben");
    bleiben->set_custom_minimum_size({240, 66});
    bleiben->set_meta("ton", "fenster_zu");
    bleiben->pressed.connect(bleiben, [this] { schliessen(); });
    auto* gehen = reihe->add_child(UiTheme::button(engine::tr(JA)));
    gehen->set_name("beenden");
    gehen->set_custom_minimum_size({200, 66});
    gehen->pressed.connect(gehen, [this] {
        // Nothing here closes the window, so the pause stays held while the function runs; an
        // empty function leaves the button without effect.
        if (beenden_)
            beenden_();
    });
}

void BeendenFrage::schliessen() {
    if (zu_)
        return;
    // Set before anything is released, so a second tap or a call from within the release returns
    // early and ist_offen() already answers false.
    zu_ = true;
    PauseHalter::loslassen(*this);
    // Outside the tree only the pause is let go; the object is left to its holder.
    if (is_inside_tree())
        queue_free();
}

}  // namespace glimmaro
