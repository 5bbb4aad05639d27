#pragma once

// The phone's analytics and crash-report services as the game sees them. Each
// of the three components is optional; the desktop has none of them.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace platform {

// The simple values an event may carry once cleaned.
using AnalyticsValue = std::variant<std::int64_t, double, std::string>;
using AnalyticsValues = std::map<std::string, AnalyticsValue>;

class AnalyticsCore {
public:
    virtual ~AnalyticsCore() = default;
    // Starts the core; `on_initialized(success)` arrives once, on the main thread.
    virtual void start(std::function<void(bool)> on_initialized) = 0;
};

class AnalyticsEvents {
public:
    virtual ~AnalyticsEvents() = default;
    virtual void start() = 0;
    // type: "analytics_storage", "ad_storage", ...; state: "granted" or "denied".
    virtual void set_consent(const std::map<std::string, std::string>& consent) = 0;
    virtual void set_collection_enabled(bool on) = 0;
    virtual void log_event(const std::string& name, const AnalyticsValues& values) = 0;
};

class CrashReports {
public:
    virtual ~CrashReports() = default;
    virtual void start() = 0;
    virtual void set_collection_enabled(bool on) = 0;
};

// What the running platform offers; any member may be null.
struct AnalyticsComponents {
    std::shared_ptr<AnalyticsCore> core;
    std::shared_ptr<AnalyticsEvents> analytics;
    std::shared_ptr<CrashReports> crash_reports;
};

// The desktop offers none. With `log_only` (a debug option) it offers a core
// that starts at once and an analytics component that only logs what would be
// sent, so the reporting can be watched without any service.
AnalyticsComponents desktop_analytics(bool log_only);

}  // namespace platform
