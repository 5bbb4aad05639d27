/*
 * Checks values fetched from a server that take the place of those packaged with the app.
 * Construction loads the packaged file and the cached copy and requests a new one if there is an
 * address; an accepted copy that differs replaces the earlier one, is cached and sends
 * values_updated. Getters look in that copy, then in the packaged values, then take the caller's
 * fallback, and the packaged file also fixes which names and kinds are accepted. The fixture holds
 * back each answer for delivery by hand; the last test runs the real client against a local
 * server.
 */
#include "core/RemoteValues.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "support/LoopbackServer.h"
#include "support/TestPaths.h"

namespace glimmaro {
namespace {

using engine::HttpRequest;
using engine::HttpResponse;
using engine::Value;

constexpr double kNow = 1'700'000'000.0;

const char* kPackaged = R"({
    "stand": "ausgeliefert",
    "werte": {"punkte": 10, "anteil": 0.5, "gruss": "moin", "an": true, "liste": [1, 2]},
    "inhalte": {"fish/sardine/base_points": 15}
})";

Value copy_with(Value werte, Value inhalte = Value::object()) {
    return Value{{"schema", 1}, {"stand", "fern"}, {"werte", werte}, {"inhalte", inhalte}};
}

// Remote values whose fetch answers are delivered by hand.
class RemoteValuesTest : public ::testing::Test {
protected:
    // Each call is one start of the app. The temporary folder stays the same within a test, so a
    // later instance finds the cache an earlier one wrote. The counter is connected after
    // construction and runs on across instances.
    std::unique_ptr<RemoteValues> make(std::string address = "https://werte.example/") {
        engine::write_text(packaged(), kPackaged);
        RemoteValues::Options o;
        o.packaged_file = packaged();
        o.cache_file = cache();
        o.address = std::move(address);
        o.now = [] { return kNow; };
        o.fetcher = [this](const HttpRequest& request,
                           std::function<void(const HttpResponse&)> done) {
            // Nothing is answered here; the request stays open until deliver_text passes a
            // response to the kept callback.
            requests.push_back(request);
            answer = std::move(done);
        };
        auto values = std::make_unique<RemoteValues>(std::move(o));
        values->values_updated.connect([this] { ++updates; });
        return values;
    }
    void deliver(const Value& copy) { deliver_text(engine::to_json_text(copy)); }
    void deliver_text(std::string body, long status = 200) {
        ASSERT_TRUE(answer);
        HttpResponse response;
        response.status = status;
        response.body = std::move(body);
        response.received_bytes = response.body.size();
        // The callback is taken out before the call, so a request started from within it could
        // store a new one without losing it. Setting answer to null makes a second delivery
        // without a new request fail at the check above, since a moved-from function has no
        // certain state.
        auto done = std::move(answer);
        answer = nullptr;
        done(response);
    }
    std::filesystem::path packaged() const { return dir.path() / "remote_values.json"; }
    std::filesystem::path cache() const { return dir.path() / "user" / "remote_values.json"; }

    test::TempDir dir;
    std::vector<HttpRequest> requests;
    std::function<void(const HttpResponse&)> answer;
    int updates = 0;
};

TEST_F(RemoteValuesTest, GettersTakeRemoteThenPackagedThenTheFallback) {
    auto v = make();
    EXPECT_EQ(v->stand(), "ausgeliefert");
    EXPECT_EQ(v->integer("punkte", 3), 10);
    EXPECT_EQ(v->text("gruss", "x"), "moin");
    EXPECT_EQ(v->integer("gruss", 3), 3);  // another kind: the caller's fallback
    EXPECT_EQ(v->integer("fehlt", 3), 3);
    EXPECT_EQ(v->list("liste", Value::array()).size(), 2u);

    engine::LogCapture log;
    // punkte may go from 10 to 12.7, because whole and real numbers count as one kind; integer
    // cuts it to 12. anteil is text against a packaged number, so 0.5 stays, and neu has no
    // packaged value, so the getter returns its fallback.
    deliver(copy_with(Value{{"punkte", 12.7}, {"anteil", "6"}, {"gruss", "ahoi"}, {"neu", 1}}));
    EXPECT_EQ(v->integer("punkte", 3), 12);
    EXPECT_DOUBLE_EQ(v->number("punkte", 3.0), 12.7);
    EXPECT_EQ(v->text("gruss", "x"), "ahoi");
    EXPECT_DOUBLE_EQ(v->number("anteil", 0.0), 0.5);
    EXPECT_EQ(v->integer("neu", -1), -1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "Fernwert 'anteil' hat den falschen Typ, ignoriert."));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "Fernwert 'neu' ist der App unbekannt, ignoriert."));
    EXPECT_EQ(v->stand(), "fern");
    EXPECT_EQ(updates, 1);
}

TEST_F(RemoteValuesTest, FetchedCopyIsCachedAndInForceAtTheNextStart) {
    const Value copy = copy_with(Value{{"punkte", 20}}, Value{{"fish/sardine/name_key", "X"}});
    {
        auto v = make();
        deliver(copy);
        ASSERT_TRUE(engine::file_exists(cache()));
    }
    // Without an address nothing is fetched, so the 20 can only come from the cache.
    auto again = make("");
    EXPECT_EQ(again->integer("punkte", 0), 20);
    EXPECT_EQ(again->stand(), "fern");
    EXPECT_EQ(updates, 1);  // the cache taken at start sends no notice

    // The same copy fetched again: no notice, no cache write.
    auto third = make();
    // With the file gone, a new write would show. The 1 in updates is still the notice from the
    // first instance.
    engine::remove_file(cache());
    deliver(copy);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(engine::file_exists(cache()));
}

TEST_F(RemoteValuesTest, EmptyCopyAfterACachedOneFallsBackToPackagedValues) {
    {
        auto v = make();
        deliver(copy_with(Value{{"punkte", 20}}));
    }
    auto v = make();
    EXPECT_EQ(v->integer("punkte", 0), 20);
    // A copy replaces the earlier one and is not merged with it, so the missing punkte goes back
    // to 10. The empty copy is cached as well, or the next start would bring back the 20.
    deliver(copy_with(Value::object()));
    EXPECT_EQ(v->integer("punkte", 0), 10);
    EXPECT_EQ(updates, 2);
    const auto cached = engine::parse_json(engine::read_text(cache()).value_or(""));
    ASSERT_TRUE(cached);
    EXPECT_TRUE((*cached)["werte"].empty());
}

TEST_F(RemoteValuesTest, BadCopiesChangeNothing) {
    auto v = make();
    struct Case {
        std::string body;
        const char* warning;
    };
    // The spaces are one byte over the cap of 131072 and are refused for their size, not as bad
    // JSON. The nested brackets come to 130000 bytes plus a short frame, so they pass the cap and
    // have to be refused as JSON.
    const std::vector<Case> cases = {
        {R"({"schema": 2, "werte": {"punkte": 99}})", "Fernwerte haben Schema 2, erwartet 1"},
        {R"({"werte": {"punkte": 99}})", "Fernwerte haben Schema ?, erwartet 1"},
        {"[1, 2]", "Fernwerte sind kein gueltiges JSON-Objekt, ignoriert."},
        {"{\"schema\": 1,", "Fernwerte sind kein gueltiges JSON-Objekt, ignoriert."},
        {std::string(RemoteValues::kMaxBytes + 1, ' '), "Fernwerte zu gross (131073 Bytes)"},
        // Deep enough to overflow the stack of any recursive copy, yet within the size cap.
        {R"({"schema": 1, "werte": {"punkte": )" + std::string(65'000, '[') +
             std::string(65'000, ']') + "}}",
         "Fernwerte sind kein gueltiges JSON-Objekt, ignoriert."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning);
        engine::LogCapture log;
        // In the first round the request from construction is still open and this does nothing;
        // later rounds need it, because a delivery closes the request.
        v->refresh();
        deliver_text(c.body);
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, c.warning));
        EXPECT_EQ(v->integer("punkte", 0), 10);
    }
    // A failed request or another status is dropped quietly.
    engine::LogCapture log;
    v->refresh();
    // The body would be accepted with status 200, so the status alone decides.
    deliver_text(R"({"schema": 1, "werte": {"punkte": 99}})", 404);
    EXPECT_EQ(v->integer("punkte", 0), 10);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(engine::file_exists(cache()));
}

TEST_F(RemoteValuesTest, OneRequestPerLaunchAndNoneWithoutAnAddress) {
    auto v = make();
    ASSERT_EQ(requests.size(), 1u);
    // The query is the clock in whole minutes: 1700000000 / 60 gives 28333333, so starts within
    // the same minute ask for the same address.
    EXPECT_EQ(engine::HttpClient::build_url(requests[0]),
              "https://werte.example/glimmaro/fernwerte.json?t=" +
                  std::to_string(static_cast<long long>(kNow / 60)));
    EXPECT_DOUBLE_EQ(requests[0].timeout_seconds, 6.0);
    // The cap bounds the body after decompression too.
    EXPECT_EQ(requests[0].max_body_bytes, 131072u);
    v->refresh();  // still running
    EXPECT_EQ(requests.size(), 1u);

    requests.clear();
    auto silent = make("");
    silent->refresh();
    EXPECT_TRUE(requests.empty());
}

TEST(RemoteValuesAddress, OnlyHttpsAddressesAreTaken) {
    struct Case {
        const char* setting;
        const char* address;
    };
    // The request path is appended directly to the address. A missing slash is therefore added,
    // and after a query the path would end up inside that query.
    const std::vector<Case> cases = {
        {"", ""},
        {"https://werte.example", "https://werte.example/"},
        {"https://werte.example/pfad/", "https://werte.example/pfad/"},
        {"http://werte.example/", ""},
        {"ftp://werte.example/", ""},
        {"https://", ""},
        {"https://werte.example/?x=1", ""},
        {"werte.example", ""},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(RemoteValues::checked_address(c.setting), c.address) << c.setting;
        // A warning is due exactly when a non-empty setting was refused; an empty one just means
        // no fetching.
        EXPECT_EQ(log.contains(engine::LogLevel::Warning, RemoteValues::kAddressVariable),
                  *c.setting != '\0' && *c.address == '\0')
            << c.setting;
    }
}

TEST_F(RemoteValuesTest, OverridesReplaceOnlyExistingSimpleValues) {
    auto v = make();
    engine::LogCapture log;
    // Of these nine paths the first two apply, the list is dropped on arrival, and the other six
    // end up in problems in this order.
    deliver(copy_with(Value::object(), Value{{"fish/sardine/palette/0", "#ff0000"},
                                             {"fish/sardine/base_points", 30},
                                             {"fish/sardine/rarity", 3},
                                             {"fish/sardine/fehlt", 1},
                                             {"fish/keine/base_points", 1},
                                             {"fish/sardine/palette/7", "#000000"},
                                             {"fish", 1},
                                             {"fish/sardine/id", "hering"},
                                             {"fish/sardine/liste", Value::array()}}));
    EXPECT_TRUE(log.contains("Fernwert-Inhalt 'fish/sardine/liste' ist kein einfacher Wert"));

    Value raw = Value{{"biomes", Value::object()},
                      {"equipment", Value::object()},
                      {"fish",
                       {{"sardine",
                         {{"id", "sardine"},
                          {"base_points", 10.0},
                          {"rarity", "haeufig"},
                          {"palette", {"#cccccc", "#888888"}}}}}},
                      {"seasons", Value::object()},
                      {"worlds", Value::object()}};
    std::vector<std::string> problems;
    // Overrides only change what exists: fehlt is not created, and palette/7 does not lengthen the
    // list of two. The kind has to match as well, so 3 cannot replace the text in rarity.
    v->apply_content_overrides(raw, problems);
    const Value& sardine = raw["fish"]["sardine"];
    EXPECT_EQ(sardine["palette"][0], "#ff0000");
    // The content starts with 10, the packaged file has 15 and the fetched copy 30.
    EXPECT_EQ(sardine["base_points"], 30.0);  // the remote value is written last
    EXPECT_EQ(sardine["rarity"], "haeufig");
    EXPECT_EQ(sardine["id"], "sardine");
    EXPECT_FALSE(sardine.contains("fehlt"));
    const std::vector<std::string> expected = {
        "Fernwert fish/sardine/rarity hat den falschen Typ (erwartet Text)",
        "Fernwert-Pfad zeigt ins Leere: fish/sardine/fehlt (bei 'fehlt')",
        "Fernwert-Pfad zeigt ins Leere: fish/keine/base_points (bei 'keine')",
        "Fernwert-Pfad zeigt ins Leere: fish/sardine/palette/7 (bei '7')",
        "Fernwert-Pfad zu kurz: fish",
        // Records are found by id everywhere: an override never renames one.
        "Fernwert fish/sardine/id darf keine id aendern",
    };
    EXPECT_EQ(problems, expected);
}

// The real client against a server on this machine.
TEST_F(RemoteValuesTest, LoopbackServerAnswerIsTakenOnceAndCompressedBombsAreDropped) {
    using test::Answer;
    const std::string good = R"({"schema": 1, "stand": "loop", "werte": {"punkte": 44}})";
    // This is valid JSON with a known value, but the filler alone has 131072 bytes, so the whole
    // exceeds the cap.
    std::string bomb = R"({"schema": 1, "werte": {"punkte": 55}, "x": ")" +
                       std::string(RemoteValues::kMaxBytes, 'a') + "\"}";
    test::LoopbackServer server([&](const std::string& target) {
        if (target.starts_with("/gut/glimmaro/fernwerte.json?t="))
            return Answer{200, good, true, 0};
        return Answer{200, bomb, true, 0};
    });
    const auto run = [&](const std::string& base) {
        engine::write_text(packaged(), kPackaged);
        RemoteValues::Options o;
        o.packaged_file = packaged();
        o.cache_file = cache();
        o.address = server.url(base);
        auto v = std::make_unique<RemoteValues>(std::move(o));
        // Polls for up to 500 rounds of 10 ms, about five seconds, so a server that stays silent
        // ends in a failed check and not in a hang.
        for (int i = 0; i < 500 && v->fetch_running(); ++i) {
            v->poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_FALSE(v->fetch_running());
        return v;
    };
    auto v = run("/gut/");
    EXPECT_EQ(v->integer("punkte", 0), 44);
    EXPECT_EQ(v->stand(), "loop");
    v->poll();
    EXPECT_EQ(server.requests(), 1);

    // Otherwise the 44 cached by the first run would be found here instead of the packaged 10.
    engine::remove_file(cache());
    engine::LogCapture log;
    auto big = run("/gross/");
    EXPECT_EQ(big->integer("punkte", 0), 10);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Fernwerte zu gross ("));
    EXPECT_FALSE(engine::file_exists(cache()));
}

}  // namespace
}  // namespace glimmaro
