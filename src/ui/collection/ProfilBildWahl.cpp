/*
 * Builds the picture chooser once, on first entry into the tree, in one of two layouts: a large
 * picture beside a grid of buttons, or the large picture alone. A press runs through waehlen(),
 * which asks the game state first and, if it agrees, swaps the large texture, rebuilds the grid
 * and emits `gewaehlt`. The choice itself lives in the game state; the grid reads it back on each
 * refill. A full-size veil lies behind everything, and the layout containers ignore the mouse so
 * that taps beside the buttons reach it and close the window.
 */
#include "ui/collection/ProfilBildWahl.h"

#include <algorithm>

#include "core/AudioDirector.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/SafeArea.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/CenterContainer.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/GridContainer.h"
#include "engine/gui/Label.h"
#include "engine/gui/MarginContainer.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "engine/os/InputEvent.h"
#include "ui/KronenZahl.h"
#include "ui/TouchRolle.h"
#include "ui/UiTheme.h"
#include "ui/collection/ProfilAnsicht.h"

namespace glimmaro {

using engine::Color;
using engine::Control;

namespace {

constexpr Color kGewaehlt{1.0f, 0.8f, 0.3f, 0.35f};
constexpr Color kAnderes{0.02f, 0.1f, 0.16f, 0.7f};
constexpr double kEinzug = 6;

// Stays silent when no AudioDirector is registered, so the window works without sound.
void ton(const char* name) {
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton(name);
}

// Makes a new box on each call. The border color is set in both cases, but it shows just for the
// chosen picture, whose border is 3 wide instead of 0.
std::shared_ptr<engine::StyleBoxFlat> platte(bool gewaehlt) {
    auto box = std::make_shared<engine::StyleBoxFlat>(gewaehlt ? kGewaehlt : kAnderes);
    box->set_corner_radius_all(16);
    box->set_border_width_all(gewaehlt ? 3 : 0);
    box->border_color = UiTheme::BRASS;
    return box;
}

// Shared by both layouts, which differ in edge length and figure size. IgnoreSize lets `kante` set
// the size instead of the texture's own pixels, and the ignored mouse lets a tap on the picture
// fall through to the veil.
engine::TextureRect* grosses_bild(Control& eltern, const std::string& id, double kante,
                                  int schrift) {
    auto* bild = eltern.add_child<engine::TextureRect>(ProfilAnsicht::_bild(id), "bild");
    bild->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    bild->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
    bild->set_custom_minimum_size({kante, kante});
    bild->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    bild->set_mouse_filter(engine::MouseFilter::Ignore);
    KronenZahl::anhaengen(*bild, id, schrift);
    return bild;
}

}  // namespace

ProfilBildWahl::ProfilBildWahl() : Control("ProfilBildWahl") {
    set_offsets_preset(engine::LayoutPreset::FullRect);
    set_mouse_filter(engine::MouseFilter::Ignore);
}

void ProfilBildWahl::enter_tree() {
    Control::enter_tree();
    // Entering the tree again must not build a second set of children.
    if (gebaut_)
        return;
    gebaut_ = true;
    bauen();
}

void ProfilBildWahl::bauen() {
    const auto* spiel = Registry::get<GameState>();
    // Without a game state this is true as well. The early return below therefore guarantees that
    // `spiel` is not null in the rest of the method, which uses it unchecked.
    nur_gross_ = !spiel || spiel->profilbilder().size() < 2;
    ton("fenster_auf");
    set_z_index(ORDNUNG);
    auto* schleier =
        add_child<engine::ColorRect>(nur_gross_ ? SCHLEIER_GROSS : SCHLEIER, "schleier");
    schleier->set_offsets_preset(engine::LayoutPreset::FullRect);
    schleier->gui_input_received.connect(schleier, [this](const engine::InputEvent& e) {
        if (UiTheme::ist_tipp(e))
            schliessen();
    });
    if (nur_gross_) {
        einzeln();
        return;
    }

    const auto* area = Registry::get<SafeArea>();
    // Both sides get the larger of the two insets, so the row stays centered on the screen. With
    // 44 on the left and 0 on the right, both margins are 44 + 60 = 104.
    const int seite = static_cast<int>((area ? std::max(area->links(), area->rechts()) : 0) + 60);
    auto* rand = add_child<engine::MarginContainer>("rand");
    rand->set_offsets_preset(engine::LayoutPreset::FullRect);
    rand->set_mouse_filter(engine::MouseFilter::Ignore);
    rand->set_margin(engine::Side::Left, seite);
    rand->set_margin(engine::Side::Right, seite);
    rand->set_margin(engine::Side::Top, static_cast<int>((area ? area->oben() : 0) + 40));
    rand->set_margin(engine::Side::Bottom, static_cast<int>((area ? area->unten() : 0) + 40));
    auto* mitte = rand->add_child<engine::CenterContainer>("mitte");
    mitte->set_mouse_filter(engine::MouseFilter::Ignore);
    auto* reihe = mitte->add_child<engine::HBoxContainer>("reihe");
    reihe->set_separation(40);
    reihe->set_mouse_filter(engine::MouseFilter::Ignore);

    const std::string id = spiel->profilbild();
    bild_ = engine::ObjectRef<engine::TextureRect>(grosses_bild(*reihe, id, GROSS, 52));

    auto* spalte = reihe->add_child<engine::VBoxContainer>("spalte");
    spalte->set_separation(16);
    spalte->set_mouse_filter(engine::MouseFilter::Ignore);
    auto* titel = spalte->add_child(UiTheme::title(engine::tr("UI_PROFIL_BILD_WAEHLEN"), 44));
    titel->set_name("titel");
    titel->set_mouse_filter(engine::MouseFilter::Ignore);
    auto* rolle = spalte->add_child<TouchRolle>("rolle");
    // Four buttons and the three gaps between them: 4 * 120 + 3 * 14 = 522. The 14 must match the
    // grid's horizontal separation below.
    const double breite = SPALTEN * KNOPF + (SPALTEN - 1) * 14;
    rolle->set_custom_minimum_size({breite, 300});
    rolle->set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    auto* raster = rolle->add_child<engine::GridContainer>(SPALTEN, "raster");
    raster->set_h_separation(14);
    raster->set_v_separation(14);
    // Must be set before raster_fuellen(), which finds the grid through this reference and returns
    // at once if it is empty.
    raster_ = engine::ObjectRef<engine::GridContainer>(raster);
    raster_fuellen();
}

void ProfilBildWahl::einzeln() {
    auto* mitte = add_child<engine::CenterContainer>("mitte");
    mitte->set_offsets_preset(engine::LayoutPreset::FullRect);
    mitte->set_mouse_filter(engine::MouseFilter::Ignore);
    const auto* spiel = Registry::get<GameState>();
    // Unlike the rest of bauen(), this path also runs without a game state and then shows the
    // start picture.
    const std::string id = spiel ? spiel->profilbild() : GameState::PROFILBILD_START;
    bild_ = engine::ObjectRef<engine::TextureRect>(grosses_bild(*mitte, id, NUR_GROSS, 56));
}

void ProfilBildWahl::raster_fuellen() {
    engine::GridContainer* raster = raster_.get();
    const auto* spiel = Registry::get<GameState>();
    if (!raster || !spiel)
        return;
    // The refill can run inside the `pressed` signal of one of these buttons, so they are queued
    // for deletion rather than deleted here. Hiding them keeps the old set from showing beside the
    // new one in the meantime.
    for (engine::Node* alt : raster->children()) {
        if (auto* c = dynamic_cast<engine::CanvasItem*>(alt))
            c->hide();
        alt->queue_free();
    }
    const std::string gewaehlt_id = spiel->profilbild();
    for (const std::string& id : spiel->profilbilder()) {
        auto* knopf = raster->add_child<engine::Button>("", "knopf_" + id);
        knopf->set_custom_minimum_size({KNOPF, KNOPF});
        knopf->set_focus_mode(engine::FocusMode::None);
        knopf->set_meta("ton", "blaettern");
        knopf->set_meta("bild", id);
        // All four states get the same look, so the plate tells whether a picture is chosen and
        // nothing else.
        for (const char* zustand : {"normal", "hover", "pressed", "focus"})
            knopf->add_theme_stylebox_override(zustand, platte(id == gewaehlt_id));
        auto* bild = knopf->add_child<engine::TextureRect>(ProfilAnsicht::_bild(id), "bild");
        bild->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
        bild->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
        bild->set_offsets_preset(engine::LayoutPreset::FullRect, kEinzug);
        bild->set_mouse_filter(engine::MouseFilter::Ignore);
        KronenZahl::anhaengen(*bild, id, 22);
        // The id is captured by copy because the loop's reference ends with its iteration.
        // waehlen() then works on a reference to that copy and still needs it for the signal after
        // the refill, which is another reason to delete the old buttons late.
        knopf->pressed.connect(knopf, [this, id] { waehlen(id); });
    }
}

void ProfilBildWahl::waehlen(const std::string& id) {
    auto* spiel = Registry::get<GameState>();
    // If the game state refuses the id, picture and grid stay as they are and no signal goes out.
    if (!spiel || !spiel->profilbild_waehlen(id))
        return;
    if (engine::TextureRect* bild = bild_.get()) {
        bild->set_texture(ProfilAnsicht::_bild(id));
        KronenZahl::anhaengen(*bild, id, 52);
    }
    // Runs after the game state took the id, since the refill reads the chosen picture from there.
    // In the single layout there is no grid and this does nothing.
    raster_fuellen();
    gewaehlt.emit(id);
}

engine::Button* ProfilBildWahl::knopf(const std::string& id) const {
    const engine::GridContainer* raster = raster_.get();
    if (!raster)
        return nullptr;
    for (engine::Node* kind : raster->children()) {
        auto* b = dynamic_cast<engine::Button*>(kind);
        // After a refill the old buttons can still be children under the same names until they are
        // freed. Skipping the queued ones makes the search return the new button.
        if (b && !b->is_queued_for_deletion() && b->name() == "knopf_" + id)
            return b;
    }
    return nullptr;
}

void ProfilBildWahl::schliessen() {
    // A second call before the deferred deletion returns here, so the closing sound plays once.
    if (!is_inside_tree() || is_queued_for_deletion())
        return;
    ton("fenster_zu");
    hide();
    queue_free();
}

}  // namespace glimmaro
