#pragma once

// A scriptable advertising service with its consent facility, for the phone
// paths of the video wrapper. By default everything answers at once and
// well: consent obtained, a video loads and is watched to its reward. Tests
// change the script before a request, or hold answers and give them later.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/AdNetwork.h"

namespace glimmaro::test {

class FakeAdNetwork final : public platform::AdNetwork {
public:
    enum class Answer { Now, Hold, Fail };

    // --- the script -------------------------------------------------------
    platform::ConsentStatus status = platform::ConsentStatus::Obtained;
    bool form_available = true;
    bool update_fails = false;
    // The status the update reports; nullopt keeps `status`.
    std::optional<platform::ConsentStatus> status_after_update;
    bool form_load_fails = false;
    // The status after the player closed the consent form.
    platform::ConsentStatus status_after_form = platform::ConsentStatus::Obtained;
    bool privacy_required = false;
    platform::ConsentStatus status_after_privacy_form = platform::ConsentStatus::Obtained;
    Answer initialize_answer = Answer::Now;
    Answer load_answer = Answer::Now;

    // How the next shown video goes.
    struct Video {
        bool shown = true;
        bool reward = true;
        // Set: the video fails to show with this message.
        std::optional<std::string> failure;
        // Held: nothing happens until the test calls the events itself.
        bool hold = false;
    };
    Video video;

    // --- what the wrapper did ----------------------------------------------
    int updates = 0;
    int forms_shown = 0;
    int privacy_forms_shown = 0;
    int initializations = 0;
    std::vector<std::string> loads;  // ad unit ids
    int videos_shown = 0;
    int videos_alive = 0;
    std::optional<platform::AdRequestConfiguration> configuration;
    std::optional<bool> pause_on_background;
    std::string app_id;
    // Whether anything of the service or the facility was touched.
    bool touched() const;

    // --- held answers ------------------------------------------------------------
    void complete_initialization();
    bool load_pending() const { return static_cast<bool>(pending_loaded_); }
    void finish_load(bool filled, const std::string& message = "No fill");
    // The events of the video held by `video.hold`.
    platform::RewardedVideo::Events held_events;

    // platform::AdNetwork
    void update_consent_info(std::function<void()> done, platform::AdFailed failed) override;
    platform::ConsentStatus consent_status() const override { return status; }
    bool consent_form_available() const override { return form_available; }
    void load_consent_form(std::function<void()> loaded, platform::AdFailed failed) override;
    void show_consent_form(std::function<void()> dismissed) override;
    bool privacy_options_required() const override { return privacy_required; }
    void show_privacy_options_form(std::function<void()> dismissed) override;
    void set_ios_app_pause_on_background(bool pause) override { pause_on_background = pause; }
    void set_request_configuration(const platform::AdRequestConfiguration& c) override {
        configuration = c;
    }
    void initialize(const std::string& app_id, std::function<void()> completed) override;
    void load_rewarded(const std::string& ad_unit_id,
                       std::function<void(std::unique_ptr<platform::RewardedVideo>)> loaded,
                       platform::AdFailed failed) override;

private:
    std::unique_ptr<platform::RewardedVideo> make_video();

    std::function<void()> pending_initialization_;
    std::function<void(std::unique_ptr<platform::RewardedVideo>)> pending_loaded_;
    platform::AdFailed pending_failed_;
    // What the videos it made reach it through.
    std::shared_ptr<FakeAdNetwork*> self_ = std::make_shared<FakeAdNetwork*>(this);
};

}  // namespace glimmaro::test
