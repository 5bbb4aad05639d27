/*
 * Runs each accepted GET on a thread of its own with its own curl handles and delivers the answer
 * through poll(). get() fills an HttpJob and starts run(), which configures curl, transfers,
 * settles the outcome and sets `done` last. Until then the response belongs to the worker, and the
 * client's thread reads it only after seeing `done`. The job list has no lock, so the client's
 * methods must be called from one thread.
 */
#include "engine/io/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <thread>

#include "engine/io/Log.h"

namespace engine {

// One request and its answer, shared by the client and its worker thread.
struct HttpJob {
    HttpRequest request;
    std::string url;
    HttpClient::Callback callback;
    HttpResponse response;
    std::thread worker;
    // Set by the client and read by the worker; `done` goes the other way.
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    // Needs no atomic: on_body and settle both run on the worker.
    bool too_large = false;
};

namespace {

void init_curl_once() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Only `s` is lowered, so `prefix` must be given in lower case.
bool starts_with_nocase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i])
            return false;
    return true;
}

// Works byte by byte: a space becomes "%20", and a UTF-8 letter of two bytes becomes two escapes.
std::string url_encode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// curl calls this for each decoded piece of the body; returning less than `n` makes it abort the
// transfer. With a cap of 1000 and 950 bytes held, a piece of 50 is taken, while one of 51 is
// dropped whole and leaves received_bytes at 1001.
std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto* job = static_cast<HttpJob*>(user);
    const std::size_t n = size * count;
    auto& r = job->response;
    r.received_bytes += n;
    if (r.body.size() + n > job->request.max_body_bytes) {
        // Stop here: a compressed bomb must not be inflated any further.
        job->too_large = true;
        return 0;
    }
    r.body.append(data, n);
    return n;
}

void configure(CURL* easy, HttpJob* job) {
    // curl reads a time-out of 0 as none at all, so zero and negative values are raised to 1 ms.
    // The default of 6.0 becomes 6000.
    const auto timeout_ms = static_cast<long>(std::max(0.001, job->request.timeout_seconds) * 1000);
    curl_easy_setopt(easy, CURLOPT_URL, job->url.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, so they need the same limit, or an answer could lead on to another
    // scheme. Older libcurl takes bit masks instead of names.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
#endif
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // every coding curl can decode
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout_ms);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeout_ms);
    // Without this curl may use signals for time-outs, which does not work with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "glimmaro");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, job);
}

// Runs the transfer in short steps so that a cancel is noticed at once.
CURLcode transfer(CURLM* multi, CURL* easy, HttpJob* job) {
    curl_multi_add_handle(multi, easy);
    int running = 1;
    while (running > 0 && !job->cancel.load()) {
        curl_multi_perform(multi, &running);
        // Sleeps until a socket is ready, 20 ms at most, which bounds how late a cancel is seen.
        if (running > 0)
            curl_multi_poll(multi, nullptr, 0, 20, nullptr);
    }
    // Stays CURLE_OK when a cancel ends the loop before any result exists; settle therefore tests
    // `cancel` first.
    CURLcode code = CURLE_OK;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left))
        if (msg->msg == CURLMSG_DONE)
            code = msg->data.result;
    // The result must be read before this, since removing the handle discards its pending
    // messages.
    curl_multi_remove_handle(multi, easy);
    return code;
}

// The order of the tests matters: curl reports the stop made by on_body as a plain write error, so
// `too_large` has to be tested before `code`. Any HTTP status counts as an answer, so a 404 keeps
// its body and HttpError::None.
void settle(HttpJob* job, CURL* easy, CURLcode code) {
    auto& r = job->response;
    if (job->cancel.load()) {
        r.error = HttpError::Cancelled;
        r.error_text = "cancelled";
    } else if (job->too_large) {
        r.error = HttpError::TooLarge;
        r.error_text = "body larger than " + std::to_string(job->request.max_body_bytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        r.error = HttpError::Timeout;
        r.error_text = curl_easy_strerror(code);
    } else if (code != CURLE_OK) {
        r.error = HttpError::Network;
        r.error_text = curl_easy_strerror(code);
    } else {
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.status);
    }
    // A failed transfer never hands on a partial body.
    if (r.error != HttpError::None) {
        // received_bytes is kept, so the caller can still see how much had arrived.
        r.body.clear();
        r.status = 0;
    }
}

void run(HttpJob* job) {
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    if (easy && multi) {
        configure(easy, job);
        settle(job, easy, transfer(multi, easy, job));
    } else {
        job->response.error = HttpError::Network;
        job->response.error_text = "curl init failed";
    }
    if (multi)
        curl_multi_cleanup(multi);
    if (easy)
        curl_easy_cleanup(easy);
    // Must stay the last step: once poll() sees it, it joins the thread and reads the response.
    job->done.store(true);
}

}  // namespace

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    // Every flag is set before the first join, so the workers wind down together and the waits do
    // not add up. Callbacks not yet delivered are dropped.
    for (auto& job : jobs_)
        job->cancel.store(true);
    for (auto& job : jobs_)
        if (job->worker.joinable())
            job->worker.join();
}

std::string HttpClient::build_url(const HttpRequest& request) {
    const std::string& url = request.url;
    const bool http = starts_with_nocase(url, "http://") || starts_with_nocase(url, "https://");
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        // Refuses spaces, control characters and DEL; bytes above 0x7f pass.
        return static_cast<unsigned char>(c) <= ' ' || c == 0x7f;
    });
    if (!http || !clean)
        return {};
    std::string query;
    for (const auto& [name, value] : request.query)
        query += (query.empty() ? "" : "&") + url_encode(name) + "=" + url_encode(value);
    if (query.empty())
        return url;
    const auto hash = url.find('#');
    // A query placed after "#" would belong to the fragment, which is not sent, so the fragment is
    // cut off. "/a?x=1#top" with y=2 ends as "/a?x=1&y=2".
    std::string base = url.substr(0, hash);
    base += (base.find('?') == std::string::npos ? "?" : "&") + query;
    return base;
}

void HttpClient::get(const HttpRequest& request, Callback callback) {
    auto job = std::make_shared<HttpJob>();
    job->request = request;
    job->callback = std::move(callback);
    job->url = build_url(request);
    if (job->url.empty()) {
        log_warning("[HTTP] Adresse abgelehnt (nur http und https): " + request.url);
        job->response.error = HttpError::Refused;
        job->response.error_text = "only http and https URLs are allowed";
        // No thread is started; the next poll() finds the job finished, so the callback never runs
        // inside get().
        job->done.store(true);
    } else {
        // Not before: the TLS libraries' set-up costs megabytes, and a game
        // without a server address never needs them. Once, before any worker.
        init_curl_once();
        // The worker holds a bare pointer, so the job must stay owned until the thread has been
        // joined.
        job->worker = std::thread(run, job.get());
    }
    jobs_.push_back(std::move(job));
}

void HttpClient::poll() {
    std::vector<std::shared_ptr<HttpJob>> finished;
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if ((*it)->done.load()) {
            finished.push_back(std::move(*it));
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
    // Callbacks run after the list is settled: they may start new requests.
    for (auto& job : finished) {
        // `done` was the worker's last step, so this join is short. A refused job has no thread to
        // join.
        if (job->worker.joinable())
            job->worker.join();
        if (job->callback)
            job->callback(job->response);
    }
}

std::size_t HttpClient::pending() const {
    // Counts refused requests too. Inside a callback, the whole batch being delivered is already
    // off the list.
    return jobs_.size();
}

}  // namespace engine
