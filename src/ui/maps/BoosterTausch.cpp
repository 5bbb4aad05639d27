/*
 * Builds the trade window and refills its content from GameState after each successful trade.
 * bauen sets up the scroll area and the close button and stores the content column in inhalt_;
 * _inhalt then fills that column with title, stock row, trade rows and note. A press on a trade
 * button goes to _tauschen, which lets GameState do the trade and calls _inhalt again. The lookup
 * methods at the end find controls by the node names given during the build, so a renamed node
 * must be renamed there too.
 */
#include "ui/maps/BoosterTausch.h"

#include <algorithm>
#include <cmath>

#include "core/AudioDirector.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/Label.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "ui/BoosterZaehler.h"
#include "ui/TouchRolle.h"
#include "ui/UiTheme.h"

namespace glimmaro {

namespace {

// Silent when no AudioDirector is registered.
void ton(const char* name) {
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton(name);
}

std::string name_von(const std::string& art) {
    return engine::tr(BoosterZaehler::name_key(art));
}

}  // namespace

BoosterTausch::BoosterTausch() : DienstFenster("BoosterTausch", EBENE) {}

// The layer is settled before the base class enters the tree. A parent on layer 70 puts this
// window on 71, while one on layer 10 leaves it on 60, because EBENE is the lower limit.
void BoosterTausch::enter_tree() {
    // Above a window layer that opens it (the food shop), else an ordinary window.
    if (auto* ebene = dynamic_cast<engine::CanvasLayer*>(parent()))
        set_layer(std::max(EBENE, ebene->layer() + 1));
    DienstFenster::enter_tree();
}

void BoosterTausch::bauen() {
    const FensterRahmen t = rahmen(PANEL, 0.55f, 12, false);
    // A tap on the veil closes the window just as the close button does.
    t.schleier->gui_input_received.connect(t.schleier, [this](const engine::InputEvent& e) {
        if (UiTheme::ist_tipp(e))
            schliessen();
    });

    auto* rolle = t.spalte->add_child<TouchRolle>("rolle");
    rolle->set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    auto* inhalt = rolle->add_child<engine::VBoxContainer>("inhalt");
    inhalt->set_separation(16);
    inhalt->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    inhalt_ = inhalt;

    auto* zu = t.spalte->add_child(UiTheme::button(engine::tr("UI_CLOSE"), true));
    zu->set_name("schliessen");
    zu->set_custom_minimum_size({200, 64});
    zu->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    zu->pressed.connect(zu, [this] { schliessen(); });

    // Needs inhalt_ to be set already; without it _inhalt returns and the window stays without
    // rows.
    _inhalt();
    UiTheme::haelt_im_bild(t.halter, panel(), rolle);
}

void BoosterTausch::_inhalt() {
    engine::VBoxContainer* spalte = inhalt_.get();
    if (!spalte)
        return;
    // Emptied first, since this runs again after each trade and would otherwise stack a second set
    // of rows with the same names under the first.
    UiTheme::leeren(*spalte);
    auto* titel = spalte->add_child(UiTheme::title(engine::tr("UI_TAUSCH_TITEL"), 38));
    titel->set_name("titel");
    titel->set_horizontal_alignment(engine::HAlign::Center);
    _vorrat(*spalte);
    _tauschzeile(*spalte, GameState::BOOSTER_PRO);
    _tauschzeile(*spalte, GameState::BOOSTER_SUPER);
    _hinweis(*spalte);
}

// Adds one column per kind, named after the kind so that vorrat() can find it. Without a game
// state the row still appears, with a stock of 0 and a factor of 1.
void BoosterTausch::_vorrat(engine::VBoxContainer& spalte) {
    auto* reihe = spalte.add_child<engine::HBoxContainer>("vorrat");
    reihe->set_alignment(engine::BoxContainer::Alignment::Center);
    reihe->set_separation(26);
    auto* state = Registry::get<GameState>();
    for (const char* art : GameState::BOOSTER_ARTEN) {
        auto* sorte = reihe->add_child<engine::VBoxContainer>(art);
        sorte->set_alignment(engine::BoxContainer::Alignment::Center);
        sorte->set_separation(2);
        sorte->add_child(BoosterZaehler::symbol(art, 76))
            ->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
        const std::int64_t stand = state ? state->booster(art) : 0;
        const double faktor = state ? state->booster_faktor(art) : 1.0;
        auto* zahl = sorte->add_child(
            UiTheme::body(std::to_string(stand) + "× · " + BoosterZaehler::faktor_kurz(faktor),
                          BoosterZaehler::farbe(art), 26));
        zahl->set_name("zahl");
        zahl->set_horizontal_alignment(engine::HAlign::Center);
        auto* name = sorte->add_child(UiTheme::body(name_von(art), UiTheme::MUTED, 20));
        name->set_horizontal_alignment(engine::HAlign::Center);
    }
}

// Adds the row that trades up to `ziel`. The cost is a pair: the kind given away, then how many of
// it. A cost with fewer than two entries adds no row, and knopf() then returns null for that kind.
void BoosterTausch::_tauschzeile(engine::VBoxContainer& spalte, const char* ziel) {
    auto* state = Registry::get<GameState>();
    const engine::Value kosten =
        state ? state->booster_tausch_kosten(ziel) : engine::Value::array();
    // Also covers a missing game state, whose cost is the empty array, so `state` can be used
    // without a check below.
    if (kosten.size() < 2)
        return;
    const std::string von = engine::as_text(kosten[0]);
    const bool moeglich = state->booster_tausch_moeglich(ziel);

    auto* reihe = spalte.add_child<engine::HBoxContainer>(std::string("tausch_") + ziel);
    reihe->set_alignment(engine::BoxContainer::Alignment::Center);
    reihe->set_separation(18);
    auto* text = reihe->add_child(UiTheme::body(
        engine::tr("UI_TAUSCH_ZEILE",
                   {{"anzahl", kosten[1]}, {"von", name_von(von)}, {"nach", name_von(ziel)}}),
        UiTheme::FOAM, 24));
    text->set_custom_minimum_size({420, 0});
    text->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);

    auto* knopf = reihe->add_child(UiTheme::button(engine::tr("UI_TAUSCH_KNOPF"), moeglich));
    knopf->set_name("knopf");
    knopf->set_custom_minimum_size({200, 58});
    // A trade that is out of reach keeps its row and price on show; only the button is disabled.
    knopf->set_disabled(!moeglich);
    // The handler runs long after this call, so it captures a string of its own instead of the
    // pointer.
    const std::string art = ziel;
    knopf->pressed.connect(knopf, [this, art] { _tauschen(art); });
}

void BoosterTausch::_hinweis(engine::VBoxContainer& spalte) {
    const auto* state = Registry::get<GameState>();
    const bool verfaellt = state && state->booster_verfallen();
    const std::string text =
        verfaellt
            ? engine::tr(
                  "UI_TAUSCH_HINWEIS",
                  {{"stunden", static_cast<std::int64_t>(std::trunc(state->booster_stunden()))}})
            : engine::tr("UI_TAUSCH_HINWEIS_IMMER");
    auto* hinweis = spalte.add_child(UiTheme::paragraph(text, UiTheme::MUTED, 20));
    hinweis->set_name("hinweis");
    hinweis->set_horizontal_alignment(engine::HAlign::Center);
    hinweis->set_custom_minimum_size({640, 0});
}

void BoosterTausch::_tauschen(const std::string& ziel) {
    // The game state checks the stock again: a trade that has become
    // impossible since the build changes nothing.
    auto* state = Registry::get<GameState>();
    // The trade itself is the last condition, so it is not attempted while the window is closing
    // or without a game state. A refused trade leaves sound and content alone.
    if (geht_zu() || !state || !state->booster_tauschen(ziel))
        return;
    ton("kauf");
    // One trade can change both rows: pro food just gained is what the feast trade costs, so the
    // whole content is built again rather than a single count.
    _inhalt();
}

void BoosterTausch::schliessen() {
    zumachen(geschlossen);
}

// Null before the content column exists, or when the kind has no trade row.
engine::Button* BoosterTausch::knopf(const std::string& ziel) const {
    engine::Node* reihe = inhalt_ ? inhalt_->find_child("tausch_" + ziel, false) : nullptr;
    return reihe ? dynamic_cast<engine::Button*>(reihe->find_child("knopf", false)) : nullptr;
}

// Follows the names set in _vorrat: the row, the column of the kind, then its count label. A gap
// at any step gives null.
engine::Label* BoosterTausch::vorrat(const std::string& art) const {
    engine::Node* reihe = inhalt_ ? inhalt_->find_child("vorrat", false) : nullptr;
    engine::Node* sorte = reihe ? reihe->find_child(art, false) : nullptr;
    return sorte ? dynamic_cast<engine::Label*>(sorte->find_child("zahl", false)) : nullptr;
}

engine::Label* BoosterTausch::hinweis() const {
    return inhalt_ ? dynamic_cast<engine::Label*>(inhalt_->find_child("hinweis", false)) : nullptr;
}

}  // namespace glimmaro
