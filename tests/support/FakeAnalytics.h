#pragma once

// An analytics service that starts at once and records what the facade
// hands it: the events, the consent and whether collection is on.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/AnalyticsService.h"

namespace glimmaro::test {

class FakeAnalytics final {
public:
    struct Record {
        std::vector<std::pair<std::string, platform::AnalyticsValues>> events;
        std::map<std::string, std::string> consent;
        std::optional<bool> collecting;
    };

    std::shared_ptr<Record> record = std::make_shared<Record>();

    platform::AnalyticsComponents components() const {
        return {std::make_shared<Core>(), std::make_shared<Events>(record), nullptr};
    }

    // The events of that name, oldest first.
    std::vector<platform::AnalyticsValues> named(const std::string& name) const {
        std::vector<platform::AnalyticsValues> found;
        for (const auto& [event, values] : record->events)
            if (event == name)
                found.push_back(values);
        return found;
    }
    // The text value `key` of every event of that name, e.g. each "stand".
    std::vector<std::string> texts(const std::string& name, const std::string& key) const {
        std::vector<std::string> found;
        for (const auto& values : named(name)) {
            auto it = values.find(key);
            if (it != values.end() && std::holds_alternative<std::string>(it->second))
                found.push_back(std::get<std::string>(it->second));
        }
        return found;
    }

private:
    struct Core final : platform::AnalyticsCore {
        void start(std::function<void(bool)> done) override { done(true); }
    };
    struct Events final : platform::AnalyticsEvents {
        explicit Events(std::shared_ptr<Record> r) : r_(std::move(r)) {}
        void start() override {}
        void set_consent(const std::map<std::string, std::string>& c) override { r_->consent = c; }
        void set_collection_enabled(bool on) override { r_->collecting = on; }
        void log_event(const std::string& name, const platform::AnalyticsValues& v) override {
            r_->events.emplace_back(name, v);
        }
        std::shared_ptr<Record> r_;
    };
};

}  // namespace glimmaro::test
