/*
 * Builds a species card completely in its constructor from a species and a display state; no
 * method updates it later, so a changed state needs a new card. zustand_von derives that state
 * from the GameState, and the caller passes it in. The constructor stacks box, sheen, content,
 * star and tap button, while the static helpers decide colours, sheen, font size and status text
 * from rarity and state and need no card to be called.
 */
#include "ui/collection/ArtenKarte.h"

#include "content/ContentDB.h"
#include "content/FishSpecies.h"
#include "content/Rarity.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/io/Translations.h"
#include "engine/text/Utf8.h"
#include "progression/Meisterschaft.h"
#include "progression/PhotoGrade.h"
#include "ui/UiTheme.h"
#include "ui/collection/KartenGlanz.h"
#include "ui/collection/MeisterEmblem.h"
#include "ui/dive/CodexThumb.h"

namespace glimmaro {

using engine::Color;
using engine::Value;

namespace {

// One row per rarity: the box's base colour, the share of the rarity's own colour mixed into it,
// how far the border is darkened, and the sheen.
struct Stil {
    const char* rarity;
    std::uint32_t grund;
    float mischung;
    float dunkler;
    double glanz;
};
// Rarer species get a richer box, a stronger border and more sheen.
constexpr Stil kStile[] = {{Rarity::UNGEWOEHNLICH, 0x16323f, 0.1f, 0.35f, 0.25},
                           {Rarity::SELTEN, 0x1b3138, 0.16f, 0.25f, 0.5},
                           {Rarity::SEHR_SELTEN, 0x22323a, 0.22f, 0.15f, 0.75},
                           {Rarity::PHANTOM, 0x2a3138, 0.28f, 0.0f, 1.0}};

// Null for a rarity outside the table; kasten then takes its plain colours and glanz returns 0.
const Stil* stil_von(const std::string& rarity) {
    for (const Stil& s : kStile) {
        if (rarity == s.rarity)
            return &s;
    }
    return nullptr;
}

Color farbe_von(const std::string& rarity) {
    return Color::from_hex(Rarity::color(rarity), {1, 1, 1, 1});
}

// The labels ignore the mouse, so they do not take a tap or a drag for themselves.
void schatten(engine::Label& label, int groesse) {
    UiTheme::_shadow(label, groesse);
    label.set_horizontal_alignment(engine::HAlign::Center);
    label.set_mouse_filter(engine::MouseFilter::Ignore);
}

}  // namespace

// The species must not be null, as it is read at once. Both parameters are moved into the members
// first, so the body has to use art_ and zustand_. The order of the children matters: the sheen
// goes in before the content, and the tap button comes last so that nothing lies over it.
ArtenKarte::ArtenKarte(std::shared_ptr<const FishSpecies> art, std::string zustand,
                       std::function<void()> antippen)
    : engine::PanelContainer("ArtenKarte"), art_(std::move(art)), zustand_(std::move(zustand)) {
    set_mouse_filter(engine::MouseFilter::Ignore);
    add_theme_stylebox_override("panel", kasten(art_->rarity, zustand_));

    auto* glanz_schicht = add_child<KartenGlanz>();
    glanz_schicht->farbe = farbe_von(art_->rarity);
    glanz_schicht->staerke = glanz(art_->rarity);
    glanz_schicht->gedaempft = zustand_ == CodexThumb::UNBEKANNT;

    auto* inhalt = add_child<engine::VBoxContainer>("inhalt");
    inhalt->set_separation(4);
    inhalt->set_mouse_filter(engine::MouseFilter::Ignore);
    inhalt_bauen(*inhalt);

    if (zustand_ == CodexThumb::FOTO) {
        auto* emblem = add_child<MeisterEmblem>();
        emblem->stufe = Meisterschaft::stufe(*art_);
    }

    auto* knopf = add_child<engine::Button>("", "antippen");
    knopf->set_flat(true);
    knopf->set_focus_mode(engine::FocusMode::None);
    knopf->set_cursor_shape(engine::CursorShape::PointingHand);
    // The test for an empty function matters: calling an empty std::function throws.
    knopf->pressed.connect(knopf, [antippen = std::move(antippen)] {
        if (antippen)
            antippen();
    });
}

// The stronger state is tested first, since a photographed species may be recorded as sighted too.
// Without a GameState everything counts as unknown.
std::string ArtenKarte::zustand_von(const std::string& fish_id) {
    const auto* gs = Registry::get<GameState>();
    if (gs && gs->has_photographed(fish_id))
        return CodexThumb::FOTO;
    if (gs && gs->has_sighted(fish_id))
        return CodexThumb::GESICHTET;
    return CodexThumb::UNBEKANNT;
}

// For SELTEN the base moves 16 percent towards the rarity's colour and the border is that colour
// darkened by a quarter; for PHANTOM the border keeps the pure colour. An unknown species has both
// pulled more than halfway to dark tones, so its rarity shows only faintly.
std::shared_ptr<engine::StyleBoxFlat> ArtenKarte::kasten(const std::string& rarity,
                                                         const std::string& zustand) {
    const Color eigen = farbe_von(rarity);
    const Stil* s = stil_von(rarity);
    Color grund = s ? hex_farbe(s->grund).lerp(eigen, s->mischung) : hex_farbe(0x16323f);
    Color rand = s ? eigen.darkened(s->dunkler) : hex_farbe(0x2c5063);
    const bool unbekannt = zustand == CodexThumb::UNBEKANNT;
    if (unbekannt) {
        grund = grund.lerp(hex_farbe(0x0d1e27), 0.55f);
        rand = rand.lerp(hex_farbe(0x24404e), 0.6f);
    }
    auto box = std::make_shared<engine::StyleBoxFlat>(grund);
    box->set_border_width_all(2);
    box->border_color = rand;
    box->set_corner_radius_all(14);
    box->set_content_margin(engine::Side::Left, 12);
    box->set_content_margin(engine::Side::Right, 12);
    box->set_content_margin(engine::Side::Top, 10);
    box->set_content_margin(engine::Side::Bottom, 12);
    // The shadow in the rarity's own colour works as a glow, which a phantom gets only once it is
    // at least sighted.
    if (rarity == Rarity::PHANTOM && !unbekannt) {
        box->shadow_color = {eigen.r, eigen.g, eigen.b, 0.35f};
        box->shadow_size = 10;
    }
    return box;
}

double ArtenKarte::glanz(const std::string& rarity) {
    const Stil* s = stil_von(rarity);
    return s ? s->glanz : 0.0;
}

// Counts code points and not bytes, so an umlaut of two bytes is one character. 13 characters
// still get 26, 14 get 23 and 18 get 20.
int ArtenKarte::namen_groesse(const std::string& name) {
    const std::size_t zeichen = engine::Utf8::decode(name).size();
    return zeichen > 17 ? 20 : zeichen > 13 ? 23 : 26;
}

void ArtenKarte::inhalt_bauen(engine::Control& inhalt) {
    const bool foto = zustand_ == CodexThumb::FOTO;
    const bool unbekannt = zustand_ == CodexThumb::UNBEKANNT;
    // The placeholder is chosen before the font size, so the size fits the text on show and tells
    // nothing about the length of the hidden name.
    const std::string name = unbekannt ? engine::tr("UI_UNKNOWN_NAME") : art_->display_name();
    const int groesse = namen_groesse(name);
    auto* name_zeile =
        inhalt.add_child(UiTheme::body(name, foto ? UiTheme::FOAM : UiTheme::MUTED, groesse));
    name_zeile->set_name("name");
    name_zeile->set_ellipsis(true);
    schatten(*name_zeile, groesse);

    // The picture is the part that stretches: the grid gives every card the height of the tallest,
    // and the spare height goes here. Its fields are set before it joins the card.
    auto bild = std::make_unique<CodexThumb>();
    bild->set_name("bild");
    bild->species = art_;
    bild->state = zustand_;
    bild->klein = true;
    bild->fuellung = 0.88;
    bild->set_custom_minimum_size({0, 190});
    bild->set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    inhalt.add_child(std::move(bild));

    auto* seltenheit = inhalt.add_child(UiTheme::body(
        Rarity::label(art_->rarity), unbekannt ? UiTheme::MUTED : farbe_von(art_->rarity), 22));
    seltenheit->set_name("seltenheit");
    seltenheit->set_ellipsis(true);
    schatten(*seltenheit, 22);

    Color farbe = UiTheme::MUTED;
    // Has to run before the label below is declared, because from there on the local name status
    // hides the method. It also fills in the colour that the label needs.
    const std::string text = status(*art_, zustand_, &farbe);
    auto* status = inhalt.add_child(UiTheme::body(text, farbe, 22));
    status->set_name("status");
    // The wrapping line can make one card taller than another, which is why ArtenAnsicht measures
    // its cards.
    status->set_autowrap(true);
    schatten(*status, 22);
}

// Callers that want no colour get a throwaway target, so each branch can set it without a test.
std::string ArtenKarte::status(const FishSpecies& art, const std::string& zustand, Color* farbe) {
    Color egal;
    Color& f = farbe ? *farbe : egal;
    const auto* gs = Registry::get<GameState>();
    if (zustand == CodexThumb::FOTO) {
        // Without a GameState the entry is an empty object, and the defaults below apply: grade
        // "keine" and 0 photos.
        const Value eintrag = gs ? gs->codex_entry(art.id) : Value::object();
        const std::string note = engine::as_text(engine::member(eintrag, "best_grade"), "keine");
        f = PhotoGrade::color(note);
        const std::int64_t fotos = engine::as_int(engine::member(eintrag, "photo_count"), 0);
        return engine::tr_count("UI_PHOTO_COUNT", fotos,
                                {{"grade", PhotoGrade::label(note)}, {"count", fotos}});
    }
    if (zustand == CodexThumb::GESICHTET) {
        f = farbe_von(art.rarity);
        // A level the content no longer holds is named "?".
        const auto* db = Registry::get<ContentDB>();
        const auto welt = db && gs ? db->world(gs->sighting_world(art.id)) : nullptr;
        return engine::tr("UI_SIGHTED_IN", {{"world", welt ? engine::tr(welt->name_key) : "?"}});
    }
    // Any state other than the two above ends here, not only UNBEKANNT.
    f = UiTheme::MUTED;
    return engine::tr("UI_NOT_DISCOVERED");
}

}  // namespace glimmaro
