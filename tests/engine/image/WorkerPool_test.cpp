/*
 * Checks the split between work, which runs on pool threads, and completions, which wait until the
 * owner's thread calls poll() or flush_completed(). Tasks may carry keys: those sharing one run in
 * the order submitted, others side by side. Promises and short sleeps force the overlaps that a
 * wrong order would need in order to show.
 */
#include "engine/image/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "support/TestPaths.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(WorkerPool, CompletionsRunOnThePollingThreadOnly) {
    WorkerPool pool(2);
    std::thread::id work_thread;
    std::thread::id done_thread;
    bool done = false;
    pool.submit([&] { work_thread = std::this_thread::get_id(); },
                [&] {
                    done_thread = std::this_thread::get_id();
                    done = true;
                });
    // Waits for the work but runs no completions, so `done` can be read here without a lock.
    pool.wait_idle();
    EXPECT_FALSE(done);  // finished work waits for the main loop
    // poll() returns how many completions it ran, hence 0 once nothing is left.
    EXPECT_EQ(pool.poll(), 1);
    EXPECT_TRUE(done);
    EXPECT_EQ(done_thread, std::this_thread::get_id());
    EXPECT_NE(work_thread, std::this_thread::get_id());
    EXPECT_EQ(pool.poll(), 0);
}

TEST(WorkerPool, ResultsAreHandedOverWithTheirValue) {
    WorkerPool pool(3);
    std::vector<int> got;
    for (int i = 0; i < 5; ++i) {
        // The second function runs on this thread during the flush, so `got` needs no mutex
        // although three workers compute the values.
        pool.submit_result<int>([i] { return i * i; }, [&](int v) { got.push_back(v); });
    }
    EXPECT_EQ(pool.flush_completed(), 5);
    // Workers may finish in any order; only the set of results is fixed.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<int>{0, 1, 4, 9, 16}));
}

TEST(WorkerPool, LaterWriteToOnePathWins) {
    glimmaro::test::TempDir dir;
    const auto path = dir.path() / "photo.jpg";
    // Four workers for two tasks, so only the shared key can keep the second one waiting.
    WorkerPool pool(4);
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::atomic<int> active{0};
    std::atomic<int> most_active{0};
    std::vector<std::string> order;
    std::mutex order_mutex;

    auto writer = [&](std::string text, bool hold) {
        // `text` and `hold` are copied because they are gone once writer() returns; the rest is
        // shared by reference and lives until the end of the test.
        return [&, text, hold] {
            most_active = std::max(most_active.load(), ++active);
            if (hold) {
                opened.wait();
            }
            write_text(path, text);
            {
                std::lock_guard lock(order_mutex);
                order.push_back(text);
            }
            --active;
        };
    };
    // No completion is needed, so the second argument stays empty; the third lists the keys.
    pool.submit(writer("first", true), {}, {path.string()});
    pool.submit(writer("second", false), {}, {path.string()});
    // A pool that ignored the key would let "second" write while "first" waits.
    std::this_thread::sleep_for(20ms);
    gate.set_value();
    pool.flush_completed();

    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    // Never two writers at once, which the order of the names alone would not show.
    EXPECT_EQ(most_active.load(), 1);
    EXPECT_EQ(read_text(path), "second");
}

TEST(WorkerPool, TasksSharingAnyKeyRunInOrderOthersInParallel) {
    WorkerPool pool(3);
    std::promise<void> b_started;
    std::future<void> b_seen = b_started.get_future();
    bool a_saw_b = false;
    std::vector<std::string> order;
    std::mutex m;
    auto note = [&](const char* name) {
        std::lock_guard lock(m);
        order.push_back(name);
    };

    // A and C share "album/x"; B shares nothing with A, so it runs beside A.
    pool.submit(
        [&] {
            // A stays busy until B has started. If the pool ran them one after the other, B could
            // not start, the wait would end after five seconds and a_saw_b would stay false.
            a_saw_b = b_seen.wait_for(5s) == std::future_status::ready;
            note("A");
        },
        {}, {"last/1", "album/x"});
    pool.submit(
        [&] {
            note("B");
            b_started.set_value();
        },
        {}, {"last/2"});
    // C shares only its second key with A, so comparing just the first keys would let it overtake.
    pool.submit([&] { note("C"); }, {}, {"last/3", "album/x"});
    pool.flush_completed();

    EXPECT_TRUE(a_saw_b);
    const auto a = std::find(order.begin(), order.end(), "A");
    const auto c = std::find(order.begin(), order.end(), "C");
    EXPECT_LT(a, c);
}

TEST(WorkerPool, FailingTaskIsLoggedAndStillCompletes) {
    LogCapture log;
    WorkerPool pool(1);
    bool done = false;
    pool.submit([] { throw std::runtime_error("disk gone"); }, [&] { done = true; });
    pool.flush_completed();
    // The completion runs although the work threw, so a caller waiting for it is not left hanging.
    EXPECT_TRUE(done);
    EXPECT_TRUE(log.contains(LogLevel::Error, "disk gone"));
}

TEST(WorkerPool, ShutdownFinishesQueuedWork) {
    std::atomic<int> ran{0};
    {
        // The inner block makes the destructor run before the count is checked. With a single
        // worker, tasks may still be queued at that point, and it has to finish them while
        // dropping their completions.
        WorkerPool pool(1);
        for (int i = 0; i < 20; ++i) {
            pool.submit([&] { ++ran; }, [] { FAIL() << "completions are not run at shutdown"; });
        }
    }
    EXPECT_EQ(ran.load(), 20);
}

}  // namespace
}  // namespace engine
