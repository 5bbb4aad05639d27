/*
 * Builds a card over a dimmed page and closes it again. The constructor makes the dim, the card,
 * its header and an empty column for the opener to fill; centring waits until the window enters
 * the tree. A tap on the dim goes through `zu_mit_ton`, the close button straight to `schliessen`,
 * and both paths ask `offen`, so a second close in the same frame has no effect.
 */
#include "ui/menu/StrandFenster.h"

#include "core/AudioDirector.h"
#include "core/Registry.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/StyleBoxEmpty.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/TextureRect.h"
#include "ui/Bilder.h"
#include "ui/UiTheme.h"

namespace glimmaro {

namespace {
constexpr const char* kSchliessBild = "ui_schliessen";
}  // namespace

StrandFenster::StrandFenster(const std::string& titel) : engine::Control("StrandFenster") {
    set_offsets_preset(engine::LayoutPreset::FullRect);
    // The root itself takes no taps; the dim, which fills it, does.
    set_mouse_filter(engine::MouseFilter::Ignore);

    auto* schleier = add_child<engine::ColorRect>(SCHLEIER, "schleier");
    schleier->set_offsets_preset(engine::LayoutPreset::FullRect);
    schleier->gui_input_received.connect(schleier, [this](const engine::InputEvent& e) {
        if (UiTheme::ist_tipp(e))
            zu_mit_ton();
    });

    karte_ = add_child<engine::PanelContainer>("karte");
    auto stil = UiTheme::panel(KARTE, 22);
    stil->set_border_width_all(3);
    stil->border_color = UiTheme::BRASS.darkened(0.25f);
    stil->set_content_margin_all(20);
    karte_->add_theme_stylebox_override("panel", stil);

    auto* spalte = karte_->add_child<engine::VBoxContainer>("spalte");
    spalte->set_separation(14);
    _fenster_kopf(*spalte, titel);
    inhalt_ = spalte->add_child<engine::VBoxContainer>("inhalt");
    inhalt_->set_separation(12);
}

void StrandFenster::_fenster_kopf(engine::VBoxContainer& spalte, const std::string& titel) {
    auto* kopf = spalte.add_child<engine::HBoxContainer>("kopf");
    kopf->set_separation(12);
    // An empty square on the other side keeps the title in the middle.
    auto* frei = kopf->add_child<engine::Control>("frei");
    frei->set_custom_minimum_size({KOPF_KNOPF, KOPF_KNOPF});
    frei->set_mouse_filter(engine::MouseFilter::Ignore);

    titel_ = kopf->add_child(UiTheme::title(titel, TITEL_GROESSE));
    titel_->set_name("titel");
    titel_->set_horizontal_alignment(engine::HAlign::Center);
    titel_->set_vertical_alignment(engine::VAlign::Center);
    titel_->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);

    auto zu = UiTheme::round_button("", KOPF_KNOPF);
    zu->set_name("zu");
    if (Bilder::gibt_es(kSchliessBild)) {
        // With a picture, the button's own round look is emptied in these three states, so only
        // the picture shows.
        for (const char* state : {"normal", "hover", "pressed"})
            zu->add_theme_stylebox_override(state, std::make_shared<engine::StyleBoxEmpty>());
        auto* bild = zu->add_child<engine::TextureRect>(Bilder::laden(kSchliessBild), "bild");
        bild->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
        bild->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
        // The picture covers the whole button and would otherwise take the tap meant for it.
        bild->set_mouse_filter(engine::MouseFilter::Ignore);
        bild->set_offsets_preset(engine::LayoutPreset::FullRect);
    } else {
        zu->set_text("\xC3\x97");  // ×
        zu->set_font_size(30);
    }
    // The button carries its sound's name as meta data and calls `schliessen` directly; the dim
    // plays the same sound itself in `zu_mit_ton`.
    zu->set_meta("ton", "fenster_zu");
    zu->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    zu->pressed.connect(zu.get(), [this] { schliessen(); });
    kopf->add_child(std::move(zu));
}

void StrandFenster::enter_tree() {
    engine::Control::enter_tree();
    // A window taken out of the tree and added again comes through here twice; the flag keeps
    // `haelt_mittig` to a single call.
    if (eingepasst_)
        return;
    eingepasst_ = true;
    UiTheme::haelt_mittig(this, karte_);
}

void StrandFenster::zu_mit_ton() {
    // Checked before the sound, so a second tap while the window waits to be freed stays silent.
    if (!offen())
        return;
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton("fenster_zu");
    schliessen();
}

void StrandFenster::schliessen() {
    // This also holds for a window that was never added to the tree: it is not freed here and
    // stays with its owner.
    if (!offen())
        return;
    hide();
    // Freeing is deferred because this can run inside the close button's own handler, and the
    // button has to outlive that call.
    queue_free();
}

}  // namespace glimmaro
