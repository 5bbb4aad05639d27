/*
 * Opens the menu's windows one at a time: crowns, the card, the question, the tour and last the
 * video hint. weiter() is the state machine; it shows the next thing due and returns, and a window
 * handed to warten_auf() calls it again after leaving the tree. offen_ holds the current window,
 * while the tour is tracked apart in tour_, so both are checked before something new opens. The
 * hint also needs a timer started in ready(), and auslassen() ends the whole sequence.
 */
#include "ui/menu/MenueEroeffnung.h"

#include "content/ContentDB.h"
#include "core/AudioDirector.h"
#include "core/Auswertung.h"
#include "core/Bestenliste.h"
#include "core/Registry.h"
#include "economy/AdService.h"
#include "engine/core/SceneTree.h"
#include "engine/core/SceneTreeTimer.h"
#include "engine/gui/Control.h"
#include "engine/io/Translations.h"
#include "ui/Bilder.h"
#include "ui/InfoFenster.h"
#include "ui/services/QuinGames.h"
#include "ui/services/StatistikFrage.h"
#include "ui/services/VideoHinweis.h"

namespace glimmaro {

using engine::Value;

namespace {

// Falls back to the season's id when there is no database or the season has no name key, so the
// crown text always names something.
std::string saison_name(const std::string& saison) {
    const auto* db = Registry::get<ContentDB>();
    const Value saisons = db ? db->seasons() : Value::object();
    const std::string key =
        engine::as_text(engine::member(engine::member(saisons, saison), "name_key"));
    return key.empty() ? saison : engine::tr(key);
}

}  // namespace

// The menu is kept as a plain reference and must outlive this node. The tour's steps come as a
// function, called when the tour is due, so they can reflect the menu as it is then.
MenueEroeffnung::MenueEroeffnung(engine::Control& menue,
                                 std::function<std::vector<EinsteigerTour::Schritt>()> schritte,
                                 engine::ObjectRef<AdService> dienst)
    : Node("eroeffnung"),
      menue_(menue),
      schritte_(std::move(schritte)),
      dienst_(std::move(dienst)) {}

// Looks at direct children alone. Hidden layers, those below FENSTER_AB and windows already queued
// for deletion don't count as open.
bool MenueEroeffnung::fenster_offen(const engine::Node& menue) {
    for (const engine::Node* kind : menue.children()) {
        const auto* ebene = dynamic_cast<const engine::CanvasLayer*>(kind);
        if (ebene && ebene->is_visible() && ebene->layer() >= FENSTER_AB &&
            !kind->is_queued_for_deletion())
            return true;
    }
    return false;
}

void MenueEroeffnung::ready() {
    // The hint is decided when the menu is built and shown from 1.2 s on.
    const AdService* dienst = dienst_.get();
    hinweis_faellig_ = dienst && AdService::angebot_moeglich(AdService::ORT_MENUE) &&
                       VideoHinweis::faellig(dienst);
    if (!hinweis_faellig_)
        return;
    auto timer = get_tree()->create_timer(HINWEIS_NACH);
    // If the sequence is still running when the time is up, this attempt does nothing;
    // hinweis_zeit_ stays set and weiter() tries again at its end.
    timer->timeout.connect(this, [this] {
        hinweis_zeit_ = true;
        hinweis_versuchen();
    });
}

void MenueEroeffnung::starten() {
    weiter();
}

void MenueEroeffnung::warten_auf(engine::Node& fenster) {
    // Overwrites the reference to the previous window, so callers make sure that none is open
    // before they show the next.
    offen_ = engine::ObjectRef<engine::Node>(&fenster);
    fenster.tree_exiting.connect(this, [this] {
        // At the end of the frame it left in.
        get_tree()->call_deferred(this, [this] { weiter(); });
    });
}

void MenueEroeffnung::weiter() {
    if (aus_)
        return;
    // A window still standing blocks the sequence. One queued for deletion counts as closed, and
    // clearing the reference below lets the later checks of offen_ pass.
    if (offen_ && !offen_->is_queued_for_deletion())
        return;
    offen_ = {};
    // The step stays at KRONEN while crowns are left: with two waiting, the first two calls show
    // one each and the third moves on to the card.
    if (schritt_ == Schritt::KRONEN) {
        if (krone_zeigen())
            return;
        schritt_ = Schritt::KARTE;
    }
    if (schritt_ == Schritt::KARTE) {
        // Moved on before the card is shown, so the call made when it closes goes to the question
        // and not back to the card.
        schritt_ = Schritt::FRAGE;
        if (karte_zeigen())
            return;
    }
    // The step moves on once frage_zeigen() has nothing to show, so after the window closes the
    // question's state is checked again.
    if (schritt_ == Schritt::FRAGE) {
        if (frage_zeigen())
            return;
        schritt_ = Schritt::TOUR;
    }
    if (schritt_ == Schritt::TOUR) {
        // FERTIG is already set while the tour runs; that is why krone_vergeben() and
        // hinweis_versuchen() test tour_ besides the step.
        schritt_ = Schritt::FERTIG;
        tour_zeigen();
        if (tour_)
            return;
    }
    // Reached in the same call when no tour starts, otherwise in the call after it has ended. A
    // crown goes first; its window closing leads back here for the hint.
    if (!tour_) {
        // Crowns awarded meanwhile, then the hint.
        if (krone_zeigen())
            return;
        hinweis_versuchen();
    }
}

bool MenueEroeffnung::krone_zeigen() {
    auto* bestenliste = Registry::get<Bestenliste>();
    // The tour is ruled out before the next crown is asked for, so none is fetched that couldn't
    // be shown.
    if (!bestenliste || tour_)
        return false;
    const Value krone = bestenliste->naechste_krone_zeigen();
    if (krone.empty())
        return false;
    const std::int64_t rang = engine::as_int(engine::member(krone, "rang"), 0);
    auto fenster = std::make_unique<InfoFenster>();
    const std::string bild = Bestenliste::krone_fuer(rang);
    // Without a picture for this rank the window opens with its texts alone.
    if (Bilder::gibt_es(bild))
        fenster->bild = Bilder::laden(bild);
    fenster->titel = engine::tr("UI_KRONE_GEWONNEN_TITEL", {{"rang", rang}});
    fenster->text =
        engine::tr("UI_KRONE_GEWONNEN_TEXT",
                   {{"saison", saison_name(engine::as_text(engine::member(krone, "saison")))},
                    {"rang", rang}});
    // The menu takes ownership here; the raw pointer serves to keep references and to watch for
    // the closing.
    InfoFenster* f = menue_.add_child(std::move(fenster));
    krone_ = engine::ObjectRef<InfoFenster>(f);
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton("freigeschaltet");
    warten_auf(*f);
    return true;
}

bool MenueEroeffnung::karte_zeigen() {
    if (tour_ || !QuinGames::faellig())
        return false;
    QuinGames::gezeigt();
    warten_auf(*menue_.add_child<QuinGames>());
    return true;
}

bool MenueEroeffnung::frage_zeigen() {
    const auto* auswertung = Registry::get<Auswertung>();
    if (!auswertung || !auswertung->frage_offen())
        return false;
    auto* frage = menue_.add_child<StatistikFrage>();
    warten_auf(*frage);
    return true;
}

void MenueEroeffnung::tour_zeigen() {
    EinsteigerTour* tour = EinsteigerTour::zeige(menue_, TOUR, schritte_());
    // Without a tour tour_ stays empty, which weiter() takes as the sign to go on at once.
    if (!tour)
        return;
    tour_ = engine::ObjectRef<EinsteigerTour>(tour);
    tour->tree_exiting.connect(this,
                               [this] { get_tree()->call_deferred(this, [this] { weiter(); }); });
}

void MenueEroeffnung::auslassen() {
    // Set before the windows are freed: their tree_exiting still leads to weiter(), which must
    // then open nothing more.
    aus_ = true;
    schritt_ = Schritt::FERTIG;
    hinweis_faellig_ = false;
    if (engine::Node* fenster = offen_.get())
        fenster->queue_free();
    // The tour goes with its drawing layer.
    if (EinsteigerTour* tour = tour_.get())
        (tour->parent() ? tour->parent() : tour)->queue_free();
}

void MenueEroeffnung::krone_vergeben() {
    if (aus_)
        return;
    // In the middle of the sequence or behind an open window nothing happens here; weiter() asks
    // for waiting crowns again when it comes to its end.
    if (schritt_ == Schritt::FERTIG && !offen_ && !tour_ && !fenster_offen(menue_))
        krone_zeigen();
}

void MenueEroeffnung::hinweis_versuchen() {
    // Both the timer and weiter() call this, in no fixed order. The hint opens in the first call
    // that finds it due, its time reached, the sequence finished and nothing open.
    if (!hinweis_faellig_ || !hinweis_zeit_ || schritt_ != Schritt::FERTIG || offen_ || tour_ ||
        fenster_offen(menue_))
        return;
    // Cleared before the window opens, so the weiter() that follows its closing can't show the
    // hint a second time.
    hinweis_faellig_ = false;
    auto hinweis = std::make_unique<VideoHinweis>();
    hinweis->dienst = dienst_;
    VideoHinweis* h = menue_.add_child(std::move(hinweis));
    h->geschlossen.connect(this, [this] { hinweis_zu.emit(); });
    VideoHinweis::gezeigt();
    warten_auf(*h);
}

}  // namespace glimmaro
