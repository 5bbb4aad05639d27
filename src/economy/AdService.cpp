/*
 * Decides whether a rewarded video may run, has the ad SDK show it and books the result in the
 * save. zeige_video checks the remote switch and the daily cap, then gives the SDK two callbacks;
 * the closing one goes through antworten, which books a rewarded video with gutschreiben before it
 * emits a signal. The counting methods are static and read the save key afresh on each call, with
 * limits from the remote values or the built-in defaults. An instance itself holds just its last
 * place and the places it has already reported.
 */
#include "economy/AdService.h"

#include <algorithm>

#include "core/Auswertung.h"
#include "core/DienstEinstellungen.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "core/SaveSystem.h"
#include "economy/WerbeSdk.h"
#include "engine/io/Value.h"
#include "progression/Ganzzahl.h"
#include "ui/services/VideoHinweis.h"

namespace glimmaro {

using engine::Value;

namespace {

std::int64_t remote_int(const char* key, std::int64_t fallback) {
    const auto* remote = Registry::get<RemoteValues>();
    return remote ? remote->integer(key, fallback) : fallback;
}

// The static empty object gives the returned reference something lasting to point at when no save
// system is registered.
const Value& werbung() {
    static const Value leer = Value::object();
    const auto* save = Registry::get<SaveSystem>();
    return save ? engine::member(save->data(), AdService::FELD) : leer;
}

std::string heute() {
    return GameState::tag_von(GameState::uhr());
}

void melden(const std::string& stand, const std::string& ort) {
    if (auto* auswertung = Registry::get<Auswertung>())
        auswertung->melden("video", Value{{"stand", stand}, {"ort", ort}});
}

// Tells the asker, when it still exists, how its request ended.
void antworten(const engine::ObjectRef<AdService>& frager, const std::string& ort, bool belohnt,
               const std::string& grund) {
    if (belohnt) {
        const std::int64_t booster = AdService::gutschreiben(ort);
        if (frager)
            frager->video_belohnt.emit(booster);
        return;
    }
    // A video closed early without a reason from the SDK reaches the listeners as "abgebrochen",
    // so the code they get is not empty.
    const std::string code = grund.empty() ? "abgebrochen" : grund;
    melden(code, ort);
    if (frager)
        frager->video_abgebrochen.emit(code);
}

}  // namespace

AdService::AdService() : engine::Node("AdService") {}

bool AdService::werbung_erlaubt() {
    return remote_int("werbung_an", 1) == 1;
}

bool AdService::angebot_moeglich(const std::string& ort) {
    auto* state = Registry::get<GameState>();
    // A free slot for the small food is part of the condition, so no video is offered while its
    // reward would not fit.
    if (!state || !werbung_erlaubt() || verbleibend_heute() <= 0 ||
        !state->booster_platz(GameState::BOOSTER_KLEIN))
        return false;
    // The result screen also waits for enough dives: with the default of 2, no offer appears after
    // the first one.
    if (ort == ORT_AUSWERTUNG)
        return remote_int("video_angebot_auswertung", 1) == 1 &&
               state->tauchgaenge() >=
                   remote_int("video_angebot_ab_tauchgang", ANGEBOT_AB_TAUCHGANG);
    if (ort == ORT_VORBEREITUNG)
        return remote_int("video_angebot_vorbereitung", 1) == 1;
    return true;
}

void AdService::angebot_gesehen(const std::string& ort) {
    if (gemeldet_.insert(ort).second)
        melden("angebot", ort);
}

std::int64_t AdService::videos_je_booster() {
    // Held at 1 or more because fortschritt takes a remainder by this number, and a remote 0 would
    // divide by zero.
    return std::max<std::int64_t>(1, remote_int("videos_je_maiskorn", VIDEOS_JE_BOOSTER));
}

bool AdService::ein_video() {
    return remote_int("videos_je_maiskorn", VIDEOS_JE_BOOSTER) <= 1;
}

std::int64_t AdService::videos_je_tag() {
    // A remote 0 still leaves one video a day; switching videos off is the job of werbung_erlaubt.
    return std::max<std::int64_t>(1, remote_int("videos_am_tag", VIDEOS_JE_TAG));
}

std::int64_t AdService::gesehen_heute() {
    const Value& w = werbung();
    // A stored count from another day reads as 0 here without being changed; gutschreiben resets
    // it at the next booking.
    if (engine::as_text(engine::member(w, "datum")) != heute())
        return 0;
    return std::max<std::int64_t>(0, engine::as_int(engine::member(w, "videos"), 0));
}

std::int64_t AdService::verbleibend_heute() {
    return std::max<std::int64_t>(0, videos_je_tag() - gesehen_heute());
}

std::int64_t AdService::fortschritt() {
    const Value& w = werbung();
    const std::int64_t je = videos_je_booster();
    // A save without its own progress count falls back on today's videos. With three videos per
    // food, 4 seen today read as 1.
    const std::int64_t stand = engine::has_member(w, "fortschritt")
                                   ? engine::as_int(engine::member(w, "fortschritt"), 0)
                                   : gesehen_heute();
    // A negative count from a broken save reads as none.
    return std::max<std::int64_t>(0, stand) % je;
}

void AdService::zeige_video(const std::string& ort) {
    // Set before the first signal, so a listener can already ask ort() for the place.
    ort_ = ort;
    if (!werbung_erlaubt()) {
        video_abgebrochen.emit("nicht_verfuegbar");
        return;
    }
    if (verbleibend_heute() <= 0) {
        melden("tageslimit", ort);
        video_abgebrochen.emit("tageslimit");
        return;
    }
    melden("angefragt", ort);

    engine::ObjectRef<AdService> frager(this);
    auto* sdk = Registry::get<WerbeSdk>();
    if (!sdk || !sdk->aktiv()) {
        // Without an active SDK the request is credited at once. This signal, like those of the
        // refusals above, fires before zeige_video returns, so listeners must be connected
        // beforehand.
        antworten(frager, ort, true, {});
        return;
    }
    // Shared by both callbacks, since the reward and the end of the video are reported separately.
    auto belohnt = std::make_shared<bool>(false);
    sdk->zeige(WerbeSdk::Antwort{[belohnt] { *belohnt = true; },
                                 [frager, ort, belohnt](const std::string& grund) {
                                     // Credit needs both the reward flag and an empty reason; a
                                     // video that ends with a reason is not credited even if the
                                     // flag was set.
                                     antworten(frager, ort, *belohnt && grund.empty(), grund);
                                 }});
}

std::string AdService::belohnt_block_id() {
    const DienstEinstellungen& e = DienstEinstellungen::aktuell();
    const bool android = e.android();
    if (e.debug)
        return android ? e.werbung.test_einheit_android : e.werbung.test_einheit_ios;
    // Whatever is not Android gets the iOS unit.
    return android ? e.werbung.einheit_android : e.werbung.einheit_ios;
}

std::int64_t AdService::gutschreiben(const std::string& ort) {
    auto* save = Registry::get<SaveSystem>();
    auto* state = Registry::get<GameState>();
    if (!save || !state)
        return 0;
    const std::int64_t je = videos_je_booster();
    // With three videos per food, a stored 2 becomes 3 and earns one, while a stored 3 reads as 0
    // and becomes 1.
    std::int64_t stand = fortschritt() + 1;

    Value w = engine::as_dict(engine::member(save->data(), FELD));
    const std::string tag = heute();
    // A new day clears the day's count but not the progress, so videos from two days can add up to
    // one food.
    if (engine::as_text(engine::member(w, "datum")) != tag) {
        w["datum"] = tag;
        w["videos"] = 0;
    }
    w["videos"] = Ganzzahl::summe(
        std::max<std::int64_t>(0, engine::as_int(engine::member(w, "videos"), 0)), 1);
    VideoHinweis::video_gesehen();

    std::int64_t booster = 0;
    if (stand >= je) {
        if (state->booster_platz(GameState::BOOSTER_KLEIN)) {
            state->add_booster(1);
            booster = 1;
            stand = 0;
        } else {
            // Kept as the full count, which reads as 0: the next video starts anew.
            stand = je;
            if (auto* auswertung = Registry::get<Auswertung>())
                auswertung->melden("futter_lager_voll", Value{{"art", GameState::BOOSTER_KLEIN}});
        }
    }
    w["fortschritt"] = stand;
    melden("gezeigt", ort);
    // The edited copy goes back in one piece, after the food is added and right before the save is
    // written.
    save->data()[FELD] = std::move(w);
    save->save_game();
    return booster;
}

}  // namespace glimmaro
