#pragma once

// A game service for tests that plays Game Center or Play Games as the test
// scripts it: what each request answers (rows, own scores, errors, cloud
// records), and when: at once, later on the test's word, or never. Every
// request is recorded.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameServices.h"

namespace glimmaro::test {

class FakeGameServices final : public platform::GameServices {
public:
    enum class Answer { AtOnce, Later, Never };

    explicit FakeGameServices(platform::GameService service) : service_(service) {}
    platform::GameService service() const override { return service_; }

    // --- the script ---------------------------------------------------------
    Answer answers = Answer::AtOnce;
    // What a sign-in reports; nullopt: the service stays silent.
    std::optional<platform::SignInReport> sign_in_result;
    std::optional<platform::ServicePlayer> player;
    // Leaderboards that never load, and the error of a load.
    std::set<std::string> missing_boards;
    std::string boards_error;
    std::string submit_error;
    using Key = std::pair<std::string, platform::Scope>;
    std::map<Key, platform::ScorePage> pages;
    std::map<Key, platform::Score> own_scores;
    std::string own_error;

    struct Record {
        std::string name;
        std::string handle;
        std::optional<std::string> data;
        std::string read_error;  // with no data: the read fails
    };
    // The cloud: what list_saves, read_save and open_save find.
    std::vector<Record> cloud;
    std::string list_error;  // with it the list comes back empty
    std::string open_error;
    std::string write_error;
    std::string resolve_error;

    // --- what was asked -----------------------------------------------------
    struct Submission {
        std::string id;
        std::int64_t value;
        std::uint64_t context;
        std::string tag;
    };
    struct ScoreRequest {
        std::string id;
        platform::Scope scope;
        int count;
    };
    std::vector<bool> sign_ins;  // with a window?
    int player_loads = 0;
    std::vector<std::vector<std::string>> board_loads;
    std::vector<Submission> submissions;
    std::vector<ScoreRequest> score_loads;
    std::vector<ScoreRequest> own_loads;
    // "list", "read:<handle>", "open:<name>", "write:<name>", "resolve:<n>".
    std::vector<std::string> save_calls;
    // The data of every write and resolution, in order.
    std::vector<std::string> uploads;

    // Answers held back by Answer::Later, oldest first.
    std::size_t waiting() const { return later_.size(); }
    void answer(std::size_t i);
    void answer_all();
    // A conflict report with the server's content.
    void report_conflict(std::optional<std::string> server) { save_conflict.emit(server); }

    // --- the service ----------------------------------------------------------
    void sign_in(bool with_window) override;
    void load_player(std::function<void(std::optional<platform::ServicePlayer>)> done) override;
    void load_leaderboards(
        const std::vector<std::string>& ids,
        std::function<void(const std::vector<std::string>&, const std::string&)> done) override;
    void submit_score(const std::string& id, std::int64_t value, std::uint64_t context,
                      const std::string& tag, Done done) override;
    void load_scores(const std::string& id, platform::Scope scope, int count,
                     std::function<void(const platform::ScorePage&)> done) override;
    void load_own_score(
        const std::string& id, platform::Scope scope,
        std::function<void(const std::optional<platform::Score>&, const std::string&)> done)
        override;
    void list_saves(std::function<void(const std::vector<platform::SavedGame>&, const std::string&)>
                        done) override;
    void read_save(
        const platform::SavedGame& save,
        std::function<void(const std::optional<std::string>&, const std::string&)> done) override;
    void open_save(
        const std::string& name,
        std::function<void(const std::optional<std::string>&, const std::string&)> done) override;
    void write_save(const std::string& name, const std::string& description,
                    const std::string& data, Done done) override;
    void resolve_saves(const std::vector<platform::SavedGame>& saves, const std::string& data,
                       Done done) override;

private:
    void deliver(std::function<void()> reply);

    platform::GameService service_;
    std::deque<std::function<void()>> later_;
    int next_handle_ = 0;
};

}  // namespace glimmaro::test
