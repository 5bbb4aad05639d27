#pragma once

// The game's log: info, warning and error lines to stderr. Tests can capture
// what was logged to assert on the clear log line that bad input must leave.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The one place a line is written; the three below call it.
void write_log(LogLevel level, std::string_view text);
void log_info(std::string_view text);
void log_warning(std::string_view text);
void log_error(std::string_view text);

// Collects every line logged while it lives (from any thread). Lines still
// go to stderr unless `quiet`.
class LogCapture final {
public:
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    bool contains(std::string_view fragment) const;
    bool contains(LogLevel level, std::string_view fragment) const;
    void clear();

private:
    friend void write_log(LogLevel, std::string_view);
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    bool quiet_;
    LogCapture* previous_;
};

}  // namespace engine
