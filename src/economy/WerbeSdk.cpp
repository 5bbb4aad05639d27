/*
 * Each request becomes a chain of callbacks: `zeige` stores the answer and settles consent,
 * `nach_einwilligung` starts the service, and then a held video plays at once or the request waits
 * for one to load. Every step that fails ends in `beenden`, which hands out the reason and frees
 * the slot for the next request. The `bereit_`, `laedt_`, `gehalten_` and `wartet_` fields tie the
 * loading side to the waiting side, so a finished load knows whether to play or to keep the video.
 */
#include "economy/WerbeSdk.h"

#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "core/SaveSystem.h"
#include "economy/AdService.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneTree.h"
#include "engine/core/SceneTreeTimer.h"
#include "engine/io/Log.h"

namespace glimmaro {

using engine::Value;
using platform::ConsentStatus;

namespace {

void warnen(const std::string& was, const std::string& meldung) {
    engine::log_warning("[Werbung] " + was + ": " + meldung);
}

}  // namespace

WerbeSdk::WerbeSdk(Umgebung umgebung)
    : netz_(std::move(umgebung.netz)),
      tree_(umgebung.tree),
      mixer_(umgebung.mixer),
      app_id_(std::move(umgebung.app_id)) {}

// The mixer must still exist here, because a remembered mute state is written back to it.
WerbeSdk::~WerbeSdk() {
    // A video cut off by the end of the run leaves the sound as it found it.
    ton_zurueck();
}

// The callbacks hold only a weak reference to `leben_`, which expires with this object, so a late
// report from the network or a timer finds it expired and does not touch `this`. The
// `type_identity_t` parameter keeps the compiler from deducing `Args` from `fn`; callers name the
// argument types and can pass a plain lambda.
template <class... Args>
std::function<void(Args...)> WerbeSdk::bewacht(
    std::type_identity_t<std::function<void(Args...)>> fn) {
    return [leben = std::weak_ptr<int>(leben_), fn = std::move(fn)](Args... args) {
        if (!leben.expired())
            fn(std::forward<Args>(args)...);
    };
}

void WerbeSdk::start() {
    if (!aktiv())
        return;
    auto* save = Registry::get<SaveSystem>();
    const Value werbung = save ? engine::member(save->data(), FELD) : Value();
    if (!engine::as_bool(engine::member(werbung, GENUTZT), false))
        return;
    // The update continues even when it fails, so the consent status is asked again before the
    // service may start.
    einwilligung_aktualisieren([this] {
        if (darf_anfragen())
            dienst_starten();
    });
}

bool WerbeSdk::darf_anfragen() const {
    const ConsentStatus status = netz_->consent_status();
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

void WerbeSdk::zeige(Antwort antwort) {
    if (!aktiv()) {
        antwort.beendet("nicht_verfuegbar");
        return;
    }
    // One request at a time: a second asker is turned away at once and
    // never hears the first one's answer.
    if (laeuft()) {
        antwort.beendet("nicht_verfuegbar");
        return;
    }
    antwort_ = std::move(antwort);

    // The mark is written and saved only the first time; `start` reads it at later launches to
    // decide whether to refresh consent early.
    if (auto* save = Registry::get<SaveSystem>()) {
        Value& werbung = save->data()[FELD];
        if (!werbung.is_object())
            werbung = Value::object();
        if (!engine::as_bool(engine::member(werbung, GENUTZT), false)) {
            werbung[GENUTZT] = true;
            save->save_game();
        }
    }

    // A required consent without an available form falls through to `nach_einwilligung`, which
    // ends the request with "keine_einwilligung". An unknown status is refreshed first and then
    // judged again.
    const ConsentStatus status = netz_->consent_status();
    if (status == ConsentStatus::Required && netz_->consent_form_available()) {
        einwilligungsfenster([this] { nach_einwilligung(); });
    } else if (status == ConsentStatus::Unknown) {
        einwilligung_aktualisieren([this] {
            if (netz_->consent_status() == ConsentStatus::Required)
                einwilligungsfenster([this] { nach_einwilligung(); });
            else
                nach_einwilligung();
        });
    } else {
        nach_einwilligung();
    }
}

// Success and failure share one continuation, held by a shared pointer because both callbacks need
// it. A failed update is only logged, so the caller must judge the status itself.
void WerbeSdk::einwilligung_aktualisieren(Weiter weiter) {
    auto nach = std::make_shared<Weiter>(std::move(weiter));
    netz_->update_consent_info(bewacht<>([nach] { (*nach)(); }),
                               bewacht<const std::string&>([nach](const std::string& meldung) {
                                   warnen("Einwilligungsstand unbekannt", meldung);
                                   (*nach)();
                               }));
}

void WerbeSdk::einwilligungsfenster(Weiter weiter) {
    auto nach = std::make_shared<Weiter>(std::move(weiter));
    // The continuation runs after the form has been shown or after it failed to load. Neither path
    // says that consent was given; `nach_einwilligung` checks that.
    netz_->load_consent_form(
        bewacht<>([this, nach] { netz_->show_consent_form(bewacht<>([nach] { (*nach)(); })); }),
        bewacht<const std::string&>([nach](const std::string& meldung) {
            warnen("Einwilligungsfenster nicht geladen", meldung);
            (*nach)();
        }));
}

void WerbeSdk::nach_einwilligung() {
    if (!darf_anfragen()) {
        beenden("keine_einwilligung");
        return;
    }
    // Starting comes before the look at `gehalten_`. On a first request nothing is held yet as a
    // rule, so the request goes into `warten`; later ones can use the video loaded ahead.
    dienst_starten();
    if (gehalten_)
        abspielen();
    else
        warten();
}

void WerbeSdk::dienst_starten() {
    if (gestartet_)
        return;
    // Set before the network is called, so the setup runs once even if consent is confirmed again
    // later. The request configuration is passed on before `initialize`.
    gestartet_ = true;
    netz_->set_ios_app_pause_on_background(true);
    platform::AdRequestConfiguration konfiguration;
    konfiguration.max_ad_content_rating = EINSTELLUNGEN;
    konfiguration.test_device_ids = testgeraete();
    netz_->set_request_configuration(konfiguration);
    netz_->initialize(app_id_, bewacht<>([this] {
                          // A request may already be waiting: its own call to `laden` returned
                          // early while `bereit_` was false, and this one starts the load for it.
                          bereit_ = true;
                          laden();
                      }));
}

void WerbeSdk::warten() {
    // Set before `laden`, which can end the request on the spot when no ad unit is configured. The
    // check after the call then skips the timer.
    wartet_ = true;
    const std::uint64_t nummer = ++warte_nummer_;
    laden();
    if (!tree_ || !wartet_)
        return;
    // Each wait has its own timer; one left over from an earlier wait finds
    // its number outdated and does nothing.
    tree_->create_timer(LADEZEIT, true)->timeout.connect(bewacht<>([this, nummer] {
        // For example, wait 1 begins at 0 and ends at 5 with a video, and wait 2 begins at 10. The
        // first timer fires at 15, sees number 2 and leaves the second wait its full time until
        // 25.
        if (wartet_ && warte_nummer_ == nummer) {
            wartet_ = false;
            beenden("kein_video");
        }
    }));
}

void WerbeSdk::laden() {
    // At most one load runs and at most one video is held, so callers may call this at any time
    // without checking first.
    if (!gestartet_ || !bereit_ || laedt_ || gehalten_)
        return;
    const std::string einheit = AdService::belohnt_block_id();
    if (einheit.empty()) {
        warnen("Kein Video geladen", "keine Anzeigeneinheit eingestellt");
        if (wartet_) {
            wartet_ = false;
            beenden("kein_video");
        }
        return;
    }
    laedt_ = true;
    netz_->load_rewarded(einheit,
                         bewacht<std::unique_ptr<platform::RewardedVideo>>(
                             [this](std::unique_ptr<platform::RewardedVideo> video) {
                                 laedt_ = false;
                                 gehalten_ = std::move(video);
                                 // If the wait has already timed out, the video simply stays in
                                 // `gehalten_` and serves the next request.
                                 if (wartet_) {
                                     wartet_ = false;
                                     abspielen();
                                 }
                             }),
                         bewacht<const std::string&>([this](const std::string& meldung) {
                             laedt_ = false;
                             warnen("Kein Video geladen", meldung);
                             if (wartet_) {
                                 wartet_ = false;
                                 beenden("kein_video");
                             }
                         }));
}

void WerbeSdk::abspielen() {
    if (!gehalten_) {
        beenden("kein_video");
        return;
    }
    // Moving the video out empties `gehalten_`, which lets `laden` fetch a successor once this one
    // is over.
    laufend_ = std::move(gehalten_);
    belohnt_ = false;
    // Reports of an earlier video, or a second report of this one, are
    // recognised by the number and dropped.
    const std::uint64_t nummer = ++video_nummer_;
    platform::RewardedVideo::Events events;
    // The sound is muted when the video reports that it is visible, not when `show` is called, so
    // a video that never appears leaves the sound alone.
    events.shown = bewacht<>([this, nummer] {
        if (nummer == video_nummer_ && laufend_)
            ton_merken_und_stumm();
    });
    events.reward_earned = bewacht<>([this, nummer] {
        if (nummer != video_nummer_ || !laufend_ || belohnt_)
            return;
        belohnt_ = true;
        if (antwort_ && antwort_->belohnt)
            antwort_->belohnt();
    });
    events.dismissed = bewacht<>([this, nummer] { video_vorbei(nummer, {}); });
    events.failed_to_show = bewacht<const std::string&>([this, nummer](const std::string& meldung) {
        if (nummer == video_nummer_ && laufend_)
            warnen("Video liess sich nicht zeigen", meldung);
        video_vorbei(nummer, "fehler");
    });
    // Held by a copy: the video may answer from inside its own call.
    std::shared_ptr<platform::RewardedVideo> video = laufend_;
    video->show(std::move(events));
}

// Both endings of a video meet here, and the emptied `laufend_` makes a second report return
// early. An error outranks an earned reward: "fehler" is passed on as it is, otherwise the reason
// is empty with a reward and "abgebrochen" without one.
void WerbeSdk::video_vorbei(std::uint64_t nummer, const std::string& fehler) {
    if (nummer != video_nummer_ || !laufend_)
        return;
    ton_zurueck();
    // Destroyed once its own report has returned.
    if (tree_)
        tree_->call_deferred([video = std::move(laufend_)] {});
    laufend_.reset();
    // Worked out before `beenden`, because the asker may start another video from its callback,
    // and that resets `belohnt_`.
    const std::string grund = !fehler.empty() ? fehler : (belohnt_ ? "" : "abgebrochen");
    beenden(grund);
    laden();
}

void WerbeSdk::beenden(const std::string& grund) {
    if (!antwort_)
        return;
    // Taken out first, so the asker may start the next request at once.
    Antwort antwort = std::move(*antwort_);
    antwort_.reset();
    if (antwort.beendet)
        antwort.beendet(grund);
}

void WerbeSdk::ton_merken_und_stumm() {
    // This tests whether a state is remembered, not whether it was muted. A second call must not
    // store the mute set here as the earlier state, or the sound would stay off after the video.
    if (!mixer_ || stumm_vorher_)
        return;
    stumm_vorher_ = mixer_->is_bus_muted(engine::AudioMixer::kMaster);
    mixer_->set_bus_mute(engine::AudioMixer::kMaster, true);
}

void WerbeSdk::ton_zurueck() {
    // Only what was remembered is put back.
    if (!mixer_ || !stumm_vorher_)
        return;
    mixer_->set_bus_mute(engine::AudioMixer::kMaster, *stumm_vorher_);
    stumm_vorher_.reset();
}

bool WerbeSdk::datenschutz_knopf_noetig() const {
    return aktiv() && netz_->privacy_options_required();
}

void WerbeSdk::zeige_datenschutz_optionen() {
    if (!aktiv())
        return;
    // The player may have given consent in this form for the first time; if the service already
    // runs, `dienst_starten` does nothing.
    netz_->show_privacy_options_form(bewacht<>([this] {
        if (darf_anfragen())
            dienst_starten();
    }));
}

std::vector<std::string> WerbeSdk::testgeraete() {
    std::vector<std::string> ids;
    const auto* remote = Registry::get<RemoteValues>();
    if (!remote)
        return ids;
    const Value liste = remote->list("werbung_testgeraete", Value::array());
    // Entries that are not text, or are empty, are skipped, so one bad entry does not spoil the
    // rest of the list.
    for (const Value& id : engine::as_list(liste)) {
        if (id.is_string() && !id.get<std::string>().empty())
            ids.push_back(id.get<std::string>());
    }
    return ids;
}

}  // namespace glimmaro
