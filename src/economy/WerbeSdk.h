#pragma once

// The one place that talks to the phone's advertising service and its
// consent facility: asks for consent when needed, starts the service once
// per run, keeps one rewarded video loaded ahead and plays it with the
// game's whole sound muted. Serves one request at a time across the game;
// each request gets its own answer, so one earned video is reported to
// exactly one asker. Active only where the platform has the service.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/AdNetwork.h"

namespace engine {
class AudioMixer;
class SceneTree;
}  // namespace engine

namespace glimmaro {

class WerbeSdk final {
public:
    static constexpr const char* kName = "WerbeSdk";
    static constexpr const char* FELD = "werbung";
    static constexpr const char* GENUTZT = "sdk_genutzt";
    static constexpr const char* EINSTELLUNGEN = "G";
    static constexpr double LADEZEIT = 15.0;

    // The answer to one `zeige`: `belohnt` when the player earned the reward
    // (always before `beendet`), then `beendet` exactly once: empty after an
    // earned video, else a video end reason code.
    struct Antwort {
        std::function<void()> belohnt;
        std::function<void(const std::string& grund)> beendet;
    };

    struct Umgebung {
        // Null: the platform has no advertising service; the wrapper is off.
        std::shared_ptr<platform::AdNetwork> netz;
        // For the load wait's timer.
        engine::SceneTree* tree = nullptr;
        // Its master bus is muted while a video plays; null: no sound to mute.
        engine::AudioMixer* mixer = nullptr;
        // The app id of the running platform (a setting).
        std::string app_id;
    };

    explicit WerbeSdk(Umgebung umgebung);
    ~WerbeSdk();
    WerbeSdk(const WerbeSdk&) = delete;
    WerbeSdk& operator=(const WerbeSdk&) = delete;

    // At launch: only a player who asked for a video before gets the
    // consent update (and the service started) now.
    void start();

    bool aktiv() const { return static_cast<bool>(netz_); }
    // A request is running (from `zeige` until its `beendet`).
    bool laeuft() const { return antwort_.has_value(); }
    void zeige(Antwort antwort);

    bool datenschutz_knopf_noetig() const;
    void zeige_datenschutz_optionen();

    static std::vector<std::string> testgeraete();

    // For tests and the debug overlay.
    bool gestartet() const { return gestartet_; }
    bool bereit() const { return bereit_; }
    bool haelt_video() const { return static_cast<bool>(gehalten_); }

private:
    using Weiter = std::function<void()>;

    bool darf_anfragen() const;
    void einwilligung_aktualisieren(Weiter weiter);
    void einwilligungsfenster(Weiter weiter);
    void nach_einwilligung();
    void dienst_starten();
    void laden();
    void warten();
    void abspielen();
    void video_vorbei(std::uint64_t nummer, const std::string& grund);
    void beenden(const std::string& grund);
    void ton_merken_und_stumm();
    void ton_zurueck();
    // `fn` runs only while this wrapper still exists.
    template <class... Args>
    std::function<void(Args...)> bewacht(std::type_identity_t<std::function<void(Args...)>> fn);

    std::shared_ptr<platform::AdNetwork> netz_;
    engine::SceneTree* tree_;
    engine::AudioMixer* mixer_;
    std::string app_id_;
    std::shared_ptr<int> leben_ = std::make_shared<int>(0);

    bool gestartet_ = false;
    bool bereit_ = false;
    bool laedt_ = false;
    std::unique_ptr<platform::RewardedVideo> gehalten_;
    std::shared_ptr<platform::RewardedVideo> laufend_;
    std::uint64_t video_nummer_ = 0;
    bool wartet_ = false;
    std::uint64_t warte_nummer_ = 0;
    bool belohnt_ = false;
    // The master bus's mute state before the running video; empty while
    // nothing was remembered.
    std::optional<bool> stumm_vorher_;
    std::optional<Antwort> antwort_;
};

}  // namespace glimmaro
