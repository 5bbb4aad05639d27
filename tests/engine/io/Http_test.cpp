#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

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

using engine::HttpClient;
using engine::HttpError;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

constexpr std::size_t kCap = 128 * 1024;

std::string gzip(const std::string& data) {
    z_stream zs{};
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&zs, data.size()) + 64, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

struct Answer {
    int status = 200;
    std::string body;
    bool gzipped = false;
    int delay_ms = 0;
};

// A tiny HTTP/1.1 server on 127.0.0.1 with an ephemeral port: one thread per
// connection, at most a few dozen connections, and it stops by itself after
// a while even when nobody stops it.
class LoopbackServer final {
public:
    using Handler = std::function<Answer(const std::string& target)>;

    explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {
        // A proxy set for the CI machine must not take our loopback requests.
        ::setenv("no_proxy", "127.0.0.1", 1);
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] { accept_loop(); });
    }

    ~LoopbackServer() {
        stop_ = true;
        acceptor_.join();
        for (auto& t : connections_)
            t.join();
        ::close(fd_);
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    void accept_loop() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!stop_ && std::chrono::steady_clock::now() < until && connections_.size() < 32) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client >= 0)
                connections_.emplace_back([this, client] { serve(client); });
        }
    }

    void serve(int client) {
        std::string request;
        char buf[2048];
        for (int i = 0; i < 100 && request.find("\r\n\r\n") == std::string::npos; ++i) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const auto n = ::recv(client, buf, sizeof buf, 0);
            if (n <= 0)
                break;
            request.append(buf, static_cast<std::size_t>(n));
        }
        const auto first_space = request.find(' ');
        const auto target =
            request.substr(first_space + 1, request.find(' ', first_space + 1) - first_space - 1);
        {
            std::lock_guard lock(mutex_);
            headers_[target] = request;
        }
        const Answer answer = handler_(target);
        for (int waited = 0; waited < answer.delay_ms && !stop_; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::string body = answer.gzipped ? gzip(answer.body) : answer.body;
        std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " X\r\n" +
                           "Content-Length: " + std::to_string(body.size()) + "\r\n" +
                           (answer.gzipped ? "Content-Encoding: gzip\r\n" : "") +
                           "Connection: close\r\n\r\n";
        const std::string all = head + body;
        std::size_t sent = 0;
        while (sent < all.size() && !stop_) {
            const auto n = ::send(client, all.data() + sent, all.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                break;  // the client gave up, as it should on an oversize body
            sent += static_cast<std::size_t>(n);
        }
        ::close(client);
    }

public:
    std::string request_text(const std::string& target) {
        std::lock_guard lock(mutex_);
        return headers_[target];
    }

private:
    Handler handler_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::vector<std::thread> connections_;
    std::mutex mutex_;
    std::map<std::string, std::string> headers_;
};

Answer answer_for(const std::string& target) {
    if (target == "/plain")
        return {200, "hallo", false, 0};
    if (target == "/missing")
        return {404, "nope", false, 0};
    if (target == "/exact")
        return {200, std::string(kCap, 'x'), false, 0};
    if (target == "/over")
        return {200, std::string(kCap + 1, 'x'), false, 0};
    if (target == "/gzip")
        return {200, std::string(5000, 'g') + "{\"schema\": 1}", true, 0};
    if (target == "/bomb")
        return {200, std::string(32 * 1024 * 1024, '\0'), true, 0};
    if (target == "/slow")
        return {200, "late", false, 3000};
    return {200, target, false, 0};  // echo, for the query string
}

// Polls like the main loop does, until every answer is in or 10 s passed.
void pump(HttpClient& client) {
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
        client.get(request, [&got, p = std::string(c.path)](const HttpResponse& r) { got[p] = r; });
    }
    EXPECT_TRUE(got.empty()) << "answers arrive only through poll()";
    pump(client);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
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
    EXPECT_TRUE(got["/plain"].ok());
    EXPECT_FALSE(got["/missing"].ok());
    EXPECT_EQ(got["/gzip"].body.substr(5000), "{\"schema\": 1}");
    EXPECT_NE(server.request_text("/gzip").find("gzip"), std::string::npos)
        << "the request must offer gzip";
}

TEST(Http, QueryIsEncodedAndOnlyHttpIsSpoken) {
    HttpRequest request;
    request.url = "https://example.invalid/glimmaro/fernwerte.json";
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
    request.url = "file:///etc/passwd";
    client.get(request, [&](const HttpResponse& r) { refused = r; });
    EXPECT_FALSE(refused) << "even a refusal is delivered by poll()";
    pump(client);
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
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_FALSE(called);
}
