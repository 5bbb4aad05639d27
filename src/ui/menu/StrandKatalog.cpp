/*
 * Fills a `StrandFenster` with a scrolling row of tiles, either the styles of an area or the
 * decoration pieces for a place. `stile` and `deko` build the row with `reihe` and add one tile
 * per usable entry; a tile has a picture, a name and a button that buys, uses or just shows the
 * state. `anbieten` wires that button and, for goods on sale, adds a second one that pays partly
 * in the other currency. Either way of paying unlocks the item, puts it to use and then tells the
 * page through `nach_wahl`. What was read while building only decides the look; a tap asks
 * `GameState` again.
 */
#include "ui/menu/StrandKatalog.h"

#include <algorithm>

#include "core/AudioDirector.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/SafeArea.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/RichTextLabel.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/io/Translations.h"
#include "ui/Bilder.h"
#include "ui/TouchRolle.h"
#include "ui/UiTheme.h"
#include "ui/menu/StrandErsatz.h"
#include "ui/menu/StrandFenster.h"

namespace glimmaro {

using engine::Button;
using engine::Control;
using engine::Value;
using engine::Vec2;
using Lage = StrandhausBildschirm::Lage;

namespace {

constexpr const char* kWoher = "Strandhaus-Katalog";
constexpr const char* kHaken = "\xE2\x9C\x93";  // ✓
constexpr engine::Color kKachel{0.08f, 0.27f, 0.37f, 0.92f};
// Multiplied over the picture of a style that is not owned yet, which greys it and makes it
// slightly see-through.
constexpr engine::Color kUngekauft{0.45f, 0.5f, 0.55f, 0.85f};
// The card's margins and border, and some air, beside the row.
constexpr double kKartenRand = 2 * (20 + 3) + 16;
// The part-payment label keeps off the pill's round ends and its rim.
constexpr double kProRand = 14;
// Kept above and below the label, 12 in all, so a label up to 32 high still fits the button's
// least height of 44.
constexpr double kProLuft = 6;

std::string text_von(const Value& v, std::string_view key, const std::string& fallback = "") {
    return engine::as_text(engine::member(v, key), fallback);
}

// A negative price counts as 0; otherwise `add_shells(-preis)` would hand out shells on a
// purchase. An entry without a price is free.
std::int64_t preis_von(const Value& v) {
    return std::max<std::int64_t>(0, engine::as_int(engine::member(v, "kosten"), 0));
}

void ton(const char* name) {
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton(name);
}

// Without a game state the balance is 0, so a tile with a real price gets a disabled button.
std::int64_t muscheln() {
    const auto* gs = Registry::get<GameState>();
    return gs ? gs->shells() : 0;
}

// Enabled buttons are gold on brass, disabled ones muted.
std::unique_ptr<Button> knopf(const std::string& text, bool an, Vec2 groesse, int schrift) {
    auto b = an ? UiTheme::button(text, true, UiTheme::BRASS, "gold")
                : UiTheme::button(text, false, UiTheme::MUTED);
    b->set_disabled(!an);
    b->set_custom_minimum_size(groesse);
    b->set_font_size(schrift);
    b->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    return b;
}

engine::VBoxContainer& kachel_saeule(Control& kachel) {
    auto* saeule = kachel.add_child<engine::VBoxContainer>("saeule");
    saeule->set_separation(6);
    return *saeule;
}

// The margin of 5 on each side is why the tile builders work with an inner width 10 smaller than
// the tile. The height of 0 leaves it to the content.
std::unique_ptr<engine::PanelContainer> kachel(const std::string& name, double breite) {
    auto k = std::make_unique<engine::PanelContainer>(name);
    auto stil = UiTheme::panel(kKachel, 16);
    stil->set_content_margin_all(5);
    k->add_theme_stylebox_override("panel", stil);
    k->set_custom_minimum_size({breite, 0});
    // Tiles keep their own height in a row that the scroll bar makes taller.
    k->set_size_flags_vertical(engine::SizeFlags::ShrinkBegin);
    return k;
}

// One of the two currency pictures is enough to choose the rich label.
bool mit_bildern() {
    return Bilder::pfad_gibt_es(UiTheme::waehrung_pfad("muschel")) ||
           Bilder::pfad_gibt_es(UiTheme::waehrung_pfad("prisma"));
}

// The text wraps, so it needs a given width to break its lines at; the minimum size supplies it.
// The label is returned so that a caller can name it.
engine::Label* unter(engine::VBoxContainer& saeule, const std::string& text, engine::Color farbe,
                     int groesse, double breite) {
    auto* l = saeule.add_child(UiTheme::body(text, farbe, groesse));
    l->set_autowrap(true);
    l->set_horizontal_alignment(engine::HAlign::Center);
    l->set_custom_minimum_size({breite, 0});
    return l;
}

}  // namespace

// Serves styles and decoration alike: `ware` carries the id and pointers to the `GameState`
// methods that tell whether it is owned, whether it can be unlocked, and that unlock it. `nutzen`
// puts the item to use and runs for owned and freshly bought goods alike.
void StrandKatalog::anbieten(engine::VBoxContainer& saeule, Button& knopf, const Ware& ware,
                             std::int64_t preis, bool verkaeuflich, double breite, Fertig nutzen) {
    // The goods, the price and the callback are captured by value, since the tap comes long after
    // the tile builder has returned.
    knopf.pressed.connect(&knopf, [ware, preis, nutzen] {
        auto* g = Registry::get<GameState>();
        if (!g)
            return;
        // Asked at the time of the tap, so another tap on something already bought only uses it
        // and does not pay twice.
        if (!(g->*ware.besitzt)(ware.id)) {
            // Nothing is paid for what the game state would not hand over.
            if (!(g->*ware.freischaltbar)(ware.id) || g->shells() < preis)
                return;
            // Paid only after both checks. A balance equal to the price is enough: 300 shells buy
            // an item for 300 and leave 0.
            g->add_shells(-preis);
            (g->*ware.freischalten)(ware.id);
            ton("kauf");
        }
        nutzen();
    });
    // Goods that are owned or not on sale keep the handler above but get neither a price nor a
    // second button.
    if (!verkaeuflich)
        return;
    UiTheme::muschel_preis(knopf, std::to_string(preis));
    // The first callback is asked before the part payment, the second runs after it succeeded. The
    // second therefore takes no shells itself; it only unlocks and uses.
    _mit_pro_anbieten(
        saeule, preis, breite,
        [ware] {
            const auto* g = Registry::get<GameState>();
            return g && (g->*ware.freischaltbar)(ware.id);
        },
        [ware, nutzen] {
            if (auto* g = Registry::get<GameState>())
                (g->*ware.freischalten)(ware.id);
            nutzen();
        });
}

// Returns the still empty row; the caller adds the tiles afterwards. The width is therefore not
// settled here but follows the row's minimum size as it grows.
Control& StrandKatalog::reihe(StrandFenster& fenster) {
    auto* rolle = fenster.inhalt()->add_child<engine::ScrollContainer>("rolle");
    rolle->set_horizontal_mode(engine::ScrollContainer::ScrollMode::Auto);
    rolle->set_vertical_mode(engine::ScrollContainer::ScrollMode::Disabled);
    // Finger movements below this threshold do not scroll, so a slightly shaky tap still reaches a
    // tile's button.
    rolle->set_scroll_deadzone(TouchRolle::ZIEH_SCHWELLE);
    auto* reihe = rolle->add_child<engine::HBoxContainer>("reihe");
    reihe->set_separation(static_cast<int>(REIHEN_ABSTAND));

    // As wide as its tiles while the window has room, else as wide as the
    // window allows, and the rest scrolls.
    engine::ObjectRef<engine::ScrollContainer> r(rolle);
    // The closure below can run a frame later or on a signal, when the window may be gone; the
    // references let it notice that and stop.
    engine::ObjectRef<Control> z(reihe);
    auto begrenzen = [r, z] {
        const engine::Gui* gui = r ? engine::Gui::of(r.get()) : nullptr;
        if (!gui || !z)
            return;
        const auto* area = Registry::get<SafeArea>();
        const double raender = area ? area->links() + area->rechts() : 0;
        // Screen margins, window margin and the card's own 2 * 23 + 16 = 62 come off the view.
        // With 1000 left, tiles needing 600 get 600, while tiles needing 1400 get 1000 and the
        // rest scrolls.
        const double frei = gui->view_size().x - raender - UiTheme::FENSTER_RAND - kKartenRand;
        const Vec2 m = z->combined_minimum_size();
        // The lower bound of 0 covers a view narrower than the margins. The height follows the
        // tallest tile.
        r->set_custom_minimum_size({std::max(0.0, std::min(m.x, frei)), m.y + 10});
    };
    // Does nothing while the row belongs to no `Gui`; the signal connected next repeats it as
    // tiles arrive.
    begrenzen();
    reihe->minimum_size_changed.connect(reihe, begrenzen);
    // Only a row whose window is already in the tree gets this later pass, so the right-to-left
    // start depends on the window being added first.
    if (engine::SceneTree* tree = rolle->get_tree()) {
        // Waits one frame because the tiles are added after this method returns, and the furthest
        // scroll position is only known once they are laid out.
        tree->after_frames(
            1,
            [r, begrenzen] {
                begrenzen();
                // A right-to-left row starts at its right end.
                if (r && r->is_layout_rtl())
                    r->set_h_scroll(r->max_h_scroll());
            },
            rolle);
    }
    return *reihe;
}

void StrandKatalog::stile(StrandhausBildschirm& seite, StrandFenster& fenster,
                          const std::string& bereich_id, const Value& auswahl) {
    Control& r = reihe(fenster);
    // The tiles keep this reference instead of the page itself, so a tap after the page has gone
    // skips `nach_wahl`.
    engine::ObjectRef<StrandhausBildschirm> ref(&seite);
    auto fertig = [ref] {
        if (ref)
            ref->nach_wahl();
    };
    // Entries that are not objects are skipped, so one malformed entry does not cost the whole
    // row.
    for (const Value& eintrag : engine::as_list(auswahl)) {
        if (eintrag.is_object())
            r.add_child(_stil_kachel(eintrag, bereich_id, fertig));
    }
}

void StrandKatalog::deko(StrandhausBildschirm& seite, StrandFenster& fenster,
                         const std::string& platz_id) {
    Control& r = reihe(fenster);
    engine::ObjectRef<StrandhausBildschirm> ref(&seite);
    auto fertig = [ref] {
        if (ref)
            ref->nach_wahl();
    };
    for (const Value& stueck : engine::as_list(engine::member(seite.inhalt(), "deko_stuecke"))) {
        if (!stueck.is_object())
            continue;
        // The page decides how a piece stands (owned, on sale, in season, from the bazaar or
        // hidden); hidden pieces get no tile, and the others take price, button and footnote from
        // this value.
        const Lage lage = StrandhausBildschirm::_lage(stueck);
        if (lage != Lage::VERBORGEN)
            r.add_child(_katalog_kachel(stueck, platz_id, lage, fertig));
    }
    // Counted on the row and not on the list, so the notice also appears when entries exist but
    // none of them got a tile.
    if (r.child_count() == 0) {
        auto* leer = r.add_child(UiTheme::body(engine::tr("STRAND_DEKO_LEER"), UiTheme::MUTED, 24));
        leer->set_name("leer");
    }
    auto leeren = UiTheme::button(engine::tr("STRAND_DEKO_LEER"), true, UiTheme::MUTED, "gold");
    leeren->set_name("leeren");
    leeren->set_custom_minimum_size({240, 56});
    leeren->set_font_size(22);
    leeren->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    // An empty piece id clears the place; `platz_id` is captured as a copy because the tap
    // outlives this call.
    leeren->pressed.connect(leeren.get(), [platz_id, fertig] {
        // The piece stays owned and can be placed again.
        if (auto* gs = Registry::get<GameState>())
            gs->deko_setzen(platz_id, "");
        fertig();
    });
    fenster.inhalt()->add_child(std::move(leeren));
}

std::unique_ptr<Control> StrandKatalog::_katalog_kachel(const Value& stueck,
                                                        const std::string& platz_id, Lage lage,
                                                        Fertig fertig) {
    const std::string id = text_von(stueck, "id");
    // The bazaar's factor goes into the price once, here, so the label, the balance check and both
    // ways of paying work with the same amount.
    const std::int64_t preis =
        preis_von(stueck) * (lage == Lage::BASAR ? StrandhausBildschirm::BASAR_FAKTOR : 1);
    const auto* gs = Registry::get<GameState>();
    const bool besitzt = lage == Lage::BESITZT;
    // A piece stands on one place or none. If it stands on "a" while the catalogue is open for
    // "b", `steht_hier` is false and `steht_woanders` true: it can still be placed, and a footnote
    // says it is in use.
    const bool steht_hier = besitzt && gs && gs->deko_steht_auf(id) == platz_id;
    const bool steht_woanders = besitzt && gs && !steht_hier && !gs->deko_steht_auf(id).empty();
    constexpr double innen = DEKO_BREITE - 10;

    auto k = kachel("stueck_" + id, DEKO_BREITE);
    auto& saeule = kachel_saeule(*k);
    saeule.add_child(StrandErsatz::im_kasten(text_von(stueck, "bild"), {innen, 120},
                                             StrandErsatz::Art::Stueck, 1.0, id, kWoher));
    unter(saeule, engine::tr(text_von(stueck, "name_key", id)), UiTheme::FOAM, 20, innen);

    // The first matching case wins. A piece of the running season is locked whatever the balance;
    // an unowned one gets an empty label, which `anbieten` fills with the price; one that stands
    // here shows a disabled tick.
    std::unique_ptr<Button> b;
    if (lage == Lage::LAUFENDE_SAISON)
        b = knopf(engine::tr("STRAND_DEKO_SAISON"), false, {innen, 48}, 19);
    else if (!besitzt)
        b = knopf("", muscheln() >= preis, {innen, 48}, 19);
    else if (steht_hier)
        b = knopf(kHaken, false, {innen, 48}, 19);
    else
        b = knopf(engine::tr("STRAND_DEKO_SETZEN"), true, {innen, 48}, 19);
    b->set_name("knopf");
    // The raw pointer is kept because `b` is empty once the column has taken the button over.
    Button* gesetzt = saeule.add_child(std::move(b));
    const Ware ware{&GameState::hat_deko, &GameState::deko_freischaltbar,
                    &GameState::deko_freischalten, id};
    // Pieces of the running season are not owned, yet not on sale either, hence the second
    // condition.
    anbieten(saeule, *gesetzt, ware, preis, !besitzt && lage != Lage::LAUFENDE_SAISON, innen,
             [id, platz_id, fertig] {
                 if (auto* g = Registry::get<GameState>())
                     g->deko_setzen(platz_id, id);
                 fertig();
             });
    // At most one note is shown. The cases cannot clash, since `steht_woanders` needs an owned
    // piece and the two before it are other states.
    const char* fussnote = lage == Lage::LAUFENDE_SAISON ? "STRAND_DEKO_LAUFEND"
                           : lage == Lage::BASAR         ? "STRAND_DEKO_BASAR_HINWEIS"
                           : steht_woanders              ? "STRAND_DEKO_BESETZT"
                                                         : nullptr;
    if (fussnote)
        unter(saeule, engine::tr(fussnote), UiTheme::MUTED, 16, innen)->set_name("fussnote");
    return k;
}

std::unique_ptr<Control> StrandKatalog::_stil_kachel(const Value& eintrag,
                                                     const std::string& bereich_id, Fertig fertig) {
    const std::string id = text_von(eintrag, "id");
    const std::int64_t preis = preis_von(eintrag);
    const auto* gs = Registry::get<GameState>();
    // Without a game state the style counts as owned, so the tile shows no price.
    const bool besitzt = !gs || gs->hat_stil(id);
    const std::string getragen = gs ? gs->stil_von(bereich_id) : "";
    // An area that has no style set wears "standard": with `getragen` empty, that tile alone shows
    // the tick.
    const bool traegt = getragen == id || (id == "standard" && getragen.empty());
    constexpr double innen = STIL_BREITE - 10;

    auto k = kachel("stil_" + id, STIL_BREITE);
    auto& saeule = kachel_saeule(*k);
    auto* bild = saeule.add_child(StrandErsatz::im_kasten(
        text_von(eintrag, "bild"), {innen, 190}, StrandErsatz::Art::Bereich, 1.0, id, kWoher));
    if (!besitzt)
        bild->set_modulate(kUngekauft);
    unter(saeule, engine::tr(text_von(eintrag, "name_key", id)),
          besitzt ? UiTheme::FOAM : UiTheme::MUTED, 24, innen);

    std::unique_ptr<Button> b;
    // The empty label of an unowned style is filled with its price by `anbieten`; the balance only
    // decides whether the button is enabled.
    if (traegt)
        b = knopf(kHaken, false, {innen, 58}, 22);
    else if (!besitzt)
        b = knopf("", muscheln() >= preis, {innen, 58}, 22);
    else
        b = knopf(engine::tr("STRAND_STIL_TRAGEN"), true, {innen, 58}, 22);
    b->set_name("knopf");
    Button* gesetzt = saeule.add_child(std::move(b));
    const Ware ware{&GameState::hat_stil, &GameState::stil_freischaltbar,
                    &GameState::stil_freischalten, id};
    // Using a style means setting it on this area, then telling the page.
    anbieten(saeule, *gesetzt, ware, preis, !besitzt, innen, [id, bereich_id, fertig] {
        if (auto* g = Registry::get<GameState>())
            g->stil_setzen(bereich_id, id);
        fertig();
    });
    return k;
}

void StrandKatalog::_mit_pro_anbieten(engine::VBoxContainer& saeule, std::int64_t preis,
                                      double breite, std::function<bool()> freischaltbar,
                                      Fertig danach) {
    auto* gs = Registry::get<GameState>();
    // Without a game state the amount is 0 and the method ends at the next check, so `gs` is known
    // to be set from there on.
    const std::int64_t pro = gs ? gs->deko_pro_einsatz(preis) : 0;
    if (pro <= 0)
        return;
    const std::int64_t je_pro = gs->deko_muscheln_je_pro();
    // The shells still due after the other currency has covered its part: a price of 500 with 3
    // units worth 100 each leaves 200.
    const std::int64_t rest = preis - pro * je_pro;
    // Looks at the shells alone and only for the look of the button; the payment itself is checked
    // again on the tap.
    const bool reicht = gs->shells() >= rest;

    auto b = knopf("", reicht, {breite, 44}, 17);
    b->set_name("mit_pro");
    const std::string hinweis = engine::tr("STRAND_DEKO_PRO_HINWEIS", {{"shells", je_pro}});
    b->set_tooltip(hinweis);
    // The label shows the shell and prism glyphs as their pictures.
    auto* mitte = b->add_child<engine::VBoxContainer>("mitte");
    mitte->set_anchors_preset(engine::LayoutPreset::FullRect);
    // Only the sides are inset; top and bottom stay at 0, and the centred alignment places the
    // label in the height.
    mitte->set_offsets(kProRand, 0, -kProRand, 0);
    mitte->set_alignment(engine::BoxContainer::Alignment::Center);
    // The label lies over the button, so neither it nor its box may take the tap.
    mitte->set_mouse_filter(engine::MouseFilter::Ignore);
    const std::string text = engine::tr("STRAND_DEKO_MIT_PRO", {{"shells", rest}, {"pro", pro}});
    const engine::Color farbe = reicht ? UiTheme::DEEP : UiTheme::GESPERRT_SCHRIFT;
    // Both kinds of label end up in this pointer, so the height adjustment below works for either.
    Control* zeile = nullptr;
    if (mit_bildern()) {
        auto* rich = mitte->add_child<engine::RichTextLabel>(
            UiTheme::mit_waehrungsbildern(text, 17), "beschriftung");
        // Makes the rich label report the height of its text as its minimum, which the adjustment
        // below measures.
        rich->set_fit_content(true);
        rich->set_autowrap(true);
        rich->set_horizontal_alignment(engine::HAlign::Center);
        rich->set_font_size(17);
        rich->set_default_color(farbe);
        zeile = rich;
    } else {
        // Plain text keeps the glyphs in reading order in right-to-left languages.
        auto* plain = mitte->add_child(UiTheme::body(text, farbe, 17));
        plain->set_name("beschriftung");
        plain->set_autowrap(true);
        plain->set_horizontal_alignment(engine::HAlign::Center);
        zeile = plain;
    }
    zeile->set_mouse_filter(engine::MouseFilter::Ignore);
    // A label that wraps to a second line makes the button taller.
    engine::ObjectRef<Button> knopf_ref(b.get());
    engine::ObjectRef<Control> zeile_ref(zeile);
    auto anpassen = [knopf_ref, zeile_ref, breite] {
        if (!knopf_ref || !zeile_ref)
            return;
        // A text 24 high needs 24 + 12 = 36 and stays at 44; one of 48 needs 60 and makes the
        // button taller.
        const double h = std::max(44.0, zeile_ref->combined_minimum_size().y + 2 * kProLuft);
        // Setting the size only when it differs keeps these signal handlers from starting another
        // layout pass for nothing.
        if (knopf_ref->custom_minimum_size().y != h)
            knopf_ref->set_custom_minimum_size({breite, h});
    };
    zeile->minimum_size_changed.connect(zeile, anpassen);
    // The wrapping depends on the width, so a resize can change the number of lines too.
    zeile->resized.connect(zeile, anpassen);
    b->pressed.connect(b.get(), [preis, pro, freischaltbar, danach] {
        auto* g = Registry::get<GameState>();
        // Asked before paying, so nothing is spent on goods that can no longer be unlocked. An
        // empty `freischaltbar` counts as no condition.
        if (!g || (freischaltbar && !freischaltbar()))
            return;
        // Refuses when the stock or the balance changed since.
        if (!g->deko_bezahlen(preis, pro))
            return;
        // Sound and unlocking come only after the payment went through.
        ton("kauf");
        danach();
    });
    saeule.add_child(std::move(b));
    // The same hint as the tooltip, written out below the button, where it can be read without
    // hovering.
    auto* klein = saeule.add_child(UiTheme::body(hinweis, UiTheme::MUTED, 14));
    klein->set_name("pro_hinweis");
    klein->set_autowrap(true);
    klein->set_horizontal_alignment(engine::HAlign::Center);
    klein->set_custom_minimum_size({breite, 0});
}

}  // namespace glimmaro
