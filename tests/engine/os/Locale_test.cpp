/*
 * Checks how language codes are cut out of locale names, which languages run right to left, and
 * how the system locale is picked from the environment. The last part changes variables of the
 * whole process, so a scoped guard sets them for one case and restores them before the next.
 */
#include "engine/os/Locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

TEST(Locale, LanguageAndDirection) {
    EXPECT_EQ(Locale::language_of("pt_BR"), "pt");
    EXPECT_EQ(Locale::language_of("pt-BR"), "pt");
    EXPECT_EQ(Locale::language_of("DE"), "de");
    EXPECT_EQ(Locale::language_of("ar"), "ar");
    for (const char* rtl : {"ar", "ar_EG", "he", "fa_IR", "ur"}) {
        EXPECT_TRUE(Locale::is_right_to_left(rtl)) << rtl;
    }
    // An empty name counts as left to right, and "arn" shows that the whole language code is
    // compared, not its first two letters.
    for (const char* ltr : {"de", "en_US", "", "arn"}) {
        EXPECT_FALSE(Locale::is_right_to_left(ltr)) << ltr;
    }
}

// Sets the locale variables for one test and puts them back.
class LocaleEnv {
public:
    // A null pointer unsets the variable, while an empty string sets it to empty; the cases below
    // need both.
    LocaleEnv(const char* all, const char* messages, const char* lang) {
        set("LC_ALL", all, 0);
        set("LC_MESSAGES", messages, 1);
        set("LANG", lang, 2);
    }
    ~LocaleEnv() {
        const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        for (int i = 0; i < 3; ++i) {
            // An empty slot means the variable did not exist before, so it is removed again
            // instead of being left as an empty string.
            if (old_[i]) {
                setenv(names[i], old_[i]->c_str(), 1);
            } else {
                unsetenv(names[i]);
            }
        }
    }

private:
    void set(const char* name, const char* value, int slot) {
        if (const char* old = std::getenv(name)) {
            // Copied into a string at once, because the setenv below may invalidate the pointer
            // from getenv. The slot numbers must match the order of names in the destructor.
            old_[slot] = old;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    std::optional<std::string> old_[3];
};

TEST(Locale, SystemLocaleFromTheEnvironment) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* expected;
    };
    // LC_ALL goes before LC_MESSAGES and that before LANG, with an empty value passed over. The
    // encoding after the dot and the modifier after the @ are cut off, and C, POSIX or nothing at
    // all fall back to "en".
    const Case cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "de_DE"}, {"", "fr_FR@euro", "de_DE.UTF-8", "fr_FR"},
        {"ar_EG.UTF-8", "fr_FR", "de_DE", "ar_EG"}, {nullptr, nullptr, "C", "en"},
        {nullptr, nullptr, "POSIX", "en"},          {nullptr, nullptr, nullptr, "en"},
    };
    for (const Case& c : cases) {
        LocaleEnv env(c.all, c.messages, c.lang);
        EXPECT_EQ(Locale::system_locale(), c.expected);
    }
}

}  // namespace
}  // namespace engine
