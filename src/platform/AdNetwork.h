#pragma once

// The phone's advertising service for rewarded videos and its consent
// facility, as the game uses them. Answers arrive on the main thread, each
// exactly once; messages are the service's own. The desktop has no such
// service, so it has no implementation here: the wrapper then stays off.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

struct AdRequestConfiguration {
    std::string max_ad_content_rating;
    // Child-directed treatment is left unspecified: the game states nothing.
    bool child_directed_unspecified = true;
    std::vector<std::string> test_device_ids;
};

using AdFailed = std::function<void(const std::string& message)>;

// One loaded rewarded video. Freeing it destroys the video.
class RewardedVideo {
public:
    struct Events {
        std::function<void()> shown;
        std::function<void()> dismissed;
        AdFailed failed_to_show;
        std::function<void()> reward_earned;
    };
    virtual ~RewardedVideo() = default;
    virtual void show(Events events) = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // --- consent facility ---------------------------------------------------
    virtual void update_consent_info(std::function<void()> done, AdFailed failed) = 0;
    virtual ConsentStatus consent_status() const = 0;
    virtual bool consent_form_available() const = 0;
    virtual void load_consent_form(std::function<void()> loaded, AdFailed failed) = 0;
    // `dismissed` also when the form closed with an error.
    virtual void show_consent_form(std::function<void()> dismissed) = 0;
    virtual bool privacy_options_required() const = 0;
    virtual void show_privacy_options_form(std::function<void()> dismissed) = 0;

    // --- the advertising service ----------------------------------------------
    virtual void set_ios_app_pause_on_background(bool pause) = 0;
    virtual void set_request_configuration(const AdRequestConfiguration& configuration) = 0;
    virtual void initialize(const std::string& app_id, std::function<void()> completed) = 0;
    virtual void load_rewarded(const std::string& ad_unit_id,
                               std::function<void(std::unique_ptr<RewardedVideo>)> loaded,
                               AdFailed failed) = 0;
};

}  // namespace platform
