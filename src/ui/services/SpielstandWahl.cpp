/*
 * Shows two saves as cards and reports which one the player takes. Entering the tree builds the
 * window once, with `karte` called for the device and then for the cloud, each reading its own
 * summary record and time. A card's button leads to `waehlen`, which accepts one choice, emits it
 * and takes the window down.
 */
#include "ui/services/SpielstandWahl.h"

#include <cstdio>

#include "core/AudioDirector.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "engine/os/SystemClock.h"
#include "ui/BoosterZaehler.h"
#include "ui/FensterRahmen.h"
#include "ui/UiTheme.h"

namespace glimmaro {

namespace {

constexpr engine::Color kKarte{0.03f, 0.12f, 0.19f, 0.95f};
constexpr int kZahlGroesse = 30;

// A summary that lacks a field still gives a full card: the level then falls back to 1 and the
// amounts to 0.
std::int64_t zahl(const engine::Value& zusammenfassung, const char* feld, std::int64_t fallback) {
    return engine::as_int(engine::member(zusammenfassung, feld), fallback);
}

}  // namespace

SpielstandWahl::SpielstandWahl() : engine::CanvasLayer("SpielstandWahl", EBENE) {}

void SpielstandWahl::enter_tree() {
    engine::CanvasLayer::enter_tree();
    if (gebaut_)
        return;
    gebaut_ = true;
    bauen();
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton("fenster_auf");
}

// Reads `dienst`, both records and both times once, so they must be set before the window enters
// the tree; later changes do not reach the cards.
void SpielstandWahl::bauen() {
    // Its veil catches every press beside the cards: the window ends only by a choice.
    const FensterRahmen rahmen = FensterRahmen::bauen(*this, FensterRahmen::PANEL, 0.7f, 18);
    rahmen.innen(36, 24, 30);
    panel_ = rahmen.panel;

    auto* spalte = rahmen.spalte;
    auto* titel = spalte->add_child(UiTheme::title(engine::tr("UI_STANDWAHL_TITEL"), 40));
    titel->set_name("titel");
    titel->set_horizontal_alignment(engine::HAlign::Center);
    auto* text = spalte->add_child(UiTheme::paragraph(
        engine::tr("UI_STANDWAHL_TEXT", {{"dienst", dienst}}), UiTheme::FOAM, 26));
    text->set_name("text");
    text->set_horizontal_alignment(engine::HAlign::Center);
    text->set_custom_minimum_size({860, 0});

    auto* karten = spalte->add_child<engine::HBoxContainer>("karten");
    karten->set_separation(28);
    karten->set_alignment(engine::BoxContainer::Alignment::Center);
    karten->add_child(karte(false));
    karten->add_child(karte(true));
}

// Builds a card that belongs to nobody until the caller adds it to the row. The flag picks the
// record, the heading, the time and the answer its button gives, so the two cards cannot mix their
// sources.
std::unique_ptr<engine::Control> SpielstandWahl::karte(bool wolke) {
    const engine::Value& stand = wolke ? fern : hier;
    auto rahmen = std::make_unique<engine::PanelContainer>(wolke ? "wolke" : "geraet");
    auto box = UiTheme::pill(kKarte, 16);
    for (auto seite : {engine::Side::Left, engine::Side::Right})
        box->set_content_margin(seite, 26);
    box->set_content_margin(engine::Side::Top, 18);
    box->set_content_margin(engine::Side::Bottom, 22);
    rahmen->add_theme_stylebox_override("panel", box);
    rahmen->set_custom_minimum_size({400, 0});

    auto* spalte = rahmen->add_child<engine::VBoxContainer>("spalte");
    spalte->set_separation(12);
    // Names and centres a label before handing it to the column, which owns it from then on.
    const auto zeile = [&](std::unique_ptr<engine::Label> label, const char* name) {
        label->set_name(name);
        label->set_horizontal_alignment(engine::HAlign::Center);
        return spalte->add_child(std::move(label));
    };
    zeile(UiTheme::title(wolke ? engine::tr("UI_STANDWAHL_WOLKE", {{"dienst", dienst}})
                               : engine::tr("UI_STANDWAHL_GERAET"),
                         32),
          "kopf");
    zeile(UiTheme::body(engine::tr("UI_LEVEL_TITEL", {{"level", zahl(stand, "rang", 1)}}),
                        engine::Color::from_hex(LEVEL_FARBE), 30),
          "level");

    auto* werte = spalte->add_child<engine::HBoxContainer>("werte");
    werte->set_separation(22);
    werte->set_alignment(engine::BoxContainer::Alignment::Center);
    werte->add_child(UiTheme::waehrung("muschel", zahl(stand, "muscheln", 0), kZahlGroesse))
        ->set_name("muscheln");
    werte->add_child(UiTheme::waehrung("prisma", zahl(stand, "prisma", 0), kZahlGroesse))
        ->set_name("prisma");
    auto* futter = werte->add_child<engine::HBoxContainer>("futter");
    futter->set_separation(6);
    futter->set_mouse_filter(engine::MouseFilter::Ignore);
    // One symbol stands for the whole food amount, at 1.4 times the number's size: 30 gives 42.
    futter->add_child(BoosterZaehler::symbol(GameState::BOOSTER_PRO, kZahlGroesse * 1.4));
    auto* anzahl = futter->add_child(UiTheme::body(std::to_string(zahl(stand, "futter", 0)),
                                                   UiTheme::WAEHRUNG_FARBE, kZahlGroesse));
    anzahl->set_name("wert");
    anzahl->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);

    zeile(UiTheme::body(engine::tr("UI_STANDWAHL_ARTEN", {{"anzahl", zahl(stand, "arten", 0)}}),
                        UiTheme::FOAM, 26),
          "arten");
    zeile(UiTheme::body(
              engine::tr("UI_STANDWAHL_STAND", {{"datum", datum(wolke ? fern_zeit : hier_zeit)}}),
              UiTheme::MUTED, 24),
          "stand");

    auto* nehmen = spalte->add_child(UiTheme::button(engine::tr("UI_STANDWAHL_NEHMEN"), true));
    nehmen->set_name("nehmen");
    nehmen->set_custom_minimum_size({280, 66});
    nehmen->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    // `wolke` is captured by value, since the press comes long after this call has returned.
    nehmen->pressed.connect(nehmen, [this, wolke] { waehlen(wolke); });
    return rahmen;
}

// The flag is set first, so a second press, or a listener calling back in, cannot choose again.
// The signal goes out while the window still exists, and only then is it hidden and freed.
void SpielstandWahl::waehlen(bool wolke) {
    if (gewaehlt_)
        return;
    gewaehlt_ = true;
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton("fenster_zu");
    gewaehlt.emit(wolke);
    hide();
    // Queued only while in the tree, as a listener may already have taken the window out, or the
    // choice may be made without it ever being added.
    if (is_inside_tree())
        queue_free();
}

std::string SpielstandWahl::datum(std::int64_t unix) {
    const engine::SystemClock uhr;
    const auto* texte = engine::Translations::active();
    // Without active translations the locale is empty, which leads to the day-first form.
    return datum(unix, uhr.utc_offset_seconds(), texte ? texte->locale() : "");
}

std::string SpielstandWahl::datum(std::int64_t unix, int utc_offset_seconds,
                                  std::string_view locale) {
    if (unix <= 0)
        return "\xE2\x80\x93";  // –
    // The offset is added before the split into date and time, so the date moves too: 23:30 UTC
    // with one hour added falls on the next day.
    const engine::LocalTime t = engine::Clock::civil_from_unix(unix + utc_offset_seconds);
    // The first two letters decide, so "en" and "en_GB" read alike; an empty locale gives an empty
    // view.
    const std::string_view sprache = locale.substr(0, 2);
    char text[40];
    if (sprache == "ja") {
        std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d", t.date.year, t.date.month,
                      t.date.day, t.hour, t.minute);
    } else if (sprache == "en") {
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.date.year, t.date.month,
                      t.date.day, t.hour, t.minute);
    } else {
        std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d", t.date.day, t.date.month,
                      t.date.year, t.hour, t.minute);
    }
    return text;
}

}  // namespace glimmaro
