/*
 * Builds the window before a dive from the level in `world`: a banner, three columns inside a
 * scroll list (conditions; missions; lenses and food) and a footer. Entering the tree decides the
 * food tip once and builds the content; later choices store their result outside the window and
 * call `neu_bauen()`, which clears and rebuilds everything. Elements worth pointing at are filed
 * in `ziele_` under a key, and the beginner tour asks for their rectangles by that key. Handlers
 * of presses ask `_gesperrt()` first, so nothing more happens once a dive has begun. The window
 * does not change the scene itself: `abgetaucht` hands the level id to whoever listens.
 */
#include "ui/maps/Tauchvorbereitung.h"

#include <cmath>
#include <cstdio>

#include "content/ContentDB.h"
#include "content/FishSpecies.h"
#include "core/AudioDirector.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "economy/AdService.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/FlowContainer.h"
#include "engine/gui/GridContainer.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/RichTextLabel.h"
#include "engine/gui/StyleBoxEmpty.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Log.h"
#include "engine/io/Translations.h"
#include "engine/text/Font.h"
#include "progression/FutterTipp.h"
#include "progression/MissionTracker.h"
#include "ui/Bilder.h"
#include "ui/BoosterZaehler.h"
#include "ui/EinsteigerTour.h"
#include "ui/LevelStars.h"
#include "ui/TouchRolle.h"
#include "ui/UiTheme.h"
#include "ui/dive/AuftragsBild.h"
#include "ui/maps/BoosterTausch.h"
#include "ui/maps/Objektive.h"
#include "ui/maps/SterneInfo.h"
#include "ui/menu/FutterShop.h"
#include "ui/services/VideoAngebot.h"

namespace glimmaro {

namespace {

using engine::Value;

constexpr const char* kHaken = "\xE2\x9C\x93";        // ✓
constexpr const char* kSchloss = "\xF0\x9F\x94\x92";  // 🔒
// Also the cut mark in `_bedingungen()`: a translated condition is split at exactly these five
// bytes, spaces included. A text with another dash or without the spaces stays in one piece.
constexpr const char* kStrich = " \xE2\x80\x94 ";     // " — "
constexpr engine::Color kTippFarbe = hex_farbe(0xffd75e);
// The food rows run strongest first.
constexpr const char* kFutterFolge[] = {GameState::BOOSTER_SUPER, GameState::BOOSTER_PRO,
                                        GameState::BOOSTER_KLEIN};

// Stays silent when no AudioDirector is registered, so callers need no check of their own.
void ton(const char* name) {
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton(name);
}

// The picture's own size is ignored, so `groesse` alone sets the minimum. A zero there means the
// surrounding layout has to give the picture its room. Ignoring the mouse lets a press reach the
// card or banner beneath.
std::unique_ptr<engine::TextureRect> bildfeld(const std::string& name, engine::Vec2 groesse) {
    auto feld = std::make_unique<engine::TextureRect>(Bilder::laden(name), "bild");
    feld->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    feld->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
    feld->set_custom_minimum_size(groesse);
    feld->set_mouse_filter(engine::MouseFilter::Ignore);
    return feld;
}

// The parent owns the label; the returned pointer is only for further settings. The name is what
// `teil()` can look for.
engine::Label* text(engine::Control& eltern, const std::string& inhalt, engine::Color farbe,
                    int groesse, const char* name) {
    auto* label = eltern.add_child(UiTheme::paragraph(inhalt, farbe, groesse));
    label->set_name(name);
    return label;
}

// Builds a new box on each call, so the brass border and glow of the chosen card cannot spill over
// to another card.
std::shared_ptr<engine::StyleBoxFlat> kartenstil(bool gewaehlt) {
    auto box = UiTheme::panel(gewaehlt ? UiTheme::SURFACE : UiTheme::MID);
    if (gewaehlt) {
        box->set_border_width_all(4);
        box->border_color = UiTheme::BRASS;
        box->shadow_color = hex_farbe(0xffcc4d, 0.45f);
        box->shadow_size = 10;
    }
    return box;
}

// All four states share one box, so hovering or disabling does not change a card's frame; a lens
// out of reach is told apart by its contents. Focus gets an empty box and draws no frame.
void ein_aussehen(engine::Button& knopf, const std::shared_ptr<engine::StyleBox>& box) {
    for (const char* zustand : {"normal", "hover", "pressed", "disabled"})
        knopf.add_theme_stylebox_override(zustand, box);
    knopf.add_theme_stylebox_override("focus", std::make_shared<engine::StyleBoxEmpty>());
}

std::int64_t futter_gesamt(GameState& state) {
    std::int64_t summe = 0;
    for (const char* art : GameState::BOOSTER_ARTEN)
        summe += state.booster(art);
    return summe;
}

// Prefers the short name under the key with `_KURZ`. A translation equal to its own key counts as
// missing, and the full name takes its place.
std::string lens_name(const Objektive::Objektiv& o) {
    const std::string kurz = o.name_key + "_KURZ";
    const std::string text = engine::tr(kurz);
    return text == kurz ? engine::tr(o.name_key) : text;
}

// Rounds to whole percent: 0.25 gives "+25 %". A bonus that rounds to 0 or less, such as 0.004,
// shows a tick, which on an owned lens simply says that it is there.
std::string bonus_text(double bonus) {
    const long prozent = std::lround(bonus * 100);
    if (prozent <= 0)
        return kHaken;
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "+%ld %%", prozent);
    return puffer;
}

// Where a label's text stands: its lines, narrowed to the text's width when
// it does not wrap.
engine::Rect2 textfeld(const engine::Label& label) {
    // Adds 4 units of margin on each side of unwrapped text. For a label at x 100, 300 wide, with
    // text 92 wide at scale 1, the field is 100 wide and starts at 96 when left-aligned, at 200
    // when centred and at 304 when right-aligned.
    engine::Rect2 r = label.global_rect();
    const auto font = label.theme_font();
    if (!font)
        return r;
    const engine::Vec2 s = label.scale();
    const double zeilen = std::max(1, label.line_count());
    // Two lines of height 30 give 68: the text plus 4 above and 4 below, the upper 4 coming from
    // the shifted y in the return. At least one line counts, so an empty label still has a height.
    const double hoehe = (zeilen * font->metrics(label.theme_font_size()).line_height + 8) * s.y;
    double breite = r.size.x;
    if (!label.autowrap())
        breite = std::min(breite, (label.minimum_size().x + 8) * s.x);
    double x = r.position.x - 4 * s.x;
    const engine::HAlign a = label.horizontal_alignment();
    // A right-to-left layout swaps the sides: there a label set to Right stands at the left edge,
    // and one set to Left at the right.
    const bool rechts = (a == engine::HAlign::Right) != label.is_layout_rtl();
    if (a == engine::HAlign::Center)
        x = r.position.x + (r.size.x - breite) / 2;
    else if (rechts)
        x = r.end().x - breite + 4 * s.x;
    return {x, r.position.y - 4 * s.y, breite, hoehe};
}

// Containers whose own rectangle may be much wider than their contents; `_rechteck()` measures
// their children instead.
bool ist_reihe(const engine::Control& c) {
    return dynamic_cast<const engine::BoxContainer*>(&c) ||
           dynamic_cast<const engine::FlowContainer*>(&c) ||
           dynamic_cast<const engine::GridContainer*>(&c);
}

}  // namespace

Tauchvorbereitung::Tauchvorbereitung() : engine::Control("Tauchvorbereitung") {}

Tauchvorbereitung::~Tauchvorbereitung() = default;

// Returns at least one entry: the calm card appears exactly when no other condition applies. The
// order of the checks is the order of the cards.
std::vector<Tauchvorbereitung::Bedingung> Tauchvorbereitung::bedingungen(const Value& m) {
    std::vector<Bedingung> aus;
    // The sign is dropped, so a current of -0.3 counts like 0.3. The small margin keeps rounding
    // remains such as 0.001 from producing a card.
    if (std::abs(engine::as_real(engine::member(m, "stroemung"), 0.0)) > 0.01)
        aus.push_back({"vorb_stroemung", "UI_PREP_CURRENT"});
    // Here the neutral value is 1, not 0: a missing entry reads as 1.0 and gives no card, while
    // 1.2 does.
    if (engine::as_real(engine::member(m, "scheu"), 1.0) > 1.01)
        aus.push_back({"vorb_scheu", "UI_PREP_SHY"});
    if (engine::as_real(engine::member(m, "truebwasser"), 0.0) > 0.01)
        aus.push_back({"vorb_truebwasser", "UI_PREP_MURKY"});
    if (engine::as_int(engine::member(m, "strudel"), 0) > 0)
        aus.push_back({"vorb_strudel", "UI_PREP_WHIRL"});
    if (aus.empty())
        aus.push_back({"vorb_ruhig", "UI_PREP_CALM"});
    return aus;
}

// Candidates in order of preference, which `_banner()` tries until a picture exists. With the
// backdrop "riff", level 3 gives "riff_3" then "riff"; level 1 gives "riff" alone. No backdrop
// gives an empty list, and the banner then shows its veil without a picture.
std::vector<std::string> Tauchvorbereitung::banner_namen(const WorldData& welt, const Value& biom) {
    const std::string kulisse = engine::as_text(engine::member(biom, "backdrop"));
    if (kulisse.empty())
        return {};
    const std::int64_t n = welt.level_number();
    if (n > 1)
        return {kulisse + "_" + std::to_string(n), kulisse};
    return {kulisse};
}

// --- opening -------------------------------------------------------------------

void Tauchvorbereitung::enter_tree() {
    engine::Control::enter_tree();
    // A window taken out of the tree and put back enters again; without this flag it would get a
    // second panel and connect its signals twice.
    if (geoeffnet_)
        return;
    geoeffnet_ = true;
    _oeffnen();
}

void Tauchvorbereitung::_oeffnen() {
    ton("fenster_auf");
    set_offsets_preset(engine::LayoutPreset::FullRect);
    set_layout_direction(engine::LayoutDirection::Locale);
    // `world` has to be set before the window is added to the tree. Without it nothing is built
    // and the window removes itself, so the code further down may use `world` unchecked.
    if (!world) {
        engine::log_warning("Tauchvorbereitung: kein Level gesetzt.");
        queue_free();
        return;
    }
    // Swallows every press beside the panel: the window closes by its button only.
    auto* schleier = add_child<engine::ColorRect>(SCHLEIER, "schleier");
    schleier->set_offsets_preset(engine::LayoutPreset::FullRect);

    auto* panel = add_child<engine::PanelContainer>("panel");
    auto stil = UiTheme::panel(PANEL, 22);
    stil->set_content_margin_all(18);
    panel->add_theme_stylebox_override("panel", stil);
    panel->set_meta(UiTheme::VOLL_BREIT, true);
    panel_ = panel;
    auto* inhalt = panel->add_child<engine::VBoxContainer>("inhalt");
    inhalt->set_separation(12);
    inhalt_ = inhalt;

    // Has to come before the first build, since `_bedingungen()` reads `tipp_`. As it is not part
    // of `neu_bauen()`, the tip stays in place through rebuilds in this opening.
    _tipp_entscheiden();
    neu_bauen();

    // One fit for all causes: the panel's size, its minimum size and the window's own size. The
    // two runs on the next frames follow up the first layout, and the tour waits `TOUR_NACH`
    // frames because it needs final positions.
    auto fit = [this] { _einpassen(); };
    panel->resized.connect(panel, fit);
    panel->minimum_size_changed.connect(panel, fit);
    resized.connect(this, fit);
    if (engine::SceneTree* tree = get_tree()) {
        tree->after_frames(1, fit, this);
        tree->after_frames(2, fit, this);
        tree->after_frames(
            TOUR_NACH, [this] { _tour_zeigen(); }, this);
    }
}

void Tauchvorbereitung::_tipp_entscheiden() {
    auto* state = Registry::get<GameState>();
    if (!state)
        return;
    // A video counts only if ads are allowed and some are left for today. The tip is pointless for
    // a player who neither owns food nor can earn it this way, so one of the two must hold.
    const bool videos = AdService::werbung_erlaubt() && AdService::verbleibend_heute() > 0;
    const std::string heute = FutterTipp::heute();
    tipp_ = FutterTipp::faellig(world->id, heute, futter_gesamt(*state) > 0 || videos);
    // Booked at once, so it shows on this opening only.
    if (tipp_)
        FutterTipp::gezeigt(world->id, heute);
}

// --- building -------------------------------------------------------------------

void Tauchvorbereitung::neu_bauen() {
    // Can be called at any time after opening and does nothing before the column exists. Pointers
    // to elements inside the column do not outlast this call; look them up again through `ziel()`
    // or `teil()`.
    engine::VBoxContainer* spalte = inhalt_.get();
    if (!spalte || !world)
        return;
    UiTheme::leeren(*spalte);
    _banner(*spalte);

    // Only the columns lie in the scroll list. Banner and footer are its siblings, so the dive
    // button stays in view however long the missions are.
    auto* rolle = spalte->add_child<TouchRolle>("rolle");
    rolle->set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    rolle_ = rolle;
    auto* reihe = rolle->add_child<engine::HBoxContainer>("spalten");
    reihe->set_separation(26);
    reihe->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    // The columns take the width in the ratio 1 : 1.3 : 1, the missions getting the larger share.
    _bedingungen(*_spalte(*reihe, "links", 1.0));
    auto* mitte = _spalte(*reihe, "mitte", 1.3);
    _auftraege(*mitte);
    _zeitauftraege(*mitte);
    auto* rechts = _spalte(*reihe, "rechts", 1.0);
    _objektive(*rechts);
    _futter(*rechts);

    _fuss(*spalte);
    _einpassen_spaeter();
}

engine::VBoxContainer* Tauchvorbereitung::_spalte(engine::Control& reihe, const char* name,
                                                  double anteil) {
    auto* spalte = reihe.add_child<engine::VBoxContainer>(name);
    spalte->set_separation(12);
    spalte->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    spalte->set_size_flags_vertical(engine::SizeFlags::ShrinkBegin);
    spalte->set_stretch_ratio(anteil);
    return spalte;
}

engine::Control* Tauchvorbereitung::_kopf(engine::VBoxContainer& spalte, const char* key) {
    auto* kopf = spalte.add_child(UiTheme::title(engine::tr(key), 30));
    kopf->set_name("kopf");
    kopf->set_font_color(UiTheme::MUTED);
    return kopf;
}

// A rebuild overwrites the entry with the new element. A key whose block is not built this time
// keeps its old reference, which `ziel()` sorts out.
void Tauchvorbereitung::_merken(const std::string& schluessel, engine::Control* element) {
    ziele_[schluessel] = element;
}

void Tauchvorbereitung::_banner(engine::VBoxContainer& spalte) {
    auto* banner = spalte.add_child<engine::Control>("banner");
    banner->set_custom_minimum_size({0, BANNER_HOEHE});
    banner->set_clip_contents(true);
    banner->set_cursor_shape(engine::CursorShape::PointingHand);
    // The whole banner acts as a button for the star explanation. Picture, veil, text column and
    // name ignore the mouse so that a tap on them arrives here.
    banner->gui_input_received.connect(banner, [this](const engine::InputEvent& e) {
        if (UiTheme::ist_tipp(e))
            _sterne_info();
    });
    const auto* content = Registry::get<ContentDB>();
    const Value biom = content ? content->biome(world->biome) : Value::object();
    for (const std::string& name : banner_namen(*world, biom)) {
        // Only the first existing candidate is used; the `break` below ends the search, and the
        // meta entry records which one it was.
        if (!Bilder::gibt_es(name))
            continue;
        auto* bild = banner->add_child(bildfeld(name, {0, 0}));
        bild->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCovered);
        bild->set_offsets_preset(engine::LayoutPreset::FullRect);
        bild->set_meta("bild", name);
        break;
    }
    auto* schleier = banner->add_child<engine::ColorRect>(BANNER_SCHLEIER, "schleier");
    schleier->set_offsets_preset(engine::LayoutPreset::FullRect);
    schleier->set_mouse_filter(engine::MouseFilter::Ignore);

    auto* mitte = banner->add_child<engine::VBoxContainer>("mitte");
    mitte->set_offsets_preset(engine::LayoutPreset::FullRect);
    mitte->set_alignment(engine::BoxContainer::Alignment::Center);
    mitte->set_separation(0);
    mitte->set_mouse_filter(engine::MouseFilter::Ignore);
    auto* name = mitte->add_child(UiTheme::title(engine::tr(world->name_key), 44));
    name->set_name("name");
    name->set_horizontal_alignment(engine::HAlign::Center);
    name->set_mouse_filter(engine::MouseFilter::Ignore);

    auto* halter = mitte->add_child<engine::Control>("sterne");
    // The holder reserves the height of the enlarged stars, hence the same factor 1.6 as in
    // `set_scale()` below. Change both together.
    halter->set_custom_minimum_size({0, 2 * LevelStars::GROESSE * 1.6});
    halter->set_mouse_filter(engine::MouseFilter::Ignore);
    auto* sterne = halter->add_child<LevelStars>();
    auto* state = Registry::get<GameState>();
    if (state) {
        sterne->stars = static_cast<int>(
            engine::as_int(engine::member(state->world_progress(world->id), "stars")));
        sterne->prisma = state->prisma_stufe(world->id);
    }
    sterne->set_scale({1.6, 1.6});
    // The star row is placed at the holder's centre each time the holder changes size, because its
    // width is known only after layout. The reference guards against a resize arriving after the
    // stars are gone.
    engine::ObjectRef<LevelStars> ref(sterne);
    halter->resized.connect(halter, [halter, ref] {
        if (ref)
            ref->set_position(halter->size() * 0.5);
    });
}

void Tauchvorbereitung::_bedingungen(engine::VBoxContainer& spalte) {
    // Heading and cards are filed separately, as "bedingung" and "bedingung_karten";
    // `hervorhebung()` joins them into one frame by that suffix.
    _merken("bedingung", _kopf(spalte, "UI_PREP_CONDITIONS"));
    if (tipp_) {
        auto* tipp = spalte.add_child<engine::HBoxContainer>("tipp");
        tipp->set_separation(10);
        tipp->add_child(BoosterZaehler::symbol(GameState::BOOSTER_PRO, 64))
            ->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
        text(*tipp, engine::tr("UI_FUTTER_TIPP"), kTippFarbe, 19, "text")
            ->set_custom_minimum_size({260, 0});
    }
    auto* karten = spalte.add_child<engine::FlowContainer>("bedingung_karten");
    karten->set_h_separation(10);
    karten->set_v_separation(10);
    for (const Bedingung& b : bedingungen(world->modifiers)) {
        auto* karte = karten->add_child<engine::PanelContainer>(b.bild);
        karte->add_theme_stylebox_override("panel", UiTheme::panel(UiTheme::MID));
        karte->set_custom_minimum_size(KARTE);
        auto* innen = karte->add_child<engine::VBoxContainer>("innen");
        innen->set_separation(4);
        innen->set_mouse_filter(engine::MouseFilter::Ignore);
        innen->add_child(bildfeld(b.bild, {0, 84}));
        const std::string ganz = engine::tr(b.text);
        // A text "A — B" becomes the title "A" and the addition "B", which is also the tooltip.
        // Without the mark `find` yields npos, `substr` takes the whole text as title, and the
        // card ends there.
        const auto schnitt = ganz.find(kStrich);
        const std::string kopf = ganz.substr(0, schnitt);
        auto* titel = text(*innen, kopf, KARTEN_KOPF, 20, "titel");
        titel->set_horizontal_alignment(engine::HAlign::Center);
        if (schnitt == std::string::npos)
            continue;
        const std::string zusatz = ganz.substr(schnitt + std::string(kStrich).size());
        text(*innen, zusatz, UiTheme::MUTED, 16, "zusatz")
            ->set_horizontal_alignment(engine::HAlign::Center);
        karte->set_tooltip(zusatz);
    }
    _merken("bedingung_karten", karten);
}

void Tauchvorbereitung::_auftraege(engine::VBoxContainer& spalte) {
    auto* state = Registry::get<GameState>();
    // Without a game state the list is empty and the method returns at once; that is why `state`
    // is used unchecked below. The early return also leaves "auftraege" unfiled, so the tour skips
    // that step.
    const Value liste = state ? state->auftraege(world->id) : Value::array();
    if (engine::as_list(liste).empty())
        return;
    auto* block = spalte.add_child<engine::VBoxContainer>("auftraege");
    block->set_separation(8);
    _kopf(*block, "UI_PREP_MISSIONS");
    const Value erledigt = state->missions_done(world->id);
    const auto* content = Registry::get<ContentDB>();
    for (const Value& mission : engine::as_list(liste)) {
        const bool fertig =
            engine::list_holds(erledigt, engine::as_text(engine::member(mission, "id")));
        _auftragszeile(*block, mission, MissionTracker::describe(mission), fertig);
        // The hint about a hiding species is for open missions only, and only if the mission names
        // a fish that the content knows.
        const std::string fisch = engine::as_text(engine::member(mission, "fish"));
        const auto art = content && !fisch.empty() ? content->fish(fisch) : nullptr;
        if (!fertig && art && art->hides)
            text(*block, engine::tr("UI_MISSION_VERSTECKT"), UiTheme::MUTED, 20, "versteckt");
    }
    _merken("auftraege", block);
}

void Tauchvorbereitung::_zeitauftraege(engine::VBoxContainer& spalte) {
    auto* state = Registry::get<GameState>();
    if (!state)
        return;
    // Created with the first list that has entries. Daily and weekly missions thus share one
    // block, filed once as "zeit"; with both lists empty there is neither heading nor tour step.
    engine::VBoxContainer* block = nullptr;
    for (const auto& [art, key] :
         {std::pair{"tag", "UI_PREP_DAILY"}, {"woche", "UI_PREP_WEEKLY"}}) {
        const Value liste = state->zeitauftraege(art);
        if (engine::as_list(liste).empty())
            continue;
        if (!block) {
            block = spalte.add_child<engine::VBoxContainer>("zeit");
            block->set_separation(8);
        }
        _kopf(*block, key);
        for (const Value& m : engine::as_list(liste)) {
            const bool fertig = engine::as_bool(engine::member(m, "done"));
            // Gives " 3/5", or " 0/1" when both entries are missing. Two 64-bit numbers take at
            // most 20 characters each, with blank, slash and end mark 43, so 48 is enough.
            char stand[48];
            std::snprintf(stand, sizeof stand, " %lld/%lld",
                          static_cast<long long>(engine::as_int(engine::member(m, "progress"), 0)),
                          static_cast<long long>(engine::as_int(engine::member(m, "count"), 1)));
            _auftragszeile(*block, m, MissionTracker::describe(m) + stand, fertig);
            // Shown only for open missions tied to an area that can be done in this very level; a
            // mission possible everywhere needs no such hint.
            if (!fertig && MissionTracker::gebietsgebunden(m) &&
                MissionTracker::schaffbar(m, world.get()))
                text(*block, engine::tr("UI_PREP_HIER_MOEGLICH"), GRUEN, 20, "hier");
        }
    }
    if (block)
        _merken("zeit", block);
}

void Tauchvorbereitung::_auftragszeile(engine::VBoxContainer& spalte, const Value& mission,
                                       const std::string& inhalt, bool erledigt) {
    auto* reihe = spalte.add_child<engine::HBoxContainer>("auftrag");
    reihe->set_separation(12);
    // Null means there is no picture for this mission; the general mission picture then keeps the
    // rows aligned.
    auto bilder = AuftragsBild::fuer(mission, AUFTRAG_ART, true);
    engine::Control* bild = bilder ? reihe->add_child(std::move(bilder))
                                   : reihe->add_child(bildfeld("vorb_auftrag", {44, 44}));
    bild->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    if (erledigt)
        bild->set_modulate(ERLEDIGT_TON);
    auto* zeile = text(*reihe, (erledigt ? std::string(kHaken) + " " : "") + inhalt,
                       erledigt ? GRUEN : UiTheme::FOAM, 24, "text");
    zeile->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
}

void Tauchvorbereitung::_objektive(engine::VBoxContainer& spalte) {
    _kopf(spalte, "UI_PREP_GEAR");
    auto* reihe = spalte.add_child<engine::FlowContainer>("objektive");
    reihe->set_h_separation(10);
    reihe->set_v_separation(10);
    for (const Objektive::Objektiv& o : Objektive::alle())
        _objektivkarte(*reihe, o);
    _merken("ausruestung", reihe);

    const auto* state = Registry::get<GameState>();
    // Part of the rebuilt column, so a purchase shows the new balance without a signal of its own.
    auto* geld = spalte.add_child(UiTheme::body_mit_waehrung(
        engine::tr("UI_PREP_WALLET", {{"shells", state ? state->shells() : 0}}), UiTheme::BRASS,
        22));
    geld->set_name("geldbeutel");
}

void Tauchvorbereitung::_objektivkarte(engine::Control& reihe, const Objektive::Objektiv& o) {
    const std::string& id = o.id;
    const auto* state = Registry::get<GameState>();
    const bool besitzt = Objektive::besitzt(id);
    const bool gewaehlt = Objektive::gewaehlt() == id;
    // Without a game state nothing is affordable. With 500 shells, an unowned lens for 400 can be
    // pressed and bought, one for 600 is disabled and gets a lock; an owned lens can be pressed
    // whatever it costs.
    const bool leistbar = state && state->shells() >= o.preis;

    auto* karte = reihe.add_child<engine::Button>("", "objektiv_" + id);
    karte->set_custom_minimum_size(KARTE);
    karte->set_disabled(!besitzt && !leistbar);
    karte->set_meta("gewaehlt", gewaehlt);
    ein_aussehen(*karte, kartenstil(gewaehlt));
    // `id` is captured as a copy of the string, so the handler does not depend on `o`, which
    // belongs to the loop in `_objektive()`.
    karte->pressed.connect(karte, [this, id] { _objektiv_gedrueckt(id); });

    auto* innen = karte->add_child<engine::VBoxContainer>("innen");
    innen->set_offsets_preset(engine::LayoutPreset::FullRect, 8);
    innen->set_separation(2);
    innen->set_mouse_filter(engine::MouseFilter::Ignore);
    auto* bild = innen->add_child(bildfeld(Objektive::bild(id), {0, 0}));
    bild->set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    if (!besitzt)
        bild->set_modulate(FREMD_TON);
    auto* name = innen->add_child(UiTheme::body(lens_name(o), UiTheme::FOAM, 18));
    name->set_name("name");
    name->set_horizontal_alignment(engine::HAlign::Center);
    name->set_ellipsis(true);
    name->set_mouse_filter(engine::MouseFilter::Ignore);

    // The last line of the card is either the bonus of an owned lens or the price of one still to
    // buy, never both.
    if (besitzt) {
        auto* stand = innen->add_child(UiTheme::body(bonus_text(o.bonus), UiTheme::BRASS, 20));
        stand->set_name("stand");
        stand->set_horizontal_alignment(engine::HAlign::Center);
        stand->set_mouse_filter(engine::MouseFilter::Ignore);
        return;
    }
    auto* preis = innen->add_child<engine::HBoxContainer>("preis");
    preis->set_alignment(engine::BoxContainer::Alignment::Center);
    preis->set_separation(4);
    preis->set_mouse_filter(engine::MouseFilter::Ignore);
    preis->add_child(UiTheme::waehrung("muschel", o.preis, 20, leistbar ? LEISTBAR : ZU_TEUER));
    if (!leistbar)
        preis->add_child(UiTheme::body(kSchloss, ZU_TEUER, 20))->set_name("schloss");
}

void Tauchvorbereitung::_futter(engine::VBoxContainer& spalte) {
    // Heading and area are filed before the checks for state and stock, so the tour finds its food
    // step even when there is nothing to choose.
    _merken("futter_kopf", _kopf(spalte, "UI_PREP_BOOSTER_HEAD"));
    auto* bereich = spalte.add_child<engine::VBoxContainer>("futter");
    bereich->set_separation(10);
    _merken("futter", bereich);
    auto* state = Registry::get<GameState>();
    if (!state)
        return;
    if (futter_gesamt(*state) == 0) {
        _ohne_futter(*bereich);
        return;
    }
    // Only kinds in stock get a button. The exchange button after them needs both some food and at
    // least one open exchange, because an empty stock has already returned above.
    for (const char* art : kFutterFolge) {
        if (state->booster(art) > 0)
            _futterknopf(*bereich, art);
    }
    if (state->booster_tausch_angebot().empty())
        return;
    auto* tausch =
        bereich->add_child(UiTheme::button(engine::tr("UI_TAUSCH_TITEL"), false, UiTheme::BRASS));
    tausch->set_name("tauschen");
    tausch->set_custom_minimum_size({340, 52});
    tausch->set_font_size(21);
    tausch->set_size_flags_horizontal(engine::SizeFlags::ShrinkBegin);
    tausch->pressed.connect(tausch, [this] { _daneben_neu_bauen<BoosterTausch>(); });
}

void Tauchvorbereitung::_ohne_futter(engine::VBoxContainer& bereich) {
    // Used without a check: `_futter()` calls this only with a game state present. With no food
    // left, none may stay set aside for the dive, so the mark is cleared first.
    auto* state = Registry::get<GameState>();
    state->booster_vorgemerkt.clear();
    auto angebot = std::make_unique<VideoAngebot>(AdService::ORT_VORBEREITUNG, 22, false);
    // An offer that has nothing to give is never added and is dropped with its pointer at the end
    // of the method; only the text remains.
    if (angebot->bietet_an()) {
        angebot->set_size_flags_horizontal(engine::SizeFlags::ShrinkBegin);
        // The rebuild clears the column in which this offer itself sits. Waiting one frame lets
        // its signal finish first. A reward of 0 changes nothing here and causes no rebuild.
        angebot->belohnt.connect(this, [this](std::int64_t futter) {
            // The offer has set the new small food aside; the rebuild shows it.
            if (futter > 0 && get_tree())
                get_tree()->after_frames(
                    1, [this] { neu_bauen(); }, this);
        });
        bereich.add_child(std::move(angebot))->set_name("angebot");
    }
    // The second entry of the cost is the number named in the text. If the list has fewer than two
    // entries, the constant stands in.
    const Value kosten = state->booster_tausch_kosten(GameState::BOOSTER_PRO);
    const std::int64_t anzahl =
        kosten.size() > 1 ? engine::as_int(kosten[1]) : GameState::BOOSTER_JE_PRO;
    text(bereich, engine::tr("UI_PREP_BOOSTER_NONE_VIDEO", {{"anzahl", anzahl}}), UiTheme::MUTED,
         22, "ohne_futter");
}

void Tauchvorbereitung::_futterknopf(engine::VBoxContainer& bereich, const char* art) {
    auto* state = Registry::get<GameState>();
    auto* reihe = bereich.add_child<engine::HBoxContainer>(std::string("futter_") + art);
    reihe->set_separation(10);
    reihe->add_child(BoosterZaehler::symbol(art, 58));

    const bool vorgemerkt = state->booster_vorgemerkt == art;
    // A negative rest selects the other wording. The time is passed to both, so it is held at 0 or
    // above: -1 goes to `zeit_text()` as 0, 90 as 90.
    const std::int64_t rest = state->booster_restzeit(art);
    const std::string key = rest < 0 ? "UI_PREP_BOOSTER_KNOPF_IMMER" : "UI_PREP_BOOSTER_KNOPF";
    const std::string beschriftung =
        (vorgemerkt ? std::string(kHaken) + " " : "") +
        engine::tr(key, {{"name", engine::tr(BoosterZaehler::name_key(art))},
                         {"faktor", BoosterZaehler::faktor_kurz(state->booster_faktor(art))},
                         {"count", state->booster(art)},
                         {"zeit", BoosterZaehler::zeit_text(std::max<std::int64_t>(0, rest))}});
    auto* knopf = reihe->add_child(UiTheme::button(beschriftung, vorgemerkt));
    knopf->set_name("knopf");
    knopf->set_custom_minimum_size({340, 58});
    knopf->set_font_size(21);
    knopf->set_meta("vorgemerkt", vorgemerkt);
    // An owned copy for the handler, which runs long after this method has returned.
    const std::string sorte = art;
    knopf->pressed.connect(knopf, [this, sorte] { _futter_gedrueckt(sorte); });
}

void Tauchvorbereitung::_fuss(engine::VBoxContainer& spalte) {
    auto* fuss = spalte.add_child<engine::HBoxContainer>("fuss");
    fuss->set_alignment(engine::BoxContainer::Alignment::Center);
    fuss->set_separation(14);
    auto knopf = [fuss](const char* key, const char* name, double breite, bool primaer) {
        auto* b = fuss->add_child(UiTheme::button(engine::tr(key), primaer));
        b->set_name(name);
        b->set_custom_minimum_size({breite, 76});
        return b;
    };
    auto* los = knopf("UI_PREP_DIVE", "abtauchen", 260, true);
    los->set_font_size(32);
    // The one button here that leads to another scene, and therefore the one set up as a scene
    // button; the others open or close windows. It is filed as "abtauchen" for the last tour step,
    // which is added without checking for a target.
    UiTheme::szenenknopf(*los, [this] { _abtauchen(); });
    _merken("abtauchen", los);
    auto* sterne = knopf("STERNE_INFO_KNOPF", "sterne", 260, false);
    sterne->pressed.connect(sterne, [this] { _sterne_info(); });
    auto* shop = knopf("UI_SHOP_LABEL", "shop", 160, false);
    shop->pressed.connect(shop, [this] { _daneben_neu_bauen<FutterShop>(); });
    auto* zu = knopf("UI_CLOSE", "schliessen", 160, false);
    zu->set_meta("ton", "fenster_zu");
    zu->pressed.connect(zu, [this] { _schliessen(); });
}

// --- choices and ways on --------------------------------------------------------

void Tauchvorbereitung::_objektiv_gedrueckt(const std::string& id) {
    if (_gesperrt())
        return;
    // Only a purchase or a new selection reaches the rebuild. An unknown id ends silently, and a
    // lens too dear plays the refusal and leaves the cards as they are. The price is judged again
    // here, not taken from the card.
    switch (Objektive::waehlen(id)) {
        case Objektive::Wahl::Unbekannt:
            return;
        case Objektive::Wahl::ZuTeuer:
            ton("abgelehnt");
            return;
        case Objektive::Wahl::Gekauft:
            ton("kauf");
            break;
        case Objektive::Wahl::Gewaehlt:
            break;
    }
    neu_bauen();
}

void Tauchvorbereitung::_futter_gedrueckt(const std::string& art) {
    auto* state = Registry::get<GameState>();
    if (_gesperrt() || !state)
        return;
    // A reference, so the assignment writes straight into the game state. At most one kind is set
    // aside: pressing another replaces it, pressing the same one again takes it back.
    std::string& vorgemerkt = state->booster_vorgemerkt;
    vorgemerkt = vorgemerkt == art ? "" : art;
    neu_bauen();
}

// Two reasons to refuse: this window has already sent its dive, or a scene change is under way.
// Nothing in this code resets `abgetaucht_`.
bool Tauchvorbereitung::_gesperrt() const {
    return abgetaucht_ || UiTheme::szenenwechsel_unterwegs(*this);
}

void Tauchvorbereitung::_abtauchen() {
    // One press, one dive: a second press before the scene changes, or any
    // other button, leads nowhere.
    if (_gesperrt())
        return;
    // Set before the signal goes out, so a listener that leads back into this window already finds
    // it locked. The tour hears of the press first as well. Lens and food are already stored,
    // which is why the signal carries only the level id.
    abgetaucht_ = true;
    if (EinsteigerTour* t = tour_.get())
        t->getippt();
    abgetaucht.emit(world->id);
}

void Tauchvorbereitung::_sterne_info() {
    if (_gesperrt())
        return;
    // Gets the same level as this window. Its closing is not listened to, so nothing is rebuilt
    // afterwards.
    auto fenster = std::make_unique<SterneInfo>();
    fenster->world = world;
    add_child(std::move(fenster));
}

// For windows that can change stock or balance, such as the exchange and the food shop. `Fenster`
// needs a default constructor and a `geschlossen` signal; the signal is connected before the
// window is added, so even an immediate close is noticed.
template <class Fenster>
void Tauchvorbereitung::_daneben_neu_bauen() {
    // The window lies above this one; what it changed shows once it closes.
    if (_gesperrt())
        return;
    auto fenster = std::make_unique<Fenster>();
    fenster->geschlossen.connect(this, [this] { neu_bauen(); });
    add_child(std::move(fenster));
}

void Tauchvorbereitung::_schliessen() {
    if (_gesperrt() || is_queued_for_deletion())
        return;
    // Hidden at once because `queue_free()` only takes effect later. The check above makes a
    // second press in between do nothing.
    hide();
    queue_free();
}

// --- fitting and the tour --------------------------------------------------------

void Tauchvorbereitung::_einpassen() {
    // Our own resize must not start another fit.
    if (passt_ein_ || !panel_)
        return;
    passt_ein_ = true;
    // Fitting can change the panel's size, and its signals lead straight back into this method.
    // The flag may drop only after the call has returned.
    UiTheme::passe_ein(this, panel_.get(), rolle_.get());
    passt_ein_ = false;
}

void Tauchvorbereitung::_einpassen_spaeter() {
    // Runs one frame after a rebuild, when the new children have had a chance to be laid out.
    // Outside a tree there is nothing to fit.
    if (engine::SceneTree* tree = get_tree())
        tree->after_frames(
            1, [this] { _einpassen(); }, this);
}

EinsteigerTour* Tauchvorbereitung::tour() const {
    return tour_.get();
}

void Tauchvorbereitung::_tour_zeigen() {
    if (abgetaucht_ || !is_inside_tree())
        return;
    // The steps may outlive the window, so they hold a reference that turns empty instead of
    // `this`. The rectangle is worked out when the tour asks, not now, so it follows scrolling and
    // rebuilds; with the window gone there is simply none.
    engine::ObjectRef<Tauchvorbereitung> self(this);
    auto schritt = [self](const char* key, const char* schluessel) {
        EinsteigerTour::Schritt s;
        s.text = key;
        const std::string ziel = schluessel;
        s.auf = [self, ziel] {
            return self ? self->hervorhebung(ziel) : std::optional<engine::Rect2>{};
        };
        return s;
    };
    std::vector<EinsteigerTour::Schritt> folge;
    for (const auto& [key, schluessel] : {std::pair{"UI_TOUR_PREP_AUFTRAEGE", "auftraege"},
                                          {"UI_TOUR_PREP_ZEIT", "zeit"},
                                          {"UI_TOUR_PREP_BEDINGUNG", "bedingung"},
                                          {"UI_TOUR_PREP_AUSRUESTUNG", "ausruestung"},
                                          {"UI_TOUR_PREP_FUTTER", "futter"}}) {
        // Steps without an element are left out, the dive step is not. A level with neither
        // missions nor timed missions has four steps: conditions, gear, food and dive; with both
        // there are six.
        if (ziel(schluessel))
            folge.push_back(schritt(key, schluessel));
    }
    EinsteigerTour::Schritt los = schritt("UI_TOUR_PREP_LOS", "abtauchen");
    los.tippen = true;
    folge.push_back(std::move(los));
    // The result may be null, in which case `tour_` is left as it was; `_abtauchen()` checks it
    // before reporting the press.
    if (EinsteigerTour* t = EinsteigerTour::zeige(*this, TOUR, std::move(folge))) {
        t->ecke = "unten_links";
        tour_ = t;
    }
}

engine::Control* Tauchvorbereitung::ziel(const std::string& schluessel) const {
    const auto it = ziele_.find(schluessel);
    // Covers three cases alike: a key never filed, an element already destroyed and one removed
    // from the tree by a rebuild. Callers need only test for null.
    if (it == ziele_.end() || !it->second || !it->second->is_inside_tree())
        return nullptr;
    return it->second.get();
}

engine::Control* Tauchvorbereitung::teil(const std::string& name) const {
    return panel_ ? dynamic_cast<engine::Control*>(panel_->find_child(name)) : nullptr;
}

std::optional<engine::Rect2> Tauchvorbereitung::hervorhebung(const std::string& schluessel) const {
    std::optional<engine::Rect2> aus;
    // Joins up to three elements into one frame. "futter" finds the area and "futter_kopf",
    // "bedingung" finds the heading and "bedingung_karten", "auftraege" only itself. Missing or
    // invisible ones are passed over; if none is left, there is no rectangle.
    for (const std::string& key : {schluessel, schluessel + "_kopf", schluessel + "_karten"}) {
        const engine::Control* element = ziel(key);
        const auto r = element ? _rechteck(*element) : std::nullopt;
        if (r)
            aus = aus ? aus->merge(*r) : *r;
    }
    return aus;
}

std::optional<engine::Rect2> Tauchvorbereitung::_rechteck(const engine::Control& element) const {
    if (!element.is_visible_in_tree())
        return std::nullopt;
    // Labels are narrowed to their text and rows to the union of their visible children, found by
    // recursion. Anything else, an empty row included, counts with its whole rectangle. A row
    // whose children are all hidden yields nothing.
    std::optional<engine::Rect2> r;
    if (const auto* label = dynamic_cast<const engine::Label*>(&element)) {
        r = textfeld(*label);
    } else if (ist_reihe(element) && element.child_count() > 0) {
        for (engine::Node* kind : element.children()) {
            const auto* c = dynamic_cast<const engine::Control*>(kind);
            const auto k = c ? _rechteck(*c) : std::nullopt;
            if (k)
                r = r ? r->merge(*k) : *k;
        }
    } else {
        r = element.global_rect();
    }
    // Inside the scroll list only what can be seen of it counts.
    const TouchRolle* liste = rolle_.get();
    // With the list showing y 200 to 600, an element from 550 to 700 is cut to 550 to 600. One
    // lying wholly outside, say 650 to 700, keeps its full rectangle. Banner and footer are not in
    // the list and are never cut.
    if (r && liste && liste->is_ancestor_of(&element)) {
        const engine::Rect2 sichtbar = liste->global_rect();
        if (r->intersects(sichtbar))
            r = r->intersection(sichtbar);
    }
    return r;
}

}  // namespace glimmaro
