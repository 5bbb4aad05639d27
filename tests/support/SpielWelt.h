#pragma once

// A small game for tests: a save document in a temporary folder, a content
// folder written by the test, optional packaged remote values, the event bus
// and the game state, all registered by name the way the app does it, on a
// clock the test sets. Header only: it needs the game's rooms, which each
// test program links.

#include <filesystem>
#include <memory>
#include <string>

#include "content/ContentDB.h"
#include "core/EventBus.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "core/SaveSystem.h"
#include "engine/io/Files.h"
#include "engine/io/Value.h"
#include "engine/os/FakeClock.h"
#include "support/TestPaths.h"

namespace glimmaro::test {

class SpielWelt final {
public:
    // 2026-12-10 12:00 UTC, zone UTC.
    static constexpr double kStart = 1796904000.0;

    SpielWelt() : clock(kStart) {
        content_dir_ = dir.path() / "content";
        std::filesystem::create_directories(content_dir_);
        for (const char* sub : {"fish", "worlds", "biomes", "equipment", "seasons"})
            std::filesystem::create_directories(content_dir_ / sub);
        Registry::clear();
        save = Registry::set(std::make_unique<SaveSystem>(dir.path() / "save.json",
                                                          [this] { return clock.unix_time(); }));
        bus = Registry::set(std::make_unique<EventBus>());
    }
    ~SpielWelt() { Registry::clear(); }
    SpielWelt(const SpielWelt&) = delete;
    SpielWelt& operator=(const SpielWelt&) = delete;

    void fish(const std::string& id, const std::string& rarity, std::int64_t base_points,
              const std::string& saison = "") {
        write("fish/" + id + ".json", engine::Value{{"id", id},
                                                    {"name_key", "FISH_" + id},
                                                    {"rarity", rarity},
                                                    {"base_points", base_points},
                                                    {"saison", saison}});
    }

    // `extra` fields are laid over the record.
    void world(const std::string& id, const std::string& biome, std::int64_t order,
               const std::vector<std::string>& spawn, const std::string& phantom = "",
               const engine::Value& extra = engine::Value::object()) {
        engine::Value rows = engine::Value::array();
        for (const std::string& f : spawn)
            rows.push_back(engine::Value{{"fish", f}, {"max_concurrent", 2}});
        engine::Value w = {{"id", id}, {"biome", biome}, {"order", order}, {"spawn_table", rows}};
        if (!phantom.empty())
            w["phantom"] = engine::Value{{"fish", phantom}};
        for (const auto& [k, v] : extra.items())
            w[k] = v;
        std::filesystem::create_directories(content_dir_ / "worlds" / id);
        write("worlds/" + id + "/world.json", w);
    }

    void biome(const std::string& id, const engine::Value& extra = engine::Value::object()) {
        engine::Value b = {{"id", id}};
        for (const auto& [k, v] : extra.items())
            b[k] = v;
        write("biomes/" + id + ".json", b);
    }

    void vehicles(const engine::Value& entries) {
        write("equipment/vehicles.json", engine::Value{{"id", "vehicles"}, {"entries", entries}});
    }

    void season(const std::string& id, const engine::Value& record) {
        engine::Value r = record;
        r["id"] = id;
        write("seasons/" + id + ".json", r);
    }

    // Packaged remote values: the values in force while nothing was fetched.
    void remote(const engine::Value& werte) {
        const auto file = dir.path() / "remote_values.json";
        engine::write_text(file, engine::to_json_text(engine::Value{{"werte", werte}}));
        RemoteValues::Options o;
        o.packaged_file = file;
        o.cache_file = dir.path() / "remote_cache.json";
        remote_ = Registry::set(std::make_unique<RemoteValues>(std::move(o)));
    }

    // Loads the content written so far and starts the game state (without
    // its start-up run, which tests call themselves).
    GameState& load() {
        ContentDB::Options o;
        o.content_dir = content_dir_;
        o.picture_dir = dir.path() / "bilder";
        content = Registry::set(std::make_unique<ContentDB>(remote_, std::move(o)));
        state = Registry::set(std::make_unique<GameState>(&clock));
        return *state;
    }

    engine::Value& daten() { return save->data(); }
    bool save_file_exists() const { return std::filesystem::exists(dir.path() / "save.json"); }
    void remove_save_file() { std::filesystem::remove(dir.path() / "save.json"); }

    TempDir dir;
    engine::FakeClock clock;
    SaveSystem* save = nullptr;
    EventBus* bus = nullptr;
    ContentDB* content = nullptr;
    GameState* state = nullptr;

private:
    void write(const std::string& rel, const engine::Value& v) {
        engine::write_text(content_dir_ / rel, engine::to_json_text(v));
    }

    std::filesystem::path content_dir_;
    RemoteValues* remote_ = nullptr;
};

}  // namespace glimmaro::test
