#pragma once

// The phone's game service as the game sees it: Game Center on iOS, Google
// Play Games on Android. It signs the player in, submits and loads
// leaderboard scores, and keeps the saved games (Game Center) or snapshots
// (Play Games) that hold the cloud copy of the save. A bridge implements
// what its service offers and answers the rest with an error.
//
// Every answer arrives on the main loop, at most once, at any time after the
// request, or never: the game keeps its own time-outs. Reports the service
// sends on its own come through the signals.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace platform {

enum class GameService { GameCenter, PlayGames };

// Who may appear in a list; every list covers all time.
enum class Scope { Everyone, Friends };

struct ServicePlayer {
    std::string nickname;  // Game Center alias, Play Games display name
    std::string id;
};

// One leaderboard score, as a row or as the player's own.
struct Score {
    std::int64_t rank = 0;  // from 1; 0 or less: known, but the rank is hidden
    std::int64_t value = 0;
    std::string player_name;
    std::string player_id;
    std::uint64_t context = 0;  // Game Center: the score's 64-bit context
    std::string tag;            // Play Games: the score tag
};

struct ScorePage {
    std::vector<Score> rows;
    // Game Center gives the local player's entry with the rows.
    std::optional<Score> own;
    // Empty when none; whatever arrived with an error is still usable.
    std::string error;
};

// One cloud record; `handle` is the bridge's own reference to it.
struct SavedGame {
    std::string name;
    std::string handle;
};

struct SignInReport {
    bool signed_in = false;
    // Game Center names the player with its result; Play Games through
    // load_player afterwards.
    std::optional<ServicePlayer> player;
};

class GameServices {
public:
    using Done = std::function<void(const std::string& error)>;

    virtual ~GameServices() = default;
    virtual GameService service() const = 0;

    // --- sign-in: answered through `sign_in_reported` -------------------------
    // Silent, or with the service's own sign-in window.
    virtual void sign_in(bool with_window) = 0;
    virtual void load_player(std::function<void(std::optional<ServicePlayer>)> done) = 0;

    // --- leaderboards ---------------------------------------------------------
    // Game Center works only with leaderboards it has loaded; `done` gets the
    // ids that loaded.
    virtual void load_leaderboards(
        const std::vector<std::string>& ids,
        std::function<void(const std::vector<std::string>& loaded, const std::string& error)>
            done) = 0;
    // The card travels as `context` on Game Center and as `tag` on Play Games;
    // a Play Games bridge that cannot tag submits the bare value.
    virtual void submit_score(const std::string& id, std::int64_t value, std::uint64_t context,
                              const std::string& tag, Done done) = 0;
    // The first `count` rows (on Game Center with the player's own entry).
    virtual void load_scores(const std::string& id, Scope scope, int count,
                             std::function<void(const ScorePage&)> done) = 0;
    // Play Games: the player's own score; nullopt when there is none.
    virtual void load_own_score(
        const std::string& id, Scope scope,
        std::function<void(const std::optional<Score>&, const std::string& error)> done) = 0;

    // --- saved games (Game Center) and snapshots (Play Games) ----------------
    virtual void list_saves(
        std::function<void(const std::vector<SavedGame>&, const std::string& error)> done) = 0;
    virtual void read_save(
        const SavedGame& save,
        std::function<void(const std::optional<std::string>& data, const std::string& error)>
            done) = 0;
    // Play Games: the snapshot of that name, never created here; nullopt
    // data and no error when there is none.
    virtual void open_save(
        const std::string& name,
        std::function<void(const std::optional<std::string>& data, const std::string& error)>
            done) = 0;
    virtual void write_save(const std::string& name, const std::string& description,
                            const std::string& data, Done done) = 0;
    // Game Center: several records of one name become one holding `data`.
    virtual void resolve_saves(const std::vector<SavedGame>& saves, const std::string& data,
                               Done done) = 0;

    // Every sign-in result, also those the service sends unasked.
    engine::Signal<const SignInReport&> sign_in_reported;
    // An authentication error reported on its own, without a result.
    engine::Signal<const std::string&> sign_in_failed;
    // Play Games found two copies while loading or saving: the server's
    // content (nullopt without a snapshot).
    engine::Signal<const std::optional<std::string>&> save_conflict;
};

// The service of the device the game runs on; null where there is none,
// as on the desktop.
std::shared_ptr<GameServices> device_game_services();

}  // namespace platform
