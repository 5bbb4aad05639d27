#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/Notice.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Value.h"

namespace glimmaro {

// The game's tuning values and the maker's content overrides. The packaged
// defaults decide which keys exist and the kind of each; a remote copy,
// fetched once per launch, may replace values of those keys and simple
// content fields. The last accepted copy is cached so that it is in force
// at the next start before any content loads.
class RemoteValues final {
public:
    static constexpr const char* kName = "RemoteValues";
    static constexpr std::size_t kMaxBytes = 128 * 1024;
    static constexpr double kTimeoutSeconds = 6.0;
    static constexpr const char* kRemoteFile = "glimmaro/fernwerte.json";
    static constexpr const char* kCacheFile = "remote_values.json";
    static constexpr const char* kPackagedFile = "content/remote_values.json";
    // The setting that holds the server address, e.g. "https://host.example/".
    static constexpr const char* kAddressVariable = "GLIMMARO_FERNWERTE_URL";

    // Starts one GET; the answer must arrive on the main thread.
    using Fetcher = std::function<void(const engine::HttpRequest&,
                                       std::function<void(const engine::HttpResponse&)>)>;
    using UnixClock = std::function<double()>;

    struct Options {
        std::filesystem::path packaged_file;  // default: packaged content/remote_values.json
        std::filesystem::path cache_file;     // default: user remote_values.json
        // Base address of the server (checked_address of the setting);
        // empty = nothing is fetched.
        std::string address;
        Fetcher fetcher;  // default: an owned HttpClient (answers through poll())
        UnixClock now;    // default: system clock
    };

    // Reads the packaged file and the cache, then starts the fetch.
    RemoteValues();
    explicit RemoteValues(Options options);
    ~RemoteValues();
    RemoteValues(const RemoteValues&) = delete;
    RemoteValues& operator=(const RemoteValues&) = delete;

    // A server address as set; only https is accepted (anything else is
    // refused with a warning). Empty when unset.
    static std::string checked_address(std::string_view setting);

    // Accepted remote value first, packaged value second, else `fallback`
    // whenever neither holds a value of the kind asked for.
    std::int64_t integer(std::string_view key, std::int64_t fallback) const;
    double number(std::string_view key, double fallback) const;
    std::string text(std::string_view key, const std::string& fallback) const;
    bool flag(std::string_view key, bool fallback) const;
    engine::Value list(std::string_view key, const engine::Value& fallback) const;

    // Writes the packaged, then the remote overrides into `raw_content`
    // ({"biomes", "equipment", "fish", "seasons", "worlds"} -> id -> object).
    void apply_content_overrides(engine::Value& raw_content,
                                 std::vector<std::string>& problems) const;

    // Starts the fetch unless one is running or no address is set.
    void refresh();
    // Delivers the owned HTTP client's answers; the main loop calls it.
    void poll();
    bool fetch_running() const { return fetch_running_; }

    // A fetched copy changed the accepted values or overrides.
    Notice values_updated;

    const std::string& stand() const { return stand_; }
    const std::vector<std::string>& load_errors() const { return load_errors_; }
    const std::filesystem::path& cache_path() const { return options_.cache_file; }

    // Takes a copy by the rules of a fetched one (cache written, notice sent
    // when it changed anything). The fetch answer ends here.
    void take_fetched_text(std::string_view body);

private:
    void read_packaged();
    void read_cache();
    engine::Value read_object_file(const std::filesystem::path& path, std::uintmax_t limit);
    // True when the copy changed the values or overrides in force.
    bool take_copy(const engine::Value& copy, bool fetched);
    void on_answer(const engine::HttpResponse& response);
    const engine::Value* find(std::string_view key) const;

    Options options_;
    std::unique_ptr<engine::HttpClient> http_;
    engine::Value packaged_values_ = engine::Value::object();
    engine::Value packaged_overrides_ = engine::Value::object();
    engine::Value remote_values_ = engine::Value::object();
    engine::Value remote_overrides_ = engine::Value::object();
    std::string stand_;
    std::vector<std::string> load_errors_;
    bool fetch_running_ = false;
};

}  // namespace glimmaro
