/*
 * Builds a full-screen page of tabs, each with its own view and its own tool buttons in the header
 * row. The constructor takes the wanted tab and the way back from the router, and the first entry
 * into the tree builds the page. A view is made when its tab is first opened; from then on
 * switching only changes visibility, so it keeps its state. Header, views and tools are tied
 * together by the tab id, which keys the maps. Once the page stands, new badges are celebrated one
 * after another by timers, and the tour is offered a few frames later.
 */
#include "ui/collection/CodexScreen.h"

#include <algorithm>

#include "core/AudioDirector.h"
#include "core/Registry.h"
#include "core/SafeArea.h"
#include "core/SceneRouter.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Label.h"
#include "engine/gui/MarginContainer.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/io/Translations.h"
#include "progression/Erfolge.h"
#include "ui/EinsteigerTour.h"
#include "ui/ErfolgOrden.h"
#include "ui/UiTheme.h"
#include "ui/collection/ArtenAnsicht.h"
#include "ui/collection/ErfolgeAnsicht.h"
#include "ui/collection/RiffAnsicht.h"

namespace glimmaro {

using engine::Control;
using engine::ObjectRef;
using engine::Value;

namespace {

struct Raender {
    double links = 0, oben = 0, rechts = 0, unten = 0;
};

// All four insets are zero when no SafeArea is registered, so callers can add them without a
// check.
Raender sichere_raender() {
    const auto* area = Registry::get<SafeArea>();
    if (!area)
        return {};
    return {area->links(), area->oben(), area->rechts(), area->unten()};
}

void ignorieren(Control& c) {
    c.set_mouse_filter(engine::MouseFilter::Ignore);
}

}  // namespace

CodexScreen::CodexScreen(SceneRouter* router)
    : Control(SceneRouter::screen_id(SceneRouter::Ziel::Codex)), router_(router) {
    set_offsets_preset(engine::LayoutPreset::FullRect);
    // Read once: a later opening without a tab shows the species and
    // returns to the main menu.
    offen_ = router_ ? router_->codex_reiter() : "arten";
    // The reset has to come after offen_ has taken its copy, or the requested tab would be lost.
    // Without a router zurueck_ stays unset and schliessen() does nothing.
    if (router_) {
        router_->set_codex_reiter("arten");
        zurueck_ = router_->take_codex_zurueck();
    }
}

CodexScreen::~CodexScreen() = default;

// Entering the tree again must not build a second set of children, hence the flag, which is set
// before building starts.
void CodexScreen::enter_tree() {
    Control::enter_tree();
    if (gebaut_)
        return;
    gebaut_ = true;
    bauen();
}

// The order matters: kopf() fills knoepfe_ and werkzeuge_, and inhalt_ must be set before
// zeige_reiter(), which without it would only restyle the tabs and make no view.
void CodexScreen::bauen() {
    set_clip_contents(true);
    UiTheme::background(*this);

    const Raender r = sichere_raender();
    auto* rand = add_child<engine::MarginContainer>("rand");
    rand->set_offsets_preset(engine::LayoutPreset::FullRect);
    ignorieren(*rand);
    rand->set_margin(engine::Side::Left, static_cast<int>(r.links + RAND));
    rand->set_margin(engine::Side::Right, static_cast<int>(r.rechts + RAND));
    rand->set_margin(engine::Side::Top, static_cast<int>(r.oben + RAND));
    rand->set_margin(engine::Side::Bottom, static_cast<int>(r.unten + RAND));
    auto* spalte = rand->add_child<engine::VBoxContainer>("spalte");
    spalte->set_separation(10);
    ignorieren(*spalte);
    kopf(*spalte);
    auto* inhalt = spalte->add_child<Control>("inhalt");
    inhalt->set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    ignorieren(*inhalt);
    inhalt_ = inhalt;

    reiter_breiten();
    zeige_reiter(offen_);
    schliessen_ = UiTheme::schliessknopf(*this, [this] { schliessen(); });
    schliessen_->set_name("schliessen");
    neue_abzeichen_feiern();
    // By the time this runs the player may have changed tabs, so tour_anbieten() reads offen_ then
    // and not now.
    if (engine::SceneTree* tree = get_tree())
        tree->after_frames(
            3, [this] { tour_anbieten(); }, this);
}

void CodexScreen::kopf(Control& spalte) {
    auto* zeile = spalte.add_child<engine::HBoxContainer>("kopf");
    zeile->set_separation(KOPF_ABSTAND);
    ignorieren(*zeile);
    // Room for the close button, which keeps the top-left corner in every
    // language: a right-to-left row ends there.
    auto luecke = std::make_unique<Control>("luecke");
    luecke->set_custom_minimum_size({KOPF_LUECKE, 0});
    ignorieren(*luecke);
    // The spacer is moved into the row at exactly one of two places, first or last, so both checks
    // of rtl() must give the same answer within this call.
    if (!UiTheme::rtl())
        zeile->add_child(std::move(luecke));
    for (const Reiter& reiter : REITER) {
        auto knopf = UiTheme::reiter(engine::tr(reiter.text), false);
        knopf->set_name(std::string("reiter_") + reiter.id);
        knopf->set_meta("ton", "blaettern");
        const std::string id = reiter.id;
        knopf->pressed.connect(knopf.get(), [this, id] { zeige_reiter(id); });
        knoepfe_[id] = zeile->add_child(std::move(knopf));
    }
    // Takes all the spare width and so pushes the tools to the far end of the row.
    auto* frei = zeile->add_child<Control>("frei");
    frei->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    ignorieren(*frei);
    auto* werkzeuge = zeile->add_child<engine::HBoxContainer>("werkzeuge");
    werkzeuge->set_separation(KOPF_ABSTAND);
    ignorieren(*werkzeuge);
    werkzeuge_ = werkzeuge;
    if (UiTheme::rtl())
        zeile->add_child(std::move(luecke));
}

// Gives every tab the width of the widest one, provided that fits. If the widest needs 180, each
// gets 180 + REITER_LUFT, and three times that must not exceed the free width; otherwise the tabs
// keep their own widths. It measures the buttons, so it has to run after kopf().
void CodexScreen::reiter_breiten() {
    double breitester = 0;
    for (auto& [id, knopf] : knoepfe_)
        breitester = std::max(breitester, knopf->combined_minimum_size().x);
    const engine::Gui* gui = engine::Gui::of(this);
    const double fenster = gui ? gui->view_size().x : size().x;
    const Raender r = sichere_raender();
    const double frei = fenster - r.links - r.rechts - KOPF_LUECKE - KOPF_LUECKE -
                        KOPF_ABSTAND * 3 - WERKZEUG_PLATZ;
    // The factor 3 is written out here and in the gaps above, not taken from REITER, so it must
    // follow a change in the number of tabs.
    if ((breitester + REITER_LUFT) * 3 > frei)
        return;
    for (auto& [id, knopf] : knoepfe_)
        knopf->set_custom_minimum_size({breitester + REITER_LUFT, knopf->custom_minimum_size().y});
}

// --- tabs ------------------------------------------------------------------------------

std::unique_ptr<Control> CodexScreen::ansicht_machen(
    const std::string& id, std::vector<std::unique_ptr<engine::Button>>& werkzeuge) {
    // The tools are fetched while the concrete view type is still known, since the caller gets a
    // plain Control. An id that matches neither check falls through to the species view.
    if (id == "erfolge") {
        auto view = std::make_unique<ErfolgeAnsicht>();
        werkzeuge = view->werkzeuge();
        return view;
    }
    if (id == "riff") {
        auto view = std::make_unique<RiffAnsicht>();
        werkzeuge = view->werkzeuge();
        return view;
    }
    auto view = std::make_unique<ArtenAnsicht>();
    werkzeuge = view->werkzeuge();
    return view;
}

// Going from "arten" to "erfolge" for the first time lights the new tab, builds its view and
// tools, then hides the species view with its tools. Going back builds nothing.
void CodexScreen::zeige_reiter(const std::string& id) {
    offen_ = id;
    for (auto& [kennung, knopf] : knoepfe_) {
        if (knopf)
            UiTheme::reiter_stil(*knopf, kennung == id);
    }
    if (!ansichten_.count(id) && inhalt_) {
        std::vector<std::unique_ptr<engine::Button>> werkzeuge;
        auto view = ansicht_machen(id, werkzeuge);
        view->set_offsets_preset(engine::LayoutPreset::FullRect);
        ansichten_[id] = inhalt_->add_child(std::move(view));
        // The buttons sit in the shared header row, outside their view, so hiding the view would
        // not hide them; the list per id lets the loop below do that.
        for (auto& knopf : werkzeuge)
            ansicht_werkzeuge_[id].emplace_back(werkzeuge_->add_child(std::move(knopf)));
    }
    for (auto& [kennung, view] : ansichten_) {
        if (view)
            view->set_visible(kennung == id);
        // For a view without tools the lookup adds an empty list, which is harmless because the
        // outer loop walks the other map.
        for (auto& knopf : ansicht_werkzeuge_[kennung]) {
            if (knopf)
                knopf->set_visible(kennung == id);
        }
    }
}

// Null until the tab has been opened once, as views are made on demand.
Control* CodexScreen::ansicht(const std::string& id) const {
    const auto it = ansichten_.find(id);
    return it == ansichten_.end() ? nullptr : it->second.get();
}

engine::Button* CodexScreen::reiter_knopf(const std::string& id) const {
    const auto it = knoepfe_.find(id);
    return it == knoepfe_.end() ? nullptr : it->second.get();
}

// A way back handed over by the router wins over the main menu. Nothing of the screen is touched
// after that call.
void CodexScreen::schliessen() {
    if (zurueck_) {
        zurueck_();
        return;
    }
    if (router_)
        router_->go_to_main_menu();
}

// --- new badges and the tour -----------------------------------------------------------

void CodexScreen::neue_abzeichen_feiern() {
    // Recorded as celebrated (and saved) before they show, so each badge
    // is celebrated once over the whole game.
    neu_ = Erfolge::neu_erreichte();
    engine::SceneTree* tree = get_tree();
    if (!tree)
        return;
    // The screen may be closed before a timer fires, so the callback checks this reference before
    // using it.
    ObjectRef<CodexScreen> ich(this);
    for (std::size_t i = 0; i < neu_.size(); ++i) {
        const Value abzeichen = neu_[i];
        // The badges are staggered: the first comes after PLAKETTE_ERSTE, the third after
        // PLAKETTE_ERSTE + 2 * PLAKETTE_FOLGE.
        auto timer = tree->create_timer(PLAKETTE_ERSTE + PLAKETTE_FOLGE * static_cast<double>(i));
        timer->timeout.connect(this, [ich, abzeichen] {
            if (!ich)
                return;
            if (auto* audio = Registry::get<AudioDirector>())
                audio->spiele_ton("freigeschaltet");
            ich->plakette(abzeichen);
        });
    }
}

// Every plaque takes the same spot, so two overlap if PLAKETTE_FOLGE is shorter than
// PLAKETTE_STEHT + PLAKETTE_BLENDE.
void CodexScreen::plakette(const Value& abzeichen) {
    auto* platte = add_child<engine::PanelContainer>("plakette");
    platte->add_theme_stylebox_override("panel", UiTheme::pill(PLAKETTE, 18));
    platte->set_z_index(PLAKETTE_ORDNUNG);
    ignorieren(*platte);
    platte->set_anchors_preset(engine::LayoutPreset::CenterBottom);
    const double hoch = sichere_raender().unten + 28;
    // Equal top and bottom offsets pin the plaque to a point, from which it grows upwards and
    // evenly to both sides to fit its content. With a bottom inset of 34 its lower edge lies 62
    // above the screen's.
    platte->set_offsets(0, -hoch, 0, -hoch);
    platte->set_h_grow_direction(engine::GrowDirection::Both);
    platte->set_v_grow_direction(engine::GrowDirection::Begin);

    auto* zeile = platte->add_child<engine::HBoxContainer>("zeile");
    zeile->set_separation(14);
    ignorieren(*zeile);
    auto orden = ErfolgOrden::fuer(abzeichen, true);
    orden->set_custom_minimum_size({72, 72});
    zeile->add_child(std::move(orden));
    auto* texte = zeile->add_child<engine::VBoxContainer>("texte");
    ignorieren(*texte);
    texte->set_alignment(engine::BoxContainer::Alignment::Center);
    texte->add_child(UiTheme::body(engine::tr("UI_BADGE_NEW"), UiTheme::MUTED, 22));
    texte->add_child(UiTheme::body(Erfolge::name(abzeichen), Erfolge::farbe(abzeichen), 32));

    ObjectRef<Control> p(platte);
    auto t = platte->create_tween();
    // The steps run in turn: stand still, fade the alpha to 0, then remove the plaque. Each
    // callback checks the reference in case the plaque has already gone.
    t->tween_interval(PLAKETTE_STEHT);
    t->tween_property<engine::Color>([p] { return p ? p->modulate() : engine::Color{}; },
                                     [p](const engine::Color& c) {
                                         if (p)
                                             p->set_modulate(c);
                                     },
                                     engine::Color{1, 1, 1, 0}, PLAKETTE_BLENDE);
    t->tween_callback([p] {
        if (p)
            p->queue_free();
    });
}

void CodexScreen::tour_anbieten() {
    std::vector<EinsteigerTour::Schritt> folge;
    const auto schritt = [&folge](const char* text, EinsteigerTour::Ziel auf) {
        EinsteigerTour::Schritt s;
        s.text = text;
        s.auf = std::move(auf);
        folge.push_back(std::move(s));
    };
    const auto knopf = [this](const char* id) {
        return EinsteigerTour::feld(std::vector<Control*>{reiter_knopf(id)});
    };
    schritt("UI_TOUR_SAMMLUNG_WILLKOMMEN", {});
    // Applies to the step just appended, so it must stay directly behind the welcome step, which
    // points at no control.
    folge.back().platz = "links_unten";
    schritt("UI_TOUR_SAMMLUNG_ARTEN", knopf("arten"));
    // The filter step needs the species tab open and at least one tool button in the row. A page
    // opened on "riff" and left there gets four steps instead of five.
    if (offen_ == "arten" && werkzeuge_ && werkzeuge_->child_count() > 0)
        schritt("UI_TOUR_SAMMLUNG_FILTER",
                EinsteigerTour::feld(std::vector<Control*>{werkzeuge_.get()}));
    schritt("UI_TOUR_SAMMLUNG_ABZEICHEN", knopf("erfolge"));
    schritt("UI_TOUR_SAMMLUNG_RIFF", knopf("riff"));
    tour_ = EinsteigerTour::zeige(*this, TOUR_ID, std::move(folge));
}

}  // namespace glimmaro
