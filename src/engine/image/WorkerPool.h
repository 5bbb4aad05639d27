#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Runs work off the main thread and hands each task's completion back to the
// thread that calls poll() (the main loop), so callers never lock game state.
//
// Serial keys: a task may name keys (typically the paths it writes). Tasks
// sharing a key never run at the same time and run in submission order, so
// of two writes to one path the later one always lands last. A task that is
// superseded before it ran is not dropped: it still runs, in order, because
// it may write other paths too (a photo goes to the last-dive folder and to
// the album). Tasks without a common key run in parallel.
class WorkerPool final {
public:
    using Work = std::function<void()>;
    using Done = std::function<void()>;

    static int default_thread_count();

    explicit WorkerPool(int threads = default_thread_count());
    // Runs every task already submitted to its end (a photo being written
    // must reach its file), then stops; completions not yet polled are
    // dropped.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // `work` runs on a worker; `done`, when given, runs on the next poll()
    // after `work` has finished. An exception thrown by `work` is logged and
    // `done` still runs.
    void submit(Work work, Done done = {}, std::vector<std::string> serial_keys = {});

    // Convenience: the value `work` returns is handed to `done` on poll().
    template <class T>
    void submit_result(std::function<T()> work, std::function<void(T)> done,
                       std::vector<std::string> serial_keys = {}) {
        auto slot = std::make_shared<std::unique_ptr<T>>();
        submit([slot, work = std::move(work)] { *slot = std::make_unique<T>(work()); },
               [slot, done = std::move(done)] {
                   if (*slot && done) {
                       done(std::move(**slot));
                   }
               },
               std::move(serial_keys));
    }

    // Runs the completions of finished tasks on the calling thread, in the
    // order the tasks finished; gives how many ran.
    int poll();
    // Blocks until every submitted task has finished (completions wait for
    // poll()).
    void wait_idle();
    // wait_idle() then poll(): everything submitted so far is done and
    // handed back when this returns.
    int flush_completed();

    // Submitted tasks that have not finished yet.
    int pending() const;
    int thread_count() const { return static_cast<int>(threads_.size()); }

private:
    struct Task {
        Work work;
        Done done;
        std::vector<std::string> keys;
    };

    void run_worker();
    // Index of the first queued task that may start now, or -1.
    int next_runnable() const;

    mutable std::mutex mutex_;
    std::condition_variable work_ready_;
    std::condition_variable idle_;
    std::deque<Task> queue_;
    std::vector<std::string> busy_keys_;
    std::vector<Done> completed_;
    int running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
