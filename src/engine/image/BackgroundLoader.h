#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/image/Image.h"
#include "engine/image/WorkerPool.h"

namespace engine {

// Loads pictures by path off the main thread, at most `max_in_flight`
// decodes at a time; further requests wait their turn in request order.
// Requests, status and hand-over happen on the main thread only: a decode
// that has finished is taken in by poll() (status() polls first), and the
// decoded Image is then handed to the caller with take().
class BackgroundLoader final {
public:
    enum class Status { Unknown, InProgress, Loaded, Failed };
    using Decoder = std::function<std::optional<Image>(const std::filesystem::path&)>;

    // `decoder` defaults to ImageCodec::load_file; tests give their own.
    explicit BackgroundLoader(int max_in_flight = 2, Decoder decoder = {});
    ~BackgroundLoader();
    BackgroundLoader(const BackgroundLoader&) = delete;
    BackgroundLoader& operator=(const BackgroundLoader&) = delete;

    // Starts (or queues) a load; false when the path is already requested,
    // loaded or failed (forget() it to load it again).
    bool request(const std::filesystem::path& path);
    // Unknown for a path never requested or already taken.
    Status status(const std::filesystem::path& path);
    // The decoded picture of a Loaded path, moved out; the path is then
    // forgotten. nullopt for any other status.
    std::optional<Image> take(const std::filesystem::path& path);
    // Drops what is known of the path; a decode in flight finishes unseen.
    void forget(const std::filesystem::path& path);

    // Takes in finished decodes and starts waiting ones; call once a frame.
    void poll();

    int max_in_flight() const { return max_in_flight_; }
    int in_flight() const { return in_flight_; }
    int waiting() const { return static_cast<int>(waiting_.size()); }

private:
    struct Entry {
        Status status = Status::InProgress;
        std::optional<Image> image;
        // Tells a finished decode whether its entry was forgotten meanwhile.
        std::uint64_t generation = 0;
    };

    void start_waiting();
    void start(const std::string& key, std::uint64_t generation);

    int max_in_flight_;
    Decoder decoder_;
    std::map<std::string, Entry> entries_;
    std::deque<std::string> waiting_;
    int in_flight_ = 0;
    std::uint64_t next_generation_ = 1;
    // Last member, so it is destroyed first: running decodes finish before
    // the entries go, and their completions are dropped unseen.
    WorkerPool pool_;
};

}  // namespace engine
