/*
 * Tracks each requested path as an entry and feeds waiting paths to a worker pool while decode
 * slots are free. The decode runs on the pool and writes to a holder of its own; the completion
 * then updates the entry during poll(). Generation numbers tie a completion to the request that
 * started it.
 */
#include "engine/image/BackgroundLoader.h"

#include <algorithm>

#include "engine/image/ImageCodec.h"
#include "engine/io/Log.h"

namespace engine {

// At least one slot is kept, since with none a queued path would never start.
BackgroundLoader::BackgroundLoader(int max_in_flight, Decoder decoder)
    : max_in_flight_(std::max(1, max_in_flight)),
      decoder_(decoder ? std::move(decoder) : Decoder(&ImageCodec::load_file)),
      pool_(max_in_flight_) {}

BackgroundLoader::~BackgroundLoader() = default;

bool BackgroundLoader::request(const std::filesystem::path& path) {
    const std::string key = path.string();
    if (key.empty() || entries_.count(key) != 0) {
        return false;
    }
    Entry& entry = entries_[key];
    entry.generation = next_generation_++;
    waiting_.push_back(key);
    start_waiting();
    return true;
}

BackgroundLoader::Status BackgroundLoader::status(const std::filesystem::path& path) {
    poll();
    const auto it = entries_.find(path.string());
    return it == entries_.end() ? Status::Unknown : it->second.status;
}

std::optional<Image> BackgroundLoader::take(const std::filesystem::path& path) {
    poll();
    const auto it = entries_.find(path.string());
    // A failed entry is left in place, so request() keeps refusing its path until forget() is
    // called.
    if (it == entries_.end() || it->second.status != Status::Loaded || !it->second.image) {
        return std::nullopt;
    }
    Image image = std::move(*it->second.image);
    entries_.erase(it);
    return image;
}

void BackgroundLoader::forget(const std::filesystem::path& path) {
    const std::string key = path.string();
    entries_.erase(key);
    // The key must leave the queue too, because start_waiting() indexes the map and would
    // otherwise create the erased entry anew.
    waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), key), waiting_.end());
}

void BackgroundLoader::poll() {
    // Completions come first because they free the slots that start_waiting() then fills.
    pool_.poll();
    start_waiting();
}

void BackgroundLoader::start_waiting() {
    while (in_flight_ < max_in_flight_ && !waiting_.empty()) {
        const std::string key = waiting_.front();
        waiting_.pop_front();
        start(key, entries_[key].generation);
    }
}

void BackgroundLoader::start(const std::string& key, std::uint64_t generation) {
    ++in_flight_;
    // Both callbacks share ownership of the holder, so it outlives the entry if the path is
    // forgotten during the decode.
    auto result = std::make_shared<std::optional<Image>>();
    pool_.submit([result, decoder = decoder_,
                  path = std::filesystem::path(key)] { *result = decoder(path); },
                 [this, result, key, generation] {
                     // The slot is released before the entry is checked, so a forgotten decode
                     // gives its slot back as well.
                     --in_flight_;
                     const auto it = entries_.find(key);
                     // If a path is requested as generation 1, forgotten and requested again as 2,
                     // the first decode finds 2 here and is dropped; the second fills the entry.
                     if (it == entries_.end() || it->second.generation != generation) {
                         return;
                     }
                     if (*result && !(*result)->empty()) {
                         it->second.status = Status::Loaded;
                         it->second.image = std::move(*result);
                     } else {
                         it->second.status = Status::Failed;
                         log_warning("background load failed: " + key);
                     }
                 });
}

}  // namespace engine
