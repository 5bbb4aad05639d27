/*
 * Parses the command line into an ordered list of options and answers lookups from it, next to
 * helpers for the environment, the build kind and web links. set_args rebuilds the list from
 * nothing, and lookups scan it from the front, so repeated keys keep their order. Overrides are
 * consulted before the real environment or build kind. open_url hands a link to SDL only after
 * is_web_url accepts it.
 */
#include "engine/os/Os.h"

#include <SDL.h>

#include <charconv>
#include <cstdlib>

#include "engine/io/Log.h"

namespace engine {

namespace {

bool takes_value(std::string_view key) {
    return key == "frames" || key == "screenshot" || key == "sprache";
}

}  // namespace

Os::Os(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        // A null entry becomes an empty argument, because building a std::string from a null
        // pointer is undefined.
        args.emplace_back(argv[i] ? argv[i] : "");
    }
    set_args(args);
}

void Os::set_args(const std::vector<std::string>& args) {
    args_ = args;
    options_.clear();
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // A bare "--" has no key, so it makes no option and stays in args_ only.
        if (arg.size() <= 2 || arg.substr(0, 2) != "--") {
            continue;
        }
        arg.remove_prefix(2);
        size_t eq = arg.find('=');
        // The first '=' splits, so "--a=b=c" gives key "a" and value "b=c".
        if (eq != std::string_view::npos) {
            options_.push_back({std::string(arg.substr(0, eq)), std::string(arg.substr(eq + 1))});
            continue;
        }
        Option option{std::string(arg), ""};
        // "--frames 10" stores "10", while "--frames --stumm" leaves frames empty and lets the
        // loop parse "--stumm" as its own option. A single dash does not block, so "-5" is taken
        // as a value.
        bool next_is_value = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
        if (takes_value(arg) && next_is_value) {
            // The increment steps over the consumed value, so the loop does not visit it again.
            option.value = args[++i];
        }
        options_.push_back(std::move(option));
    }
}

bool Os::has_option(std::string_view key) const {
    for (const Option& o : options_) {
        if (o.key == key) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> Os::option(std::string_view key) const {
    std::optional<std::string> out;
    for (const Option& o : options_) {
        if (o.key == key) {
            // The scan goes on after a match, so a later occurrence replaces an earlier one.
            out = o.value;
        }
    }
    return out;
}

std::vector<std::string> Os::option_values(std::string_view key) const {
    std::vector<std::string> out;
    for (const Option& o : options_) {
        if (o.key == key) {
            out.push_back(o.value);
        }
    }
    return out;
}

long long Os::option_int(std::string_view key, long long fallback) const {
    std::optional<std::string> text = option(key);
    if (!text || text->empty()) {
        return fallback;
    }
    long long value = 0;
    const char* end = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), end, value);
    // The number must use up the whole text: "12x" stops at the x and gives the fallback, as does
    // a value too large for long long.
    return ec == std::errc{} && ptr == end ? value : fallback;
}

std::optional<std::string> Os::env(const std::string& name) const {
    if (auto it = env_overrides_.find(name); it != env_overrides_.end()) {
        // An override holding nullopt is returned as it is, which makes the variable look unset
        // even when the real environment has it.
        return it->second;
    }
    const char* value = std::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void Os::set_env_override(const std::string& name, std::optional<std::string> value) {
    env_overrides_[name] = std::move(value);
}

bool Os::is_debug_build() const {
    if (debug_override_) {
        return *debug_override_;
    }
#ifdef GLIMMARO_DEBUG
    return true;
#else
    return false;
#endif
}

bool Os::is_web_url(std::string_view url) {
    auto starts = [url](std::string_view prefix) {
        if (url.size() <= prefix.size()) {
            return false;
        }
        for (size_t i = 0; i < prefix.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
            if (c != prefix[i]) {
                return false;
            }
        }
        return true;
    };
    if (!starts("https://") && !starts("http://")) {
        return false;
    }
    for (char c : url) {
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and
        // would be refused as control characters.
        if (static_cast<unsigned char>(c) < 0x21 || c == 0x7f) {
            return false;  // no spaces or control characters
        }
    }
    return true;
}

bool Os::open_url(const std::string& url) const {
    if (!is_web_url(url)) {
        log_warning("Os: refused to open a link that is not http(s): " + url.substr(0, 100));
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        log_warning(std::string("Os: could not open link: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
