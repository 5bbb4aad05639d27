#pragma once

// A small game for the rewarded videos: the game state on a set clock, the
// analytics facade with the player's consent recording every event, the
// service settings of an Android debug build, and on request the phone's
// advertising service as a scriptable fake behind the wrapper.

#include <memory>
#include <string>

#include "core/Auswertung.h"
#include "core/DienstEinstellungen.h"
#include "economy/WerbeSdk.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneTree.h"
#include "support/FakeAdNetwork.h"
#include "support/FakeAnalytics.h"
#include "support/SpielWelt.h"

namespace glimmaro::test {

class VideoWelt final {
public:
    // `werte`: remote values over the defaults.
    explicit VideoWelt(const engine::Value& werte = engine::Value::object()) {
        engine::Value alle = {{"booster_lager_klein", 18}};
        for (const auto& [k, v] : werte.items())
            alle[k] = v;
        welt.remote(alle);
        welt.load();
        welt.daten()[Auswertung::FELD] = true;
        auswertung = Registry::set(std::make_unique<Auswertung>(analytics.components()));
        auswertung->start();
        DienstEinstellungen e;
        e.system = DienstEinstellungen::ANDROID;
        e.debug = true;
        e.werbung.einheit_android = "einheit-android";
        e.werbung.einheit_ios = "einheit-ios";
        e.werbung.test_einheit_android = "test-android";
        e.werbung.test_einheit_ios = "test-ios";
        einstellungen = Registry::set(std::make_unique<DienstEinstellungen>(e));
    }
    // The wrapper goes before the mixer whose sound it may put back.
    ~VideoWelt() { Registry::reset(WerbeSdk::kName); }
    VideoWelt(const VideoWelt&) = delete;
    VideoWelt& operator=(const VideoWelt&) = delete;

    // The phone: the wrapper over a fake advertising service, its timers on `tree`.
    WerbeSdk& telefon(engine::SceneTree& tree) {
        netz = std::make_shared<FakeAdNetwork>();
        WerbeSdk::Umgebung u;
        u.netz = netz;
        u.tree = &tree;
        u.mixer = &mixer;
        u.app_id = "app-android";
        sdk = Registry::set(std::make_unique<WerbeSdk>(std::move(u)));
        return *sdk;
    }

    std::int64_t klein() { return welt.state->booster(GameState::BOOSTER_KLEIN); }
    engine::Value werbung() { return engine::member(welt.daten(), "werbung"); }
    void tauchgaenge(std::int64_t n) { welt.daten()["statistik"]["tauchgaenge"] = n; }
    std::vector<std::string> video_events() const { return analytics.texts("video", "stand"); }

    SpielWelt welt;
    FakeAnalytics analytics;
    engine::AudioMixer mixer;
    Auswertung* auswertung = nullptr;
    DienstEinstellungen* einstellungen = nullptr;
    std::shared_ptr<FakeAdNetwork> netz;
    WerbeSdk* sdk = nullptr;
};

}  // namespace glimmaro::test
