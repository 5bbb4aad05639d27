/*
 * Builds the pause window once, on first entering the tree: a full-screen dimmer, a centred panel
 * with title and text, and two buttons. The build reads `frage` and `film` to choose the wording,
 * so later changes to them no longer show. Button presses leave as the signals `auftauchen` and
 * `weiter`; closing the window and ending the pause are left to whoever listens.
 */
#include "ui/TauchPause.h"

#include <memory>
#include <string>

#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/CenterContainer.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/io/Translations.h"
#include "ui/UiTheme.h"

namespace glimmaro {

namespace {

constexpr engine::Color kDimmer{0.02f, 0.1f, 0.16f, 0.72f};
constexpr engine::Color kPanel{0.05f, 0.19f, 0.28f, 0.97f};
constexpr engine::Vec2 kKnopf{240, 76};

// The question's text is a format string with one "%d"; only that is filled.
std::string mit_zahl(std::string muster, int zahl) {
    // Only the first "%d" is replaced, by plain text search, so a translation without one comes
    // back unchanged: "Noch %d Bilder" with 3 becomes "Noch 3 Bilder".
    const auto at = muster.find("%d");
    if (at != std::string::npos)
        muster.replace(at, 2, std::to_string(zahl));
    return muster;
}

// The window's own buttons: they sound "fenster_zu" when pressed.
engine::Button* knopf(engine::Node& row, const std::string& key, bool primary) {
    // The brass colour shows only when the "gold" skin has no picture and the button falls back to
    // a drawn pill.
    auto made = primary ? UiTheme::button(engine::tr(key), true, UiTheme::BRASS, "gold")
                        : UiTheme::button(engine::tr(key));
    // The translation key doubles as the node name, so the button can be found in any language.
    made->set_name(key);
    made->set_custom_minimum_size(kKnopf);
    made->set_meta("ton", "fenster_zu");
    return row.add_child(std::move(made));
}

}  // namespace

TauchPause::TauchPause() : engine::CanvasLayer("TauchPause", kLayer) {
    set_process_mode(engine::ProcessMode::Always);
}

void TauchPause::enter_tree() {
    // The button pointer doubles as the "already built" mark; without it, entering the tree again
    // would add a second panel.
    if (auftauchen_knopf_ == nullptr)
        build();
}

void TauchPause::build() {
    auto* dim = add_child<engine::ColorRect>(kDimmer, "Abdunklung");
    dim->set_offsets_preset(engine::LayoutPreset::FullRect);
    dim->set_mouse_filter(engine::MouseFilter::Stop);

    auto* mitte = add_child<engine::CenterContainer>("Mitte");
    mitte->set_offsets_preset(engine::LayoutPreset::FullRect);
    // This container covers the dimmer, so it has to let taps beside the panel fall through to it.
    mitte->set_mouse_filter(engine::MouseFilter::Ignore);
    auto* panel = mitte->add_child<engine::PanelContainer>("Tafel");
    auto pill = UiTheme::pill(kPanel, 22);
    // Replaces the button-sized margins that pill() sets, 26 at the sides and 12 above and below.
    pill->set_content_margin(engine::Side::Left, 48);
    pill->set_content_margin(engine::Side::Right, 48);
    pill->set_content_margin(engine::Side::Top, 30);
    pill->set_content_margin(engine::Side::Bottom, 34);
    panel->add_theme_stylebox_override("panel", pill);

    auto* spalte = panel->add_child<engine::VBoxContainer>("Spalte");
    spalte->set_separation(18);
    spalte->set_alignment(engine::BoxContainer::Alignment::Center);
    auto titel =
        UiTheme::title(engine::tr(frage ? "UI_AUFTAUCHEN_FRAGE_TITEL" : "UI_PAUSE_TITEL"), 52);
    titel->set_horizontal_alignment(engine::HAlign::Center);
    spalte->add_child(std::move(titel));
    auto text = UiTheme::body(frage ? mit_zahl(engine::tr("UI_AUFTAUCHEN_FRAGE_TEXT"), film)
                                    : engine::tr("UI_PAUSE_TEXT"),
                              UiTheme::FOAM, 28);
    text->set_horizontal_alignment(engine::HAlign::Center);
    spalte->add_child(std::move(text));

    auto* reihe = spalte->add_child<engine::HBoxContainer>("Knoepfe");
    reihe->set_separation(20);
    reihe->set_alignment(engine::BoxContainer::Alignment::Center);
    // In both variants diving on is the highlighted button and surfacing the plain one.
    auftauchen_knopf_ = knopf(*reihe, "UI_PAUSE_AUFTAUCHEN", false);
    weiter_knopf_ = knopf(*reihe, frage ? "UI_AUFTAUCHEN_FRAGE_NEIN" : "UI_PAUSE_WEITER", true);
    auftauchen_knopf_->pressed.connect(this, [this] { auftauchen.emit(); });
    weiter_knopf_->pressed.connect(this, [this] { weiter.emit(); });
}

}  // namespace glimmaro
