/*
 * Turns one leaderboard entry into a card with a large picture on the left and a column of text on
 * the right. Name, rank and value come from `eintrag` itself, while picture, level, crowns, badges
 * and totals come from the dictionary under its key "karte". `eintrag` and `liste` are read while
 * the card is built on first entry into the tree, so they must be set before it is added. Later
 * input changes little: a tap on a badge fills the explanation line, and a tap elsewhere reaches
 * the veil and closes the card.
 */
#include "ui/collection/SpielerKarte.h"

#include "core/AudioDirector.h"
#include "core/Bestenliste.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "engine/os/InputEvent.h"
#include "progression/Erfolge.h"
#include "ui/ErfolgOrden.h"
#include "ui/KronenZahl.h"
#include "ui/UiTheme.h"
#include "ui/collection/BestenlisteBildschirm.h"
#include "ui/collection/ProfilAnsicht.h"

namespace glimmaro {

using engine::Color;
using engine::Control;
using engine::Value;

namespace {

constexpr Color kKarte{0.06f, 0.22f, 0.32f, 0.97f};

// Links a crown's count on the card with its picture: `feld` is the key in the card's data and
// `bild` the picture id. The order of the table is also the order in which the crowns appear.
struct Metall {
    const char* feld;
    const char* bild;
};
constexpr Metall kMetalle[] = {{"gold", "profil_krone_gold"},
                               {"silber", "profil_krone_silber"},
                               {"bronze", "profil_krone_bronze"}};

void ton(const char* name) {
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton(name);
}

// A missing field counts as 0, so callers that must tell "absent" from "zero" test contains()
// first.
std::int64_t zahl(const Value& v, const char* feld) {
    return engine::as_int(engine::member(v, feld), 0);
}

void ignorieren(Control& c) {
    c.set_mouse_filter(engine::MouseFilter::Ignore);
}

// The caller owns the result until it adds it to a parent. It serves both the large picture and
// the small crowns.
std::unique_ptr<engine::TextureRect> bild_von(const std::string& id, double kante) {
    auto bild = std::make_unique<engine::TextureRect>(ProfilAnsicht::_bild(id), "bild");
    bild->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    bild->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
    bild->set_custom_minimum_size({kante, kante});
    bild->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    ignorieren(*bild);
    return bild;
}

}  // namespace

SpielerKarte::SpielerKarte() : Control("SpielerKarte") {
    set_offsets_preset(engine::LayoutPreset::FullRect);
    ignorieren(*this);
}

void SpielerKarte::enter_tree() {
    Control::enter_tree();
    // Guards against building everything twice when the card enters the tree again.
    if (gebaut_)
        return;
    gebaut_ = true;
    bauen();
}

void SpielerKarte::bauen() {
    ton("fenster_auf");
    set_z_index(ORDNUNG);
    auto* schleier = add_child<engine::ColorRect>(SCHLEIER, "schleier");
    schleier->set_offsets_preset(engine::LayoutPreset::FullRect);
    schleier->gui_input_received.connect(schleier, [this](const engine::InputEvent& e) {
        if (UiTheme::ist_tipp(e))
            schliessen();
    });

    // The card lets every tap through to the veil, except on its badges.
    auto* panel = add_child<engine::PanelContainer>("panel");
    auto box = UiTheme::pill(kKarte, 24);
    box->set_content_margin(engine::Side::Left, 36);
    box->set_content_margin(engine::Side::Right, 36);
    box->set_content_margin(engine::Side::Top, 28);
    box->set_content_margin(engine::Side::Bottom, 28);
    panel->add_theme_stylebox_override("panel", box);
    ignorieren(*panel);
    panel_ = engine::ObjectRef<engine::PanelContainer>(panel);
    auto* reihe = panel->add_child<engine::HBoxContainer>("reihe");
    reihe->set_separation(32);
    ignorieren(*reihe);

    const Value karte = engine::as_dict(engine::member(eintrag, "karte"));
    // A card that names no picture falls back to the start picture.
    const std::string id =
        engine::as_text(engine::member(karte, "bild"), GameState::PROFILBILD_START);
    auto* bild = reihe->add_child(bild_von(id, BILD));
    bild_ = engine::ObjectRef<engine::TextureRect>(bild);
    // A crown used as the profile picture carries a figure, and here it is the count from this
    // card. For the id "profil_krone_silber" the loop matches the second row and passes the number
    // under "silber".
    if (Bestenliste::ist_krone(id)) {
        for (const Metall& m : kMetalle) {
            if (id == m.bild)
                KronenZahl::anhaengen(*bild, id, 34, static_cast<int>(zahl(karte, m.feld)));
        }
    }

    auto* spalte = reihe->add_child<engine::VBoxContainer>("spalte");
    spalte->set_separation(12);
    spalte->set_custom_minimum_size({SPALTE, 0});
    spalte->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    ignorieren(*spalte);
    spalte_ = engine::ObjectRef<Control>(spalte);
    // The column gets the card's dictionary as an argument, but takes rank, value and name from
    // the member `eintrag`.
    spalte_fuellen(*spalte, karte);

    UiTheme::haelt_mittig(this, panel);
}

void SpielerKarte::spalte_fuellen(Control& spalte, const Value& karte) {
    auto* name = spalte.add_child(UiTheme::title(BestenlisteBildschirm::anzeige_name(eintrag), 48));
    name->set_name("name");
    name->set_ellipsis(true);
    // Tested for presence, because zahl() would turn a missing level into a level 0.
    if (karte.contains("level")) {
        spalte
            .add_child(UiTheme::body(
                engine::tr("UI_LEVEL_TITEL", {{"level", zahl(karte, "level")}}), UiTheme::FOAM, 30))
            ->set_name("level");
    }
    // Rank and value belong to the entry, so this line appears even when the player has no card.
    const std::string platz =
        engine::tr("UI_BL_PLATZ", {{"rang", BestenlisteBildschirm::_zahl(zahl(eintrag, "rang"))}}) +
        " · " + BestenlisteBildschirm::wert_text(liste, zahl(eintrag, "wert"));
    spalte.add_child(UiTheme::body(platz, UiTheme::BRASS, 30))->set_name("platz");
    // Without a card the column ends with a notice. Crowns, badges and totals are skipped, since
    // they would show zeros that nobody reported.
    if (karte.empty()) {
        spalte.add_child(UiTheme::paragraph(engine::tr("UI_BL_KEINE_KARTE"), UiTheme::MUTED, 28))
            ->set_name("keine_karte");
        return;
    }
    kronen(spalte, karte);
    abzeichen(spalte, karte);
    // The star stands apart: its symbol font would otherwise draw the figure after it.
    auto* zeile = spalte.add_child<engine::HBoxContainer>("zahlen");
    zeile->set_separation(8);
    ignorieren(*zeile);
    zeile->add_child(UiTheme::body("\xE2\x98\x85", UiTheme::BRASS, 28));
    zeile->add_child(UiTheme::body(zahlen(karte), UiTheme::FOAM, 28));
}

void SpielerKarte::kronen(Control& spalte, const Value& karte) {
    auto* reihe = spalte.add_child<engine::HBoxContainer>("kronen");
    reihe->set_separation(18);
    ignorieren(*reihe);
    for (const Metall& m : kMetalle) {
        const std::int64_t n = zahl(karte, m.feld);
        // Metals without a crown get no group, so the row may end up empty; the test after the
        // loop then puts a hint in it.
        if (n <= 0)
            continue;
        auto* gruppe = reihe->add_child<engine::HBoxContainer>(std::string("krone_") + m.feld);
        gruppe->set_separation(6);
        ignorieren(*gruppe);
        gruppe->add_child(bild_von(m.bild, KRONE));
        // The flag's key is built from the metal, such as "gold_mehr". A count of 10 with the flag
        // set reads "10+", and without it "10".
        const bool mehr =
            engine::as_bool(engine::member(karte, std::string(m.feld) + "_mehr"), false);
        auto* text = gruppe->add_child(
            UiTheme::body(std::to_string(n) + (mehr ? "+" : ""), UiTheme::FOAM, 30));
        text->set_vertical_alignment(engine::VAlign::Center);
        text->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    }
    if (reihe->children().empty())
        reihe->add_child(UiTheme::body(engine::tr("UI_BL_NOCH_KEINE_KRONE"), UiTheme::MUTED, 26))
            ->set_name("keine_krone");
}

void SpielerKarte::abzeichen(Control& spalte, const Value& karte) {
    const Value alle = Erfolge::alle();
    // The row is held back until it is known whether it gets any badges. If it gets none, it is
    // destroyed on return and leaves no empty gap in the column.
    auto reihe = std::make_unique<engine::HBoxContainer>("abzeichen");
    reihe->set_separation(14);
    ignorieren(*reihe);
    // The outer loop runs over the card's ids, so the badges appear in the card's order. An id
    // that Erfolge::alle() does not list matches nothing and is passed over.
    for (const Value& id : engine::as_list(engine::member(karte, "abzeichen"))) {
        for (const Value& badge : engine::as_list(alle)) {
            if (engine::member(badge, "id") != id)
                continue;
            auto medaille = ErfolgOrden::fuer(badge, true);
            medaille->set_custom_minimum_size({ORDEN, ORDEN});
            // The card around it ignores the mouse, so each badge has to ask for input explicitly.
            medaille->set_mouse_filter(engine::MouseFilter::Stop);
            ErfolgOrden* raw = medaille.get();
            // The badge is captured by copy because `alle` ends with this method, while the
            // handler lives as long as the medal.
            raw->gui_input_received.connect(raw, [this, raw, badge](const engine::InputEvent& e) {
                // Handled here, so that the card stays open.
                raw->accept_event();
                if (UiTheme::ist_tipp(e))
                    erklaeren(badge);
            });
            orden_.emplace_back(reihe->add_child(std::move(medaille)));
        }
    }
    if (orden_.empty())
        return;
    spalte.add_child(std::move(reihe));
    auto* text = spalte.add_child(UiTheme::paragraph("", UiTheme::FOAM, 26));
    text->set_name("erklaerung");
    // Hidden until a badge is tapped, which also keeps the empty text out of zeilen().
    text->hide();
    erklaerung_ = engine::ObjectRef<engine::Label>(text);
}

// The second figure has four forms. With "beste_saison" and no cap it is that score. With the cap
// set, it is an "over" text containing the number if the card has a level, and a fixed text
// without the number if not. Without "beste_saison" it is the species count.
std::string SpielerKarte::zahlen(const Value& karte) const {
    std::string zweite;
    if (karte.contains("beste_saison")) {
        const std::string punkte = BestenlisteBildschirm::kurz(zahl(karte, "beste_saison"));
        if (!engine::as_bool(engine::member(karte, "beste_gedeckelt"), false))
            zweite = engine::tr("UI_BL_BESTE_SAISON", {{"punkte", punkte}});
        else if (karte.contains("level"))
            zweite = engine::tr("UI_BL_UEBER", {{"zahl", punkte}});
        else
            zweite = engine::tr("UI_BL_UEBER_EINE_MIO");
    } else {
        zweite = BestenlisteBildschirm::_zahl(zahl(karte, "arten")) + " " +
                 engine::tr("UI_PROFILE_SPECIES");
    }
    return BestenlisteBildschirm::_zahl(zahl(karte, "sterne")) + " " +
           engine::tr("UI_PROFILE_STARS") + "   \xC2\xB7   " + zweite;
}

void SpielerKarte::erklaeren(const Value& badge) {
    engine::Label* text = erklaerung_.get();
    // Stays empty when the card has no badges, as abzeichen() then returns before making the
    // label.
    if (!text)
        return;
    ton("tippen");
    text->set_text(Erfolge::name(badge) + ": " + Erfolge::beschreibung(badge));
    // Lightened by a quarter from the badge's color. Each tap overwrites text and color, so the
    // line explains the badge tapped last.
    text->set_font_color(Erfolge::farbe(badge).lightened(0.25f));
    text->show();
}

std::vector<ErfolgOrden*> SpielerKarte::orden() const {
    std::vector<ErfolgOrden*> liste_;
    // References whose medal no longer exists are left out, so the result can be shorter than
    // `orden_`.
    for (const auto& ref : orden_) {
        if (ErfolgOrden* o = ref.get())
            liste_.push_back(o);
    }
    return liste_;
}

std::vector<std::string> SpielerKarte::zeilen() const {
    std::vector<std::string> texte;
    // A lambda cannot name itself, so it receives itself as `selbst`. The written return type is
    // needed because it could not be deduced while the body is calling itself.
    const auto sammeln = [&texte](const engine::Node* node, const auto& selbst) -> void {
        for (const engine::Node* kind : node->children()) {
            const auto* c = dynamic_cast<const Control*>(kind);
            // Skips a hidden control together with everything below it. The texts come out depth
            // first, in the order of the children, and the search does not go below a label.
            if (c && !c->is_visible())
                continue;
            if (const auto* l = dynamic_cast<const engine::Label*>(kind))
                texte.push_back(l->text());
            else
                selbst(kind, selbst);
        }
    };
    if (const Control* spalte = spalte_.get())
        sammeln(spalte, sammeln);
    return texte;
}

void SpielerKarte::schliessen() {
    // Lets just the first call through, so a quick second tap on the veil neither repeats the
    // sound nor queues the card again.
    if (!is_inside_tree() || is_queued_for_deletion())
        return;
    ton("fenster_zu");
    hide();
    queue_free();
}

}  // namespace glimmaro
