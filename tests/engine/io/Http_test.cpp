/*
 * Drives the HTTP client against a loopback server whose answers depend on the requested path.
 * Requests are started with get(), but their callbacks run only inside poll(), so the tests start
 * everything first and then pump until nothing is pending. The cases cover size limits on plain
 * and gzip bodies, a timeout, URL building with refusals, and destroying a client while an answer
 * is still due.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/io/HttpClient.h"
#include "engine/io/Log.h"
#include "support/LoopbackServer.h"

using engine::HttpClient;
using engine::HttpError;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

using glimmaro::test::Answer;
using glimmaro::test::LoopbackServer;

// No request below sets a limit of its own, so this has to equal the client's default. /exact
// sends this many bytes and must pass; /over sends one more and must fail.
constexpr std::size_t kCap = 128 * 1024;

Answer answer_for(const std::string& target) {
    if (target == "/plain")
        return {200, "hallo", false, 0};
    if (target == "/missing")
        return {404, "nope", false, 0};
    if (target == "/exact")
        return {200, std::string(kCap, 'x'), false, 0};
    if (target == "/over")
        return {200, std::string(kCap + 1, 'x'), false, 0};
    // 5000 filler bytes and 13 bytes of JSON make the 5013 the case table expects after inflating.
    if (target == "/gzip")
        return {200, std::string(5000, 'g') + "{\"schema\": 1}", true, 0};
    // 32 MiB of zeros shrink to a small transfer, so the limit has to count inflated bytes rather
    // than bytes on the wire.
    if (target == "/bomb")
        return {200, std::string(32 * 1024 * 1024, '\0'), true, 0};
    // Held back for 3000 ms, far beyond the 0.3 s timeout of its case.
    if (target == "/slow")
        return {200, "late", false, 3000};
    return {200, target, false, 0};  // echo, for the query string
}

// Polls like the main loop does, until every answer is in or 10 s passed.
void pump(HttpClient& client) {
    // Gives up without reporting anything, so callers must check that their answers came.
    for (int i = 0; i < 1000 && client.pending() > 0; ++i) {
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

TEST(Http, AnswersErrorsAndCaps) {
    LoopbackServer server(answer_for);
    struct Case {
        const char* path;
        double timeout;
        HttpError error;
        long status;
        std::size_t body_size;
    };
    const Case cases[] = {
        {"/plain", 6, HttpError::None, 200, 5},    {"/missing", 6, HttpError::None, 404, 4},
        {"/exact", 6, HttpError::None, 200, kCap}, {"/over", 6, HttpError::TooLarge, 0, 0},
        {"/gzip", 6, HttpError::None, 200, 5013},  {"/bomb", 6, HttpError::TooLarge, 0, 0},
        {"/slow", 0.3, HttpError::Timeout, 0, 0},
    };
    HttpClient client;
    std::map<std::string, HttpResponse> got;
    for (const auto& c : cases) {
        HttpRequest request;
        request.url = server.url(c.path);
        request.timeout_seconds = c.timeout;
        // All requests are started before the first poll, so answers may come in any order; the
        // path as key matches each to its case.
        client.get(request, [&got, p = std::string(c.path)](const HttpResponse& r) { got[p] = r; });
    }
    EXPECT_TRUE(got.empty()) << "answers arrive only through poll()";
    pump(client);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Must come before the lookup below, because operator[] would insert an empty response for
        // a path that never answered.
        ASSERT_EQ(got.count(c.path), 1u);
        const auto& r = got[c.path];
        EXPECT_EQ(r.error, c.error) << r.error_text;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body.size(), c.body_size);
        if (c.error == HttpError::TooLarge) {
            // Stopped just past the cap, not after inflating the whole body.
            EXPECT_GT(r.received_bytes, kCap);
            EXPECT_LT(r.received_bytes, 2 * kCap);
        }
    }
    // A 404 is a complete answer with its status and body and HttpError::None. Only ok() tells it
    // apart from a success.
    EXPECT_TRUE(got["/plain"].ok());
    EXPECT_FALSE(got["/missing"].ok());
    EXPECT_EQ(got["/gzip"].body.substr(5000), "{\"schema\": 1}");
    EXPECT_NE(server.request_text("/gzip").find("gzip"), std::string::npos)
        << "the request must offer gzip";
}

TEST(Http, QueryIsEncodedAndOnlyHttpIsSpoken) {
    HttpRequest request;
    request.url = "https://example.invalid/glimmaro/fernwerte.json";
    // Reserved characters in a value are escaped so they can't split the query: & becomes %26 and
    // = becomes %3D. A space turns into %20, not a plus sign, and ä into its two UTF-8 bytes
    // %C3%A4.
    request.query = {{"t", "29423"}, {"a b", "x&y=z/ä"}};
    EXPECT_EQ(HttpClient::build_url(request),
              "https://example.invalid/glimmaro/fernwerte.json?t=29423&a%20b=x%26y%3Dz%2F%C3%A4");
    for (const char* bad : {"file:///etc/passwd", "ftp://host/x", "gopher://h", "", "http://a b",
                            "javascript:alert(1)", "http://host/\r\nX: y"}) {
        request.url = bad;
        EXPECT_EQ(HttpClient::build_url(request), "") << bad;
    }

    LoopbackServer server(answer_for);
    HttpClient client;
    engine::LogCapture log;
    std::optional<HttpResponse> echo, refused;
    request.url = server.url("/echo");
    request.query = {{"t", "12"}};
    client.get(request, [&](const HttpResponse& r) { echo = r; });
    // The same request object is changed after the first get(). The echo still has to show the
    // first URL, so get() must take what it needs before it returns.
    request.url = "file:///etc/passwd";
    client.get(request, [&](const HttpResponse& r) { refused = r; });
    EXPECT_FALSE(refused) << "even a refusal is delivered by poll()";
    pump(client);
    // Both optionals are dereferenced below, so the test has to stop here if either answer is
    // absent.
    ASSERT_TRUE(echo && refused);
    EXPECT_EQ(echo->body, "/echo?t=12");
    EXPECT_EQ(refused->error, HttpError::Refused);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "file:///etc/passwd"));
}

TEST(Http, DestroyingTheClientCancelsWithoutDelivering) {
    LoopbackServer server(answer_for);
    bool called = false;
    {
        HttpClient client;
        HttpRequest request;
        request.url = server.url("/slow");
        client.get(request, [&](const HttpResponse&) { called = true; });
        // Gives the transfer time to begin. The answer is still almost three seconds away when the
        // scope ends and the client is destroyed.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_FALSE(called);
}
