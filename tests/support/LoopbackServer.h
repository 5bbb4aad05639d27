#pragma once

// A tiny HTTP/1.1 server on 127.0.0.1 with an ephemeral port, for tests of
// code that fetches: one thread per connection, at most a few dozen
// connections, and it stops by itself after a while even when nobody stops it.

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace glimmaro::test {

std::string gzip(const std::string& data);

struct Answer {
    int status = 200;
    std::string body;
    bool gzipped = false;
    int delay_ms = 0;
};

class LoopbackServer final {
public:
    using Handler = std::function<Answer(const std::string& target)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string url(const std::string& path) const;
    // The request as received for that target (path and query).
    std::string request_text(const std::string& target);
    // Requests received so far.
    int requests();

private:
    void accept_loop();
    void serve(int client);

    Handler handler_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::vector<std::thread> connections_;
    std::mutex mutex_;
    std::map<std::string, std::string> headers_;
    int requests_ = 0;
};

}  // namespace glimmaro::test
