/*
 * Supplies the desktop's analytics components: none by default, or a core and an event sink that
 * write consent, collection switches and events to the log.
 */
#include "platform/AnalyticsService.h"

#include <sstream>

#include "engine/io/Log.h"

namespace platform {

namespace {

class LoggingCore final : public AnalyticsCore {
public:
    // Reports success before start returns, so the caller's state must be ready before the call.
    void start(std::function<void(bool)> on_initialized) override { on_initialized(true); }
};

class LoggingEvents final : public AnalyticsEvents {
public:
    void start() override {}
    void set_consent(const std::map<std::string, std::string>& consent) override {
        std::ostringstream line;
        line << "[Auswertung] Einwilligung:";
        for (const auto& [type, state] : consent)
            line << ' ' << type << '=' << state;
        engine::log_info(line.str());
    }
    void set_collection_enabled(bool on) override {
        engine::log_info(std::string("[Auswertung] Sammeln ") + (on ? "an" : "aus"));
    }
    void log_event(const std::string& name, const AnalyticsValues& values) override {
        std::ostringstream line;
        line << "[Auswertung] " << name;
        for (const auto& [key, value] : values) {
            line << ' ' << key << '=';
            // The value is a variant; the generic lambda prints whichever of the three types it
            // holds.
            std::visit([&line](const auto& v) { line << v; }, value);
        }
        engine::log_info(line.str());
    }
};

}  // namespace

AnalyticsComponents desktop_analytics(bool log_only) {
    // Empty braces leave all three pointers null; with log_only the crash reports alone stay null.
    if (!log_only)
        return {};
    return {std::make_shared<LoggingCore>(), std::make_shared<LoggingEvents>(), nullptr};
}

}  // namespace platform
