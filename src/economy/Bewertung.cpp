/*
 * Decides after a dive whether to ask for a store rating, and runs the prompt as a node.
 * nach_tauchgang counts the dive first and then tests the remote limits against the stored record.
 * Once in the tree, the node waits, fetches the review info, records the prompt through gefragt
 * and launches the store's flow. The callbacks hold a weak reference, since the node may be gone
 * before the store answers.
 */
#include "economy/Bewertung.h"

#include <cmath>

#include "core/GameState.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "core/SaveSystem.h"
#include "engine/core/SceneTree.h"
#include "engine/core/SceneTreeTimer.h"
#include "platform/StoreReview.h"
#include "progression/Ganzzahl.h"

namespace glimmaro {

using engine::Value;

namespace {

constexpr double kTag = 86400.0;
constexpr double kJahr = 365.0 * kTag;

// Whole UTC days since 1970, so two times are a day apart as soon as midnight lies between them:
// 23:59 and 00:01 differ by 1.
std::int64_t tag(double t) {
    return static_cast<std::int64_t>(std::floor(t / kTag));
}

std::int64_t remote_int(const char* key, std::int64_t fallback) {
    const auto* remote = Registry::get<RemoteValues>();
    return remote ? remote->integer(key, fallback) : fallback;
}

// The record with each member of its kind; anything else reads as empty.
Value record() {
    const auto* save = Registry::get<SaveSystem>();
    Value r =
        save ? engine::as_dict(engine::member(save->data(), Bewertung::FELD)) : Value::object();
    // Rebuilt with numbers alone, so that later code can call get<double>() on each entry and
    // push_back on the list without checking again.
    Value gefragt = Value::array();
    for (const Value& t : engine::as_list(engine::member(r, "gefragt")))
        if (t.is_number())
            gefragt.push_back(t);
    r["gefragt"] = std::move(gefragt);
    return r;
}

void zurueckschreiben(Value r) {
    if (auto* save = Registry::get<SaveSystem>())
        save->data()[Bewertung::FELD] = std::move(r);
}

// Three stars in this dive or two new discoveries are enough; either one alone will do.
bool guter_tauchgang(const Value& ergebnis) {
    return engine::as_int(engine::member(ergebnis, "stars_lauf"), 0) >= 3 ||
           engine::as_list(engine::member(ergebnis, "newly_discovered")).size() >= 2;
}

}  // namespace

Bewertung::Bewertung() : engine::Node("Bewertung") {}

bool Bewertung::nach_tauchgang(const Value& ergebnis, double jetzt) {
    Value r = record();
    double erster = engine::as_real(engine::member(r, "erster"), 0.0);
    if (erster <= 0.0) {
        erster = jetzt;
        r["erster"] = jetzt;
    }
    const std::int64_t tauchgaenge = Ganzzahl::summe(
        std::max<std::int64_t>(0, engine::as_int(engine::member(r, "tauchgaenge"), 0)), 1);
    r["tauchgaenge"] = tauchgaenge;
    // Copied before the record is moved away, because the checks below still need the list.
    const Value gefragt_liste = r["gefragt"];
    // Written back ahead of the checks, so a dive counts even when the prompt is switched off or
    // the dive was a poor one.
    zurueckschreiben(std::move(r));

    if (remote_int("bewertung_an", VORGABE.an) != 1)
        return false;
    if (tauchgaenge < remote_int("bewertung_ab_tauchgaengen", VORGABE.ab_tauchgaengen))
        return false;
    if (tag(jetzt) - tag(erster) < remote_int("bewertung_ab_tag", VORGABE.ab_tag))
        return false;
    if (!guter_tauchgang(ergebnis))
        return false;
    // The last entry is taken as the latest prompt, which holds because gefragt appends at the
    // end.
    if (!gefragt_liste.empty() && tag(jetzt) - tag(gefragt_liste.back().get<double>()) <
                                      remote_int("bewertung_abstand_tage", VORGABE.abstand_tage))
        return false;
    // A sliding window of 365 days, not a calendar year: with a limit of 3, a fourth prompt waits
    // until the oldest of the three drops out.
    std::int64_t im_jahr = 0;
    for (const Value& t : gefragt_liste)
        if (jetzt - t.get<double>() < kJahr)
            ++im_jahr;
    return im_jahr < remote_int("bewertung_je_jahr", VORGABE.je_jahr);
}

void Bewertung::gefragt(double jetzt) {
    Value r = record();
    r["gefragt"].push_back(jetzt);
    zurueckschreiben(std::move(r));
    SaveSystem::save_now();
}

platform::StoreReview* Bewertung::dienst() {
    return Registry::get<platform::StoreReview>(kDienst);
}

bool Bewertung::verfuegbar() {
    return dienst() != nullptr;
}

void Bewertung::enter_tree() {
    engine::Node::enter_tree();
    // Entering the tree a second time must not start a second request.
    if (gestartet_)
        return;
    gestartet_ = true;
    if (!verfuegbar() || !get_tree()) {
        fertig();
        return;
    }
    // Owned by this node: a player who leaves the screen first is never asked.
    get_tree()->create_timer(WARTEN)->timeout.connect(this, [this] { anfragen(); });
}

void Bewertung::anfragen() {
    platform::StoreReview* review = dienst();
    if (!review) {
        fertig();
        return;
    }
    engine::ObjectRef<Bewertung> selbst(this);
    review->request_review_info(
        [selbst] {
            platform::StoreReview* r = dienst();
            if (!selbst || !r)
                return;
            // Recorded before the launch, so a flow that then fails still counts towards the
            // spacing and the yearly limit.
            gefragt(GameState::uhr().unix_time());
            r->launch_review_flow(
                [selbst] {
                    if (selbst)
                        selbst->fertig();
                },
                [selbst](const std::string&) {
                    if (selbst)
                        selbst->fertig();
                });
        },
        [selbst](const std::string&) {
            if (selbst)
                selbst->fertig();
        });
}

void Bewertung::fertig() {
    queue_free();
}

}  // namespace glimmaro
