/*
 * Shows the season pass as a page: a head with title, balances and progress, and below it a
 * sideways track with one column per tier. The frame is built once on entering the tree;
 * zeichnen() then replaces the columns from the state in pass_, at the start and after each claim.
 * Taps reach the stage as a whole, and tippen() works out tier and row from the position, then
 * opens a card or claims at once. A claim books first, redraws the tiles, and lets the balance
 * labels catch up when the flying pieces have landed.
 */
#include "ui/menu/SaisonBildschirm.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "core/AudioDirector.h"
#include "core/Auswertung.h"
#include "core/Registry.h"
#include "core/SafeArea.h"
#include "economy/SaisonPass.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/ProgressBar.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "engine/os/InputEvent.h"
#include "engine/render/DrawList.h"
#include "ui/Bilder.h"
#include "ui/EinsteigerTour.h"
#include "ui/UiTheme.h"
#include "ui/menu/BelohnungsFlug.h"
#include "ui/menu/SaisonBelohnung.h"
#include "ui/menu/SaisonSchiene.h"

namespace glimmaro {

using engine::Color;
using engine::Control;
using engine::ObjectRef;
using engine::Value;
using engine::Vec2;

namespace {

constexpr Color kSchleier{0.04f, 0.2f, 0.3f, 0.38f};
constexpr Color kLeistenGrund{0.03f, 0.16f, 0.24f, 0.72f};
constexpr Color kAbholbar{0.18f, 0.62f, 0.42f, 0.96f};
constexpr Color kAbgeholt{0.12f, 0.3f, 0.4f, 0.55f};
constexpr Color kOffen{0.16f, 0.44f, 0.58f, 0.92f};
constexpr Color kFeldRand{0.34f, 0.6f, 0.72f, 0.65f};
constexpr Color kKnotenRing{0.02f, 0.12f, 0.2f, 0.95f};
constexpr Color kKnotenLeer{0.04f, 0.16f, 0.25f, 0.96f};
constexpr Color kKnotenLeerRing{0.1f, 0.3f, 0.42f, 0.9f};
constexpr Color kKartenSchleier{0.02f, 0.1f, 0.16f, 0.86f};
constexpr Color kKarte{0.06f, 0.22f, 0.32f, 0.97f};
// Centres a tile in its column; the free row uses the same x.
constexpr double kClubX = (SaisonBildschirm::SPALTE - SaisonBildschirm::FELD.x) / 2;
constexpr double kKnotenX = (SaisonBildschirm::SPALTE - SaisonBildschirm::KNOTEN) / 2;
// Centres the node on MITTE, the height that spur_bauen() also gives the rail, so the line runs
// through the middle of the nodes.
constexpr double kKnotenY = SaisonBildschirm::MITTE - SaisonBildschirm::KNOTEN / 2;
constexpr double kBildAnteil = 0.56;
constexpr const char* kHaken = "\xE2\x9C\x93";  // ✓

// Needs an entry for every name in SaisonBelohnung::KONTO: konto_leiste() looks names up with
// at(), which throws on a missing one.
const std::map<std::string, const char*>& konto_bilder() {
    static const std::map<std::string, const char*> bilder = {{"muscheln", "ui_muschel"},
                                                              {"prisma", "ui_prisma_muschel"},
                                                              {"booster_klein", "ui_booster_klein"},
                                                              {"booster_pro", "ui_booster_pro"}};
    return bilder;
}

// Without their pictures the currencies show their glyphs, as the kit's do.
std::string konto_zeichen(const std::string& konto) {
    if (konto == "muscheln")
        return UiTheme::waehrung_zeichen("muschel");
    if (konto == "prisma")
        return UiTheme::waehrung_zeichen("prisma");
    return "";
}

// Without an AudioDirector in the registry the page simply stays silent; melden() treats a missing
// Auswertung the same way.
void ton(const char* name) {
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton(name);
}

void melden(const Value& werte, const char* ereignis) {
    if (auto* a = Registry::get<Auswertung>())
        a->melden(ereignis, werte);
}

// The whole number a label shows; 0 when it shows none.
std::int64_t gezeigt(const engine::Label* label) {
    if (!label)
        return 0;
    const std::string& t = label->text();
    std::int64_t wert = 0;
    // The text must be a number from first to last character. "120" gives 120, while "120 x" or an
    // empty label gives 0, because parsing then fails or stops before the end.
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert);
    return fehler == std::errc() && ende == t.data() + t.size() ? wert : 0;
}

// The picture ignores the pointer so that a tap on it still belongs to what lies beneath. Its own
// size is ignored too: `kante` sets the square, and the picture is fitted into it without
// distortion.
std::unique_ptr<engine::TextureRect> bild(const std::string& name, double kante) {
    auto pic = std::make_unique<engine::TextureRect>(Bilder::laden(name), "bild");
    pic->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    pic->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
    pic->set_custom_minimum_size({kante, kante});
    pic->set_mouse_filter(engine::MouseFilter::Ignore);
    pic->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    pic->set_meta("bild", name);
    return pic;
}

std::shared_ptr<engine::StyleBoxFlat> platte(Color fuellung, Color rand, int radius) {
    auto box = std::make_shared<engine::StyleBoxFlat>(fuellung);
    box->set_corner_radius_all(radius);
    box->set_border_width_all(3);
    box->border_color = rand;
    box->shadow_size = 0;
    box->set_content_margin_all(3);
    return box;
}

std::shared_ptr<engine::StyleBoxFlat> balken_pille(Color farbe) {
    auto box = std::make_shared<engine::StyleBoxFlat>(farbe);
    // Half of the bar's height of 18, which makes the ends fully round.
    box->set_corner_radius_all(9);
    box->border_width = {};
    box->shadow_size = 0;
    box->set_content_margin_all(0);
    return box;
}

void ignorieren(Control& c) {
    c.set_mouse_filter(engine::MouseFilter::Ignore);
}

}  // namespace

// The list of tour targets is created here and stays the same object for the page's life;
// zeichnen() only changes its contents, so whoever shares the pointer sees the current tiles.
SaisonBildschirm::SaisonBildschirm()
    : Control("SaisonBildschirm"),
      tour_ziele_(std::make_shared<std::vector<ObjectRef<Control>>>()) {
    set_offsets_preset(engine::LayoutPreset::FullRect);
}

SaisonBildschirm::~SaisonBildschirm() = default;

// Length of the filled rail. The node of tier n sits at SPALTE * (n - 0.5), so tier 3 with
// progress 0.5 gives 3.0 columns, halfway between nodes 3 and 4. Tier 0 with progress 0.2 would
// give -0.3 and is held at 0; tier 10 of 10 with progress 1 stops at 9.5, the last node.
double SaisonBildschirm::schiene_bis(std::int64_t stufe, double fortschritt, std::int64_t anzahl) {
    // Without tiers there is no last node, and the clamp must not turn over.
    const double hoechstens = std::max(0.0, SPALTE * (static_cast<double>(anzahl) - 0.5));
    return std::clamp(SPALTE * (static_cast<double>(stufe) - 0.5 + fortschritt), 0.0, hoechstens);
}

// --- building ---------------------------------------------------------------------------

void SaisonBildschirm::enter_tree() {
    Control::enter_tree();
    // A node can enter the tree more than once; the flag keeps a second entry from building the
    // whole page again over the first.
    if (gebaut_)
        return;
    gebaut_ = true;
    bauen();
}

// The order matters. pass_ has to exist before kopf() reads the season's name and remaining time,
// and kopf() and spur_bauen() have to create the labels, bar, stage and rail that zeichnen() fills
// through their references. The close button is added after the column, so it is not covered by
// it.
void SaisonBildschirm::bauen() {
    melden(Value{{"ziel", "saison"}}, "bildschirm");
    melden(Value{{"stand", "angesehen"}}, "saisonpass");
    ton("fenster_auf");
    set_z_index(ORDNUNG);
    set_mouse_filter(engine::MouseFilter::Stop);

    hintergrund();
    pass_ = std::make_unique<SaisonPass>();

    auto* spalte = UiTheme::seitenspalte(*this, 24, 12, 12, 10);
    kopf(*spalte);
    spur_bauen(*spalte);

    zeichnen(true);
    // Its way back reloads the screen beneath: one press, one change.
    engine::Button* zu = UiTheme::schliessknopf(*this, {});
    zu->set_name("schliessen");
    UiTheme::szenenknopf(*zu, [this] { _schliessen(); });
    tour_anbieten();
}

void SaisonBildschirm::hintergrund() {
    UiTheme::background(*this);
    // The plain background is laid first in any case and remains visible when the picture is not
    // packaged. The veil then goes over either one, which keeps the text above it readable.
    if (Bilder::gibt_es(HINTERGRUND)) {
        auto* pic = add_child<engine::TextureRect>(Bilder::laden(HINTERGRUND), "kulisse");
        pic->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
        pic->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCovered);
        pic->set_offsets_preset(engine::LayoutPreset::FullRect);
        ignorieren(*pic);
    }
    auto* schleier = add_child<engine::ColorRect>(kSchleier, "schleier");
    schleier->set_offsets_preset(engine::LayoutPreset::FullRect);
    ignorieren(*schleier);
}

void SaisonBildschirm::kopf(Control& spalte) {
    const auto* area = Registry::get<SafeArea>();
    const double links = area ? area->links() : 0, rechts = area ? area->rechts() : 0;
    const engine::Gui* gui = engine::Gui::of(this);
    const double breite = gui ? gui->view_size().x : size().x;
    // Judged by the width left between the safe-area insets, not by the full view: a wide screen
    // with large insets can still count as narrow and get the smaller title and tighter balance
    // strip.
    const bool schmal = breite - links - rechts < SCHMAL_UNTER;

    auto* zeile = spalte.add_child<engine::HBoxContainer>("kopf");
    zeile->set_separation(0);
    ignorieren(*zeile);
    // Room for the close button, which keeps the top left corner in every
    // language: a right-to-left row ends there.
    auto luecke = std::make_unique<Control>("luecke");
    // Exactly one of the two rtl() checks hands this spacer to the row: before the texts when
    // reading left to right, after them otherwise. Both cases leave it on the left of the screen.
    luecke->set_custom_minimum_size({UiTheme::SCHLIESS_DURCHMESSER + 12 - 24, 0});
    ignorieren(*luecke);
    if (!UiTheme::rtl())
        zeile->add_child(std::move(luecke));

    auto* texte = zeile->add_child<engine::VBoxContainer>("texte");
    texte->set_separation(2);
    texte->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    ignorieren(*texte);

    auto* titel_zeile = texte->add_child<engine::HBoxContainer>("titel_zeile");
    titel_zeile->set_separation(16);
    ignorieren(*titel_zeile);
    const std::string name_key = engine::as_text(engine::member(pass_->saison(), "name_key"), "");
    // A season without a name of its own gets the general title.
    auto* titel = titel_zeile->add_child(
        UiTheme::title(engine::tr(name_key.empty() ? "UI_SEASON" : name_key), schmal ? 32 : 38));
    titel->set_name("titel");
    // A long season name is cut with an ellipsis, down to 120 wide, instead of pushing the balance
    // strip out of the row.
    titel->set_ellipsis(true);
    titel->set_custom_minimum_size({120, 0});
    titel->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    titel->set_vertical_alignment(engine::VAlign::Center);
    titel_ = titel;
    konto_leiste(*titel_zeile, schmal);

    auto* stufen_zeile = texte->add_child<engine::HBoxContainer>("stufen_zeile");
    ignorieren(*stufen_zeile);
    // Left empty here: the text depends on the tier reached, and zeichnen() writes it again after
    // every claim. The remaining time beside it is set once, when the page is built.
    auto* stufe = stufen_zeile->add_child(UiTheme::body("", UiTheme::BRASS, 24));
    stufe->set_name("stufe");
    stufe->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    stufen_zeile_ = stufe;
    auto* rest = stufen_zeile->add_child(UiTheme::body(pass_->restzeit_text(), UiTheme::FOAM, 22));
    rest->set_name("restzeit");
    rest->set_horizontal_alignment(engine::HAlign::Right);

    auto* bar = texte->add_child<engine::ProgressBar>("fortschritt");
    bar->set_min(0);
    bar->set_max(1);
    // The bar runs from 0 to 1, so its step has to be a small fraction; a step of 1 could show
    // only empty or full.
    bar->set_step(0.001);
    bar->set_custom_minimum_size({300, 18});
    bar->set_size_flags_horizontal(engine::SizeFlags::ShrinkBegin);
    bar->add_theme_stylebox_override("background", balken_pille(SaisonSchiene::LEER));
    bar->add_theme_stylebox_override("fill", balken_pille(SaisonSchiene::VOLL));
    ignorieren(*bar);
    balken_ = bar;

    if (UiTheme::rtl())
        zeile->add_child(std::move(luecke));
}

void SaisonBildschirm::konto_leiste(Control& zeile, bool schmal) {
    auto* pille = zeile.add_child<engine::PanelContainer>("konto");
    auto stil = UiTheme::pill(kLeistenGrund, 26, true);
    stil->set_content_margin(engine::Side::Top, 4);
    stil->set_content_margin(engine::Side::Bottom, 4);
    pille->add_theme_stylebox_override("panel", stil);
    pille->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    ignorieren(*pille);
    auto* reihe = pille->add_child<engine::HBoxContainer>("boxen");
    reihe->set_separation(schmal ? 12 : 20);
    ignorieren(*reihe);
    for (const char* key : SaisonBelohnung::KONTO) {
        auto* box = reihe->add_child<engine::HBoxContainer>(std::string("konto_") + key);
        box->set_separation(6);
        ignorieren(*box);
        const char* name = konto_bilder().at(key);
        const std::string zeichen = konto_zeichen(key);
        // The picture comes first, the glyph is the stand-by for the two currencies. A food box
        // without its picture shows the number alone, since konto_zeichen() has no glyph for it.
        if (Bilder::gibt_es(name))
            box->add_child(bild(name, 40));
        else if (!zeichen.empty())
            box->add_child(UiTheme::body(zeichen, UiTheme::WAEHRUNG_FARBE, 28))
                ->set_name("zeichen");
        auto* zahl = box->add_child(UiTheme::body(std::to_string(SaisonBelohnung::stand(key)),
                                                  UiTheme::WAEHRUNG_FARBE, 28));
        zahl->set_name("zahl");
        zahl->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
        // Box and number are kept under the balance's name. The box is the target the pieces fly
        // to, and the number is what abholen() holds back and nachzaehlen() counts up.
        konto_[key] = {box, zahl};
    }
}

// Builds the fixed parts of the track, which outlive every redraw: the row captions, the stage
// that takes the input, the rail and an empty holder for the tier columns. Only the holder's
// children are exchanged later.
void SaisonBildschirm::spur_bauen(Control& spalte) {
    auto* spur = spalte.add_child<engine::ScrollContainer>("spur");
    spur->set_horizontal_mode(engine::ScrollContainer::ScrollMode::Auto);
    spur->set_vertical_mode(engine::ScrollContainer::ScrollMode::Disabled);
    spur->set_scroll_deadzone(ZIEHZONE);
    spur->set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    // The track reads from the first tier on the left in every language.
    spur->set_layout_direction(engine::LayoutDirection::Ltr);
    spur_ = spur;

    auto* inhalt = spur->add_child<engine::HBoxContainer>("inhalt");
    inhalt->set_separation(static_cast<int>(BESCHRIFTUNG_LUFT));
    ignorieren(*inhalt);

    auto* zeilen = inhalt->add_child<Control>("zeilen");
    zeilen->set_custom_minimum_size({BESCHRIFTUNG_BREITE, BAHN_HOEHE});
    zeilen->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    ignorieren(*zeilen);
    // `y` is the top of a tile row and the caption is as tall as a tile, so each caption stands
    // level with its row: 0 for the club row, FREI_Y for the free one.
    auto zeilen_text = [&](const char* key, Color farbe, double y) {
        auto* l = zeilen->add_child(UiTheme::body(engine::tr(key), farbe, 24));
        UiTheme::_shadow(*l, 24);
        l->set_autowrap(true);
        l->set_horizontal_alignment(engine::HAlign::Right);
        l->set_vertical_alignment(engine::VAlign::Center);
        l->set_offsets(0, y, BESCHRIFTUNG_BREITE, y + FELD.y);
        return l;
    };
    zeilen_text("UI_SEASON_ROW_CLUB", UiTheme::BRASS, 0)->set_name("zeile_club");
    zeilen_text("UI_SEASON_ROW_FREE", UiTheme::FOAM, FREI_Y)->set_name("zeile_frei");

    auto* buehne = inhalt->add_child<Control>("buehne");
    buehne->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    // One handler on the stage serves all tiles. The tiles themselves ignore the pointer, so
    // redrawing them leaves no connections to renew.
    buehne->gui_input_received.connect(buehne,
                                       [this](const engine::InputEvent& e) { buehne_eingabe(e); });
    buehne_ = buehne;
    // The rail is added before the columns and therefore drawn beneath the nodes.
    auto* schiene = buehne->add_child<SaisonSchiene>();
    schiene->set_offsets_preset(engine::LayoutPreset::FullRect);
    schiene->hoehe_mitte = MITTE;
    schiene_ = schiene;
    auto* spalten = buehne->add_child<Control>("spalten");
    spalten->set_offsets_preset(engine::LayoutPreset::FullRect);
    ignorieren(*spalten);
    spalten_ = spalten;
}

// --- drawing ----------------------------------------------------------------------------

void SaisonBildschirm::zeichnen(bool mit_scroll) {
    // Emptied before the old tiles go and refilled by spalte_fuer(), so that the list does not
    // keep tiles of an earlier drawing.
    tour_ziele_->clear();
    for (engine::Node* alt : spalten_->children()) {
        // queue_free() removes a column only later. Until then it would be drawn together with its
        // replacement, hence the hiding; feld() skips such columns for the same reason.
        if (auto* c = dynamic_cast<Control*>(alt))
            c->hide();
        alt->queue_free();
    }
    const std::int64_t stufe = pass_->stufe();
    stufen_zeile_->set_text(engine::tr("UI_SEASON_TIER", {{"stufe", stufe},
                                                          {"hoechste", pass_->hoechste_stufe()},
                                                          {"fehlt", pass_->bis_naechste()}}));
    balken_->set_value(pass_->fortschritt());

    const Value stufen = pass_->stufen();
    const auto anzahl = static_cast<std::int64_t>(stufen.size());
    for (std::int64_t k = 1; k <= anzahl; ++k) {
        const Value& eintrag = engine::as_dict(stufen[static_cast<std::size_t>(k - 1)]);
        // Tiers go by their place in the list, as the season rules claim them.
        auto spalte = spalte_fuer(k, eintrag, k <= stufe);
        spalte->set_offsets(SPALTE * static_cast<double>(k - 1), 0, SPALTE * static_cast<double>(k),
                            BAHN_HOEHE);
        spalten_->add_child(std::move(spalte));
    }
    buehne_->set_custom_minimum_size({SPALTE * static_cast<double>(anzahl), BAHN_HOEHE});
    schiene_->gefuellt_bis = schiene_bis(stufe, pass_->fortschritt(), anzahl);
    // The rail ends at the centre of the last node, half a column before the stage does: 9.5
    // columns for 10 tiers.
    schiene_->ende = SPALTE * (static_cast<double>(anzahl) - 0.5);
    schiene_->queue_redraw();

    if (mit_scroll && get_tree()) {
        // Tier n starts n - 1 columns behind the captions and their gap; stopping half a column
        // earlier leaves part of the tier before it in view. For tier 5 that is 3.5 columns past
        // the captions. The offset is never below 0.
        const int ziel =
            static_cast<int>(std::max(0.0, BESCHRIFTUNG_BREITE + BESCHRIFTUNG_LUFT +
                                               (static_cast<double>(stufe) - 1.5) * SPALTE));
        ObjectRef<engine::ScrollContainer> spur = spur_;
        // Set a frame later, since the columns and the stage width have only just changed. The
        // reference is checked then because the track may be gone by that time.
        get_tree()->after_frames(
            1,
            [spur, ziel] {
                if (spur)
                    spur->set_h_scroll(ziel);
            },
            this);
    }
}

std::unique_ptr<Control> SaisonBildschirm::spalte_fuer(std::int64_t nummer, const Value& stufe,
                                                       bool erreicht) {
    auto spalte = std::make_unique<Control>("stufe_" + std::to_string(nummer));
    ignorieren(*spalte);
    auto* club = spalte->add_child(
        kachel(nummer, SaisonPass::BAHN_CLUB, engine::as_dict(engine::member(stufe, "club"))));
    club->set_offsets(kClubX, 0, kClubX + FELD.x, FELD.y);
    auto* frei = spalte->add_child(
        kachel(nummer, SaisonPass::BAHN_FREI, engine::as_dict(engine::member(stufe, "frei"))));
    frei->set_offsets(kClubX, FREI_Y, kClubX + FELD.x, FREI_Y + FELD.y);
    // Just the free row's tiles are collected as targets for the tour's last step.
    tour_ziele_->push_back(frei);
    auto* punkt = spalte->add_child(knoten(nummer, erreicht));
    punkt->set_offsets(kKnotenX, kKnotenY, kKnotenX + KNOTEN, kKnotenY + KNOTEN);
    return spalte;
}

// A tile has one of three states, and "abholbar" is tested first, so it decides the look should
// both flags be set. The panel is named after its row because feld() searches for it by that name;
// the state is also stored as the "zustand" meta value.
std::unique_ptr<Control> SaisonBildschirm::kachel(std::int64_t nummer, const std::string& bahn,
                                                  const Value& belohnung) {
    const bool abholbar = pass_->abholbar(nummer, bahn);
    const bool abgeholt = pass_->abgeholt(nummer, bahn);
    auto feld = std::make_unique<engine::PanelContainer>(bahn);
    const auto stil = abholbar   ? platte(kAbholbar, UiTheme::BRASS, 18)
                      : abgeholt ? platte(kAbgeholt, kFeldRand, 18)
                                 : platte(kOffen, kFeldRand, 18);
    feld->add_theme_stylebox_override("panel", stil);
    feld->set_custom_minimum_size(FELD);
    feld->set_meta("zustand", abholbar ? "abholbar" : abgeholt ? "abgeholt" : "offen");
    ignorieren(*feld);

    auto* inhalt = feld->add_child<engine::VBoxContainer>("inhalt");
    inhalt->set_separation(2);
    inhalt->set_alignment(engine::BoxContainer::Alignment::Center);
    ignorieren(*inhalt);
    // A reward whose picture is not packaged still gets a tile, with its text alone. A claimed one
    // is dimmed to 40 % and marked with a tick.
    if (SaisonBelohnung::hat_bild(belohnung)) {
        auto* pic =
            inhalt->add_child(bild(SaisonBelohnung::bild_name(belohnung), FELD.x * kBildAnteil));
        if (abgeholt)
            pic->set_modulate({1, 1, 1, 0.4f});
    }
    auto* text = inhalt->add_child(UiTheme::body(SaisonBelohnung::text(belohnung),
                                                 abgeholt ? UiTheme::MUTED : UiTheme::FOAM, 24));
    text->set_name("text");
    text->set_horizontal_alignment(engine::HAlign::Center);
    text->set_autowrap(true);
    if (abgeholt) {
        auto* haken = inhalt->add_child(UiTheme::body(kHaken, UiTheme::BRASS, 30));
        haken->set_name("haken");
        haken->set_horizontal_alignment(engine::HAlign::Center);
    }
    return feld;
}

std::unique_ptr<Control> SaisonBildschirm::knoten(std::int64_t nummer, bool erreicht) {
    auto punkt = std::make_unique<Control>("knoten");
    ignorieren(*punkt);
    const Color fuellung = erreicht ? UiTheme::BRASS : kKnotenLeer;
    const Color ring = erreicht ? kKnotenRing : kKnotenLeerRing;
    Control* p = punkt.get();
    // Colours are copied into the function, so a changed state needs a new node, which zeichnen()
    // makes. The pointer is the node that holds the function.
    punkt->set_draw_function([p, fuellung, ring](engine::DrawList& list) {
        const Vec2 mitte = p->size() * 0.5;
        const double r = KNOTEN / 2;
        list.draw_circle(mitte, r, fuellung);
        // The stroke is 4 wide and centred on r - 2, so it covers r - 4 to r and ends flush with
        // the disc.
        list.draw_arc(mitte, r - 2, 0, 2 * std::numbers::pi, 48, ring, 4);
    });
    auto* zahl = punkt->add_child(
        UiTheme::body(std::to_string(nummer), erreicht ? UiTheme::DEEP : UiTheme::MUTED, 28));
    zahl->set_name("zahl");
    zahl->set_offsets_preset(engine::LayoutPreset::FullRect);
    zahl->set_horizontal_alignment(engine::HAlign::Center);
    zahl->set_vertical_alignment(engine::VAlign::Center);
    return punkt;
}

// --- taps, card and claims --------------------------------------------------------------

void SaisonBildschirm::buehne_eingabe(const engine::InputEvent& e) {
    using Type = engine::InputEvent::Type;
    // The press is only remembered; the tap is decided on release. A release farther than WISCHWEG
    // from its press counts as a swipe and does nothing, and one without a press before it is
    // ignored.
    if (e.type == Type::PointerPress) {
        druck_ = e.position;
        gedrueckt_ = true;
    } else if (e.type == Type::PointerRelease && gedrueckt_) {
        // One flag for touch and mouse: a touch that also arrives as a mouse click taps once.
        gedrueckt_ = false;
        if (e.position.distance_to(druck_) <= WISCHWEG)
            tippen(e.position);
    }
}

// Tiers count from 1, the list from 0. A number outside the list gives an empty object instead of
// reading past the end, and the SaisonBelohnung functions then return their fallbacks.
Value SaisonBildschirm::belohnung(std::int64_t nummer, const std::string& bahn) const {
    const Value stufen = pass_->stufen();
    if (nummer < 1 || nummer > static_cast<std::int64_t>(stufen.size()))
        return Value::object();
    return engine::as_dict(engine::member(stufen[static_cast<std::size_t>(nummer - 1)], bahn));
}

// Centre of a tile in global coordinates. The stage's global position is read at the time of the
// call, so the result includes how far the track is scrolled; for tier 3 it lies 2.5 columns from
// the stage's left edge.
Vec2 SaisonBildschirm::feld_mitte(std::int64_t nummer, const std::string& bahn) const {
    const double y = bahn == SaisonPass::BAHN_CLUB ? FELD.y / 2 : FREI_Y + FELD.y / 2;
    return buehne_->global_position() +
           Vec2{static_cast<double>(nummer - 1) * SPALTE + SPALTE / 2, y};
}

void SaisonBildschirm::tippen(Vec2 punkt) {
    const auto anzahl = static_cast<std::int64_t>(pass_->stufen().size());
    // The position is relative to the stage: x at 2.4 columns gives floor(2.4) + 1 = tier 3. The
    // full column width counts, including the margins beside the tile.
    const auto nummer = static_cast<std::int64_t>(std::floor(punkt.x / SPALTE)) + 1;
    if (punkt.x < 0 || nummer < 1 || nummer > anzahl)
        return;
    std::string bahn;
    // The strip between the two rows, where the nodes sit, belongs to neither and ends the tap.
    if (punkt.y < FELD.y)
        bahn = SaisonPass::BAHN_CLUB;
    else if (punkt.y > FREI_Y)
        bahn = SaisonPass::BAHN_FREI;
    else
        return;
    const Value b = belohnung(nummer, bahn);
    // Shells and prisma skip the card and are claimed directly, or do nothing while they cannot be
    // claimed. Every other reward opens its card in any state, so it can be looked at before it is
    // reached.
    if (!SaisonBelohnung::ohne_ansicht(b)) {
        karte_zeigen(nummer, bahn, b, feld_mitte(nummer, bahn));
        return;
    }
    if (pass_->abholbar(nummer, bahn))
        abholen(nummer, bahn, feld_mitte(nummer, bahn));
}

void SaisonBildschirm::karte_zeigen(std::int64_t nummer, const std::string& bahn, const Value& b,
                                    Vec2 feld_mitte) {
    // Closes a card that is still up, so that there is one at most and karte_ refers to the
    // newest.
    karte_schliessen();
    auto* schleier = add_child<engine::ColorRect>(kKartenSchleier, "karte");
    schleier->set_offsets_preset(engine::LayoutPreset::FullRect);
    schleier->set_z_index(KARTEN_ORDNUNG);
    schleier->gui_input_received.connect(schleier, [this](const engine::InputEvent& e) {
        if (UiTheme::ist_tipp(e)) {
            ton("fenster_zu");
            karte_schliessen();
        }
    });
    karte_ = schleier;

    auto* karte = schleier->add_child<engine::PanelContainer>("karte");
    auto stil = platte(kKarte, UiTheme::BRASS, 22);
    stil->set_content_margin_all(28);
    karte->add_theme_stylebox_override("panel", stil);
    auto* spalte = karte->add_child<engine::VBoxContainer>("spalte");
    spalte->set_separation(10);
    engine::TextureRect* pic = nullptr;
    if (SaisonBelohnung::hat_bild(b))
        pic = spalte->add_child(bild(SaisonBelohnung::bild_name(b), 230));
    auto* text = spalte->add_child(UiTheme::body(SaisonBelohnung::text(b), UiTheme::FOAM, 28));
    text->set_name("text");
    text->set_horizontal_alignment(engine::HAlign::Center);
    // The claim button exists only for a reward that can be claimed now; otherwise the card is
    // just a view with a close button.
    if (pass_->abholbar(nummer, bahn)) {
        auto holen = UiTheme::button(engine::tr("UI_SEASON_CLAIM"), true, UiTheme::BRASS, "gold");
        holen->set_name("abholen");
        holen->set_custom_minimum_size({260, 78});
        holen->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
        ObjectRef<engine::TextureRect> bild_ref(pic);
        holen->pressed.connect(holen.get(), [this, nummer, bahn, bild_ref, feld_mitte] {
            // The pieces start from the picture on the card, so its place has to be read before
            // the card closes. A card without a picture starts them from the tile's centre.
            const Vec2 start = bild_ref ? bild_ref->global_rect().center() : feld_mitte;
            karte_schliessen();
            abholen(nummer, bahn, start);
        });
        spalte->add_child(std::move(holen));
    }
    auto zu = UiTheme::button(engine::tr("UI_CLOSE"));
    zu->set_name("schliessen");
    zu->set_custom_minimum_size({260, 62});
    zu->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    zu->set_meta("ton", "fenster_zu");
    zu->pressed.connect(zu.get(), [this] { karte_schliessen(); });
    spalte->add_child(std::move(zu));
    UiTheme::haelt_mittig(schleier, karte);
}

// Does nothing when no card is up. The card is hidden at once but freed later, which matters
// because this also runs from the handlers of the card's own buttons. The reference is cleared
// right away, so a second call finds nothing to close.
void SaisonBildschirm::karte_schliessen() {
    if (Control* k = karte_.get()) {
        k->hide();
        k->queue_free();
    }
    karte_.reset();
}

// Books a claim and shows it. The balances are noted before pass_->abholen(), because afterwards
// stand() already includes the reward. With 120 shells and a reward of 60, the label stays at 120
// during the flight, and nachzaehlen() then takes it to 180.
void SaisonBildschirm::abholen(std::int64_t nummer, const std::string& bahn, Vec2 start) {
    std::map<std::string, std::int64_t> vorher;
    for (const char* key : SaisonBelohnung::KONTO)
        vorher[key] = SaisonBelohnung::stand(key);
    // The season rules book the claim once; a refused one shows nothing.
    if (!pass_->abholen(nummer, bahn))
        return;
    ton("kauf");
    // The strip shows the old balances until the pieces land.
    for (const auto& [key, wert] : vorher) {
        if (engine::Label* zahl = konto_zahl(key))
            zahl->set_text(std::to_string(wert));
    }
    const Value b = belohnung(nummer, bahn);
    // Null for a reward without a box in the strip, such as a decoration or super food. The flight
    // then carries the reward's text instead of "+" and the amount.
    Control* ziel = konto_box(SaisonBelohnung::ziel(b));
    const auto textur =
        SaisonBelohnung::hat_bild(b) ? Bilder::laden(SaisonBelohnung::bild_name(b)) : nullptr;
    const std::string text =
        ziel ? "+" + std::to_string(SaisonBelohnung::menge(b)) : SaisonBelohnung::text(b);
    ObjectRef<SaisonBildschirm> seite(this);
    // The flight reports back later, when the page may already be closed; the reference makes the
    // callback do nothing then.
    BelohnungsFlug::starten(*this, start, ziel, textur, text, SaisonBelohnung::stuecke(b), [seite] {
        if (seite)
            seite->nachzaehlen();
    });
    // The tiles are redrawn now, not on landing, so the claimed one no longer offers itself for a
    // second tap. The scroll position is left alone.
    zeichnen(false);
}

// Counts each label from the number it shows to the present balance, read afresh here instead of
// carried over from the claim. Labels that are already right are left alone.
void SaisonBildschirm::nachzaehlen() {
    for (const char* key : SaisonBelohnung::KONTO) {
        engine::Label* zahl = konto_zahl(key);
        const std::int64_t jetzt = SaisonBelohnung::stand(key);
        const std::int64_t steht = gezeigt(zahl);
        if (zahl && steht != jetzt)
            BelohnungsFlug::hochzaehlen(zahl, steht, jetzt);
    }
}

Control* SaisonBildschirm::konto_box(const std::string& konto) const {
    const auto it = konto_.find(konto);
    return it == konto_.end() ? nullptr : it->second.box.get();
}

engine::Label* SaisonBildschirm::konto_zahl(const std::string& konto) const {
    const auto it = konto_.find(konto);
    return it == konto_.end() ? nullptr : it->second.zahl.get();
}

// Finds the current tile of a tier and row, null when there is none. Right after a redraw old and
// new columns share the same names, so those awaiting deletion have to be skipped, or the hidden
// tile could be returned.
Control* SaisonBildschirm::feld(std::int64_t nummer, const std::string& bahn) const {
    if (!spalten_)
        return nullptr;
    for (engine::Node* spalte : spalten_->children()) {
        if (spalte->is_queued_for_deletion() || spalte->name() != "stufe_" + std::to_string(nummer))
            continue;
        return dynamic_cast<Control*>(spalte->find_child(bahn, false));
    }
    return nullptr;
}

// --- closing and tour -------------------------------------------------------------------

void SaisonBildschirm::_schliessen() {
    // An owner that has set `zurueck` takes over the closing entirely: the page neither hides nor
    // frees itself then. Without it the page removes itself.
    if (zurueck) {
        zurueck();
        return;
    }
    hide();
    queue_free();
}

void SaisonBildschirm::tour_anbieten() {
    engine::SceneTree* tree = get_tree();
    if (!tree)
        return;
    // Three frames leave time for the scroll offset, which zeichnen() sets after one frame, so the
    // tour starts on a track that is already in position.
    tree->after_frames(
        3,
        [this] {
            EinsteigerTour::Schritt willkommen;
            willkommen.text = "UI_TOUR_SAISON_WILLKOMMEN";
            willkommen.mitte = true;
            EinsteigerTour::Schritt stufe;
            stufe.text = "UI_TOUR_SAISON_STUFE";
            // Tier text and progress bar are given together as the target of one step.
            stufe.auf =
                EinsteigerTour::feld(std::vector<Control*>{stufen_zeile_.get(), balken_.get()});
            EinsteigerTour::Schritt bahn;
            bahn.text = "UI_TOUR_SAISON_BAHN";
            // Passes the shared list itself, not a copy, so the step can follow the tiles when a
            // claim redraws them.
            bahn.auf = EinsteigerTour::feld(tour_ziele_);
            tour_ = EinsteigerTour::zeige(*this, TOUR_ID, {willkommen, stufe, bahn});
        },
        this);
}

}  // namespace glimmaro
