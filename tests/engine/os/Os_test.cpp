/*
 * Covers command line parsing, environment and build overrides, the check on links and the quit
 * request. Each test builds its own Os from literal arguments or from none, so neither the real
 * command line nor an override set in another test has a part in the results.
 */
#include "engine/os/Os.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Os, ParsesTheCommandLine) {
    Os os({"--headless", "--frames", "120", "--screenshot=/tmp/a b.png", "--sprache=de", "level3",
           "--sprache=ar", "--stumm", "--frames=30"});
    EXPECT_TRUE(os.headless());
    EXPECT_TRUE(os.muted());
    EXPECT_EQ(os.option_int("frames", -1), 30) << "the last occurrence wins";
    // The value runs to the end of the argument, so the space in the path is kept.
    EXPECT_EQ(os.option("screenshot"), "/tmp/a b.png");
    EXPECT_EQ(os.option("sprache"), "ar");
    EXPECT_EQ(os.option_values("sprache"), (std::vector<std::string>{"de", "ar"}));
    // A flag given without a value reads as an empty string, which keeps it apart from an absent
    // option, which has no value at all.
    EXPECT_EQ(os.option("stumm"), "");
    EXPECT_FALSE(os.option("level3").has_value()) << "plain arguments are no options";
    // The raw list keeps all nine arguments, including the values and the plain one.
    EXPECT_EQ(os.args().size(), 9u);
}

TEST(Os, ValueOptionsAndTheirEdges) {
    struct Case {
        std::vector<std::string> args;
        long long frames;  // option_int("frames", -1)
        std::optional<std::string> screenshot;
    };
    // A number must fill the whole value: "12x" and " 5" give the fallback -1, while "-3" is
    // accepted. An equals sign with nothing after it yields an empty string, not a missing option,
    // and a single dash does not start an option.
    const Case cases[] = {
        {{}, -1, std::nullopt},
        {{"--frames", "7"}, 7, std::nullopt},
        {{"--frames"}, -1, std::nullopt},
        {{"--frames", "--headless"}, -1, std::nullopt},  // the next option is no value
        {{"--frames=12x"}, -1, std::nullopt},
        {{"--frames=-3"}, -3, std::nullopt},
        {{"--frames= 5"}, -1, std::nullopt},
        {{"--screenshot", "shot.png", "--frames=2"}, 2, "shot.png"},
        {{"--screenshot="}, -1, ""},
        {{"-frames", "3", "--", "x"}, -1, std::nullopt},
    };
    for (const Case& c : cases) {
        Os os(c.args);
        // Guards front(), which must not be called on the empty list of the first case.
        std::string where = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(os.option_int("frames", -1), c.frames) << where;
        EXPECT_EQ(os.option("screenshot"), c.screenshot) << where;
    }
}

TEST(Os, ArgvSkipsTheProgramName) {
    const char* argv[] = {"glimmaro", "--stumm", "--sprache", "pt_BR"};
    Os os(4, argv);
    EXPECT_TRUE(os.muted());
    EXPECT_EQ(os.option("sprache"), "pt_BR");
}

TEST(Os, EnvironmentOverridesInTests) {
    Os os;
    os.set_env_override("GLIMMARO_LEISTUNG", "2");
    // An override without a value hides the variable, even if the process running the test has it
    // set.
    os.set_env_override("HOME", std::nullopt);
    EXPECT_EQ(os.env("GLIMMARO_LEISTUNG"), "2");
    EXPECT_FALSE(os.env("HOME").has_value());
}

TEST(Os, DebugBuildFollowsTheBuildAndCanBeOverridden) {
    Os os;
#ifdef GLIMMARO_DEBUG
    EXPECT_TRUE(os.is_debug_build());
#else
    EXPECT_FALSE(os.is_debug_build());
#endif
    // Both values are tried, so one of them contradicts the build's own answer whichever way the
    // test was compiled.
    os.set_debug_override(false);
    EXPECT_FALSE(os.is_debug_build());
    os.set_debug_override(true);
    EXPECT_TRUE(os.is_debug_build());
    EXPECT_FALSE(os.is_mobile());
    os.set_mobile_override(true);
    EXPECT_TRUE(os.is_mobile());
}

TEST(Os, OnlyWebLinksAreOpened) {
    EXPECT_TRUE(Os::is_web_url("https://example.org/glimmaro"));
    EXPECT_TRUE(Os::is_web_url("HTTP://example.org"));
    // Something must follow the scheme and its two slashes, and spaces or line breaks spoil the
    // whole link. The scheme itself is matched without regard to case, as the HTTP line above
    // shows.
    for (const char* bad : {"https://", "file:///etc/passwd", "javascript:alert(1)", "https://a b",
                            "https://a\nb", "ftp://x", "", "https:/x"}) {
        EXPECT_FALSE(Os::is_web_url(bad)) << bad;
    }
    Os os;
    EXPECT_FALSE(os.open_url("file:///etc/passwd"));
}

TEST(Os, QuitRequestCarriesTheExitCode) {
    Os os;
    EXPECT_FALSE(os.quit_requested());
    os.request_quit(3);
    EXPECT_TRUE(os.quit_requested());
    EXPECT_EQ(os.exit_code(), 3);
}

}  // namespace
}  // namespace engine
