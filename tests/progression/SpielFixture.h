#pragma once

#include <filesystem>
#include <memory>

#include "engine/io/Value.h"
#include "engine/os/FakeClock.h"
#include "support/TestPaths.h"

namespace glimmaro {
class GameState;
class SaveSystem;
}  // namespace glimmaro

namespace glimmaro::test {

// A registered save system (in a temporary folder), content database
// (tests/fixtures/progression/content) and game state; cleared again when
// this goes away.
class Spiel final {
public:
    // `content` defaults to the fixture content.
    explicit Spiel(const std::filesystem::path& content = {});
    ~Spiel();
    Spiel(const Spiel&) = delete;
    Spiel& operator=(const Spiel&) = delete;

    engine::Value& doc();
    SaveSystem& save() { return *save_; }
    GameState& state() { return *state_; }
    const TempDir& dir() const { return dir_; }

private:
    TempDir dir_;
    engine::FakeClock uhr_;
    SaveSystem* save_ = nullptr;
    GameState* state_ = nullptr;
};

}  // namespace glimmaro::test
