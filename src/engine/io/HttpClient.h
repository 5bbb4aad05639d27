#pragma once

// Asynchronous HTTP GET requests. Each request runs on a worker thread; its
// answer is handed to the caller's callback on the thread that calls poll()
// (the main loop, once per frame), so game code never sees another thread.
// Only http and https are spoken. The body arrives decompressed when the
// server sent it gzip-compressed, and a body that grows past the request's
// cap is abandoned and reported as an error, never as a truncated success.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpError {
    None,       // an answer arrived (any status code)
    Refused,    // the request was not started (bad URL or scheme)
    Network,    // connecting or transferring failed
    Timeout,    // no complete answer within the time-out
    TooLarge,   // the decompressed body grew past the cap
    Cancelled,  // the client went away first (never delivered)
};

struct HttpRequest {
    std::string url;
    // Appended to the URL as ?name=value&..., both url-encoded.
    std::vector<std::pair<std::string, std::string>> query;
    double timeout_seconds = 6.0;
    std::size_t max_body_bytes = 128 * 1024;
};

struct HttpResponse {
    HttpError error = HttpError::None;
    long status = 0;
    std::string body;
    std::string error_text;
    // Body bytes seen when the transfer stopped; above the cap for TooLarge.
    std::size_t received_bytes = 0;

    bool ok() const { return error == HttpError::None && status == 200; }
};

struct HttpJob;

class HttpClient final {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    // Cancels what is still running; waits only for the workers to notice,
    // a few milliseconds, never for the network.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the request. A refused request (see HttpError::Refused) gets
    // its answer at the next poll() as well, so callers have one path.
    void get(const HttpRequest& request, Callback callback);
    // Delivers every finished answer; call from the main loop.
    void poll();
    // Requests started and not yet delivered.
    std::size_t pending() const;

    // The full URL of a request with its encoded query (empty when refused).
    static std::string build_url(const HttpRequest& request);

private:
    std::vector<std::shared_ptr<HttpJob>> jobs_;
};

}  // namespace engine
