/*
 * Builds a small registered game for tests and takes it down again in reverse order.
 */
#include "SpielFixture.h"

#include "content/ContentDB.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/SaveSystem.h"

namespace glimmaro::test {

Spiel::Spiel(const std::filesystem::path& content) {
    // A fixed time keeps results that depend on the date the same on every run.
    uhr_.set_local_time({{2026, 12, 25}, 12, 0, 0});
    save_ = Registry::set(std::make_unique<SaveSystem>(dir_.path() / "save.json"));
    save_->load_game();
    ContentDB::Options optionen{content.empty() ? fixture("progression/content") : content,
                                dir_.path() / "bilder"};
    Registry::set(std::make_unique<ContentDB>(nullptr, optionen));
    state_ = Registry::set(std::make_unique<GameState>(&uhr_));
}

Spiel::~Spiel() {
    // The game state goes first, since it was set up last, on top of the other two.
    Registry::reset(GameState::kName);
    Registry::reset(ContentDB::kName);
    Registry::reset(SaveSystem::kName);
}

engine::Value& Spiel::doc() {
    return save_->data();
}

}  // namespace glimmaro::test
