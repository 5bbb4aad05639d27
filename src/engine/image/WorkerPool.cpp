/*
 * Runs queued tasks on a fixed set of threads and collects their completions for whoever polls.
 * One mutex guards the queue, the busy keys, the running count and the completions, and it is
 * released while a task's work runs. A worker takes the first task whose keys are free, and
 * finishing one wakes the others to look again.
 */
#include "engine/image/WorkerPool.h"

#include <algorithm>
#include <exception>

#include "engine/io/Log.h"

namespace engine {

namespace {

bool shares_key(const std::vector<std::string>& keys, const std::vector<std::string>& others) {
    for (const std::string& key : keys) {
        if (std::find(others.begin(), others.end(), key) != others.end()) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Leaves one core for the main thread and stops at 4: 8 cores give 4 workers, 4 give 3. An unknown
// count is reported as 0 and gives 1.
int WorkerPool::default_thread_count() {
    const unsigned hw = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(hw > 1 ? hw - 1 : 1u, 1u, 4u));
}

WorkerPool::WorkerPool(int threads) {
    const int count = std::max(1, threads);
    threads_.reserve(count);
    for (int i = 0; i < count; ++i) {
        threads_.emplace_back([this] { run_worker(); });
    }
}

WorkerPool::~WorkerPool() {
    {
        // Set under the mutex so that a worker about to sleep cannot miss the change.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_ready_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void WorkerPool::submit(Work work, Done done, std::vector<std::string> serial_keys) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(Task{std::move(work), std::move(done), std::move(serial_keys)});
    }
    work_ready_.notify_one();
}

int WorkerPool::next_runnable() const {
    // Keys held by running tasks or by earlier queued tasks block a task, so
    // tasks on one key start strictly in submission order.
    std::vector<std::string> blocked = busy_keys_;
    // Example: key a is busy and the queue holds [a, b], [b], [c]. The first task waits for a, the
    // second must not overtake it on b, so index 2 is returned.
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        const Task& task = queue_[i];
        if (!shares_key(task.keys, blocked)) {
            return static_cast<int>(i);
        }
        blocked.insert(blocked.end(), task.keys.begin(), task.keys.end());
    }
    return -1;
}

void WorkerPool::run_worker() {
    std::unique_lock lock(mutex_);
    for (;;) {
        int index = -1;
        work_ready_.wait(lock, [&] {
            index = next_runnable();
            // Stopping alone does not end a worker; the queue has to be empty too, so blocked
            // tasks still get their turn.
            return index >= 0 || (stopping_ && queue_.empty());
        });
        if (index < 0) {
            return;
        }
        Task task = std::move(queue_[index]);
        queue_.erase(queue_.begin() + index);
        busy_keys_.insert(busy_keys_.end(), task.keys.begin(), task.keys.end());
        ++running_;
        lock.unlock();

        try {
            if (task.work) {
                task.work();
            }
        } catch (const std::exception& e) {
            log_error(std::string("worker task failed: ") + e.what());
        } catch (...) {
            log_error("worker task failed");
        }

        lock.lock();
        for (const std::string& key : task.keys) {
            // Removes one entry per key, so a key that a task names twice is added twice and
            // removed twice.
            busy_keys_.erase(std::find(busy_keys_.begin(), busy_keys_.end(), key));
        }
        --running_;
        if (task.done) {
            completed_.push_back(std::move(task.done));
        }
        // A freed key may unblock tasks other workers skipped.
        work_ready_.notify_all();
        idle_.notify_all();
    }
}

int WorkerPool::poll() {
    std::vector<Done> ready;
    {
        std::lock_guard lock(mutex_);
        // Taking the list out under the lock lets the completions run without it, so they may call
        // submit() themselves.
        ready.swap(completed_);
    }
    for (Done& done : ready) {
        done();
    }
    return static_cast<int>(ready.size());
}

void WorkerPool::wait_idle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return queue_.empty() && running_ == 0; });
}

int WorkerPool::flush_completed() {
    wait_idle();
    return poll();
}

int WorkerPool::pending() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(queue_.size()) + running_;
}

}  // namespace engine
