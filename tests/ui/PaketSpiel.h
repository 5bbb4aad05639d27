#pragma once

#include <memory>

#include "content/ContentDB.h"
#include "core/EventBus.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "core/SaveSystem.h"
#include "engine/os/FakeClock.h"
#include "support/SpielWelt.h"
#include "support/TestPaths.h"

namespace glimmaro::test {

// The game over the packaged content and pictures for pictures of whole
// windows: a fresh save in a temporary folder, the packaged remote
// defaults, on the small game's clock. Registered by name like the app.
struct PaketSpiel {
    TempDir dir;
    engine::FakeClock clock{SpielWelt::kStart};
    SaveSystem* save = nullptr;
    ContentDB* content = nullptr;
    GameState* state = nullptr;

    PaketSpiel() {
        save = Registry::set(std::make_unique<SaveSystem>(dir.path() / "save.json",
                                                          [this] { return clock.unix_time(); }));
        save->load_game();
        Registry::set(std::make_unique<EventBus>());
        RemoteValues::Options o;
        o.packaged_file = data_dir() / "content/remote_values.json";
        o.cache_file = dir.path() / "remote_cache.json";
        auto* remote = Registry::set(std::make_unique<RemoteValues>(std::move(o)));
        ContentDB::Options c;
        c.content_dir = data_dir() / "content";
        c.picture_dir = data_dir() / "assets/ki";
        content = Registry::set(std::make_unique<ContentDB>(remote, std::move(c)));
        state = Registry::set(std::make_unique<GameState>(&clock));
    }
    ~PaketSpiel() { Registry::clear(); }
    PaketSpiel(const PaketSpiel&) = delete;
    PaketSpiel& operator=(const PaketSpiel&) = delete;

    engine::Value& daten() { return save->data(); }
};

}  // namespace glimmaro::test
