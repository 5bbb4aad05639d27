/*
 * Turns the badge list into tiles in two stages: liste_bauen() lays out headings and empty grids
 * and queues one job per badge, then kachel_bauen() works the queue off, the first jobs at once
 * and the others from process(). Each filter change throws sections and queue away and starts
 * over. Processing is switched on only while jobs wait. Tiles and the detail window don't know
 * each other; the tab links them by opening the window on a tap and restyling its tiles when the
 * window reports a toggle.
 */
#include "ui/collection/ErfolgeAnsicht.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/ContentDB.h"
#include "core/Registry.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Button.h"
#include "engine/gui/GridContainer.h"
#include "engine/gui/Label.h"
#include "engine/io/Translations.h"
#include "engine/os/SystemClock.h"
#include "progression/Erfolge.h"
#include "ui/TouchRolle.h"
#include "ui/UiTheme.h"
#include "ui/collection/ErfolgDetail.h"
#include "ui/collection/ErfolgKachel.h"

namespace glimmaro {

using engine::Value;

namespace {

constexpr int kLuecke = 14;
constexpr const char* kPfeile = "\xE2\x87\x85  ";  // "⇅  "

// The static clock lives until the program ends, which meets the rule that a clock must outlive
// the tab using it.
const engine::Clock& systemuhr() {
    static const engine::SystemClock uhr;
    return uhr;
}

}  // namespace

ErfolgeAnsicht::ErfolgeAnsicht(const engine::Clock* uhr)
    : engine::VBoxContainer("ErfolgeAnsicht"), uhr_(uhr ? uhr : &systemuhr()) {
    set_separation(10);
    set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    set_mouse_filter(engine::MouseFilter::Ignore);
    set_process(false);

    // Made here and not in enter_tree(), so werkzeuge() can hand the button over before the tab is
    // in the tree. knopf_ only refers to it and is tested before use.
    knopf_ = werkzeuge_.neu(knopf_text(), "erfolge_filter", 250, [this] { filter_weiter(); });
}

ErfolgeAnsicht::~ErfolgeAnsicht() = default;

std::vector<std::unique_ptr<engine::Button>> ErfolgeAnsicht::werkzeuge() {
    return werkzeuge_.abgeben();
}

// A goal below 1 counts as 1, which rules out a division by zero. 3 of 4 gives 0.75, and 7 of 5 is
// held at 1.
double ErfolgeAnsicht::anteil(const Value& abzeichen) {
    const Value stand = Erfolge::stand(abzeichen);
    const double ziel = std::max<double>(engine::as_real(engine::member(stand, "ziel"), 1.0), 1.0);
    return std::clamp(engine::as_real(engine::member(stand, "jetzt"), 0.0) / ziel, 0.0, 1.0);
}

// "erreicht" keeps the reached badges, "offen" and "fast" the open ones, and every other name,
// "alle" included, keeps the whole list. The two functions come in as parameters, so the selection
// itself doesn't depend on Erfolge.
Value ErfolgeAnsicht::gefiltert(const Value& liste, const std::string& filter, const Test& erreicht,
                                const Anteil& anteil) {
    Value out = Value::array();
    for (const Value& b : engine::as_list(liste)) {
        if (filter == "erreicht"                      ? erreicht(b)
            : (filter == "offen" || filter == "fast") ? !erreicht(b)
                                                      : true)
            out.push_back(b);
    }
    // Puts the badges closest to their goal first. Each share is computed once up front instead of
    // in every comparison, and the stable sort keeps the list order among equals: shares 0.2, 0.9,
    // 0.2 become 0.9, then the first 0.2, then the second.
    if (filter == "fast") {
        std::vector<std::pair<double, Value>> nach_anteil;
        for (const Value& b : out)
            nach_anteil.emplace_back(anteil(b), b);
        std::stable_sort(nach_anteil.begin(), nach_anteil.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        out = Value::array();
        for (auto& [a, b] : nach_anteil)
            out.push_back(std::move(b));
    }
    return out;
}

// --- building ---------------------------------------------------------------------------

void ErfolgeAnsicht::enter_tree() {
    engine::VBoxContainer::enter_tree();
    // Coming back into the tree keeps the tiles and any waiting jobs. On the first entry rolle_
    // must be set before liste_bauen(), which returns at once without it.
    if (gebaut_)
        return;
    gebaut_ = true;
    kopf();
    auto* rolle = add_child<TouchRolle>("rolle");
    rolle->set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    rolle_ = rolle;
    liste_bauen();
}

// Counts over all badges, whatever the filter, and only once: a filter change rebuilds the
// sections below but not this line.
void ErfolgeAnsicht::kopf() {
    auto* zeile = add_child<engine::HBoxContainer>("kopf");
    zeile->set_separation(18);
    zeile->set_mouse_filter(engine::MouseFilter::Ignore);
    const auto& liste = engine::as_list(Erfolge::alle());
    const auto erreicht = std::count_if(liste.begin(), liste.end(),
                                        [](const Value& b) { return Erfolge::erreicht(b); });
    auto* zahl = zeile->add_child(UiTheme::body(
        engine::tr("UI_ACHIEVEMENTS_COUNT", {{"count", static_cast<std::int64_t>(erreicht)},
                                             {"total", static_cast<std::int64_t>(liste.size())}}),
        UiTheme::FOAM, 32));
    zahl->set_name("anzahl");
    auto* hinweis = zeile->add_child(UiTheme::paragraph(
        engine::tr("UI_FAVORITE_HINT", {{"n", Erfolge::LIEBLINGE}}), UiTheme::MUTED, 20));
    hinweis->set_name("hinweis");
    hinweis->set_horizontal_alignment(engine::HAlign::Right);
    hinweis->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
}

// Before the tab has entered the tree there is no roll, so a filter chosen that early is merely
// remembered in filter_ and applied by the first build.
void ErfolgeAnsicht::liste_bauen() {
    if (!rolle_)
        return;
    if (abschnitte_)
        rolle_->remove_child(abschnitte_.get());
    // The waiting jobs point at grids of the sections just removed, so they go together with the
    // references to the old tiles.
    kacheln_.clear();
    warteschlange_.clear();
    // Filled inside the tree, where measured sizes are kept.
    auto* abschnitte = rolle_->add_child<engine::VBoxContainer>("abschnitte");
    abschnitte->set_separation(kLuecke);
    abschnitte->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    abschnitte_ = abschnitte;

    const Test erreicht = [](const Value& b) { return Erfolge::erreicht(b); };
    const Anteil teil = [](const Value& b) { return anteil(b); };
    const auto* db = Registry::get<ContentDB>();
    // Without a ContentDB the biome list is empty and only general badges appear. That also means
    // the loop below never reaches db->biome_name() with a null db.
    const std::vector<std::string> biome = db ? db->biomes_in_order() : std::vector<std::string>{};
    const Value allgemein = Erfolge::allgemein();
    // Being close to the goal is ranked across all biomes, so this filter needs one merged list
    // under one heading. The heading stays even with no badge below it; under the other filters an
    // empty section is left out.
    if (filter_ == "fast") {
        Value alle = allgemein;
        for (const std::string& biom : biome) {
            for (const Value& b : Erfolge::vom_biom(biom))
                alle.push_back(b);
        }
        abschnitt(*abschnitte, engine::tr("UI_BADGE_FILTER_FAST"),
                  gefiltert(alle, filter_, erreicht, teil), SPALTEN, true);
    } else {
        abschnitt(*abschnitte, engine::tr("UI_BADGES_GENERAL"),
                  gefiltert(allgemein, filter_, erreicht, teil), SPALTEN, false);
        for (const std::string& biom : biome) {
            abschnitt(*abschnitte, db->biome_name(biom),
                      gefiltert(Erfolge::vom_biom(biom), filter_, erreicht, teil), BIOM_SPALTEN,
                      false);
        }
    }

    // With 30 badges passing the filter, 12 tiles are built here and 18 wait for process(). The
    // job is removed only after its tile is built, because kachel_bauen() takes it by reference.
    for (int i = 0; i < SOFORT && !warteschlange_.empty(); ++i) {
        kachel_bauen(warteschlange_.front());
        warteschlange_.pop_front();
    }
    // The rest from the frame after the one that shows the first tiles.
    erster_frame_ = true;
    set_process(!warteschlange_.empty());
}

// Creates the heading and an empty grid but no tile. Jobs join the queue in section and list
// order, so tiles appear from the top down.
void ErfolgeAnsicht::abschnitt(engine::Control& abschnitte, const std::string& titel,
                               const Value& abzeichen, int spalten, bool auch_leer) {
    if (engine::as_list(abzeichen).empty() && !auch_leer)
        return;
    auto* kopf = abschnitte.add_child(UiTheme::body(titel, UiTheme::BRASS, 28));
    kopf->set_name("abschnitt");
    kopf->set_mouse_filter(engine::MouseFilter::Ignore);
    auto* raster = abschnitte.add_child<engine::GridContainer>(spalten, "raster");
    raster->set_h_separation(kLuecke);
    raster->set_v_separation(kLuecke);
    raster->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    raster->set_mouse_filter(engine::MouseFilter::Ignore);
    for (const Value& b : engine::as_list(abzeichen))
        warteschlange_.push_back({raster, b});
}

// The first call after a rebuild only clears erster_frame_, and does so even while the tab is
// hidden, as the flag is tested before the visibility.
void ErfolgeAnsicht::process(double delta) {
    engine::VBoxContainer::process(delta);
    // The frame that shows the first tiles builds no more; tiles of a
    // hidden tab wait until it shows again.
    if (std::exchange(erster_frame_, false) || !is_visible_in_tree())
        return;
    const std::uint64_t start = uhr_->ticks_usec();
    // The clock is read after each tile, so at least one is built per working frame, however long
    // it takes, and the last may overrun the budget. At 2500 µs a tile, the sum goes 2500, 5000,
    // 7500 and the loop stops after three.
    while (!warteschlange_.empty()) {
        // Moved out of the queue first, since pop_front() destroys the element.
        const Auftrag auftrag = std::move(warteschlange_.front());
        warteschlange_.pop_front();
        kachel_bauen(auftrag);
        if (uhr_->ticks_usec() - start >= BUDGET_US)
            break;
    }
    if (warteschlange_.empty())
        set_process(false);
}

// A job whose grid no longer exists is dropped without a tile.
void ErfolgeAnsicht::kachel_bauen(const Auftrag& auftrag) {
    if (!auftrag.raster)
        return;
    // Complete before it joins its grid, which then lays out once.
    auto kachel = std::make_unique<ErfolgKachel>(auftrag.abzeichen);
    // The tap handler lives on after the job is gone, so it captures its own Value and no
    // reference into the job.
    const Value abzeichen = auftrag.abzeichen;
    TouchRolle::tipp(*kachel, [this, abzeichen] { oeffnen(abzeichen); });
    kacheln_.emplace_back(auftrag.raster->add_child(std::move(kachel)));
}

// --- filter and detail ---------------------------------------------------------------

std::string ErfolgeAnsicht::knopf_text() const {
    // filter_ is a std::string, so the search compares characters and not pointers. The index
    // found serves FILTER_TEXT too, hence both arrays must keep the same order; an unknown filter
    // falls back to the first entry.
    const auto* it = std::find(FILTER.begin(), FILTER.end(), filter_);
    const auto i = it == FILTER.end() ? 0 : static_cast<std::size_t>(it - FILTER.begin());
    return kPfeile + engine::tr(FILTER_TEXT[i]);
}

void ErfolgeAnsicht::filter_weiter() {
    const auto* it = std::find(FILTER.begin(), FILTER.end(), filter_);
    const auto i = it == FILTER.end() ? 0 : static_cast<std::size_t>(it - FILTER.begin());
    // Wraps around at the end: from "offen" at index 3, (3 + 1) % 4 leads back to "alle" at 0.
    filter_ = FILTER[(i + 1) % FILTER.size()];
    if (knopf_)
        knopf_->set_text(knopf_text());
    liste_bauen();
}

// The badge and the connection are set before add_child(), because entering the tree makes the
// window build itself from its fields.
ErfolgDetail* ErfolgeAnsicht::oeffnen(const Value& abzeichen) {
    auto detail = std::make_unique<ErfolgDetail>();
    detail->abzeichen = abzeichen;
    detail->lieblinge_geaendert.connect(this, [this] { lieblinge_neu(); });
    engine::SceneTree* tree = get_tree();
    // The window fills its parent, so it goes on the current screen to cover more than this tab.
    // The tree's root is the second choice, and the tab itself serves when it is in no tree.
    engine::Node* wurzel = tree && tree->current_screen() ? tree->current_screen()
                           : tree                         ? tree->root()
                                                          : static_cast<engine::Node*>(this);
    return wurzel->add_child(std::move(detail));
}

// Goes over the tiles built so far. Those still queued need nothing, as they ask for the
// favourites when they are built.
void ErfolgeAnsicht::lieblinge_neu() {
    for (const auto& kachel : kacheln_) {
        if (kachel)
            kachel->liebling_aussehen();
    }
}

// Lists only tiles that are built and still exist; waiting badges are counted by wartend()
// instead.
std::vector<ErfolgKachel*> ErfolgeAnsicht::kacheln() const {
    std::vector<ErfolgKachel*> out;
    for (const auto& kachel : kacheln_) {
        if (kachel)
            out.push_back(kachel.get());
    }
    return out;
}

}  // namespace glimmaro
