/*
 * Shows one photo full screen in a chosen frame, lets the player switch frames and shares the
 * finished picture. bauen creates the card, the hint line and the strip of frame buttons, and
 * leiste_bauen fills the strip. A press there goes to waehlen, which either explains a locked
 * frame or updates the card and has the strip rebuilt. Sharing runs from teilen through a callback
 * to geteilt, with teilt_ blocking a second request in between. The current frame lives in
 * rahmen_, which the card, the strip and sharing all use.
 */
#include "ui/maps/FotoAnsicht.h"

#include <algorithm>
#include <utility>

#include "content/ContentDB.h"
#include "core/AudioDirector.h"
#include "core/Registry.h"
#include "core/SafeArea.h"
#include "core/Teilen.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/AspectRatioContainer.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/Label.h"
#include "engine/gui/MarginContainer.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/gui/StyleBoxEmpty.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Log.h"
#include "engine/io/Translations.h"
#include "progression/Fotorahmen.h"
#include "ui/Bilder.h"
#include "ui/UiTheme.h"
#include "ui/maps/FotoKarte.h"

namespace glimmaro {

using engine::Value;

namespace {

constexpr engine::Color kSchleier{0.01f, 0.05f, 0.08f, 0.92f};
constexpr engine::Color kGesperrt{0.35f, 0.4f, 0.45f, 0.8f};
constexpr engine::Color kGewaehlt{1.0f, 1.0f, 1.0f, 0.1f};
constexpr const char* kSchloss = "\xF0\x9F\x94\x92";  // 🔒

void ton(const char* name) {
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton(name);
}

// Falls back to the id itself when no ContentDB is registered.
std::string biom_name(const std::string& biom) {
    const auto* db = Registry::get<ContentDB>();
    return db ? db->biome_name(biom) : biom;
}

// Style of one frame button: the chosen one gets a faint fill and a border 3 wide, the others have
// neither.
std::shared_ptr<engine::StyleBoxFlat> mini_stil(bool gewaehlt) {
    auto box = UiTheme::pill(gewaehlt ? kGewaehlt : engine::Color{1, 1, 1, 0}, 12);
    box->shadow_size = 0;
    box->set_border_width_all(gewaehlt ? 3 : 0);
    box->border_color = UiTheme::BRASS;
    box->set_content_margin_all(4);
    return box;
}

}  // namespace

FotoAnsicht::FotoAnsicht() : engine::CanvasLayer("FotoAnsicht", EBENE) {}

void FotoAnsicht::enter_tree() {
    engine::CanvasLayer::enter_tree();
    // Entering the tree again keeps what was built. Photo, biome, title and caption therefore have
    // to be set before the first entry, because bauen reads them then.
    if (gebaut_)
        return;
    gebaut_ = true;
    bauen();
    ton("fenster_auf");
}

void FotoAnsicht::bauen() {
    auto* halter = add_child<engine::Control>("halter");
    halter->set_offsets_preset(engine::LayoutPreset::FullRect);
    halter->set_mouse_filter(engine::MouseFilter::Ignore);
    // Takes every touch and does nothing with it: only the close button closes.
    auto* schleier = halter->add_child<engine::ColorRect>(kSchleier, "schleier");
    schleier->set_offsets_preset(engine::LayoutPreset::FullRect);
    schleier->set_mouse_filter(engine::MouseFilter::Stop);

    const auto* area = Registry::get<SafeArea>();
    auto* rand = halter->add_child<engine::MarginContainer>("rand");
    rand->set_offsets_preset(engine::LayoutPreset::FullRect);
    rand->set_mouse_filter(engine::MouseFilter::Ignore);
    // The larger of the fixed margin and the safe-area inset wins: an inset of 60 gives 60, an
    // inset of 10 gives 24. Without a SafeArea the fixed margins apply.
    rand->set_margin(engine::Side::Left,
                     static_cast<int>(std::max(24.0, area ? area->links() : 0)));
    rand->set_margin(engine::Side::Top, static_cast<int>(std::max(12.0, area ? area->oben() : 0)));
    rand->set_margin(engine::Side::Right,
                     static_cast<int>(std::max(24.0, area ? area->rechts() : 0)));
    rand->set_margin(engine::Side::Bottom,
                     static_cast<int>(std::max(12.0, area ? area->unten() : 0)));
    auto* spalte = rand->add_child<engine::VBoxContainer>("spalte");
    spalte->set_separation(8);
    spalte->set_mouse_filter(engine::MouseFilter::Ignore);

    kopf(*spalte);

    // Chosen before the card and the strip are made, since both read rahmen_ to show the same
    // frame.
    rahmen_ = Fotorahmen::bester(biom);
    auto* fassung = spalte->add_child<engine::AspectRatioContainer>("fassung");
    fassung->set_stretch_mode(engine::AspectRatioContainer::Stretch::Fit);
    fassung->set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    fassung->set_mouse_filter(engine::MouseFilter::Ignore);
    halter_ = fassung;
    auto* karte = fassung->add_child<FotoKarte>();
    karte->foto = foto;
    karte->rahmen_id = rahmen_;
    karte->beschriftung = beschriftung;
    // The card takes up its new values before its aspect ratio is read for the container; waehlen
    // keeps the same order.
    karte->auffrischen();
    karte_ = karte;
    fassung->set_ratio(karte->seitenverhaeltnis());

    auto* hinweis = spalte->add_child(UiTheme::body("", UiTheme::MUTED, 20));
    hinweis->set_name("hinweis");
    hinweis->set_horizontal_alignment(engine::HAlign::Center);
    hinweis->set_autowrap(true);
    hinweis_ = hinweis;

    auto* rolle = spalte->add_child<engine::ScrollContainer>("rahmen_rolle");
    // The strip scrolls sideways only.
    rolle->set_vertical_mode(engine::ScrollContainer::ScrollMode::Disabled);
    rolle->set_custom_minimum_size({0, LEISTE_HOEHE});
    auto* reihe = rolle->add_child<engine::HBoxContainer>("rahmen_leiste");
    reihe->set_separation(12);
    reihe->set_alignment(engine::BoxContainer::Alignment::Center);
    reihe->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    reihe->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    leiste_ = reihe;
    // Comes after hinweis_ and leiste_ are set, because it uses both without checking them.
    leiste_bauen();

    UiTheme::schliessknopf(*halter, [this] { schliessen(); })->set_name("schliessen");
}

void FotoAnsicht::kopf(engine::Control& spalte) {
    auto* kopf = spalte.add_child<engine::HBoxContainer>("kopf");
    kopf->set_mouse_filter(engine::MouseFilter::Ignore);
    // The close button keeps the top left corner in every language, so the
    // space kept free for it stays there too.
    kopf->set_layout_direction(engine::LayoutDirection::Ltr);
    auto* frei = kopf->add_child<engine::Control>("frei");
    frei->set_custom_minimum_size({110, 60});
    frei->set_mouse_filter(engine::MouseFilter::Ignore);

    auto* ueberschrift = kopf->add_child(UiTheme::title(titel, 34));
    ueberschrift->set_name("titel");
    ueberschrift->set_horizontal_alignment(engine::HAlign::Center);
    ueberschrift->set_vertical_alignment(engine::VAlign::Center);
    ueberschrift->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    // Undoes the fixed direction of the row for the title, so its text still follows the language.
    ueberschrift->set_layout_direction(engine::LayoutDirection::Inherit);

    auto* knopf = kopf->add_child(UiTheme::button(engine::tr("FOTO_TEILEN"), true));
    knopf->set_name("teilen");
    knopf->set_custom_minimum_size({220, 60});
    knopf->pressed.connect(knopf, [this] { teilen(); });
    teilen_ = knopf;
}

// Empties the strip and fills it from Fotorahmen::auswahl, on the first build and after each
// change of frame. It ends by putting the general prompt back, which also clears a message about a
// locked frame.
void FotoAnsicht::leiste_bauen() {
    engine::HBoxContainer* reihe = leiste_.get();
    while (reihe->child_count() > 0)
        reihe->remove_child(reihe->child(0));

    for (const Value& eintrag : Fotorahmen::auswahl(biom)) {
        const std::string id = engine::as_text(engine::member(eintrag, "id"));
        const std::string rahmen_biom = engine::as_text(engine::member(eintrag, "biom"));
        const int stufe = static_cast<int>(engine::as_int(engine::member(eintrag, "stufe")));
        const bool frei = engine::as_bool(engine::member(eintrag, "frei"));

        auto* knopf = reihe->add_child<engine::Button>("", id);
        knopf->set_flat(true);
        knopf->set_focus_mode(engine::FocusMode::None);
        knopf->set_custom_minimum_size({MINI_BREITE, MINI_HOEHE});
        const auto stil = mini_stil(id == rahmen_);
        // The same style serves all three states, so hovering or pressing does not disturb the
        // border that marks the chosen frame.
        for (const char* zustand : {"normal", "hover", "pressed"})
            knopf->add_theme_stylebox_override(zustand, stil);
        knopf->add_theme_stylebox_override("focus", std::make_shared<engine::StyleBoxEmpty>());
        knopf->set_meta("frei", frei);

        auto* bild = knopf->add_child<engine::TextureRect>(
            Bilder::inhalt_gibt_es(id, "Fotorahmen") ? Bilder::laden(id) : nullptr, "bild");
        bild->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
        bild->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
        bild->set_offsets_preset(engine::LayoutPreset::FullRect, 4);
        bild->set_mouse_filter(engine::MouseFilter::Ignore);
        // A locked frame is dimmed and gets a lock, but its button stays enabled: the press is
        // what makes waehlen say how many stars are needed.
        if (!frei) {
            bild->set_modulate(kGesperrt);
            auto* schloss = knopf->add_child(UiTheme::body(kSchloss, {1, 1, 1, 1}, 26));
            schloss->set_name("schloss");
            schloss->set_offsets_preset(engine::LayoutPreset::FullRect);
            schloss->set_horizontal_alignment(engine::HAlign::Center);
            schloss->set_vertical_alignment(engine::VAlign::Center);
            schloss->set_mouse_filter(engine::MouseFilter::Ignore);
        }
        knopf->pressed.connect(
            knopf, [this, id, rahmen_biom, stufe, frei] { waehlen(id, rahmen_biom, stufe, frei); });
    }
    hinweis_->set_text(engine::tr("FOTO_RAHMEN_WAEHLEN"));
}

// Handles a press on a frame button. For a locked frame only the hint text and a sound change;
// rahmen_ and the card stay as they were.
void FotoAnsicht::waehlen(const std::string& id, const std::string& rahmen_biom, int stufe,
                          bool frei) {
    if (!frei) {
        // The hint sets the goal beside the player's count, for example 20 needed and 12 reached.
        const std::int64_t sterne = Fotorahmen::schwelle(rahmen_biom, stufe);
        const std::int64_t hat = Fotorahmen::sterne(rahmen_biom);
        hinweis_->set_text(
            rahmen_biom == Fotorahmen::GESAMT_ID
                ? engine::tr("FOTO_RAHMEN_GESAMT", {{"sterne", sterne}, {"hat", hat}})
                : engine::tr("FOTO_RAHMEN_BIOM",
                             {{"sterne", sterne}, {"hat", hat}, {"biom", biom_name(rahmen_biom)}}));
        ton("film_leer");
        return;
    }
    rahmen_ = id;
    karte_->rahmen_id = id;
    karte_->auffrischen();
    // Frames can differ in shape, so the container gets the ratio of the refreshed card.
    halter_->set_ratio(karte_->seitenverhaeltnis());
    // Rebuilt once this press is done with its button.
    if (engine::SceneTree* tree = get_tree())
        tree->call_deferred(this, [this] { leiste_bauen(); });
}

// Starts drawing the card as an image; the outcome arrives in geteilt.
void FotoAnsicht::teilen() {
    // One picture at a time: a second press while it is drawn does nothing.
    if (teilt_)
        return;
    teilt_ = true;
    // The image comes through a callback, and the view may have been closed by then. The reference
    // yields null in that case and the picture is dropped.
    engine::ObjectRef<FotoAnsicht> ich(this);
    FotoKarte::bild_rechnen(*this, foto, rahmen_, beschriftung, [ich](engine::Image bild) {
        if (FotoAnsicht* ansicht = ich.get())
            ansicht->geteilt(std::move(bild));
    });
}

void FotoAnsicht::geteilt(engine::Image bild) {
    // Cleared before the outcome is looked at, so that sharing can be tried again after a failure
    // too.
    teilt_ = false;
    const Teilen::Ausgang ausgang =
        bild.empty() ? Teilen::Ausgang::Fehlgeschlagen : Teilen::bild(bild, titel);
    switch (ausgang) {
        // No message here; the hint line keeps its text.
        case Teilen::Ausgang::Geteilt:
            break;
        case Teilen::Ausgang::Gespeichert:
            hinweis_->set_text(
                engine::tr("FOTO_GESPEICHERT", {{"pfad", Teilen::gespeichert_unter()}}));
            break;
        case Teilen::Ausgang::Fehlgeschlagen:
            // Only a failed drawing is logged here. The player sees the same message whether
            // drawing or saving failed.
            if (bild.empty())
                engine::log_warning("[FotoAnsicht] Die Karte ließ sich nicht zeichnen.");
            hinweis_->set_text(engine::tr("FOTO_NICHT_GESPEICHERT"));
            break;
    }
}

// A second call does nothing, so geschlossen is emitted once. Outside the tree the call is ignored
// without setting zu_, and a later one can still close the view.
void FotoAnsicht::schliessen() {
    if (zu_ || !is_inside_tree())
        return;
    zu_ = true;
    // Listeners are told while the view is still in place; it is hidden and queued for removal
    // afterwards.
    geschlossen.emit();
    hide();
    queue_free();
}

}  // namespace glimmaro
