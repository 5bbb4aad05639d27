/*
 * Builds a badge's tile completely in the constructor, from the state Erfolge reports at that
 * moment. Whether the badge is reached is fixed from then on; only the favourite look is asked for
 * again, each time liebling_aussehen() runs. The tile handles no taps itself: ErfolgeAnsicht
 * attaches the handler and calls for the restyling.
 */
#include "ui/collection/ErfolgKachel.h"

#include "engine/gui/BoxContainer.h"
#include "engine/gui/Label.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/io/Translations.h"
#include "progression/Erfolge.h"
#include "ui/ErfolgOrden.h"
#include "ui/collection/ErfolgDetail.h"

namespace glimmaro {

namespace {
constexpr const char* kStern = "\xE2\x98\x85 ";  // "★ "
}  // namespace

// erreicht_ is computed from the member abzeichen_, as the parameter has been moved from by then.
// This relies on abzeichen_ being declared before erreicht_ in the class.
ErfolgKachel::ErfolgKachel(engine::Value abzeichen)
    : engine::PanelContainer("ErfolgKachel"),
      abzeichen_(std::move(abzeichen)),
      erreicht_(Erfolge::erreicht(abzeichen_)) {
    set_size_flags_horizontal(engine::SizeFlags::ExpandFill);

    auto* zeile = add_child<engine::HBoxContainer>("zeile");
    zeile->set_separation(12);
    // The row, the text column and the plate ignore the pointer, so that a tap on them counts for
    // the tile as a whole.
    zeile->set_mouse_filter(engine::MouseFilter::Ignore);
    auto orden = ErfolgOrden::fuer(abzeichen_, erreicht_);
    orden->set_name("orden");
    orden->set_custom_minimum_size({ORDEN, ORDEN});
    orden->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    zeile->add_child(std::move(orden));

    auto* spalte = zeile->add_child<engine::VBoxContainer>("spalte");
    spalte->set_separation(2);
    // Wider than any plate or count needs, so every tile asks for the same
    // width and the grid's cells come out equal.
    spalte->set_custom_minimum_size({TEXT_BREITE, 0});
    spalte->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    spalte->set_mouse_filter(engine::MouseFilter::Ignore);
    auto* name = spalte->add_child(UiTheme::paragraph(
        Erfolge::name(abzeichen_), erreicht_ ? Erfolge::farbe(abzeichen_) : UiTheme::FOAM, 26));
    name->set_name("name");
    auto* text = spalte->add_child(
        UiTheme::paragraph(Erfolge::beschreibung(abzeichen_), UiTheme::MUTED, 21));
    text->set_name("beschreibung");
    if (!erreicht_)
        spalte->add_child(ErfolgDetail::fortschritt(Erfolge::stand(abzeichen_), 18, 20));
    plakette_bauen(*spalte);

    // Has to come after plakette_bauen(), since it also sets whether the plate shows.
    liebling_aussehen();
}

// Every tile gets a plate, even one for an open badge; liebling_aussehen() merely shows or hides
// it, so a toggle never changes the tile's children.
void ErfolgKachel::plakette_bauen(engine::Control& spalte) {
    auto* plakette = spalte.add_child<engine::PanelContainer>("plakette");
    plakette->add_theme_stylebox_override("panel", UiTheme::pill(LIEBLING_RAND, 12));
    // Keeps the plate as narrow as its text instead of stretching it across the column.
    plakette->set_size_flags_horizontal(engine::SizeFlags::ShrinkBegin);
    plakette->set_mouse_filter(engine::MouseFilter::Ignore);
    auto* text = plakette->add_child(
        UiTheme::body(kStern + engine::tr("UI_FAVORITE_BADGE"), UiTheme::DEEP, 17));
    text->set_mouse_filter(engine::MouseFilter::Ignore);
    plakette_ = plakette;
}

bool ErfolgKachel::ist_liebling() const {
    return erreicht_ && Erfolge::ist_liebling(abzeichen_);
}

// Starts from a new style box on each call, so the border and glow of a former favourite can't
// linger. Without favourite status the fill tells reached badges (MID) from open ones (DEEP).
void ErfolgKachel::liebling_aussehen() {
    const bool liebling = ist_liebling();
    std::shared_ptr<engine::StyleBoxFlat> box;
    if (liebling) {
        box = UiTheme::panel(LIEBLING, 12);
        box->set_border_width_all(3);
        box->border_color = LIEBLING_RAND;
        // The glow is the border colour at 45 percent opacity.
        box->shadow_color = {LIEBLING_RAND.r, LIEBLING_RAND.g, LIEBLING_RAND.b, 0.45f};
        box->shadow_size = 10;
    } else {
        box = UiTheme::panel(erreicht_ ? UiTheme::MID : UiTheme::DEEP, 12);
    }
    add_theme_stylebox_override("panel", box);
    if (plakette_)
        plakette_->set_visible(liebling);
}

}  // namespace glimmaro
