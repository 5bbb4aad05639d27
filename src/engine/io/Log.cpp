/*
 * Writes log lines to stderr and, while a LogCapture is alive, stores them there as well. The
 * log_* helpers all go through write_log, which finds the newest capture through one process-wide
 * pointer. Captures stack: the constructor saves the pointer it replaces and the destructor puts
 * it back, so they must end in the reverse order of their start. The log mutex guards that
 * pointer; each capture's own mutex guards its lines.
 */
#include "engine/io/Log.h"

#include <cstdio>

namespace engine {

namespace {

std::mutex& log_mutex() {
    static std::mutex m;
    return m;
}

LogCapture*& active_capture() {
    static LogCapture* capture = nullptr;
    return capture;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "WARNING: ";
        case LogLevel::Error:
            return "ERROR: ";
    }
    return "";
}

}  // namespace

void write_log(LogLevel level, std::string_view text) {
    std::lock_guard lock(log_mutex());
    LogCapture* capture = active_capture();
    if (capture) {
        // Taken after the log mutex; lines(), contains() and clear() take only this one, so the
        // two are never locked in opposite order.
        std::lock_guard inner(capture->mutex_);
        capture->lines_.push_back({level, std::string(text)});
        if (capture->quiet_)
            return;
    }
    // The precision bounds the output, since a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
}

void log_info(std::string_view text) {
    write_log(LogLevel::Info, text);
}
void log_warning(std::string_view text) {
    write_log(LogLevel::Warning, text);
}
void log_error(std::string_view text) {
    write_log(LogLevel::Error, text);
}

LogCapture::LogCapture(bool quiet) : quiet_(quiet) {
    std::lock_guard lock(log_mutex());
    previous_ = active_capture();
    active_capture() = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(log_mutex());
    active_capture() = previous_;
}

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& l : lines_) {
        if (l.text.find(fragment) != std::string::npos)
            return true;
    }
    return false;
}

bool LogCapture::contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& l : lines_) {
        if (l.level == level && l.text.find(fragment) != std::string::npos)
            return true;
    }
    return false;
}

void LogCapture::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
