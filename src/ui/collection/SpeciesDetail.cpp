/*
 * Builds a window for one species as soon as it enters the tree, so `species` and `state` must be
 * set before that. The content goes top to bottom into one scrolling column: heading and picture,
 * then the profile, then the best photo if one can be loaded. The photo's texture is kept in the
 * window, and a tap on it or on the button below it hands it to a FotoAnsicht added as a child.
 * Closing hides the window at once and leaves the deletion for later.
 */
#include "ui/collection/SpeciesDetail.h"

#include <cmath>

#include "content/ContentDB.h"
#include "content/FishSpecies.h"
#include "content/Rarity.h"
#include "core/AudioDirector.h"
#include "core/Registry.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/TextureRect.h"
#include "engine/image/Image.h"
#include "engine/io/Log.h"
#include "engine/io/Translations.h"
#include "engine/os/InputEvent.h"
#include "engine/render/Texture.h"
#include "progression/FotoAlbum.h"
#include "progression/Meisterschaft.h"
#include "ui/TouchRolle.h"
#include "ui/UiTheme.h"
#include "ui/collection/ArtenKarte.h"
#include "ui/dive/CodexThumb.h"
#include "ui/maps/FotoAnsicht.h"

namespace glimmaro {

using engine::Value;

namespace {

// Does nothing when no AudioDirector is registered.
void ton(const char* name) {
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton(name);
}

// Returns its argument, so that callers can chain further settings onto it.
engine::Label* zentriert(engine::Label* label) {
    label->set_horizontal_alignment(engine::HAlign::Center);
    return label;
}

}  // namespace

SpeciesDetail::SpeciesDetail() : engine::Control("SpeciesDetail") {
    set_offsets_preset(engine::LayoutPreset::FullRect);
    set_mouse_filter(engine::MouseFilter::Ignore);
}

SpeciesDetail::~SpeciesDetail() = default;

void SpeciesDetail::enter_tree() {
    engine::Control::enter_tree();
    // The children survive leaving the tree, so a second entry must not build them again.
    if (gebaut_)
        return;
    gebaut_ = true;
    // A card names a species of the content; anything else has nothing to show.
    if (!species) {
        engine::log_warning("Artdetail ohne Art: nichts zu zeigen.");
        schliessen();
        return;
    }
    bauen();
}

void SpeciesDetail::bauen() {
    ton("fenster_auf");
    auto* schleier = add_child<engine::ColorRect>(SCHLEIER, "schleier");
    schleier->set_offsets_preset(engine::LayoutPreset::FullRect);
    schleier->gui_input_received.connect(schleier, [this](const engine::InputEvent& e) {
        // The veil closes on the press itself, whereas the photo further down waits for what
        // UiTheme::ist_tipp() accepts as a tap.
        if (e.type == engine::InputEvent::Type::PointerPress)
            schliessen();
    });

    auto* panel = add_child<engine::PanelContainer>("panel");
    panel->add_theme_stylebox_override("panel", UiTheme::pill(PANEL, 22));
    // Just the width is fixed. The 0 sets no minimum height of its own.
    panel->set_custom_minimum_size({BREITE, 0});
    panel_ = panel;
    auto* spalte = panel->add_child<engine::VBoxContainer>("spalte");
    spalte->set_separation(10);
    // The three content parts go inside the scroller, while the close button is added to the outer
    // column. It therefore stays in reach however far a long profile is scrolled.
    auto* rolle = spalte->add_child<TouchRolle>("rolle");
    rolle->set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    auto* inhalt = rolle->add_child<engine::VBoxContainer>("inhalt");
    inhalt->set_separation(10);
    inhalt->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    inhalt_ = inhalt;
    kopf(*inhalt);
    steckbrief(*inhalt);
    bestes_foto(*inhalt);

    auto zu = UiTheme::button(engine::tr("UI_CLOSE"), true);
    zu->set_name("schliessen");
    zu->set_custom_minimum_size({200, 70});
    zu->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    // schliessen() plays no sound itself; the button carries the sound's name as metadata.
    zu->set_meta("ton", "fenster_zu");
    zu->pressed.connect(zu.get(), [this] { schliessen(); });
    spalte->add_child(std::move(zu));

    UiTheme::haelt_im_bild(this, panel, rolle);
}

void SpeciesDetail::kopf(engine::Control& spalte) {
    // For an unknown species the name is replaced and the rarity loses its color, but the rarity's
    // label is still written out.
    const bool unbekannt = state == CodexThumb::UNBEKANNT;
    auto* titel = spalte.add_child(
        UiTheme::title(unbekannt ? engine::tr("UI_UNKNOWN_NAME") : species->display_name(), 52));
    titel->set_name("titel");
    zentriert(titel)->set_autowrap(true);
    auto* seltenheit = spalte.add_child(UiTheme::body(
        Rarity::label(species->rarity),
        unbekannt ? UiTheme::MUTED : engine::Color::from_hex(Rarity::color(species->rarity)), 30));
    seltenheit->set_name("seltenheit");
    zentriert(seltenheit);

    auto bild = std::make_unique<CodexThumb>();
    bild->set_name("bild");
    // The thumb gets the same `state` as the text, so picture and heading cannot disagree about
    // what is revealed.
    bild->species = species;
    bild->state = state;
    bild->klein = false;
    bild->fuellung = 0.98;
    bild->set_custom_minimum_size({0, BILD_HOEHE});
    spalte.add_child(std::move(bild));
}

void SpeciesDetail::steckbrief(engine::Control& spalte) {
    // Adds one centered, wrapping line. The name identifies the label within the column, so each
    // call passes a different one.
    const auto zeile = [&spalte](const std::string& text, engine::Color farbe, const char* name) {
        auto* l = spalte.add_child(UiTheme::body(text, farbe, 28));
        l->set_name(name);
        zentriert(l)->set_autowrap(true);
    };
    // Returning here keeps mastery, size and depth off the screen for an unknown species.
    if (state == CodexThumb::UNBEKANNT) {
        zeile(engine::tr("UI_NOT_DISCOVERED"), UiTheme::FOAM, "status");
        return;
    }
    if (state == CodexThumb::FOTO) {
        const int stufe = Meisterschaft::stufe(*species);
        // Stage 0 borrows the color of stage 1, and higher stages use their own: 0 gives farbe(1),
        // 3 gives farbe(3).
        zeile(Meisterschaft::zeile(*species), Meisterschaft::farbe(stufe == 0 ? 1 : stufe),
              "meisterschaft");
    }
    zeile(ArtenKarte::status(*species, state), UiTheme::FOAM, "status");
    // Rounds to whole centimeters, with halves going away from zero: 37.5 is shown as 38.
    zeile(engine::tr("UI_DETAIL_SIZE", {{"cm", std::llround(species->body_length)}}), UiTheme::FOAM,
          "groesse");
    zeile(engine::tr("UI_DETAIL_DEPTH",
                     {{"from", species->depth_band[0]}, {"to", species->depth_band[1]}}),
          UiTheme::FOAM, "tiefe");
}

void SpeciesDetail::bestes_foto(engine::Control& spalte) {
    // Two separate tests: the album may have no photo of the species, or the photo may fail to
    // load. Either way the section is left out entirely, and `foto_` stays empty, which
    // foto_oeffnen() relies on.
    if (!FotoAlbum::hat_art(species->id))
        return;
    const auto geladen = FotoAlbum::laden(FotoAlbum::art_pfad(species->id));
    if (!geladen)
        return;
    // Kept as a member because the photo view later shows this same texture without loading the
    // file again.
    bild_ = engine::Texture::from_image(*geladen);

    auto* kopf =
        spalte.add_child(UiTheme::body(engine::tr("FOTO_DEIN_BESTES"), UiTheme::BRASS, 24));
    kopf->set_name("foto_titel");
    zentriert(kopf);
    auto* foto = spalte.add_child<engine::TextureRect>(bild_, "foto");
    foto->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    foto->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
    foto->set_custom_minimum_size({0, 200});
    foto->gui_input_received.connect(foto, [this](const engine::InputEvent& e) {
        if (UiTheme::ist_tipp(e))
            foto_oeffnen();
    });
    foto_ = foto;
    auto teilen = UiTheme::button(engine::tr("FOTO_TEILEN"));
    teilen->set_name("teilen");
    teilen->set_custom_minimum_size({220, 60});
    teilen->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    // The button opens the same view as a tap on the photo; nothing is shared from this window
    // directly.
    teilen->pressed.connect(teilen.get(), [this] { foto_oeffnen(); });
    teilen_ = spalte.add_child(std::move(teilen));
}

// Goes from the species to the world id noted with its photo, and from there to that world's
// biome. A gap at any step leads to STANDARD_BIOM: no species, no noted world, no content
// database, an unknown world or one with an empty biome.
std::string SpeciesDetail::foto_biom() const {
    if (!species)
        return STANDARD_BIOM;
    const std::string welt_id = engine::as_text(
        engine::member(engine::member(FotoAlbum::arten_info(), species->id), "welt"));
    const auto* db = Registry::get<ContentDB>();
    const auto welt = db && !welt_id.empty() ? db->world(welt_id) : nullptr;
    return welt && !welt->biome.empty() ? welt->biome : STANDARD_BIOM;
}

void SpeciesDetail::foto_oeffnen() {
    // `ansicht_` blocks a second view while one is open, for instance when photo and button are
    // pressed in quick succession.
    if (!species || !foto_ || ansicht_)
        return;
    auto ansicht = std::make_unique<FotoAnsicht>();
    ansicht->foto = bild_;
    ansicht->biom = foto_biom();
    ansicht->beschriftung = species->display_name();
    ansicht->titel = species->display_name();
    // A child of this window: closing the detail closes the view too.
    ansicht_ = add_child(std::move(ansicht));
}

void SpeciesDetail::schliessen() {
    // Makes repeated calls harmless: once the window is queued or outside the tree, nothing more
    // happens.
    if (!is_inside_tree() || is_queued_for_deletion())
        return;
    hide();
    queue_free();
}

}  // namespace glimmaro
