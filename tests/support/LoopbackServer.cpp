/*
 * The constructor opens the listening socket and starts the acceptor thread, which gives each
 * connection a thread of its own. That thread reads one request, records it under the mutex, asks
 * the handler for an answer, sends it and closes the connection. The handler can therefore run on
 * several threads at once. Setting stop_ ends the waiting loops, so the destructor can join them
 * all.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdlib>

namespace glimmaro::test {

std::string gzip(const std::string& data) {
    z_stream zs{};
    // 15 is the largest window, and adding 16 makes zlib write a gzip header and trailer instead
    // of its own.
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // Room for the worst case, so that a single deflate call with Z_FINISH can complete; the rest
    // is cut off afterwards.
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

LoopbackServer::LoopbackServer(Handler handler) : handler_(std::move(handler)) {
    // A proxy set for the CI machine must not take our loopback requests.
    ::setenv("no_proxy", "127.0.0.1", 1);
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, which getsockname reads back below.
    addr.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 16);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { accept_loop(); });
}

LoopbackServer::~LoopbackServer() {
    stop_ = true;
    // The acceptor goes first: once it has ended, nothing adds to connections_ while the loop
    // walks it.
    acceptor_.join();
    for (auto& t : connections_)
        t.join();
    ::close(fd_);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// A repeated target keeps only its latest request; one never asked for gives an empty text.
std::string LoopbackServer::request_text(const std::string& target) {
    std::lock_guard lock(mutex_);
    return headers_[target];
}

int LoopbackServer::requests() {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::accept_loop() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Finished connections stay in the vector, so 32 limits the total served, not those open at
    // once.
    while (!stop_ && std::chrono::steady_clock::now() < until && connections_.size() < 32) {
        // The short wait lets the loop notice stop_ within about 20 ms.
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const int client = ::accept(fd_, nullptr, nullptr);
        if (client >= 0)
            connections_.emplace_back([this, client] { serve(client); });
    }
}

void LoopbackServer::serve(int client) {
    std::string request;
    char buf[2048];
    // Reads up to the blank line that ends the headers, in at most 100 rounds, so a silent client
    // holds the thread for about two seconds.
    for (int i = 0; i < 100 && request.find("\r\n\r\n") == std::string::npos; ++i) {
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const auto n = ::recv(client, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        request.append(buf, static_cast<std::size_t>(n));
    }
    // "GET /a?b=1 HTTP/1.1" gives "/a?b=1".
    const auto first_space = request.find(' ');
    const auto target =
        request.substr(first_space + 1, request.find(' ', first_space + 1) - first_space - 1);
    {
        // Recorded before the handler runs, and the lock is released by then, so a handler can
        // call requests() and finds this one counted.
        std::lock_guard lock(mutex_);
        headers_[target] = request;
        ++requests_;
    }
    const Answer answer = handler_(target);
    // Sleeps in 10 ms slices to stay responsive to stop_; a delay of 25 takes three slices.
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
        // MSG_NOSIGNAL turns a closed connection into an error result instead of a SIGPIPE that
        // would end the test program.
        const auto n = ::send(client, all.data() + sent, all.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;  // the client gave up, as it should on an oversize body
        sent += static_cast<std::size_t>(n);
    }
    ::close(client);
}

}  // namespace glimmaro::test
