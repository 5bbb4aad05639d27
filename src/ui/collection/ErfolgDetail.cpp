/*
 * Builds the window for a single badge at its first entry into the tree, from public fields the
 * opener has filled in by then. bauen() asks Erfolge once whether the badge is reached and passes
 * the answer on, so the texts and the buttons agree on it. A favourite toggle goes to Erfolge
 * first and is then signalled, which lets the badges tab restyle its tiles. Closing by the veil or
 * the button ends in the same schliessen().
 */
#include "ui/collection/ErfolgDetail.h"

#include <algorithm>
#include <cstdint>

#include "core/AudioDirector.h"
#include "core/Aufzaehlung.h"
#include "core/Registry.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/FlowContainer.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/ProgressBar.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/io/Translations.h"
#include "engine/os/InputEvent.h"
#include "progression/Erfolge.h"
#include "ui/ErfolgOrden.h"
#include "ui/TouchRolle.h"
#include "ui/UiTheme.h"

namespace glimmaro {

using engine::Value;

namespace {

constexpr const char* kHaken = "\xE2\x9C\x93 ";  // "✓ "

// Stays silent when no AudioDirector is registered, so the window also works without one.
void ton(const char* name) {
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton(name);
}

// Falls back to 0 when the field holds no usable number.
std::int64_t zahl(const Value& stand, const char* feld) {
    return engine::as_int(engine::member(stand, feld), 0);
}

}  // namespace

// The root spans its whole parent but ignores the pointer itself; presses beside the panel are
// handled by the veil that bauen() adds.
ErfolgDetail::ErfolgDetail() : engine::Control("ErfolgDetail") {
    set_offsets_preset(engine::LayoutPreset::FullRect);
    set_mouse_filter(engine::MouseFilter::Ignore);
}

std::unique_ptr<engine::Control> ErfolgDetail::fortschritt(const Value& stand, double hoehe,
                                                           int schrift) {
    // A goal of at least 1 keeps the bar's range from shrinking to 0..0 when "ziel" is missing or
    // zero.
    const std::int64_t ziel = std::max<std::int64_t>(zahl(stand, "ziel"), 1);
    const std::int64_t jetzt = zahl(stand, "jetzt");
    auto spalte = std::make_unique<engine::VBoxContainer>("fortschritt");
    spalte->set_separation(2);
    spalte->set_mouse_filter(engine::MouseFilter::Ignore);
    auto* bar = spalte->add_child<engine::ProgressBar>("balken");
    UiTheme::balken(bar);
    bar->set_min(0);
    bar->set_max(static_cast<double>(ziel));
    // Only the bar is capped at the goal, the text is not: with jetzt 7 and ziel 5 the bar stands
    // full at 5 while the line reads "7 / 5".
    bar->set_value(static_cast<double>(std::min(jetzt, ziel)));
    bar->set_custom_minimum_size({0, hoehe});
    bar->set_mouse_filter(engine::MouseFilter::Ignore);
    auto* text = spalte->add_child(UiTheme::body(
        std::to_string(jetzt) + " / " + std::to_string(ziel), UiTheme::MUTED, schrift));
    text->set_name("stand");
    text->set_mouse_filter(engine::MouseFilter::Ignore);
    return spalte;
}

// Building waits for the tree because the constructor runs before the opener can set abzeichen,
// zur_sammlung and the other fields. Changing those that shape the layout afterwards rebuilds
// nothing, and entering the tree again keeps the window as it is.
void ErfolgDetail::enter_tree() {
    engine::Control::enter_tree();
    if (gebaut_)
        return;
    gebaut_ = true;
    bauen();
}

void ErfolgDetail::bauen() {
    ton("fenster_auf");
    set_z_index(ORDNUNG);

    auto* schleier = add_child<engine::ColorRect>(SCHLEIER, "schleier");
    schleier->set_offsets_preset(engine::LayoutPreset::FullRect);
    // Reacts to the press, not the release, and leaves every other kind of input event alone.
    schleier->gui_input_received.connect(schleier, [this](const engine::InputEvent& e) {
        if (e.type == engine::InputEvent::Type::PointerPress)
            schliessen();
    });

    const bool erreicht = Erfolge::erreicht(abzeichen);
    const engine::Color farbe = erreicht ? Erfolge::farbe(abzeichen) : UiTheme::FOAM;

    auto* panel = add_child<engine::PanelContainer>("panel");
    panel->add_theme_stylebox_override("panel", UiTheme::pill(PANEL, 22));
    // Only the width is fixed; a minimum height of 0 leaves the height to the content.
    panel->set_custom_minimum_size({BREITE, 0});
    panel_ = panel;
    auto* rolle = panel->add_child<TouchRolle>("rolle");
    rolle->set_size_flags_vertical(engine::SizeFlags::ExpandFill);

    auto* zeile = rolle->add_child<engine::HBoxContainer>("zeile");
    zeile->set_separation(28);
    zeile->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    auto orden = ErfolgOrden::fuer(abzeichen, erreicht);
    orden->gross = true;
    orden->set_name("orden");
    orden->set_custom_minimum_size({ORDEN, ORDEN});
    orden->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    zeile->add_child(std::move(orden));

    auto* spalte = zeile->add_child<engine::VBoxContainer>("spalte");
    spalte->set_separation(14);
    spalte->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    spalte->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    texte(*spalte, erreicht, farbe);
    knoepfe(*spalte, erreicht);

    UiTheme::haelt_im_bild(this, panel, rolle);
}

void ErfolgDetail::texte(engine::Control& spalte, bool erreicht, engine::Color farbe) {
    auto* titel = spalte.add_child(UiTheme::title(Erfolge::name(abzeichen), 50));
    titel->set_name("titel");
    titel->set_font_color(farbe);
    titel->set_autowrap(true);

    auto* text =
        spalte.add_child(UiTheme::paragraph(Erfolge::beschreibung(abzeichen), UiTheme::FOAM, 30));
    text->set_name("beschreibung");

    // A crown badge also lists the won seasons that count for it: those with a rank at or better
    // than its "platz". With platz 3 the ranks 1, 2 and 3 are listed, with platz 1 (also the
    // fallback) only rank 1. If none qualifies, no line is added and kronen_ stays null.
    if (engine::as_text(engine::member(abzeichen, "art")) == "krone") {
        const std::int64_t platz = engine::as_int(engine::member(abzeichen, "platz"), 1);
        std::vector<std::string> kronen_texte;
        const Value kronen_liste = Erfolge::saison_kronen();
        for (const Value& krone : engine::as_list(kronen_liste)) {
            if (zahl(krone, "rang") <= platz)
                kronen_texte.push_back(Erfolge::krone_text(krone));
        }
        const std::string liste = aufzaehlung(kronen_texte);
        if (!liste.empty()) {
            auto* kronen = spalte.add_child(
                UiTheme::paragraph(engine::tr("UI_KRONE_GEWONNEN_LISTE") + " " + liste, farbe, 26));
            kronen->set_name("kronen");
            kronen_ = kronen;
        }
    }

    if (erreicht) {
        auto* marke =
            spalte.add_child(UiTheme::body(kHaken + engine::tr("UI_BADGE_EARNED"), farbe, 30));
        marke->set_name("erreicht");
    } else {
        // Uses the same builder as the tiles, with a taller bar and larger type (24 and 28 here,
        // 18 and 20 there).
        spalte.add_child(fortschritt(Erfolge::stand(abzeichen), 24, 28));
    }
}

void ErfolgDetail::knoepfe(engine::Control& spalte, bool erreicht) {
    auto* reihe = spalte.add_child<engine::FlowContainer>("knoepfe");
    reihe->set_h_separation(14);
    reihe->set_v_separation(12);

    // An empty zur_sammlung means no such button. The handler tests the function again because the
    // field is public and may have been cleared since the button was built.
    if (zur_sammlung) {
        auto knopf = UiTheme::button(engine::tr(sammlung_text), true, UiTheme::BRASS, "gold");
        knopf->set_name("zur_sammlung");
        knopf->set_custom_minimum_size({240, 70});
        // The window stays: the action changes the screen.
        knopf->pressed.connect(knopf.get(), [this] {
            if (zur_sammlung)
                zur_sammlung();
        });
        // Moving the unique_ptr hands the button to the row without moving the button itself, so
        // the connection made through knopf.get() above still names the right object. The member
        // keeps only a reference.
        sammlung_ = reihe->add_child(std::move(knopf));
    }
    // Needs both conditions: an open badge gets no favourite button even when the opener leaves
    // lieblings_knopf at true.
    if (erreicht && lieblings_knopf) {
        auto knopf = UiTheme::button(lieblings_text(), true);
        knopf->set_name("liebling");
        knopf->set_custom_minimum_size({300, 70});
        knopf->pressed.connect(knopf.get(), [this] { liebling_umschalten(); });
        liebling_ = reihe->add_child(std::move(knopf));
    }
    auto zu = UiTheme::button(engine::tr("UI_CLOSE"));
    zu->set_name("schliessen");
    zu->set_custom_minimum_size({200, 70});
    zu->set_meta("ton", "fenster_zu");
    zu->pressed.connect(zu.get(), [this] { schliessen(); });
    zu_ = reihe->add_child(std::move(zu));
}

// Names what the next press will do, not the present state: a favourite shows the text for
// removing it.
std::string ErfolgDetail::lieblings_text() const {
    return engine::tr(Erfolge::ist_liebling(abzeichen) ? "UI_FAVORITE_REMOVE" : "UI_FAVORITE_ADD");
}

// The order matters: Erfolge changes first, then the button text is read back from it instead of
// being flipped here, and the signal comes last, so its listeners already find the new state.
void ErfolgDetail::liebling_umschalten() {
    Erfolge::liebling_umschalten(abzeichen);
    ton("blaettern");
    if (liebling_)
        liebling_->set_text(lieblings_text());
    lieblinge_geaendert.emit();
}

// A second call does nothing, for example when the veil and the close button are both pressed
// before the window is gone. It disappears at once through hide(), while queue_free() puts off the
// deletion, so the child whose signal led here isn't destroyed in the middle of its own handler.
void ErfolgDetail::schliessen() {
    if (!is_inside_tree() || is_queued_for_deletion())
        return;
    hide();
    queue_free();
}

}  // namespace glimmaro
