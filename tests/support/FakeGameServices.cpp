/*
 * Requests note their arguments, work out the reply from the scripted fields, and hand deliver a
 * closure holding copies of it, which runs, waits in later_ or is dropped. Since the reply is
 * fixed at request time, changing the script afterwards does not alter an answer already waiting.
 * Writes and resolutions change the cloud during the request itself, so a later read finds the new
 * data even while their own answer is held back or dropped.
 */
#include "support/FakeGameServices.h"

#include <algorithm>

namespace glimmaro::test {

using platform::SavedGame;

// The mode counts at the moment of the request: switching answers later neither releases nor drops
// what is already queued.
void FakeGameServices::deliver(std::function<void()> reply) {
    switch (answers) {
        case Answer::AtOnce:
            reply();
            break;
        case Answer::Later:
            later_.push_back(std::move(reply));
            break;
        case Answer::Never:
            break;
    }
}

// The index refers to the queue as it is now, so with three held, calling answer(0) twice gives
// the first and then the second. An index past the end does nothing.
void FakeGameServices::answer(std::size_t i) {
    if (i >= later_.size())
        return;
    // Taken out of the queue before it runs, because the reply may make new requests or answer
    // others, and both change later_.
    auto reply = std::move(later_[i]);
    later_.erase(later_.begin() + static_cast<std::ptrdiff_t>(i));
    reply();
}

// The queue is checked anew after each reply, so answers queued by a reply are given in the same
// call.
void FakeGameServices::answer_all() {
    while (!later_.empty())
        answer(0);
}

void FakeGameServices::sign_in(bool with_window) {
    sign_ins.push_back(with_window);
    // The attempt is already recorded here, and silence holds in every answer mode.
    if (!sign_in_result)
        return;
    deliver([this, report = *sign_in_result] { sign_in_reported.emit(report); });
}

void FakeGameServices::load_player(
    std::function<void(std::optional<platform::ServicePlayer>)> done) {
    ++player_loads;
    deliver([done = std::move(done), p = player] { done(p); });
}

void FakeGameServices::load_leaderboards(
    const std::vector<std::string>& ids,
    std::function<void(const std::vector<std::string>&, const std::string&)> done) {
    board_loads.push_back(ids);
    std::vector<std::string> loaded;
    // Keeps the order asked: a, b, c with b missing reports a, c. The scripted error goes out
    // beside the list and does not empty it.
    for (const auto& id : ids) {
        if (!missing_boards.count(id))
            loaded.push_back(id);
    }
    deliver([done = std::move(done), loaded, error = boards_error] { done(loaded, error); });
}

void FakeGameServices::submit_score(const std::string& id, std::int64_t value,
                                    std::uint64_t context, const std::string& tag, Done done) {
    submissions.push_back({id, value, context, tag});
    deliver([done = std::move(done), error = submit_error] { done(error); });
}

void FakeGameServices::load_scores(const std::string& id, platform::Scope scope, int count,
                                   std::function<void(const platform::ScorePage&)> done) {
    score_loads.push_back({id, scope, count});
    platform::ScorePage page;
    if (auto it = pages.find({id, scope}); it != pages.end())
        page = it->second;
    // A page without a script entry stays default; a longer one keeps its first rows, so five rows
    // with a count of 3 leave three.
    if (static_cast<int>(page.rows.size()) > count)
        page.rows.resize(static_cast<std::size_t>(count));
    deliver([done = std::move(done), page] { done(page); });
}

void FakeGameServices::load_own_score(
    const std::string& id, platform::Scope scope,
    std::function<void(const std::optional<platform::Score>&, const std::string&)> done) {
    // An own score has no row count, hence the 0.
    own_loads.push_back({id, scope, 0});
    std::optional<platform::Score> own;
    if (auto it = own_scores.find({id, scope}); it != own_scores.end())
        own = it->second;
    deliver([done = std::move(done), own, error = own_error] { done(own, error); });
}

void FakeGameServices::list_saves(
    std::function<void(const std::vector<SavedGame>&, const std::string&)> done) {
    save_calls.push_back("list");
    std::vector<SavedGame> found;
    if (list_error.empty()) {
        for (const Record& r : cloud)
            found.push_back({r.name, r.handle});
    }
    deliver([done = std::move(done), found, error = list_error] { done(found, error); });
}

void FakeGameServices::read_save(
    const SavedGame& save,
    std::function<void(const std::optional<std::string>&, const std::string&)> done) {
    save_calls.push_back("read:" + save.handle);
    std::optional<std::string> data;
    // Stands only if no record has the handle; a match replaces it with the record's own
    // read_error, which may be empty.
    std::string error = "nicht gefunden";
    for (const Record& r : cloud) {
        if (r.handle == save.handle) {
            data = r.data;
            error = r.read_error;
        }
    }
    deliver([done = std::move(done), data, error] { done(data, error); });
}

void FakeGameServices::open_save(
    const std::string& name,
    std::function<void(const std::optional<std::string>&, const std::string&)> done) {
    save_calls.push_back("open:" + name);
    std::optional<std::string> data;
    // Records may share a name, and then the last one wins. An unknown name gives no data but also
    // no error, unless open_error is set.
    for (const Record& r : cloud) {
        if (r.name == name)
            data = r.data;
    }
    if (!open_error.empty())
        data.reset();
    deliver([done = std::move(done), data, error = open_error] { done(data, error); });
}

void FakeGameServices::write_save(const std::string& name, const std::string& /*description*/,
                                  const std::string& data, Done done) {
    save_calls.push_back("write:" + name);
    uploads.push_back(data);
    // A failing write still shows up in uploads but leaves the cloud as it was.
    if (write_error.empty()) {
        auto it = std::find_if(cloud.begin(), cloud.end(),
                               [&name](const Record& r) { return r.name == name; });
        // A new name gets the next handle, "h1" for the first; a known name keeps its handle and
        // only swaps the data.
        if (it == cloud.end())
            cloud.push_back({name, "h" + std::to_string(++next_handle_), data, ""});
        else
            it->data = data;
    }
    deliver([done = std::move(done), error = write_error] { done(error); });
}

void FakeGameServices::resolve_saves(const std::vector<SavedGame>& saves, const std::string& data,
                                     Done done) {
    save_calls.push_back("resolve:" + std::to_string(saves.size()));
    uploads.push_back(data);
    if (resolve_error.empty() && !saves.empty()) {
        // Goes by handle, as conflicting records can share a name. The merged record takes the
        // first save's name and a fresh handle: after two handles were given out, it becomes "h3".
        std::erase_if(cloud, [&saves](const Record& r) {
            return std::any_of(saves.begin(), saves.end(),
                               [&r](const SavedGame& s) { return s.handle == r.handle; });
        });
        cloud.push_back({saves.front().name, "h" + std::to_string(++next_handle_), data, ""});
    }
    deliver([done = std::move(done), error = resolve_error] { done(error); });
}

}  // namespace glimmaro::test
