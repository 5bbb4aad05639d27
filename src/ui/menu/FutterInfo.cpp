/*
 * Fills an info window for the one value or food kind named by `art`. The build first makes sure
 * that `art` is known, since the later steps look it up without checking, and then splits: a food
 * kind gets effect, origin, stock and an exchange button, another value gets a description and its
 * amount. Amounts are read from the game state once, during the build. The exchange opens as a
 * sibling while this window hides, and its end closes this window too.
 */
#include "ui/menu/FutterInfo.h"

#include <algorithm>

#include "core/AudioDirector.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "economy/AdService.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/Label.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Log.h"
#include "engine/io/Translations.h"
#include "ui/Bilder.h"
#include "ui/BoosterZaehler.h"
#include "ui/UiTheme.h"
#include "ui/maps/BoosterTausch.h"

namespace glimmaro {

namespace {

// Null for a food kind as well as for an unknown name. The methods that follow the result without
// a check run after bauen has ruled out both.
const FutterInfo::Wert* wert_von(const std::string& art) {
    for (const auto& w : FutterInfo::WERTE) {
        if (art == w.art)
            return &w;
    }
    return nullptr;
}

// A name other than the three values is passed on as a food kind, so `art` must have been checked
// before. Without a game state the stock counts as 0.
std::int64_t bestand(const std::string& art) {
    auto* state = Registry::get<GameState>();
    if (!state)
        return 0;
    if (art == "sterne")
        return state->total_stars();
    if (art == "muschel")
        return state->shells();
    if (art == "prisma")
        return state->prisma_shells();
    return state->booster(art);
}

// The amount is the second entry of the exchange costs. With fewer than two entries, or without a
// game state, the constant BOOSTER_JE_PRO stands in.
std::int64_t klein_je_pro() {
    const auto* state = Registry::get<GameState>();
    const engine::Value kosten =
        state ? state->booster_tausch_kosten(GameState::BOOSTER_PRO) : engine::Value::array();
    return kosten.size() > 1 ? engine::as_int(kosten[1]) : GameState::BOOSTER_JE_PRO;
}

}  // namespace

FutterInfo::FutterInfo() : DienstFenster("FutterInfo", EBENE) {}

bool FutterInfo::ist_futter(const std::string& art) {
    const auto& arten = GameState::BOOSTER_ARTEN;
    return std::find(arten.begin(), arten.end(), art) != arten.end();
}

// The suffix applies to the small food alone: "klein" gives UI_FUTTER_WOHER_KLEIN, or
// UI_FUTTER_WOHER_KLEIN_1 while ein_video() holds. An unknown kind gives an empty key.
std::string FutterInfo::woher_key(const std::string& art) {
    for (const auto& w : WOHER) {
        if (art == w.art)
            return std::string(w.text) +
                   (art == GameState::BOOSTER_KLEIN && AdService::ein_video() ? "_1" : "");
    }
    return {};
}

void FutterInfo::bauen() {
    // Has to come before the rest: the title below and _wert_texte follow wert_von(art) without a
    // null check. The logged name is cut to 40 bytes.
    if (!ist_futter(art) && !wert_von(art)) {
        engine::log_warning("FutterInfo: unbekannter Wert '" + art.substr(0, 40) +
                            "', gezeigt wird Maiskorn.");
        art = GameState::BOOSTER_KLEIN;
    }
    const FensterRahmen t = rahmen(PANEL, 0.5f, 10);
    // A tap on the veil around the panel closes the window, just as the heading's close button
    // does.
    t.schleier->gui_input_received.connect(t.schleier, [this](const engine::InputEvent& e) {
        if (UiTheme::ist_tipp(e))
            schliessen();
    });

    const bool futter = ist_futter(art);
    const std::string titel = futter ? BoosterZaehler::name_key(art) : wert_von(art)->titel;
    t.spalte->add_child(UiTheme::fensterkopf(engine::tr(titel), 36, [this] { schliessen(); }));

    auto* reihe = t.spalte->add_child<engine::HBoxContainer>("reihe");
    reihe->set_separation(20);
    _bild(*reihe);
    auto* texte = reihe->add_child<engine::VBoxContainer>("texte");
    texte->set_separation(6);
    texte->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    if (futter) {
        // The exchange button goes into the outer column, below the row of picture and texts, and
        // exists for food kinds alone.
        _futter_texte(*texte);
        _tauschknopf(*t.spalte);
    } else {
        _wert_texte(*texte);
    }
}

// The picture comes from one of three sources: the food's own symbol, a star drawn as text, or the
// currency's picture file. In each case the child is named "bild".
void FutterInfo::_bild(engine::HBoxContainer& reihe) {
    if (ist_futter(art)) {
        reihe.add_child(BoosterZaehler::symbol(art, BILD))->set_name("bild");
        return;
    }
    if (art == "sterne") {
        // The bytes are the UTF-8 form of the star character U+2605; it is centred in a square of
        // BILD so that it takes the same room as a picture.
        auto* stern = reihe.add_child(UiTheme::body("\xE2\x98\x85", UiTheme::BRASS, 110));
        stern->set_name("bild");
        stern->set_custom_minimum_size({BILD, BILD});
        stern->set_horizontal_alignment(engine::HAlign::Center);
        stern->set_vertical_alignment(engine::VAlign::Center);
        return;
    }
    auto* bild = reihe.add_child<engine::TextureRect>(nullptr, "bild");
    bild->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    bild->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
    bild->set_custom_minimum_size({BILD, BILD});
    bild->set_mouse_filter(engine::MouseFilter::Ignore);
    const std::string pfad = UiTheme::waehrung_pfad(art);
    // With the file missing the control stays empty but keeps its minimum size, so the texts
    // beside it do not move.
    if (Bilder::pfad_gibt_es(pfad))
        bild->set_texture(Bilder::pfad_laden(pfad));
}

// Valid for the three entries of WERTE only, as the table entry is used unchecked.
void FutterInfo::_wert_texte(engine::VBoxContainer& spalte) {
    auto* text =
        spalte.add_child(UiTheme::paragraph(engine::tr(wert_von(art)->text), UiTheme::FOAM, 24));
    text->set_name("text");
    text->set_custom_minimum_size({460, 0});
    auto* vorrat = spalte.add_child(UiTheme::body(
        engine::tr("UI_FUTTER_VORRAT", {{"anzahl", bestand(art)}}), UiTheme::BRASS, 26));
    vorrat->set_name("vorrat");
}

void FutterInfo::_futter_texte(engine::VBoxContainer& spalte) {
    const auto* state = Registry::get<GameState>();
    // Without a game state the effect is shown with the neutral factor 1.
    const double faktor = state ? state->booster_faktor(art) : 1.0;
    auto* wirkung = spalte.add_child(UiTheme::paragraph(
        engine::tr("UI_FUTTER_WIRKUNG", {{"faktor", BoosterZaehler::faktor_text(faktor)}}),
        UiTheme::FOAM, 24));
    wirkung->set_name("wirkung");
    wirkung->set_custom_minimum_size({440, 0});
    auto* woher = spalte.add_child(UiTheme::paragraph(
        engine::tr(woher_key(art), {{"anzahl", klein_je_pro()}}), UiTheme::MUTED, 22));
    woher->set_name("woher");
    woher->set_custom_minimum_size({440, 0});
    auto* vorrat =
        spalte.add_child(UiTheme::body(engine::tr("UI_FUTTER_VORRAT", {{"anzahl", bestand(art)}}),
                                       BoosterZaehler::farbe(art), 26));
    vorrat->set_name("vorrat");
}

void FutterInfo::_tauschknopf(engine::VBoxContainer& spalte) {
    auto* state = Registry::get<GameState>();
    // A missing game state counts as no offer. The flag sets the button's look and is also stored
    // as meta data; the press is connected in both cases.
    const bool angebot = state && !state->booster_tausch_angebot().empty();
    auto* knopf =
        spalte.add_child(UiTheme::button(engine::tr("UI_TAUSCH_TITEL"), angebot, UiTheme::BRASS));
    knopf->set_name("tauschen");
    knopf->set_meta("hervorgehoben", angebot);
    knopf->set_custom_minimum_size({280, 60});
    knopf->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    knopf->pressed.connect(knopf, [this] { _tauschen(); });
}

void FutterInfo::_tauschen() {
    engine::Node* eltern = parent();
    // A window that is already closing, or that has no parent to hold the exchange, opens nothing.
    if (geht_zu() || !eltern)
        return;
    // Beside this window, on the ordinary window layer; this one waits
    // hidden and closes with it.
    auto tausch = std::make_unique<BoosterTausch>();
    // Connected before the move, since `tausch` is empty afterwards.
    tausch->geschlossen.connect(this, [this] { schliessen(); });
    eltern->add_child(std::move(tausch));
    // Hidden and not closed: this window has to live on to hear the end of the exchange, which
    // then closes it through schliessen.
    hide();
}

void FutterInfo::schliessen() {
    zumachen(geschlossen);
}

}  // namespace glimmaro
