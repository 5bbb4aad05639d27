/*
 * Shows one vehicle at a time on a workshop page, where the player buys its stages and, once it is
 * complete, chooses or buys paints. Entering the tree builds the fixed frame once: stage, tab row,
 * an empty content area and the close button. _zeige then fills that area, and tabs, stage
 * purchases and paint choices lead back to it, so the content is rebuilt rather than patched; a
 * paint preview is the exception and changes the existing controls. vehicle_id names the vehicle
 * shown and must be set before the page is added. The stage outlives a rebuild, so _buehne_fuer
 * resets it for the next vehicle.
 */
#include "ui/menu/WerftBildschirm.h"

#include <algorithm>

#include "content/ContentDB.h"
#include "core/AudioDirector.h"
#include "core/Auswertung.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/SafeArea.h"
#include "core/SceneRouter.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/GridContainer.h"
#include "engine/gui/Label.h"
#include "engine/gui/MarginContainer.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/ProgressBar.h"
#include "engine/gui/RichTextLabel.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "ui/Bilder.h"
#include "ui/EinsteigerTour.h"
#include "ui/UiTheme.h"
#include "ui/menu/Anstrich.h"
#include "ui/menu/WerftBuehne.h"

namespace glimmaro {

using engine::Color;
using engine::Value;
using engine::Vec2;

namespace {

// The active pair colours the paint field that is chosen or being previewed, the plain pair the
// other fields; _feldrahmen picks between them.
constexpr Color kFeldAktiv{0.08f, 0.22f, 0.32f, 0.95f};
constexpr Color kFeldRandAktiv = hex_farbe(0xffe9a8);
constexpr Color kFeld{0.05f, 0.16f, 0.24f, 0.85f};
constexpr Color kFeldRand{1.0f, 1.0f, 1.0f, 0.25f};
constexpr Color kInfo{0.04f, 0.16f, 0.24f, 0.9f};
constexpr Color kBalkenSchrift{0.96f, 0.99f, 1.0f, 1.0f};
constexpr Color kBalkenKontur{0.02f, 0.09f, 0.14f, 0.9f};

GameState* spiel() {
    return Registry::get<GameState>();
}

// The fallback applies when the record's key field is empty. A filled key goes to the translation
// table as it is, and ersatz is then ignored.
std::string uebersetzt(const Value& record, const char* key, const std::string& ersatz) {
    const std::string k = engine::as_text(engine::member(record, key));
    return k.empty() ? ersatz : engine::tr(k);
}

std::string name_von(const Value& fahrzeug) {
    return uebersetzt(fahrzeug, "name_key", engine::as_text(engine::member(fahrzeug, "id")));
}

// The list is returned by value, so callers hold it in a local while they loop over it. Without a
// content database it is empty: the page then has no tabs, and naechstes_fahrzeug returns ERSTES.
Value fahrzeuge() {
    const auto* db = Registry::get<ContentDB>();
    return db ? db->equipment("vehicles") : Value::array();
}

// A plain line of the info panel: at least as wide as every other line.
engine::Label* zeile(engine::Control& spalte, const std::string& text, Color farbe, int groesse,
                     bool umbrechen) {
    // add_child takes the label over and hands back a plain pointer, which lets callers name the
    // line afterwards. The fixed minimum width also gives wrapped text a width to break at.
    auto* l = spalte.add_child(UiTheme::body(text, farbe, groesse));
    l->set_custom_minimum_size({WerftBildschirm::ZEILE_BREITE, 0});
    l->set_autowrap(umbrechen);
    return l;
}

// A negative cost in the content counts as 0, so the price shown and the check that enables the
// build button use the same amount.
std::int64_t kosten(const Value& stufe, const char* key) {
    return std::max<std::int64_t>(0, engine::as_int(engine::member(stufe, key)));
}

// Callers ask for the last stage with size - 1, which is -1 for a vehicle without stages; that and
// an index past the end give an empty name. With 5 stages, 4 is the last valid index.
std::string stufenbild(const Value& stufen, std::int64_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(stufen.size()))
        return "";
    return engine::as_text(engine::member(stufen[static_cast<std::size_t>(index)], "bild"));
}

}  // namespace

// The three target lists are created once and later emptied and refilled in place, not replaced.
// Whoever holds one of the pointers, such as a tour step, therefore sees the controls of the tab
// now showing.
WerftBildschirm::WerftBildschirm()
    : engine::Control("WerftBildschirm"),
      reiter_ziel_(std::make_shared<std::vector<engine::ObjectRef<engine::Control>>>()),
      fortschritt_ziel_(std::make_shared<std::vector<engine::ObjectRef<engine::Control>>>()),
      bauen_ziel_(std::make_shared<std::vector<engine::ObjectRef<engine::Control>>>()) {}

WerftBildschirm::~WerftBildschirm() = default;

// Returns the first vehicle in content order that is not yet complete, skipping records without an
// id. ERSTES is the answer when all are complete, the list is empty or there is no game state.
std::string WerftBildschirm::naechstes_fahrzeug() {
    const GameState* s = spiel();
    const Value liste = fahrzeuge();
    for (const Value& f : engine::as_list(liste)) {
        const std::string id = engine::as_text(engine::member(f, "id"));
        if (!id.empty() && s != nullptr && !s->is_vehicle_complete(id))
            return id;
    }
    return ERSTES;
}

// A name has to pass the content name check before anything is loaded. A refused name gives
// nullptr, so callers must be ready for a missing picture.
std::shared_ptr<engine::Texture> WerftBildschirm::_bild(const std::string& name) {
    if (!Bilder::inhaltsname(name, "Werft"))
        return nullptr;
    return Bilder::laden(name);
}

// --- opening ----------------------------------------------------------------------------

void WerftBildschirm::enter_tree() {
    engine::Control::enter_tree();
    // A node can enter the tree more than once, for instance after being moved. The flag keeps a
    // second entry from adding the frame again, and also from repeating the screen report and the
    // opening sound.
    if (gebaut_)
        return;
    gebaut_ = true;
    if (auto* auswertung = Registry::get<Auswertung>())
        auswertung->melden("bildschirm", Value{{"ziel", "werft"}});
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton("fenster_auf");
    _bauen();
}

void WerftBildschirm::_bauen() {
    set_offsets_preset(engine::LayoutPreset::FullRect);
    set_layout_direction(engine::LayoutDirection::Locale);
    set_z_index(ORDNUNG);
    set_mouse_filter(engine::MouseFilter::Stop);
    UiTheme::background(*this);

    // The stage is a child of the page itself, not of the content area, so _zeige does not delete
    // it with the old tab. It starts with the general workshop picture, which a vehicle's own
    // picture can replace.
    auto* buehne = add_child<WerftBuehne>();
    buehne->set_offsets_preset(engine::LayoutPreset::FullRect);
    buehne->hintergrund = _bild(WERKSTATT);
    buehne_ = engine::ObjectRef<WerftBuehne>(buehne);

    const SafeArea* area = Registry::get<SafeArea>();
    auto* rand = add_child<engine::MarginContainer>("rand");
    rand->set_offsets_preset(engine::LayoutPreset::FullRect);
    rand->set_mouse_filter(engine::MouseFilter::Ignore);
    // Each margin is the safe-area inset plus a fixed gap, and without a SafeArea just the gap. A
    // left inset of 40 gives 40 + 24 = 64.
    rand->set_margin(engine::Side::Left, static_cast<int>((area ? area->links() : 0) + 24));
    rand->set_margin(engine::Side::Right, static_cast<int>((area ? area->rechts() : 0) + 24));
    rand->set_margin(engine::Side::Top, static_cast<int>((area ? area->oben() : 0) + 16));
    rand->set_margin(engine::Side::Bottom, static_cast<int>((area ? area->unten() : 0) + 14));
    auto* spalte = rand->add_child<engine::VBoxContainer>("spalte");
    spalte->set_separation(12);
    spalte->set_mouse_filter(engine::MouseFilter::Ignore);
    // The tab row reads vehicle_id to highlight the opening tab and fills reiter_, which _zeige
    // restyles later, so it is built before the first _zeige call.
    _reiterzeile(*spalte);
    auto* inhalt = spalte->add_child<engine::Control>("inhalt");
    inhalt->set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    inhalt->set_mouse_filter(engine::MouseFilter::Ignore);
    inhalt_ = engine::ObjectRef<engine::Control>(inhalt);

    // inhalt_ has to be set by now: _zeige returns early without it and the page would open with
    // no content.
    _zeige(vehicle_id);
    // Its way back reloads the screen beneath: one press, one change.
    engine::Button* zu = UiTheme::schliessknopf(*this, {});
    zu->set_name("schliessen");
    UiTheme::szenenknopf(*zu, [this] { _schliessen(); });
    // The tour's steps are put together when this callback runs, not here, so they follow the tab
    // that is open at that moment.
    get_tree()->after_frames(
        TOUR_NACH, [this] { _erklaere_beim_ersten_mal(); }, this);
}

void WerftBildschirm::_reiterzeile(engine::Control& spalte) {
    auto* zeile = spalte.add_child<engine::HBoxContainer>("reiter");
    zeile->set_separation(10);
    zeile->set_mouse_filter(engine::MouseFilter::Ignore);
    auto luecke = std::make_unique<engine::Control>("luecke");
    luecke->set_custom_minimum_size({REITER_LUECKE, 0});
    luecke->set_mouse_filter(engine::MouseFilter::Ignore);
    // The gap keeps the close button's corner free, which is the left one
    // in every language.
    const bool rtl = UiTheme::rtl();
    // A mirrored row starts on the right, so in right-to-left languages the gap goes in last to
    // end up on the left. The direction is read once, so exactly one of the two branches moves the
    // gap into the row.
    if (!rtl)
        zeile->add_child(std::move(luecke));
    const Value liste = fahrzeuge();
    for (const Value& f : engine::as_list(liste)) {
        const std::string id = engine::as_text(engine::member(f, "id"));
        if (id.empty())
            continue;
        auto* tab = zeile->add_child(UiTheme::reiter(name_von(f), id == vehicle_id));
        tab->set_name("reiter_" + id);
        tab->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
        tab->set_meta("ton", "blaettern");
        // The id is captured by value because the loop's string is gone long before the tab is
        // pressed.
        tab->pressed.connect(tab, [this, id] { _zeige(id); });
        // The tabs are created once and stay for the life of the page; on a change of vehicle
        // _zeige finds them here and only changes their style.
        reiter_[id] = engine::ObjectRef<engine::Button>(tab);
        reiter_ziel_->push_back(engine::ObjectRef<engine::Control>(tab));
    }
    if (rtl)
        zeile->add_child(std::move(luecke));
}

// --- one vehicle's tab ---------------------------------------------------------------------

void WerftBildschirm::_zeige(const std::string& kennung) {
    // Rebuilds the content area for one vehicle, also when it is the one already shown, which is
    // how a purchase becomes visible. kennung may refer to vehicle_id itself, as in the call from
    // _bauen; assigning the string to itself changes nothing.
    vehicle_id = kennung;
    for (auto& [id, ref] : reiter_) {
        if (engine::Button* tab = ref.get())
            UiTheme::reiter_stil(*tab, id == kennung);
    }
    Control* inhalt = inhalt_.get();
    if (inhalt == nullptr)
        return;
    // The old content is queued for deletion instead of deleted at once, because a paint button
    // can reach this code from its own press handler. Hiding it first keeps it from showing next
    // to the new content until it is gone.
    for (engine::Node* alt : inhalt->children()) {
        if (auto* c = dynamic_cast<engine::CanvasItem*>(alt))
            c->hide();
        alt->queue_free();
    }
    // These refer to controls of the old tab and are refilled below only where the new tab has
    // such controls. Clearing vorschau_ also means that a paint previewed earlier needs two
    // presses again before it is bought.
    anstriche_.clear();
    bauknopf_ = {};
    hinweis_ = {};
    vorschau_.clear();
    fortschritt_ziel_->clear();
    bauen_ziel_->clear();

    // Without a game state the vehicle is an empty record at level 0 and counts as locked, so the
    // page can still be laid out.
    const GameState* s = spiel();
    const Value fahrzeug = s ? s->vehicle_data(kennung) : Value::object();
    const Value& stufen = engine::as_list(engine::member(fahrzeug, "stages"));
    // A saved level beyond the stages (or below 0) shows as the nearest real one.
    const std::int64_t stand = std::clamp<std::int64_t>(s ? s->vehicle_level(kennung) : 0, 0,
                                                        static_cast<std::int64_t>(stufen.size()));
    const bool frei = s != nullptr && s->vehicle_available(kennung);
    // Read before _buehne_fuer and _anstriche run, since the first paints the finished vehicle
    // with it and the second marks its field.
    gewaehlt_ = Anstrich::gewaehlt(kennung);

    // A record that names no workshop picture asks for the general one, so the backdrop does not
    // simply stay that of the tab before.
    if (auto bild = _bild(engine::as_text(engine::member(fahrzeug, "werkstatt"), WERKSTATT))) {
        if (WerftBuehne* b = buehne_.get())
            b->hintergrund = std::move(bild);
    }

    auto* reihe = inhalt->add_child<engine::HBoxContainer>("zeile");
    reihe->set_offsets_preset(engine::LayoutPreset::FullRect);
    reihe->set_separation(24);
    reihe->set_mouse_filter(engine::MouseFilter::Ignore);

    auto* links = reihe->add_child<engine::VBoxContainer>("buehnenspalte");
    links->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    links->set_stretch_ratio(1.8);
    links->set_separation(10);
    links->set_mouse_filter(engine::MouseFilter::Ignore);
    auto* box = links->add_child<engine::Control>("buehnenplatz");
    box->set_custom_minimum_size({0, 200});
    box->set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    box->set_mouse_filter(engine::MouseFilter::Ignore);
    // The empty box reserves the space for the vehicle within the layout, while the drawing is
    // done by the stage behind it. The box is new with each rebuild, so the stage has to be
    // pointed at it again.
    if (WerftBuehne* b = buehne_.get())
        b->platz = engine::ObjectRef<Control>(box);
    auto* balken = links->add_child(_balken(stand, static_cast<std::int64_t>(stufen.size())));
    auto* schritte = links->add_child(_schrittreihe(stufen, stand));
    // The bar and the step row are both targets of the same tour step. The list was emptied above,
    // so it holds just this tab's two controls.
    fortschritt_ziel_->push_back(engine::ObjectRef<Control>(balken));
    fortschritt_ziel_->push_back(engine::ObjectRef<Control>(schritte));

    _buehne_fuer(fahrzeug, stand, frei);
    _info(*reihe, fahrzeug, stand, frei);
}

void WerftBildschirm::_buehne_fuer(const Value& fahrzeug, std::int64_t stand, bool frei) {
    WerftBuehne* b = buehne_.get();
    if (b == nullptr)
        return;
    const Value& stufen = engine::as_list(engine::member(fahrzeug, "stages"));
    const auto anzahl = static_cast<std::int64_t>(stufen.size());
    if (auto eigene = WerftBuehne::helling_aus(engine::member(fahrzeug, "helling")))
        b->helling = *eigene;
    // From here to the material reset, values left by the previous vehicle are overwritten before
    // the cases split. Otherwise the ghost tint of an unbuilt vehicle would carry over to a built
    // one.
    b->licht = Color::from_hex(engine::as_text(engine::member(fahrzeug, "licht"), "#ffffff"),
                               Color{1, 1, 1, 1});
    b->schemen = Color{1, 1, 1, 1};
    b->anteil = 1.0;
    b->fertig = _bild(stufenbild(stufen, anzahl - 1));
    // A paint, chosen or previewed, sits as a material on the stage's own picture, which survives
    // a change of tab. It is removed here so that the next vehicle does not wear it.
    if (engine::TextureRect* bild = b->fahrzeugbild())
        bild->set_material(nullptr);
    // stand counts built stages, so the picture of the latest one is at stand - 1: with 3 built it
    // is stufen[2]. The chosen paint is applied only when the game state reports the vehicle
    // complete.
    if (stand > 0) {
        const Value& stufe = stufen[static_cast<std::size_t>(stand - 1)];
        b->fahrzeug = _bild(engine::as_text(engine::member(stufe, "bild")));
        b->anteil = engine::as_real(engine::member(stufe, "anteil"), 1.0);
        const GameState* s = spiel();
        const std::string id = engine::as_text(engine::member(fahrzeug, "id"));
        if (s != nullptr && s->is_vehicle_complete(id) && b->fahrzeugbild())
            b->fahrzeugbild()->set_material(Anstrich::material(id, gewaehlt_));
        return;
    }
    // With nothing built the finished vehicle is shown as a ghost, in the light tint if it can be
    // built and in the dark one if it is still locked.
    b->fahrzeug = _bild(engine::as_text(engine::member(fahrzeug, "bild_fertig")));
    b->schemen = frei ? GEIST_HELL : GEIST_DUNKEL;
}

// Fills the text panel from top to bottom. After the general lines exactly one of four cases
// follows: locked, complete, without stages, or under construction with its build row. The order
// matters, as a locked vehicle shows neither paints nor a build button whatever its level. The
// shell and prisma counts come last in every case.
void WerftBildschirm::_info(Control& reihe, const Value& fahrzeug, std::int64_t stand, bool frei) {
    auto* panel = reihe.add_child<engine::PanelContainer>("info");
    panel->add_theme_stylebox_override("panel", UiTheme::panel(kInfo, 18));
    panel->set_custom_minimum_size({INFO_BREITE, 0});
    panel->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    panel->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    info_ = engine::ObjectRef<Control>(panel);
    auto* spalte = panel->add_child<engine::VBoxContainer>("spalte");
    spalte->set_separation(10);

    const GameState* s = spiel();
    // An empty record has no id, so the id of the open tab stands in for the lookups below.
    const std::string id = engine::as_text(engine::member(fahrzeug, "id"), vehicle_id);
    const Value& stufen = engine::as_list(engine::member(fahrzeug, "stages"));
    const auto anzahl = static_cast<std::int64_t>(stufen.size());

    auto* titel = spalte->add_child(UiTheme::title(name_von(fahrzeug), 42));
    titel->set_name("titel");
    titel->set_autowrap(true);
    titel->set_custom_minimum_size({ZEILE_BREITE, 0});
    const std::string art = engine::as_text(engine::member(fahrzeug, "art_key"));
    if (!art.empty())
        zeile(*spalte, engine::tr(art), UiTheme::MUTED, 22, false);
    zeile(*spalte, engine::tr("UI_VEHICLE_STAGE", {{"level", stand}, {"max", anzahl}}),
          UiTheme::FOAM, 26, false);
    const std::string biom = _biom_fuer(id);
    if (!biom.empty())
        zeile(*spalte, engine::tr("UI_WERFT_FUER", {{"biom", biom}}), UiTheme::FOAM, 24, true);

    // This branch also covers a missing game state, because frei is false then; that is why s is
    // tested again. If the required vehicle has no record, its bare id is shown in place of a
    // name.
    if (!frei) {
        const Value vorher =
            s ? s->vehicle_data(engine::as_text(engine::member(fahrzeug, "braucht")))
              : Value::object();
        const std::string vorname = vorher.empty()
                                        ? engine::as_text(engine::member(fahrzeug, "braucht"))
                                        : name_von(vorher);
        zeile(*spalte, engine::tr("UI_WERFT_GESPERRT", {{"vorher", vorname}}), GESPERRT_FARBE, 26,
              true);
    } else if (s != nullptr && s->is_vehicle_complete(id)) {
        zeile(*spalte, engine::tr("UI_VEHICLE_COMPLETE"), FERTIG_FARBE, 28, false)
            ->set_name("fertig");
        // The original look alone is no choice, so the paint section appears only for a vehicle
        // that has paints of its own.
        if (!Anstrich::farben(id).empty())
            _anstriche(*spalte, id, fahrzeug);
    } else if (anzahl == 0) {
        // Nothing to build: the ramp stays empty, and the vehicle is not complete.
        zeile(*spalte, engine::tr("UI_WERFT_LEER"), UiTheme::FOAM, 24, true);
    } else {
        if (stand == 0)
            zeile(*spalte, engine::tr("UI_WERFT_LEER"), UiTheme::FOAM, 24, true);
        const Value& stufe = stufen[static_cast<std::size_t>(stand)];
        zeile(*spalte,
              engine::tr("UI_WERFT_NAECHSTES", {{"teil", uebersetzt(stufe, "teil_key", "")}}),
              UiTheme::FOAM, 24, true);
        _bauzeile(*spalte, stufe, stand);
    }
    // The balance is read afresh on each rebuild, so after a purchase this line shows the new
    // amounts without any update of its own.
    const std::int64_t muscheln = s ? s->shells() : 0;
    const std::int64_t prisma = s ? s->prisma_shells() : 0;
    zeile(*spalte, engine::tr("UI_WALLET_LINE", {{"shells", muscheln}, {"prisma", prisma}}),
          UiTheme::MUTED, 20, true)
        ->set_name("geldbeutel");
}

// Shows the price of the next stage and its build button. stand is the number of stages already
// built and travels with the button, so that a press can be checked against the level at that
// time.
void WerftBildschirm::_bauzeile(Control& spalte, const Value& stufe, std::int64_t stand) {
    const GameState* s = spiel();
    const std::int64_t muscheln = kosten(stufe, "cost_shells");
    const std::int64_t prisma = kosten(stufe, "cost_prisma");
    auto* reihe = spalte.add_child<engine::HBoxContainer>("bauzeile");
    reihe->set_separation(16);
    reihe->add_child(UiTheme::waehrung("muschel", muscheln, 34))
        ->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    if (prisma > 0) {
        reihe->add_child(UiTheme::waehrung("prisma", prisma, 34, PRISMA_FARBE))
            ->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    }
    auto* knopf = reihe->add_child(UiTheme::button(engine::tr("UI_BAUEN"), true));
    knopf->set_name("bauen");
    knopf->set_custom_minimum_size({200, 70});
    // Both currencies must suffice. For a cost of 300 shells and 2 prisma, a player with 300 and 2
    // can build, one with 900 and 1 cannot. The state is fixed when the row is made and is worked
    // out again by the next _zeige.
    knopf->set_disabled(s == nullptr || s->shells() < muscheln || s->prisma_shells() < prisma);
    knopf->pressed.connect(knopf, [this, stand] { _bauen_gedrueckt(stand); });
    bauknopf_ = engine::ObjectRef<engine::Button>(knopf);
    // Only a tab with a build row puts something into this list, and the tour uses that to decide
    // whether to explain building.
    bauen_ziel_->push_back(engine::ObjectRef<Control>(reihe));
}

void WerftBildschirm::_bauen_gedrueckt(std::int64_t stufe) {
    GameState* s = spiel();
    // The button builds the stage it was made for, once: a second press
    // before the tab is rebuilt at the end of the frame finds that stage
    // built and pays nothing.
    if (s == nullptr || s->vehicle_level(vehicle_id) != stufe)
        return;
    if (engine::Button* knopf = bauknopf_.get())
        knopf->set_disabled(true);
    // The purchase sound belongs to a successful upgrade. The tab is rebuilt either way, which
    // after a failure also replaces the button that was just disabled.
    if (s->upgrade_vehicle(vehicle_id)) {
        if (auto* audio = Registry::get<AudioDirector>())
            audio->spiele_ton("kauf");
    }
    // The rebuild would remove the button whose press is still being handled, so it waits.
    // vehicle_id is read when the call runs: if another tab was opened meanwhile, that one is
    // rebuilt and the player is not thrown back.
    get_tree()->call_deferred(this, [this] { _zeige(vehicle_id); });
}

std::unique_ptr<engine::Control> WerftBildschirm::_balken(std::int64_t stand, std::int64_t stufen) {
    auto halter = std::make_unique<engine::Control>("balken");
    halter->set_custom_minimum_size({0, 34});
    halter->set_mouse_filter(engine::MouseFilter::Ignore);
    auto* bar = UiTheme::balken(halter->add_child<engine::ProgressBar>("fortschritt"));
    auto grund = UiTheme::balken_grund();
    grund->set_border_width_all(3);
    grund->border_color = UiTheme::BRASS;
    bar->add_theme_stylebox_override("background", grund);
    bar->set_min(0);
    // The maximum is at least 1, so a vehicle without stages gets an empty bar instead of a range
    // from 0 to 0. The text still gives the true numbers, such as "2 / 5" or "0 / 0".
    bar->set_max(static_cast<double>(std::max<std::int64_t>(stufen, 1)));
    bar->set_value(static_cast<double>(stufen > 0 ? stand : 0));
    bar->set_offsets_preset(engine::LayoutPreset::FullRect);
    bar->set_mouse_filter(engine::MouseFilter::Ignore);
    auto* text = halter->add_child(
        UiTheme::body(std::to_string(stand) + " / " + std::to_string(stufen), kBalkenSchrift, 22));
    text->set_name("text");
    text->set_outline(6, kBalkenKontur);
    text->set_horizontal_alignment(engine::HAlign::Center);
    text->set_vertical_alignment(engine::VAlign::Center);
    text->set_offsets_preset(engine::LayoutPreset::FullRect);
    text->set_mouse_filter(engine::MouseFilter::Ignore);
    return halter;
}

// Draws one small picture per stage, numbered from 1. Stage index i is built when i < stand: with
// 2 of 4 built, steps 1 and 2 carry the mark and the finished colour, while 3 and 4 are dimmed.
// The caller takes ownership of the row.
std::unique_ptr<engine::Control> WerftBildschirm::_schrittreihe(const Value& stufen,
                                                                std::int64_t stand) {
    auto reihe = std::make_unique<engine::HBoxContainer>("schritte");
    reihe->set_alignment(engine::BoxContainer::Alignment::Center);
    reihe->set_separation(10);
    reihe->set_mouse_filter(engine::MouseFilter::Ignore);
    for (std::size_t i = 0; i < stufen.size(); ++i) {
        const Value& stufe = stufen[i];
        const bool gebaut = static_cast<std::int64_t>(i) < stand;
        auto* feld = reihe->add_child<engine::VBoxContainer>("schritt_" + std::to_string(i + 1));
        feld->set_separation(2);
        // The part's name appears as a tooltip on the whole step; the picture and the number
        // ignore the mouse so that they do not catch the pointer themselves.
        feld->set_tooltip(uebersetzt(stufe, "teil_key", ""));
        auto* bild = feld->add_child<engine::TextureRect>(
            _bild(engine::as_text(engine::member(stufe, "bild"))), "bild");
        bild->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
        bild->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
        bild->set_custom_minimum_size({SCHRITT_BILD, 0.75 * SCHRITT_BILD});
        bild->set_mouse_filter(engine::MouseFilter::Ignore);
        if (!gebaut)
            bild->set_self_modulate(OFFENE_STUFE);
        const std::string nummer = std::to_string(i + 1);
        auto* zahl = feld->add_child(UiTheme::body(gebaut ? "\xE2\x9C\x93 " + nummer : nummer,
                                                   gebaut ? FERTIG_FARBE : UiTheme::MUTED, 20));
        zahl->set_horizontal_alignment(engine::HAlign::Center);
        zahl->set_mouse_filter(engine::MouseFilter::Ignore);
    }
    return reihe;
}

// Returns the name of the first biome, in content order, that requires this vehicle, or an empty
// string if there is none. An empty id is turned away first, because it would match any biome
// whose required vehicle is empty.
std::string WerftBildschirm::_biom_fuer(const std::string& kennung) const {
    const auto* db = Registry::get<ContentDB>();
    if (db == nullptr || kennung.empty())
        return "";
    for (const std::string& biom : db->biomes_in_order()) {
        const Value record = db->biome(biom);
        if (engine::as_text(engine::member(record, "required_vehicle")) == kennung)
            return db->biome_name(biom);
    }
    return "";
}

// --- paints ---------------------------------------------------------------------------

void WerftBildschirm::_anstriche(Control& spalte, const std::string& kennung,
                                 const Value& fahrzeug) {
    // Builds a grid with three fields to a row, each showing the finished vehicle in one paint.
    // The fields share a single texture and differ only in the material laid over it.
    zeile(spalte, engine::tr("WERFT_ANSTRICH"), UiTheme::FOAM, 26, false);
    auto* gitter = spalte.add_child<engine::GridContainer>(3, "anstriche");
    gitter->set_h_separation(8);
    gitter->set_v_separation(8);
    const Value& stufen = engine::as_list(engine::member(fahrzeug, "stages"));
    const std::shared_ptr<engine::Texture> fertig =
        _bild(stufenbild(stufen, static_cast<std::int64_t>(stufen.size()) - 1));
    const auto muschel = Bilder::gibt_es("ui_muschel") ? Bilder::laden("ui_muschel") : nullptr;

    Value eintraege = Value::array();
    // The original look is added as an entry of its own ahead of the paints, so the loop gives it
    // a field that can be chosen like the others.
    eintraege.push_back(Value{{"id", ""}, {"name_key", "FARBE_ORIGINAL"}});
    for (const Value& f : Anstrich::farben(kennung))
        eintraege.push_back(f);
    for (const Value& f : eintraege) {
        const std::string id = engine::as_text(engine::member(f, "id"));
        auto* knopf = gitter->add_child<engine::Button>("", "anstrich_" + id);
        knopf->set_custom_minimum_size(ANSTRICH_FELD);
        knopf->set_tooltip(uebersetzt(f, "name_key", id));
        knopf->set_focus_mode(engine::FocusMode::None);
        auto* bild = knopf->add_child<engine::TextureRect>(fertig, "bild");
        bild->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
        bild->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
        bild->set_mouse_filter(engine::MouseFilter::Ignore);
        bild->set_offsets_preset(engine::LayoutPreset::FullRect);
        bild->set_offsets(6, 4, -6, -4);
        bild->set_material(Anstrich::material(kennung, id));
        // The shell in the corner marks a paint the player does not own yet. If that picture is
        // not packaged the mark is left out, and the field works as before.
        if (!Anstrich::hat(kennung, id) && muschel) {
            auto* preis = knopf->add_child<engine::TextureRect>(muschel, "preis");
            preis->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
            preis->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
            preis->set_mouse_filter(engine::MouseFilter::Ignore);
            preis->set_anchors_preset(engine::LayoutPreset::TopRight);
            // Measured from the field's top right corner, this gives a box 22 wide and 20 high,
            // set in by 2 from both edges.
            preis->set_offsets(-24, 2, -2, 22);
        }
        _feldrahmen(*knopf, id == gewaehlt_);
        knopf->pressed.connect(knopf, [this, id] { _anstrich_gedrueckt(id); });
        anstriche_[id] = engine::ObjectRef<engine::Button>(knopf);
    }
    // The hint line starts empty and is filled by a preview in _anstrich_gedrueckt.
    auto hinweis = UiTheme::body_mit_waehrung("", UiTheme::MUTED, 18);
    hinweis->set_name("hinweis");
    hinweis->set_custom_minimum_size({ZEILE_BREITE, 0});
    hinweis_ = engine::ObjectRef<engine::RichTextLabel>(spalte.add_child(std::move(hinweis)));
}

// An owned paint is put on at once. One not owned takes two presses: the first previews it and
// names the price, the second press on the same field buys it. Pressing a different field in
// between moves the preview there, so that paint needs its own second press.
void WerftBildschirm::_anstrich_gedrueckt(const std::string& farb_id) {
    const std::string fahrzeug = vehicle_id;
    if (Anstrich::hat(fahrzeug, farb_id)) {
        Anstrich::waehlen(fahrzeug, farb_id);
        _zeige(fahrzeug);
        return;
    }
    GameState* s = spiel();
    if (s == nullptr)
        return;
    const std::int64_t preis = Anstrich::kosten(fahrzeug, farb_id);
    const std::int64_t pro = s->deko_pro_einsatz(preis);
    // Part of the price can be covered with pro units, and rest is what remains in shells. If 2
    // units are used and each stands for 100 shells, a price of 500 leaves 500 - 2 * 100 = 300.
    const std::int64_t rest = preis - pro * s->deko_muscheln_je_pro();
    // When the shells do not reach, a second press falls through to the preview code and states
    // the price again, worked out from the current balance. No purchase is tried.
    if (vorschau_ == farb_id && s->shells() >= rest) {
        // A paint that cannot be sold stays previewed.
        if (Anstrich::kaufen(fahrzeug, farb_id, pro)) {
            if (auto* audio = Registry::get<AudioDirector>())
                audio->spiele_ton("kauf");
            // The rebuild ends the preview, reads the chosen paint again and drops the price mark
            // from a field that is now owned.
            _zeige(fahrzeug);
        }
        return;
    }
    // A preview touches the frames, the picture on the stage and the hint, but not gewaehlt_.
    // Opening any tab therefore brings back the paint really chosen.
    vorschau_ = farb_id;
    for (auto& [id, ref] : anstriche_) {
        if (engine::Button* knopf = ref.get())
            _feldrahmen(*knopf, id == farb_id);
    }
    if (WerftBuehne* b = buehne_.get()) {
        if (engine::TextureRect* bild = b->fahrzeugbild())
            bild->set_material(Anstrich::material(fahrzeug, farb_id));
    }
    engine::RichTextLabel* hinweis = hinweis_.get();
    if (hinweis == nullptr)
        return;
    const std::string name = uebersetzt(Anstrich::farbe(fahrzeug, farb_id), "name_key", farb_id);
    // A paint that costs nothing is announced by its name alone, without a price.
    if (preis <= 0) {
        hinweis->set_text(UiTheme::mit_waehrungsbildern(name, 18));
        return;
    }
    // With pro units in play the text names both amounts; without them rest equals the full price,
    // so the price alone is enough.
    const std::string betrag =
        pro > 0 ? engine::tr("STRAND_DEKO_MIT_PRO", {{"shells", rest}, {"pro", pro}})
                : std::to_string(preis) + " \xF0\x9F\x90\x9A";
    hinweis->set_text(UiTheme::mit_waehrungsbildern(
        engine::tr("WERFT_ANSTRICH_PREIS", {{"farbe", name}, {"preis", betrag}}), 18));
}

void WerftBildschirm::_feldrahmen(engine::Button& knopf, bool aktiv) {
    // One style box serves all four button looks, so hovering or pressing does not change the
    // frame. The active field differs by its colours and by a border of 4 instead of 2.
    auto box = std::make_shared<engine::StyleBoxFlat>(aktiv ? kFeldAktiv : kFeld);
    box->set_corner_radius_all(10);
    box->set_border_width_all(aktiv ? 4 : 2);
    box->border_color = aktiv ? kFeldRandAktiv : kFeldRand;
    box->shadow_size = 0;
    for (const char* look : {"normal", "hover", "pressed", "focus"})
        knopf.add_theme_stylebox_override(look, box);
}

// --- closing and the tour ---------------------------------------------------------------

void WerftBildschirm::_schliessen() {
    // The close button sounds "fenster_zu" itself.
    if (zurueck) {
        // The opener's callback takes precedence over the world map. Nothing of the page is used
        // after the call, as the callback may have taken it down.
        zurueck();
        return;
    }
    if (auto* router = Registry::get<SceneRouter>())
        router->go_to_world_map();
}

void WerftBildschirm::_erklaere_beim_ersten_mal() {
    using Schritt = EinsteigerTour::Schritt;
    // The welcome, the tabs and the progress are always explained. The step about building is
    // added only if the open tab has a build row; on a locked, complete or stageless vehicle it
    // would have nothing to point at.
    std::vector<Schritt> folge;
    Schritt willkommen;
    willkommen.text = "UI_TOUR_WERFT_WILLKOMMEN";
    willkommen.mitte = true;
    folge.push_back(willkommen);
    Schritt reiter;
    reiter.text = "UI_TOUR_WERFT_REITER";
    reiter.auf = EinsteigerTour::feld(reiter_ziel_);
    folge.push_back(reiter);
    Schritt fortschritt;
    fortschritt.text = "UI_TOUR_WERFT_FORTSCHRITT";
    fortschritt.auf = EinsteigerTour::feld(fortschritt_ziel_);
    fortschritt.platz = "links_mitte";
    folge.push_back(fortschritt);
    if (!bauen_ziel_->empty()) {
        Schritt bauen;
        bauen.text = "UI_TOUR_WERFT_BAUEN";
        bauen.auf = EinsteigerTour::feld(bauen_ziel_);
        bauen.platz = "links_mitte";
        folge.push_back(bauen);
    }
    tour_ = engine::ObjectRef<EinsteigerTour>(EinsteigerTour::zeige(*this, TOUR, folge));
}

// --- for tests ---------------------------------------------------------------------------

engine::Button* WerftBildschirm::reiter(const std::string& fahrzeug) const {
    // Gives nullptr for an id without a tab, and also when the button behind the reference no
    // longer exists.
    const auto it = reiter_.find(fahrzeug);
    return it == reiter_.end() ? nullptr : it->second.get();
}

// The map is filled only while a complete vehicle with paints is shown, so on other tabs every id
// gives nullptr.
engine::Button* WerftBildschirm::anstrich_knopf(const std::string& farb_id) const {
    const auto it = anstriche_.find(farb_id);
    return it == anstriche_.end() ? nullptr : it->second.get();
}

// Collects the texts of the info panel's labels in the order they stand in the tree, which is
// empty as long as no tab has been built.
std::vector<std::string> WerftBildschirm::zeilen() const {
    std::vector<std::string> aus;
    const Control* panel = info_.get();
    if (panel == nullptr)
        return aus;
    std::vector<const engine::Node*> offen = {panel};
    while (!offen.empty()) {
        const engine::Node* n = offen.front();
        offen.erase(offen.begin());
        if (const auto* l = dynamic_cast<const engine::Label*>(n))
            aus.push_back(l->text());
        const auto kinder = n->children();
        // Children go to the front of the queue, so a container's labels are read before its next
        // sibling. A panel with a title, a row holding A and B, and a last line gives title, A, B,
        // last line.
        offen.insert(offen.begin(), kinder.begin(), kinder.end());
    }
    return aus;
}

}  // namespace glimmaro
