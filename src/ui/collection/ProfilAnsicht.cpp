/*
 * Assembles the profile screen once, when it first enters the tree, from the registry's game
 * state, save data and content. bauen lays out the header, then the badge and tile panels, and
 * records the main controls in ziele_, which the tour later looks up by name. The tile scale in
 * massstab_ has to be known before any tile is made. After that only taps change the view: they
 * open the picture chooser or a badge's detail as a child, or leave through the router. Registry
 * entries may be absent; the screen then falls back to zeros and the start picture.
 */
#include "ui/collection/ProfilAnsicht.h"

#include <algorithm>
#include <cmath>

#include "content/ContentDB.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/SafeArea.h"
#include "core/SaveSystem.h"
#include "core/SceneRouter.h"
#include "economy/SaisonPass.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/CenterContainer.h"
#include "engine/gui/GridContainer.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Label.h"
#include "engine/gui/MarginContainer.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/ProgressBar.h"
#include "engine/gui/StyleBoxEmpty.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/StyleBoxTexture.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "engine/os/InputEvent.h"
#include "progression/Erfolge.h"
#include "progression/Ganzzahl.h"
#include "progression/Taucherlevel.h"
#include "ui/Bilder.h"
#include "ui/EinsteigerTour.h"
#include "ui/ErfolgOrden.h"
#include "ui/KronenZahl.h"
#include "ui/UiTheme.h"
#include "ui/collection/BestenlisteBildschirm.h"
#include "ui/collection/ErfolgDetail.h"
#include "ui/collection/NamensSchild.h"
#include "ui/collection/ProfilBildWahl.h"

namespace glimmaro {

using engine::Color;
using engine::Control;
using engine::Value;
using engine::Vec2;

namespace {

constexpr double kPergamentEcke = 70;
constexpr double kPanelRandSeite = 52;
constexpr double kPanelRandOben = 38;
constexpr double kPanelRandUnten = 42;
constexpr double kAbzeichenLuecke = 18;
constexpr double kKachelLuecke = 14;
constexpr double kOrdenEinzug = 8;
constexpr double kBreitFormat = 1.6;
constexpr Color kHolz = hex_farbe(0x7a4a24);
constexpr Color kHolzRand = hex_farbe(0x4a2a12);
constexpr Color kKontur = hex_farbe(0x3a2210);
constexpr Color kMuenzRand = hex_farbe(0xc98a12);

// Puts the id in place of the placeholder: "abc" gives "assets/ki/abc.png". BILD has to keep its
// "%s", since replace throws std::out_of_range when find comes back with npos.
std::string pfad(const std::string& id) {
    std::string p = ProfilAnsicht::BILD;
    return p.replace(p.find("%s"), 2, id);
}

// Used on containers that only arrange or decorate, so that they do not take the pointer from the
// controls that react to taps.
void ignorieren(Control& c) {
    c.set_mouse_filter(engine::MouseFilter::Ignore);
}

// Rounds to the nearest whole font size, halves away from zero: a title at the smallest tile scale
// gets 18 * 0.75 = 13.5, so 14.
int gerundet(double v) {
    return static_cast<int>(std::lround(v));
}

// Parchment behind a panel's content, or nothing when it is missing; the
// content stands the same either way.
std::shared_ptr<engine::StyleBox> pergament() {
    std::shared_ptr<engine::StyleBox> box;
    if (auto bild = Bilder::laden(ProfilAnsicht::PERGAMENT)) {
        auto teile = std::make_shared<engine::StyleBoxTexture>(std::move(bild));
        // The same margin on all four sides keeps the parchment's corners unstretched while the
        // middle follows the panel's size.
        for (const engine::Side s :
             {engine::Side::Left, engine::Side::Top, engine::Side::Right, engine::Side::Bottom})
            teile->set_texture_margin(s, kPergamentEcke);
        box = teile;
    } else {
        box = std::make_shared<engine::StyleBoxEmpty>();
    }
    box->set_content_margin(engine::Side::Left, kPanelRandSeite);
    box->set_content_margin(engine::Side::Right, kPanelRandSeite);
    box->set_content_margin(engine::Side::Top, kPanelRandOben);
    box->set_content_margin(engine::Side::Bottom, kPanelRandUnten);
    return box;
}

std::unique_ptr<engine::PanelContainer> panel(const std::string& name) {
    auto p = std::make_unique<engine::PanelContainer>(name);
    p->add_theme_stylebox_override("panel", pergament());
    ignorieren(*p);
    return p;
}

// Sums "photo_count" over all codex entries. An entry without the number adds 0, and a missing
// save system or a codex that is no object gives 0 in total.
std::int64_t fotos_gesamt() {
    const auto* save = Registry::get<SaveSystem>();
    if (!save)
        return 0;
    std::int64_t summe = 0;
    const Value& codex = engine::member(save->data(), "codex");
    if (codex.is_object()) {
        for (const auto& [id, eintrag] : codex.items())
            summe =
                Ganzzahl::summe(summe, engine::as_int(engine::member(eintrag, "photo_count"), 0));
    }
    return summe;
}

std::string bruch(std::int64_t a, std::int64_t b) {
    return std::to_string(a) + " / " + std::to_string(b);
}

}  // namespace

ProfilAnsicht::ProfilAnsicht(SceneRouter& router) : Control("ProfilAnsicht"), router_(router) {
    set_offsets_preset(engine::LayoutPreset::FullRect);
}

// Defined here and not in the header, where the types behind the object references are only
// forward-declared.
ProfilAnsicht::~ProfilAnsicht() = default;

// --- pictures and rules ----------------------------------------------------------------

int ProfilAnsicht::metall_rang(const std::string& metall) {
    // Only the order of these numbers matters: beste_abzeichen sorts by them, highest first, so an
    // unknown metal ends up last.
    if (metall == "phantom")
        return 4;
    if (metall == "gold")
        return 3;
    if (metall == "silber")
        return 2;
    return metall == "bronze" ? 1 : 0;
}

std::shared_ptr<engine::Texture> ProfilAnsicht::_bild(const std::string& id) {
    // The name test comes first and short-circuits, so no path is looked up for an id that fails
    // it. Either failure falls through to the start picture.
    if (Bilder::inhaltsname(id, "Profil") && Bilder::pfad_gibt_es(pfad(id)))
        return Bilder::pfad_laden(pfad(id));
    return Bilder::pfad_laden(pfad(GameState::PROFILBILD_START));
}

Value ProfilAnsicht::beste_abzeichen() {
    // The last earned badge of each kind in list order stands for its kind.
    std::vector<std::string> arten;
    // The map holds the badge per kind but iterates in alphabetical order, so arten separately
    // remembers the order in which kinds first appeared. Later earned badges of a kind overwrite
    // earlier ones, which relies on the list running from lower to higher stages.
    std::map<std::string, Value> beste;
    const Value alle = Erfolge::allgemein();
    for (const Value& b : engine::as_list(alle)) {
        const std::string art = engine::as_text(engine::member(b, "art"));
        if (art == "krone" || !Erfolge::erreicht(b))
            continue;
        if (!beste.count(art))
            arten.push_back(art);
        beste[art] = b;
    }
    std::vector<Value> liste;
    for (const std::string& art : arten)
        liste.push_back(beste[art]);
    // Metal decides before stage: a gold badge of stage 1 comes before a silver one of stage 3.
    // The stable sort leaves full ties in the list order collected above, so the shelf does not
    // reshuffle between visits.
    std::stable_sort(liste.begin(), liste.end(), [](const Value& a, const Value& b) {
        const int ma = metall_rang(Erfolge::metall(a)), mb = metall_rang(Erfolge::metall(b));
        if (ma != mb)
            return ma > mb;
        return engine::as_int(engine::member(a, "stufe"), 0) >
               engine::as_int(engine::member(b, "stufe"), 0);
    });
    Value ergebnis = Value::array();
    for (Value& b : liste)
        ergebnis.push_back(std::move(b));
    return ergebnis;
}

int ProfilAnsicht::spalten(Vec2 ansicht) {
    // 1920 x 1080 has a ratio of 1.78 and gets four columns, 1024 x 768 has 1.33 and gets two. The
    // height test comes first to avoid dividing by zero; such a view gets two.
    return ansicht.y > 0 && ansicht.x / ansicht.y >= kBreitFormat ? 4 : 2;
}

double ProfilAnsicht::kachel_massstab(Vec2 ansicht, int spalten) {
    const auto* area = Registry::get<SafeArea>();
    const double seiten = area ? area->links() + area->rechts() : 0;
    const double ueber = std::max(0.0, (ansicht.x - BREITE_HOECHSTENS) / 2);
    // The badges panel at its least: two slots, their gap and its margins.
    const double abzeichen = 2 * ABZEICHEN_PLATZ + kAbzeichenLuecke + 2 * kPanelRandSeite;
    // What is left for tiles once the fixed parts are taken off: safe-area sides, both outer
    // margins of 28, the centring space, the gap of 18 between the panels, the badges at their
    // least, the tile panel's own margins and a further 48. The margins and the gap repeat numbers
    // from bauen, so a change there has to be made here too.
    const double frei =
        ansicht.x - seiten - 56 - 2 * ueber - 18 - abzeichen - 2 * kPanelRandSeite - 48;
    // Spreads the free width over the columns and their gaps, relative to the full tile width. A
    // view 1280 wide with four columns and no safe-area insets has 664 free: (664 - 3 * 14) / 4 /
    // 176 is about 0.88. At 1920 the result is about 1.34 and is capped at 1; below 0.75 tiles
    // stop shrinking.
    const double m = (frei - (spalten - 1) * kKachelLuecke) / spalten / KACHEL_BREITE;
    return std::clamp(m, 0.75, 1.0);
}

// --- building --------------------------------------------------------------------------

void ProfilAnsicht::enter_tree() {
    Control::enter_tree();
    // Entering the tree again must not add a second set of children. The flag is set before
    // building, and the values shown remain those of the first entry.
    if (gebaut_)
        return;
    gebaut_ = true;
    bauen();
}

void ProfilAnsicht::bauen() {
    UiTheme::background(*this);
    const engine::Gui* gui = engine::Gui::of(this);
    // Without a Gui to ask, the layout assumes a 1920 x 1080 view.
    const Vec2 ansicht = gui ? gui->view_size() : Vec2{1920, 1080};
    const auto* area = Registry::get<SafeArea>();
    // Extra space on each side that keeps the content at most 1600 wide and centred: a 1920 view
    // gives 160, so each margin becomes 28 + 160 = 188 plus the safe area.
    const int ueber = static_cast<int>(std::max(0.0, (ansicht.x - BREITE_HOECHSTENS) / 2));

    auto* rand = add_child<engine::MarginContainer>("rand");
    rand->set_offsets_preset(engine::LayoutPreset::FullRect);
    ignorieren(*rand);
    rand->set_margin(engine::Side::Left, static_cast<int>((area ? area->links() : 0) + 28) + ueber);
    rand->set_margin(engine::Side::Right,
                     static_cast<int>((area ? area->rechts() : 0) + 28) + ueber);
    rand->set_margin(engine::Side::Top, static_cast<int>((area ? area->oben() : 0) + 16));
    rand->set_margin(engine::Side::Bottom, static_cast<int>((area ? area->unten() : 0) + 14));
    auto* spalte = rand->add_child<engine::VBoxContainer>("spalte");
    spalte->set_separation(12);
    ignorieren(*spalte);

    kopf(*spalte);

    auto* unten = spalte->add_child<engine::HBoxContainer>("unten");
    unten->set_separation(18);
    unten->set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    ignorieren(*unten);
    auto* abzeichen = unten->add_child(abzeichen_panel());
    const int n = spalten(ansicht);
    massstab_ = kachel_massstab(ansicht, n);
    // On a narrow view the badges keep their least width and the tiles shrink.
    if (massstab_ >= 1.0)
        abzeichen->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    // Needs massstab_ from above, since every tile reads it while being built. With the default of
    // 1.0 the tiles would ignore a narrow view.
    auto* leisten = unten->add_child(leisten_panel(n));
    leisten->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    leisten->set_stretch_ratio(1.9);
    ziele_["abzeichen"] = engine::ObjectRef<Control>(abzeichen);
    ziele_["leisten"] = engine::ObjectRef<Control>(leisten);

    engine::Button* zu = UiTheme::schliessknopf(*this, {});
    zu->set_name("schliessen");
    UiTheme::szenenknopf(*zu, [this] { router_.go_to_main_menu(); });
    // Offered last and a few frames later, because the tour finds its targets through ziele_,
    // which is complete only once everything above has been built.
    get_tree()->after_frames(
        TOUR_NACH, [this] { tour_anbieten(); }, this);
}

void ProfilAnsicht::kopf(Control& spalte) {
    const auto* spiel = Registry::get<GameState>();
    // Without a game state the start picture's id stands in, for the picture as well as for the
    // crown number attached below.
    const std::string id = spiel ? spiel->profilbild() : GameState::PROFILBILD_START;

    auto* zeile = spalte.add_child<engine::HBoxContainer>("kopf");
    zeile->set_separation(28);
    zeile->set_alignment(engine::BoxContainer::Alignment::Center);
    ignorieren(*zeile);

    auto* bild = zeile->add_child<engine::TextureRect>(_bild(id), "bild");
    // The picture's own pixel size is left out of the layout; the minimum size alone reserves the
    // square, and the picture is fitted into it with its proportions kept.
    bild->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    bild->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
    bild->set_custom_minimum_size({KOPF_BILD, KOPF_BILD});
    bild->set_cursor_shape(engine::CursorShape::PointingHand);
    bild->gui_input_received.connect(bild, [this](const engine::InputEvent& e) {
        if (UiTheme::ist_tipp(e))
            bild_antippen();
    });
    KronenZahl::anhaengen(*bild, id, 36);
    kopfbild_ = engine::ObjectRef<engine::TextureRect>(bild);
    ziele_["bild"] = engine::ObjectRef<Control>(bild);

    auto* rechts = zeile->add_child<engine::VBoxContainer>("kopf_spalte");
    rechts->set_separation(16);
    rechts->set_custom_minimum_size({KOPF_BREITE, 0});
    rechts->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    ignorieren(*rechts);
    auto* schild = rechts->add_child(std::make_unique<NamensSchild>(KOPF_BREITE));
    ziele_["name"] = engine::ObjectRef<Control>(schild);
    level_block(*rechts);
}

// Derives everything from one points total: the level, the percentage, the bar's fraction and the
// points still missing to the next level's threshold. Reading the total once keeps these figures
// consistent with each other.
void ProfilAnsicht::level_block(Control& spalte) {
    const std::int64_t gesamt = SaisonPass::gesamtpunkte();
    const std::int64_t level = Taucherlevel::level(gesamt);
    const std::int64_t naechste = Taucherlevel::schwelle(level + 1);

    auto* block = spalte.add_child<engine::HBoxContainer>("level");
    block->set_separation(18);
    ignorieren(*block);
    ziele_["level"] = engine::ObjectRef<Control>(block);

    auto* muenze = block->add_child<engine::PanelContainer>("muenze");
    auto gold = std::make_shared<engine::StyleBoxFlat>(UiTheme::BRASS);
    // Half the edge length as corner radius turns the 88 x 88 square into a round coin. Vertical
    // shrinking below keeps a taller row from stretching it into an oval.
    gold->set_corner_radius_all(MUENZE / 2);
    gold->set_border_width_all(4);
    gold->border_color = kMuenzRand;
    gold->set_content_margin_all(0);
    muenze->add_theme_stylebox_override("panel", gold);
    muenze->set_custom_minimum_size({MUENZE, MUENZE});
    muenze->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    ignorieren(*muenze);
    // From level 100 on, the third digit needs the smaller size to fit the coin.
    auto* zahl = muenze->add_child(
        UiTheme::body(std::to_string(level), UiTheme::DEEP, level < 100 ? 40 : 32));
    zahl->set_name("zahl");
    zahl->set_horizontal_alignment(engine::HAlign::Center);
    zahl->set_vertical_alignment(engine::VAlign::Center);

    auto* rechts = block->add_child<engine::VBoxContainer>("fortschritt");
    rechts->set_separation(6);
    rechts->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    rechts->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    ignorieren(*rechts);
    auto* kopfzeile = rechts->add_child<engine::HBoxContainer>("zeile");
    ignorieren(*kopfzeile);
    auto* titel = kopfzeile->add_child(
        UiTheme::body(engine::tr("ERFOLG_KAT_TAUCHERLEVEL"), UiTheme::BRASS, 30));
    titel->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    kopfzeile
        ->add_child(
            UiTheme::body(std::to_string(Taucherlevel::prozent(gesamt)) + " %", UiTheme::FOAM, 30))
        ->set_name("prozent");
    auto* balken = rechts->add_child<engine::ProgressBar>("balken");
    UiTheme::balken(balken);
    balken->set_min(0);
    // The bar runs from 0 to 1, so the step has to be a small fraction; a step of 1 would leave it
    // only empty or full.
    balken->set_max(1);
    balken->set_step(0.001);
    balken->set_value(Taucherlevel::anteil(gesamt));
    balken->set_custom_minimum_size({0, 22});
    ignorieren(*balken);
    // Never below zero, so a total already at or past the next threshold reads as 0 points left.
    // With a threshold of 1500 and a total of 1200 the line names 300.
    const std::int64_t fehlt = std::max<std::int64_t>(naechste - gesamt, 0);
    rechts
        ->add_child(UiTheme::body(
            engine::tr("UI_LEVEL_NOCH",
                       {{"punkte", BestenlisteBildschirm::kurz(fehlt)}, {"level", level + 1}}),
            UiTheme::MUTED, 24))
        ->set_name("noch");
}

// Lays out four slots in two columns whatever the player has earned. The first slots take the
// sorted badges and open their detail; those left over stay as empty places whose tap leads to the
// collection. Further badges are not shown.
std::unique_ptr<Control> ProfilAnsicht::abzeichen_panel() {
    auto p = panel("abzeichen");
    auto* raster = p->add_child<engine::GridContainer>(2, "raster");
    raster->set_h_separation(static_cast<int>(kAbzeichenLuecke));
    raster->set_v_separation(static_cast<int>(kAbzeichenLuecke));
    raster->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    raster->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    ignorieren(*raster);
    const Value beste = beste_abzeichen();
    const auto platz_bild = Bilder::laden(TROPHAEENPLATZ);
    for (std::size_t i = 0; i < 4; ++i) {
        auto* platz =
            raster->add_child<engine::TextureRect>(platz_bild, "platz_" + std::to_string(i));
        platz->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
        platz->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
        platz->set_custom_minimum_size({ABZEICHEN_PLATZ, ABZEICHEN_PLATZ});
        platz->set_cursor_shape(engine::CursorShape::PointingHand);
        if (i >= beste.size()) {
            platz->gui_input_received.connect(platz, [this](const engine::InputEvent& e) {
                if (UiTheme::ist_tipp(e))
                    zur_sammlung();
            });
            continue;
        }
        // A copy, which the tap handler below copies again: the sorted list is local to this
        // method and gone long before anyone taps.
        const Value abzeichen = beste[i];
        auto orden = ErfolgOrden::fuer(abzeichen, true);
        orden->set_name("orden");
        // Inset by 8 on each side, so the badge leaves the slot's rim visible: 134 - 2 * 8 = 118
        // at the slot's minimum size.
        orden->set_offsets_preset(engine::LayoutPreset::FullRect, kOrdenEinzug);
        platz->set_tooltip(Erfolge::name(abzeichen));
        platz->add_child(std::move(orden));
        platz->gui_input_received.connect(platz, [this, abzeichen](const engine::InputEvent& e) {
            if (UiTheme::ist_tipp(e))
                detail_zeigen(abzeichen);
        });
    }
    return p;
}

// Makes the same eight tiles in a fixed order for either column count, as two rows of four or four
// rows of two. A missing game state or content database shows as zeros and never drops a tile, so
// the grid keeps its shape.
std::unique_ptr<Control> ProfilAnsicht::leisten_panel(int spalten) {
    const auto* spiel = Registry::get<GameState>();
    const auto* db = Registry::get<ContentDB>();
    const std::int64_t level_zahl = db ? static_cast<std::int64_t>(db->all_world_ids().size()) : 0;
    const std::int64_t arten_zahl = db ? static_cast<std::int64_t>(db->all_fish_ids().size()) : 0;
    SaisonPass saison;
    const auto kurz = BestenlisteBildschirm::kurz;

    auto p = panel("leisten");
    auto* raster = p->add_child<engine::GridContainer>(spalten, "raster");
    raster->set_h_separation(static_cast<int>(kKachelLuecke));
    raster->set_v_separation(static_cast<int>(kKachelLuecke));
    raster->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    raster->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    ignorieren(*raster);
    // Each level counts for three stars, so 20 levels make the tile read "x / 60".
    raster->add_child(
        kachel("UI_PROFILE_STARS", bruch(spiel ? spiel->total_stars() : 0, level_zahl * 3)));
    raster->add_child(
        kachel("UI_PROFILE_SPECIES", bruch(spiel ? spiel->arten_gesammelt() : 0, arten_zahl)));
    raster->add_child(kachel("UI_PROFIL_K_TAUCHGAENGE", kurz(spiel ? spiel->tauchgaenge() : 0)));
    raster->add_child(kachel("UI_PROFIL_K_FOTOS", kurz(fotos_gesamt())));
    raster->add_child(kachel("UI_PROFIL_K_MUSCHELN", kurz(spiel ? spiel->shells() : 0), "muschel"));
    raster->add_child(
        kachel("UI_PROFIL_K_PRISMA", kurz(spiel ? spiel->prisma_shells() : 0), "prisma"));
    raster->add_child(kachel("UI_PROFIL_K_SAISON", kurz(saison.punkte())));
    raster->add_child(
        kachel("UI_PROFIL_K_BESTE",
               kurz(engine::as_int(engine::member(SaisonPass::beste_saison(), "punkte"), 0))));
    return p;
}

// Builds one wooden tile. titel is both the translation key and the node's name, and wert arrives
// as finished text. Paddings, sizes and fonts follow massstab_, while border, corner radius and
// outline stay fixed. A non-empty waehrung chooses the row made by UiTheme over a plain label.
std::unique_ptr<Control> ProfilAnsicht::kachel(const std::string& titel, const std::string& wert,
                                               const std::string& waehrung) {
    const double m = massstab_;
    auto k = std::make_unique<engine::PanelContainer>(titel);
    auto holz = std::make_shared<engine::StyleBoxFlat>(kHolz);
    holz->set_corner_radius_all(12);
    holz->set_border_width_all(3);
    holz->border_color = kHolzRand;
    holz->set_content_margin(engine::Side::Left, 14 * m);
    holz->set_content_margin(engine::Side::Right, 14 * m);
    holz->set_content_margin(engine::Side::Top, 8 * m);
    holz->set_content_margin(engine::Side::Bottom, 8 * m);
    k->add_theme_stylebox_override("panel", holz);
    k->set_custom_minimum_size({KACHEL_BREITE * m, KACHEL_HOEHE * m});
    ignorieren(*k);
    auto* spalte = k->add_child<engine::VBoxContainer>("spalte");
    spalte->set_alignment(engine::BoxContainer::Alignment::Center);
    ignorieren(*spalte);
    auto* kopf = spalte->add_child(UiTheme::body(
        engine::tr(titel), ProfilAnsicht::HOLZSCHRIFT.with_alpha(0.85f), gerundet(18 * m)));
    kopf->set_name("titel");
    // A long translation is shortened within the tile instead of pushing it wider than its column.
    kopf->set_ellipsis(true);
    engine::Label* zahl = nullptr;
    if (!waehrung.empty()) {
        // The row is made with a placeholder amount of 0, then its "wert" label receives the text
        // already prepared by the caller. If no such label is found the tile keeps the row as it
        // is, and the outline below is skipped.
        auto* reihe =
            spalte->add_child(UiTheme::waehrung(waehrung, 0, gerundet(30 * m), HOLZSCHRIFT));
        zahl = dynamic_cast<engine::Label*>(reihe->find_child("wert"));
        if (zahl)
            zahl->set_text(wert);
    } else {
        zahl = spalte->add_child(UiTheme::body(wert, HOLZSCHRIFT, gerundet(32 * m)));
        zahl->set_name("wert");
    }
    if (zahl)
        zahl->set_outline(3, kKontur);
    return k;
}

// --- taps ------------------------------------------------------------------------------

void ProfilAnsicht::bild_antippen() {
    // One chooser at a time: further taps do nothing while wahl_ still refers to one.
    if (wahl_.get())
        return;
    auto wahl = std::make_unique<ProfilBildWahl>();
    // Connected before the chooser joins the tree, so no choice can be missed. The header is
    // updated in place, picture and crown number together, because the screen is not rebuilt.
    wahl->gewaehlt.connect(this, [this](const std::string& id) {
        if (engine::TextureRect* bild = kopfbild_.get()) {
            bild->set_texture(_bild(id));
            KronenZahl::anhaengen(*bild, id, 44);
        }
    });
    wahl_ = engine::ObjectRef<ProfilBildWahl>(add_child(std::move(wahl)));
}

void ProfilAnsicht::zur_sammlung() {
    // One tap, one change, whichever way out was taken first.
    if (UiTheme::szenenwechsel_unterwegs(*this))
        return;
    // The second callback brings the player back here after this view may have been destroyed, so
    // it captures the router's address and not this. The router has to outlive the scene.
    SceneRouter* r = &router_;
    r->go_to_codex("erfolge", [r] { r->go_to_profil(); });
}

void ProfilAnsicht::detail_zeigen(const Value& abzeichen) {
    if (detail_.get())
        return;
    auto detail = std::make_unique<ErfolgDetail>();
    // Both fields are filled in before add_child, so they are in place when the detail enters the
    // tree. Its way to the collection goes through the guarded method above, like the empty slots.
    detail->abzeichen = abzeichen;
    detail->zur_sammlung = [this] { zur_sammlung(); };
    detail_ = engine::ObjectRef<ErfolgDetail>(add_child(std::move(detail)));
}

NamensSchild* ProfilAnsicht::namensschild() const {
    // Null before the screen is built, since ziel finds no entry then.
    return dynamic_cast<NamensSchild*>(ziel("name"));
}

Control* ProfilAnsicht::ziel(const std::string& kennung) const {
    // find leaves the map unchanged for an unknown name, which operator[] would add. Callers have
    // to expect null, for an unknown name as well as for a reference that no longer yields a
    // control.
    const auto it = ziele_.find(kennung);
    return it == ziele_.end() ? nullptr : it->second.get();
}

// --- tour ------------------------------------------------------------------------------

void ProfilAnsicht::tour_anbieten() {
    // Collects a centred welcome without a target, then one step per control in the order listed
    // here, and hands the list to EinsteigerTour.
    std::vector<EinsteigerTour::Schritt> folge;
    EinsteigerTour::Schritt willkommen;
    willkommen.text = "UI_TOUR_PROFIL_WILLKOMMEN";
    willkommen.mitte = true;
    folge.push_back(willkommen);
    const std::pair<const char*, const char*> schritte[] = {
        {"UI_TOUR_PROFIL_BILD", "bild"},
        {"UI_TOUR_PROFIL_NAME", "name"},
        {"UI_TOUR_PROFIL_LEISTEN", "leisten"},
        {"UI_TOUR_PROFIL_ABZEICHEN", "abzeichen"},
        {"UI_TOUR_PROFIL_LEVEL", "level"}};
    for (const auto& [text, kennung] : schritte) {
        Control* c = ziel(kennung);
        // A step without its control is left out, so the tour never points at nothing; the
        // remaining steps keep their order.
        if (!c)
            continue;
        EinsteigerTour::Schritt s;
        s.text = text;
        // feld takes a shared list of references, here with a single control in it. References
        // instead of bare pointers let a step notice that its target is gone.
        s.auf = EinsteigerTour::feld(std::make_shared<std::vector<engine::ObjectRef<Control>>>(
            1, engine::ObjectRef<Control>(c)));
        folge.push_back(std::move(s));
    }
    tour_ = engine::ObjectRef<EinsteigerTour>(EinsteigerTour::zeige(*this, TOUR, std::move(folge)));
}

}  // namespace glimmaro
