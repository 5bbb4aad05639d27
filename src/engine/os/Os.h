#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The operating system as the game sees it: command-line user options,
// environment variables, platform name, build kind, web links and quitting.
//
// Options: "--key=value" and "--flag" (value ""); the options that take a value
// ("--frames", "--screenshot", "--sprache") also accept it as the next argument.
// Anything else is kept as a plain argument.
class Os final {
public:
    Os() = default;
    explicit Os(const std::vector<std::string>& args) { set_args(args); }
    Os(int argc, const char* const* argv);

    void set_args(const std::vector<std::string>& args);
    // Every argument after the program name, as given.
    const std::vector<std::string>& args() const { return args_; }
    bool has_option(std::string_view key) const;
    // The value of the last occurrence of `--key`; nullopt when absent.
    std::optional<std::string> option(std::string_view key) const;
    // Every occurrence in order, e.g. several "--sprache=".
    std::vector<std::string> option_values(std::string_view key) const;
    // `--key=N` as a number; `fallback` when absent or not a whole number.
    long long option_int(std::string_view key, long long fallback) const;

    bool headless() const { return has_option("headless"); }
    bool muted() const { return has_option("stumm"); }

    // Environment variables; tests override single names.
    std::optional<std::string> env(const std::string& name) const;
    void set_env_override(const std::string& name, std::optional<std::string> value);

    std::string platform_name() const { return "Linux"; }
    bool is_mobile() const { return mobile_override_.value_or(false); }
    void set_mobile_override(std::optional<bool> mobile) { mobile_override_ = mobile; }
    bool is_debug_build() const;
    void set_debug_override(std::optional<bool> debug) { debug_override_ = debug; }

    // Opens an http(s) link in the system browser; other schemes are refused
    // (links may come from downloaded values). Returns whether it was handed on.
    bool open_url(const std::string& url) const;
    static bool is_web_url(std::string_view url);

    // Asks the main loop to end after this frame.
    void request_quit(int exit_code = 0) {
        quit_requested_ = true;
        exit_code_ = exit_code;
    }
    bool quit_requested() const { return quit_requested_; }
    int exit_code() const { return exit_code_; }

private:
    struct Option {
        std::string key;
        std::string value;
    };

    std::vector<std::string> args_;
    std::vector<Option> options_;
    std::map<std::string, std::optional<std::string>> env_overrides_;
    std::optional<bool> mobile_override_;
    std::optional<bool> debug_override_;
    bool quit_requested_ = false;
    int exit_code_ = 0;
};

}  // namespace engine
