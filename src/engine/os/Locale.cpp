/*
 * Reduces locale codes to a lower-case language part and picks a locale from the environment. The
 * right-to-left test uses the same reduction, so "AR_eg" and "ar" give the same answer.
 */
#include "engine/os/Locale.h"

#include <cstdlib>

namespace engine {

std::string Locale::language_of(std::string_view code) {
    // Without a separator the result is npos, and substr then keeps the whole code.
    size_t cut = code.find_first_of("_-.@");
    std::string out(code.substr(0, cut));
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

bool Locale::is_right_to_left(std::string_view code) {
    std::string lang = language_of(code);
    return lang == "ar" || lang == "he" || lang == "fa" || lang == "ur";
}

std::string Locale::system_locale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        std::string_view text(value);
        // The cut comes before the comparison, so "C.UTF-8" becomes "C" and yields "en".
        text = text.substr(0, text.find_first_of(".@"));
        if (text.empty() || text == "C" || text == "POSIX") {
            return "en";
        }
        return std::string(text);
    }
    return "en";
}

}  // namespace engine
