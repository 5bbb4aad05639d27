/*
 * Builds a framed photo from four stacked parts and fits them to whatever size the card has.
 * auffrischen copies the public fields into the child nodes and reloads the frame texture, then
 * anordnen turns the frame's measures, given as shares of the card, into pixels and picks the font
 * sizes. A resize runs anordnen alone, so call auffrischen after changing a field. bild_rechnen
 * puts the same card into a temporary viewport, reads it back two frames later and passes the
 * image on.
 */
#include "ui/maps/FotoKarte.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "core/UiBoot.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Label.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/TextLines.h"
#include "engine/io/Translations.h"
#include "engine/render/Texture.h"
#include "engine/render/Viewport.h"
#include "engine/text/Font.h"
#include "gameplay/world/FotoQuelle.h"
#include "progression/Fotorahmen.h"
#include "ui/Bilder.h"
#include "ui/UiTheme.h"

namespace glimmaro {

using engine::Rect2;
using engine::Vec2;

namespace {

constexpr engine::Color kBeschriftung = hex_farbe(0xfff6dc);
constexpr engine::Color kName = hex_farbe(0xf3dca6);
constexpr engine::Color kKontur{0.05f, 0.08f, 0.12f, 1.0f};
constexpr engine::Color kVerlaufOben = hex_farbe(0x1c6f96);
constexpr engine::Color kVerlaufUnten = hex_farbe(0x06283d);

// The bands of the plate's height that the two lines take when both show.
constexpr double kBeschriftungVon = 0.14;
constexpr double kBeschriftungBis = 0.58;
constexpr double kNameVon = 0.54;
constexpr double kNameBis = 0.88;

// Empty without a save system or when the name is only blanks; auffrischen then hides the name
// line.
std::string profilname() {
    const auto* save = Registry::get<SaveSystem>();
    if (!save)
        return "";
    const engine::Value& profil = engine::member(save->data(), "profil");
    return std::string(engine::trim(engine::as_text(engine::member(profil, "name"))));
}

Rect2 mal(const Rect2& anteil, Vec2 s) {
    return {anteil.position.x * s.x, anteil.position.y * s.y, anteil.size.x * s.x,
            anteil.size.y * s.y};
}

std::unique_ptr<engine::Label> zeile(const char* name, engine::Color farbe) {
    auto label = std::make_unique<engine::Label>("", name);
    label->set_font_color(farbe);
    label->set_horizontal_alignment(engine::HAlign::Center);
    label->set_vertical_alignment(engine::VAlign::Center);
    label->set_clip_contents(true);
    label->set_mouse_filter(engine::MouseFilter::Ignore);
    if (UiBoot::titelschrift)
        label->add_theme_font_override("font", UiBoot::titelschrift);
    return label;
}

}  // namespace

FotoKarte::FotoKarte() : engine::Control("FotoKarte") {
    set_mouse_filter(engine::MouseFilter::Ignore);

    // The photo goes in before the frame and the frame before the lines, since later children draw
    // over earlier ones. The holder cuts off what the covering photo has beyond the hole.
    auto* halter = add_child<engine::Control>("foto_halter");
    halter->set_clip_contents(true);
    halter->set_mouse_filter(engine::MouseFilter::Ignore);
    foto_halter_ = halter;
    auto* bild = halter->add_child<engine::TextureRect>(nullptr, "foto");
    bild->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    bild->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCovered);
    bild->set_offsets_preset(engine::LayoutPreset::FullRect);
    bild->set_mouse_filter(engine::MouseFilter::Ignore);
    foto_bild_ = bild;

    auto* rahmen = add_child<engine::TextureRect>(nullptr, "rahmen");
    rahmen->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    // Stretched rather than fitted, so the shares for hole and plate hold for the whole card at
    // every size.
    rahmen->set_stretch_mode(engine::TextureRect::Stretch::Scale);
    rahmen->set_offsets_preset(engine::LayoutPreset::FullRect);
    rahmen->set_mouse_filter(engine::MouseFilter::Ignore);
    rahmen_bild_ = rahmen;

    caption_ = add_child(zeile("beschriftung", kBeschriftung));
    owner_ = add_child(zeile("fotograf", kName));
}

void FotoKarte::auffrischen() {
    foto_bild_->set_texture(foto);
    // Frame ids are made from biome ids of the content.
    rahmen_textur_ =
        Bilder::inhalt_gibt_es(rahmen_id, "Fotorahmen") ? Bilder::laden(rahmen_id) : nullptr;
    rahmen_bild_->set_texture(rahmen_textur_);
    caption_->set_text(beschriftung);
    const std::string name = profilname();
    owner_->set_text(name.empty() ? "" : engine::tr("FOTO_VON", {{"name", name}}));
    // Set before anordnen, which reads the visibility to choose between one line and two.
    owner_->set_visible(!name.empty());
    anordnen();
}

double FotoKarte::seitenverhaeltnis() const {
    // Without a frame texture, or with a height of 0, the fixed ratio stands in and the division
    // below is not reached.
    if (!rahmen_textur_ || rahmen_textur_->height() <= 0)
        return OHNE_BILD_VERHAELTNIS;
    return static_cast<double>(rahmen_textur_->width()) / rahmen_textur_->height();
}

void FotoKarte::size_changed() {
    engine::Control::size_changed();
    anordnen();
}

void FotoKarte::anordnen() {
    const Vec2 s = size();
    const Fotorahmen::Masse masse = Fotorahmen::masse(rahmen_id);

    // Grown in shares, before scaling: 0.012 on each side is 7.2 pixels across and 4.8 down on a
    // 600 x 400 card.
    const Rect2 loch = masse.loch.grow(UEBERSTAND);
    foto_halter_->set_rect(mal(loch, s));

    const Rect2 tafel = mal(masse.tafel, s);
    const bool mit_name = owner_->is_visible();
    const double anteil = mit_name ? SCHRIFT_MIT_NAME : SCHRIFT_ALLEIN;
    const double nutzbar = TAFEL_BREITE_NUTZBAR * tafel.size.x;
    if (mit_name) {
        const double h = tafel.size.y;
        caption_->set_rect({tafel.position.x, tafel.position.y + kBeschriftungVon * h, tafel.size.x,
                            (kBeschriftungBis - kBeschriftungVon) * h});
        owner_->set_rect({tafel.position.x, tafel.position.y + kNameVon * h, tafel.size.x,
                          (kNameBis - kNameVon) * h});
    } else {
        caption_->set_rect(tafel);
    }

    // The plate's height sets the first try: 100 pixels give 42 for the caption alone and 34 above
    // a name, while 200 pixels give 84 for the caption alone, held at 64. A card without a size
    // yet starts at 10.
    const int start =
        std::clamp(static_cast<int>(masse.tafel.size.y * s.y * anteil), SCHRIFT_MIN, SCHRIFT_MAX);
    const int gross = passende_groesse(*caption_, beschriftung, start, SCHRIFT_MIN, nutzbar);
    caption_->set_font_size(gross);
    caption_->set_outline(std::max(2, gross / 6), kKontur);
    if (mit_name) {
        const int klein = passende_groesse(*owner_, owner_->text(), static_cast<int>(0.8 * gross),
                                           NAME_SCHRIFT_MIN, nutzbar);
        owner_->set_font_size(klein);
        owner_->set_outline(std::max(2, klein / 6), kKontur);
    }
}

// Steps down one size at a time until the text fits. At the minimum it stops even if the text is
// still too wide, and without a font it returns `start` unmeasured.
int FotoKarte::passende_groesse(engine::Label& zeile, const std::string& text, int start,
                                int minimum, double breite) {
    const auto font = zeile.theme_font();
    int groesse = start;
    if (!font)
        return groesse;
    while (groesse > minimum && font->width(text, groesse) > breite)
        --groesse;
    return groesse;
}

void FotoKarte::bild_rechnen(engine::Node& eltern, std::shared_ptr<engine::Texture> foto,
                             const std::string& rahmen_id, const std::string& beschriftung,
                             Fertig fertig, int breite) {
    engine::SceneTree* tree = eltern.get_tree();
    // Without a tree no frame will come, so the callback runs at once, before this method returns.
    if (!tree) {
        fertig(engine::Image());
        return;
    }
    // The card first, to learn the frame's proportions.
    auto karte = std::make_unique<FotoKarte>();
    karte->foto = std::move(foto);
    karte->rahmen_id = rahmen_id;
    karte->beschriftung = beschriftung;
    // Loads the frame texture that seitenverhaeltnis reads; without this call the ratio would be
    // 1.5 for every frame. A width of 1600 at 1.5 gives a height of 1067.
    karte->auffrischen();
    const double hoehe = std::round(breite / karte->seitenverhaeltnis());

    auto* ziel = eltern.add_child<engine::Viewport>("karten_ziel", Vec2{double(breite), hoehe});
    auto* grund = ziel->add_child<engine::Control>("grund");
    grund->set_offsets_preset(engine::LayoutPreset::FullRect);
    UiTheme::background(*grund, kVerlaufOben, kVerlaufUnten);
    auto* k = grund->add_child(std::move(karte));
    k->set_offsets_preset(engine::LayoutPreset::FullRect);
    // The first pass had no target size to lay out in; this one fits the text to it.
    k->auffrischen();

    engine::ObjectRef<engine::Viewport> ref(ziel);
    // The target owns the call: when the parent goes first, it goes too and
    // nothing is handed over.
    tree->after_frames(
        2,
        [ref, fertig = std::move(fertig)] {
            engine::Viewport* v = ref.get();
            if (!v)
                return;
            // The picture is taken before the target is queued for deletion. Without a photo
            // source an empty one is handed over.
            auto* quelle = Registry::get<FotoQuelle>();
            engine::Image bild = quelle ? quelle->abbilden(*v) : engine::Image();
            v->queue_free();
            fertig(std::move(bild));
        },
        ziel);
}

}  // namespace glimmaro
