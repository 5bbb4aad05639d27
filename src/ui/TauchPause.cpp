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

namespace glimmaro {

namespace {

constexpr engine::Color kDimmer{0.02f, 0.1f, 0.16f, 0.72f};
constexpr engine::Color kPanel{0.05f, 0.19f, 0.28f, 0.97f};
constexpr engine::Color kFoam{0.9f, 0.97f, 1.0f, 1.0f};
constexpr engine::Color kBrass{1.0f, 0.8f, 0.3f, 1.0f};
constexpr engine::Vec2 kKnopf{240, 76};

std::shared_ptr<engine::StyleBoxFlat> box(engine::Color fill, double radius) {
    auto b = std::make_shared<engine::StyleBoxFlat>(fill);
    b->set_corner_radius_all(radius);
    return b;
}

// The window's own buttons: they sound "fenster_zu" when pressed.
engine::Button* knopf(engine::Node& row, const std::string& key, bool primary) {
    auto* b = row.add_child<engine::Button>(engine::tr(key), key);
    b->set_custom_minimum_size(kKnopf);
    b->set_meta("ton", "fenster_zu");
    b->add_theme_font_size_override("font_size", 30);
    const engine::Color fill = primary ? kBrass : engine::Color{0.1f, 0.3f, 0.42f, 1.0f};
    for (const char* state : {"normal", "hover", "pressed"})
        b->add_theme_stylebox_override(state, box(fill, 18));
    b->add_theme_color_override("font_color",
                                primary ? engine::Color{0.1f, 0.08f, 0.02f, 1.0f} : kFoam);
    return b;
}

// The question's text is a format string with one "%d"; only that is filled.
std::string mit_zahl(std::string muster, int zahl) {
    const auto at = muster.find("%d");
    if (at != std::string::npos)
        muster.replace(at, 2, std::to_string(zahl));
    return muster;
}

}  // namespace

TauchPause::TauchPause() : engine::CanvasLayer("TauchPause", kLayer) {
    set_process_mode(engine::ProcessMode::Always);
}

void TauchPause::enter_tree() {
    if (auftauchen_knopf_ == nullptr)
        build();
}

void TauchPause::build() {
    auto* dim = add_child<engine::ColorRect>(kDimmer, "Abdunklung");
    dim->set_anchors_preset(engine::LayoutPreset::FullRect);
    dim->set_mouse_filter(engine::MouseFilter::Stop);

    auto* mitte = add_child<engine::CenterContainer>("Mitte");
    mitte->set_anchors_preset(engine::LayoutPreset::FullRect);
    mitte->set_mouse_filter(engine::MouseFilter::Ignore);
    auto* panel = mitte->add_child<engine::PanelContainer>("Tafel");
    auto pill = box(kPanel, 22);
    pill->set_content_margin(engine::Side::Left, 48);
    pill->set_content_margin(engine::Side::Right, 48);
    pill->set_content_margin(engine::Side::Top, 30);
    pill->set_content_margin(engine::Side::Bottom, 34);
    panel->add_theme_stylebox_override("panel", pill);

    auto* spalte = panel->add_child<engine::VBoxContainer>("Spalte");
    spalte->set_separation(18);
    spalte->set_alignment(engine::BoxContainer::Alignment::Center);
    auto* titel = spalte->add_child<engine::Label>(
        engine::tr(frage ? "UI_AUFTAUCHEN_FRAGE_TITEL" : "UI_PAUSE_TITEL"), "Titel");
    titel->add_theme_font_size_override("font_size", 52);
    titel->set_horizontal_alignment(engine::HAlign::Center);
    const std::string text = frage ? mit_zahl(engine::tr("UI_AUFTAUCHEN_FRAGE_TEXT"), film)
                                   : engine::tr("UI_PAUSE_TEXT");
    auto* zeile = spalte->add_child<engine::Label>(text, "Text");
    zeile->add_theme_font_size_override("font_size", 28);
    zeile->add_theme_color_override("font_color", kFoam);
    zeile->set_horizontal_alignment(engine::HAlign::Center);

    auto* reihe = spalte->add_child<engine::HBoxContainer>("Knoepfe");
    reihe->set_separation(20);
    reihe->set_alignment(engine::BoxContainer::Alignment::Center);
    auftauchen_knopf_ = knopf(*reihe, "UI_PAUSE_AUFTAUCHEN", false);
    weiter_knopf_ = knopf(*reihe, frage ? "UI_AUFTAUCHEN_FRAGE_NEIN" : "UI_PAUSE_WEITER", true);
    auftauchen_knopf_->pressed.connect(this, [this] { auftauchen.emit(); });
    weiter_knopf_->pressed.connect(this, [this] { weiter.emit(); });
}

}  // namespace glimmaro
