#pragma once

// The game's state on the packaged content (levels, biomes, species, frame
// measures): a save in a temporary folder, the event bus and the game state
// on a test clock, registered by name as the app does it. Stars are set
// straight in the save.

#include <memory>
#include <string>

#include "content/ContentDB.h"
#include "core/EventBus.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "engine/io/Value.h"
#include "engine/os/FakeClock.h"
#include "support/TestPaths.h"

namespace glimmaro::test {

struct PaketSpiel {
    // 2026-12-10 12:00 UTC.
    static constexpr double kStart = 1796904000.0;

    TempDir dir;
    engine::FakeClock clock{kStart};
    SaveSystem* save = nullptr;
    ContentDB* content = nullptr;
    GameState* state = nullptr;

    PaketSpiel() {
        save = Registry::set(std::make_unique<SaveSystem>(dir.path() / "save.json",
                                                          [this] { return clock.unix_time(); }));
        Registry::set(std::make_unique<EventBus>());
        ContentDB::Options o;
        o.content_dir = data_dir() / "content";
        o.picture_dir = data_dir() / "assets/ki";
        content = Registry::set(std::make_unique<ContentDB>(nullptr, std::move(o)));
        state = Registry::set(std::make_unique<GameState>(&clock));
    }
    ~PaketSpiel() {
        for (const char* name :
             {GameState::kName, ContentDB::kName, EventBus::kName, SaveSystem::kName})
            Registry::reset(name);
    }
    PaketSpiel(const PaketSpiel&) = delete;
    PaketSpiel& operator=(const PaketSpiel&) = delete;

    engine::Value& daten() { return save->data(); }
    void sterne(const std::string& level, int n) { daten()["worlds"][level]["stars"] = n; }
    // Every level of a biome at `n` stars.
    void biom_sterne(const std::string& biom, int n) {
        for (const auto& w : state->biome_worlds(biom))
            sterne(w->id, n);
    }
    void name(const std::string& n) { daten()["profil"]["name"] = n; }
};

}  // namespace glimmaro::test
