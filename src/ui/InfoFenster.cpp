/*
 * Turns the fields titel, text and bild into a finished window the first time it enters a tree, so
 * they must be set before it is added; later changes to them are not picked up. A tap on the veil
 * and the close button both end in schliessen(), which hides the window and queues its deletion.
 */
#include "ui/InfoFenster.h"

#include "core/AudioDirector.h"
#include "core/Registry.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "ui/FensterRahmen.h"
#include "ui/UiTheme.h"

namespace glimmaro {

InfoFenster::InfoFenster() : engine::CanvasLayer("InfoFenster", EBENE) {}

void InfoFenster::enter_tree() {
    engine::CanvasLayer::enter_tree();
    // Entering a tree again must not add a second frame or repeat the opening sound.
    if (gebaut_)
        return;
    gebaut_ = true;
    bauen();
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton("fenster_auf");
}

void InfoFenster::bauen() {
    const FensterRahmen rahmen = FensterRahmen::bauen(*this, FensterRahmen::PANEL, 0.5f);
    // Silently: only the close button plays its sound.
    rahmen.tipp_daneben([this] { schliessen(); });
    panel_ = rahmen.panel;

    auto* spalte = rahmen.spalte;
    if (bild) {
        auto* pic = spalte->add_child<engine::TextureRect>(bild, "bild");
        pic->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
        pic->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
        // A width of 0 asks for no room of its own, so the picture does not widen the column; its
        // height is held at 260.
        pic->set_custom_minimum_size({0, 260});
        pic->set_mouse_filter(engine::MouseFilter::Ignore);
    }
    auto* kopf = spalte->add_child(UiTheme::title(titel, 36));
    kopf->set_name("titel");
    kopf->set_horizontal_alignment(engine::HAlign::Center);
    auto* inhalt = spalte->add_child(UiTheme::body(text, UiTheme::FOAM, 26));
    inhalt->set_name("text");
    inhalt->set_horizontal_alignment(engine::HAlign::Center);
    inhalt->set_autowrap(true);
    // Wrapped text needs a width to break at: at least 520 here, with the height left to the
    // number of lines.
    inhalt->set_custom_minimum_size({520, 0});
    auto* zu = spalte->add_child(UiTheme::button(engine::tr("UI_CLOSE"), true));
    zu->set_name("schliessen");
    zu->set_custom_minimum_size({200, 64});
    zu->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    // The sound is named on the button and not played in schliessen(), because the silent veil tap
    // runs through there too.
    zu->set_meta("ton", "fenster_zu");
    zu->pressed.connect(zu, [this] { schliessen(); });
}

void InfoFenster::schliessen() {
    // A second call in the same frame, such as a tap on the veil right after the button, ends
    // here, as does a call before the window was added.
    if (!is_inside_tree() || is_queued_for_deletion())
        return;
    // Hidden at once and out of the tree at the end of the frame, where
    // openers that queue windows see it leave.
    hide();
    queue_free();
}

}  // namespace glimmaro
