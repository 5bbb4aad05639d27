#include "ui/InfoFenster.h"

#include "core/AudioDirector.h"
#include "core/Registry.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "ui/UiTheme.h"

namespace glimmaro {

namespace {
constexpr engine::Color kPanel{0.05f, 0.19f, 0.28f, 0.97f};
constexpr engine::Color kSchleier{0.0f, 0.0f, 0.0f, 0.5f};
}  // namespace

InfoFenster::InfoFenster() : engine::CanvasLayer("InfoFenster", EBENE) {}

void InfoFenster::enter_tree() {
    engine::CanvasLayer::enter_tree();
    if (gebaut_)
        return;
    gebaut_ = true;
    bauen();
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton("fenster_auf");
}

void InfoFenster::bauen() {
    auto* holder = add_child<engine::Control>("holder");
    holder->set_offsets_preset(engine::LayoutPreset::FullRect);
    holder->set_mouse_filter(engine::MouseFilter::Ignore);

    auto* schleier = holder->add_child<engine::ColorRect>(kSchleier, "schleier");
    schleier->set_offsets_preset(engine::LayoutPreset::FullRect);
    schleier->gui_input_received.connect(schleier, [this](const engine::InputEvent& e) {
        // Silently: only the close button plays its sound.
        if (UiTheme::ist_tipp(e))
            schliessen();
    });

    auto* panel = holder->add_child<engine::PanelContainer>("panel");
    auto box = UiTheme::pill(kPanel, 20);
    box->set_content_margin(engine::Side::Left, 28);
    box->set_content_margin(engine::Side::Right, 28);
    box->set_content_margin(engine::Side::Top, 18);
    box->set_content_margin(engine::Side::Bottom, 22);
    panel->add_theme_stylebox_override("panel", box);
    panel_ = panel;

    auto* spalte = panel->add_child<engine::VBoxContainer>("spalte");
    spalte->set_separation(12);
    if (bild) {
        auto* pic = spalte->add_child<engine::TextureRect>(bild, "bild");
        pic->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
        pic->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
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
    inhalt->set_custom_minimum_size({520, 0});
    auto* zu = spalte->add_child(UiTheme::button(engine::tr("UI_CLOSE"), true));
    zu->set_name("schliessen");
    zu->set_custom_minimum_size({200, 64});
    zu->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    zu->set_meta("ton", "fenster_zu");
    zu->pressed.connect(zu, [this] { schliessen(); });

    UiTheme::haelt_mittig(holder, panel);
}

void InfoFenster::schliessen() {
    if (!is_inside_tree() || is_queued_for_deletion())
        return;
    // Hidden at once and out of the tree at the end of the frame, where
    // openers that queue windows see it leave.
    hide();
    queue_free();
}

}  // namespace glimmaro
