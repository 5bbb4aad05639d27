#include "ui/BeendenFrage.h"

#include "core/AudioDirector.h"
#include "core/Registry.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/io/Translations.h"
#include "ui/PauseHalter.h"
#include "ui/UiTheme.h"

namespace glimmaro {

namespace {
constexpr engine::Color kPanel{0.05f, 0.19f, 0.28f, 0.97f};
constexpr engine::Color kSchleier{0.0f, 0.0f, 0.0f, 0.55f};
}  // namespace

BeendenFrage::BeendenFrage(std::function<void()> beenden)
    : engine::CanvasLayer("BeendenFrage", EBENE), beenden_(std::move(beenden)) {
    set_process_mode(engine::ProcessMode::Always);
}

void BeendenFrage::enter_tree() {
    engine::CanvasLayer::enter_tree();
    // Its own holder: the game runs again once no other holder is left.
    PauseHalter::halten(*this);
    if (!gebaut_) {
        gebaut_ = true;
        bauen();
    }
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton("fenster_auf");
}

void BeendenFrage::bauen() {
    auto* holder = add_child<engine::Control>("holder");
    holder->set_offsets_preset(engine::LayoutPreset::FullRect);
    holder->set_mouse_filter(engine::MouseFilter::Ignore);

    auto* schleier = holder->add_child<engine::ColorRect>(kSchleier, "schleier");
    schleier->set_offsets_preset(engine::LayoutPreset::FullRect);
    schleier->set_mouse_filter(engine::MouseFilter::Stop);
    schleier->gui_input_received.connect(schleier, [this](const engine::InputEvent& e) {
        if (UiTheme::ist_tipp(e))
            schliessen();
    });

    auto* panel = holder->add_child<engine::PanelContainer>("panel");
    auto box = UiTheme::pill(kPanel, 20);
    box->set_content_margin(engine::Side::Left, 32);
    box->set_content_margin(engine::Side::Right, 32);
    box->set_content_margin(engine::Side::Top, 22);
    box->set_content_margin(engine::Side::Bottom, 24);
    panel->add_theme_stylebox_override("panel", box);
    panel_ = panel;

    auto* spalte = panel->add_child<engine::VBoxContainer>("spalte");
    spalte->set_separation(22);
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
        if (beenden_)
            beenden_();
    });

    UiTheme::haelt_mittig(holder, panel);
}

void BeendenFrage::schliessen() {
    if (zu_)
        return;
    zu_ = true;
    PauseHalter::loslassen(*this);
    if (is_inside_tree())
        queue_free();
}

}  // namespace glimmaro
