/*
 * Plays the scripted answers of an advertising service and counts the requests it gets. Each
 * request is recorded first and then answered at once, failed or held, depending on the script
 * fields. Held answers are kept as callbacks until the test releases them. Loaded videos reach
 * back to the network to read their script and update its counters.
 */
#include "support/FakeAdNetwork.h"

namespace glimmaro::test {

namespace {

// Holds the network weakly through a shared pointer to it, so once the network is gone, show() and
// the destructor do nothing.
class FakeVideo final : public platform::RewardedVideo {
public:
    // A video may outlive the network at the end of a test (its destruction
    // waits for the end of the frame): it counts only while the network lives.
    explicit FakeVideo(std::weak_ptr<FakeAdNetwork*> network) : network_(std::move(network)) {
        if (auto n = network_.lock())
            ++(*n)->videos_alive;
    }
    ~FakeVideo() override {
        if (auto n = network_.lock())
            --(*n)->videos_alive;
    }

    void show(Events events) override {
        const auto n = network_.lock();
        if (!n)
            return;
        FakeAdNetwork& network = **n;
        ++network.videos_shown;
        // A copy, because the callbacks below may change the script for the next video while this
        // one is still playing.
        const FakeAdNetwork::Video script = network.video;
        // Checked before everything else: a held video reports nothing by itself, whatever the
        // other fields say.
        if (script.hold) {
            network.held_events = std::move(events);
            return;
        }
        if (script.shown)
            events.shown();
        if (script.failure) {
            // A failed video ends here, with neither reward nor dismissal.
            events.failed_to_show(*script.failure);
            return;
        }
        if (script.reward)
            events.reward_earned();
        events.dismissed();
    }

private:
    std::weak_ptr<FakeAdNetwork*> network_;
};

}  // namespace

bool FakeAdNetwork::touched() const {
    return updates > 0 || forms_shown > 0 || initializations > 0 || !loads.empty() ||
           configuration.has_value();
}

void FakeAdNetwork::update_consent_info(std::function<void()> done, platform::AdFailed failed) {
    ++updates;
    if (update_fails) {
        failed("network unreachable");
        return;
    }
    // The status changes before done() runs, so the callback already sees the new one. The two
    // forms below keep the same order.
    if (status_after_update)
        status = *status_after_update;
    done();
}

void FakeAdNetwork::load_consent_form(std::function<void()> loaded, platform::AdFailed failed) {
    if (form_load_fails) {
        failed("form missing");
        return;
    }
    loaded();
}

void FakeAdNetwork::show_consent_form(std::function<void()> dismissed) {
    ++forms_shown;
    status = status_after_form;
    dismissed();
}

void FakeAdNetwork::show_privacy_options_form(std::function<void()> dismissed) {
    ++privacy_forms_shown;
    status = status_after_privacy_form;
    dismissed();
}

void FakeAdNetwork::initialize(const std::string& id, std::function<void()> completed) {
    ++initializations;
    app_id = id;
    // There is no way to report a failure here, so Fail waits just like Hold.
    if (initialize_answer == Answer::Now)
        completed();
    else
        pending_initialization_ = std::move(completed);
}

void FakeAdNetwork::complete_initialization() {
    // The callback is taken out before it runs, so it may start another initialization without
    // having that one cleared afterwards.
    if (auto done = std::move(pending_initialization_)) {
        pending_initialization_ = nullptr;
        done();
    }
}

void FakeAdNetwork::load_rewarded(
    const std::string& ad_unit_id,
    std::function<void(std::unique_ptr<platform::RewardedVideo>)> loaded,
    platform::AdFailed failed) {
    // Recorded before the answer, so failed and held loads are listed too.
    loads.push_back(ad_unit_id);
    switch (load_answer) {
        case Answer::Now:
            loaded(make_video());
            return;
        case Answer::Fail:
            failed("No fill");
            return;
        case Answer::Hold:
            // There is room for one held load; a second one replaces the first.
            pending_loaded_ = std::move(loaded);
            pending_failed_ = std::move(failed);
            return;
    }
}

void FakeAdNetwork::finish_load(bool filled, const std::string& message) {
    // Both callbacks are cleared before either runs: load_pending() is then false, and the
    // callback may request the next video. Without a held load nothing happens.
    auto loaded = std::move(pending_loaded_);
    auto failed = std::move(pending_failed_);
    pending_loaded_ = nullptr;
    pending_failed_ = nullptr;
    if (filled && loaded)
        loaded(make_video());
    else if (!filled && failed)
        failed(message);
}

std::unique_ptr<platform::RewardedVideo> FakeAdNetwork::make_video() {
    return std::make_unique<FakeVideo>(self_);
}

}  // namespace glimmaro::test
