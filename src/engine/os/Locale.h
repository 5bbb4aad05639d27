#pragma once

#include <string>
#include <string_view>

namespace engine {

// The current locale code ("de", "pt_BR", "ar") and whether it reads right to
// left. The translations themselves live elsewhere and read it when they need it.
class Locale final {
public:
    Locale() : code_(system_locale()) {}
    explicit Locale(std::string code) : code_(std::move(code)) {}

    const std::string& code() const { return code_; }
    void set_code(std::string code) { code_ = std::move(code); }
    // The language part: "pt" of "pt_BR" or "pt-BR".
    std::string language() const { return language_of(code_); }
    bool is_right_to_left() const { return is_right_to_left(code_); }

    static std::string language_of(std::string_view code);
    // Arabic, Hebrew, Persian and Urdu.
    static bool is_right_to_left(std::string_view code);
    // From LC_ALL, LC_MESSAGES or LANG ("de_DE.UTF-8" -> "de_DE"); "en" when
    // unset or "C"/"POSIX".
    static std::string system_locale();

private:
    std::string code_;
};

}  // namespace engine
