/*
 * Checks that the loader decodes pictures in the background, within a limit, and reports each
 * path's state. A path goes from Unknown through InProgress to Loaded or Failed, and it is poll(),
 * called on the test's thread, that moves finished work on and fills free slots. Two tests pass in
 * their own decode function to hold or count decodes; the third uses the default one on real
 * files.
 */
#include "engine/image/BackgroundLoader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "support/TestPaths.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Status = BackgroundLoader::Status;

// Polls like the main loop would, until `ready` or a generous limit.
template <class Ready>
bool poll_until(BackgroundLoader& loader, Ready ready) {
    // The condition is tested before each poll, so nothing is polled once it holds. 5000 rounds of
    // at least 1 ms give a slow machine five seconds or more.
    for (int i = 0; i < 5000 && !ready(); ++i) {
        loader.poll();
        std::this_thread::sleep_for(1ms);
    }
    return ready();
}

TEST(BackgroundLoader, AtMostTwoDecodesAtATime) {
    std::promise<void> gate;
    // A shared future lets several decodes wait on the one gate. Gate and counters are declared
    // before the loader, so they outlive it and the references its decode function holds.
    std::shared_future<void> opened = gate.get_future().share();
    std::atomic<int> active{0};
    std::atomic<int> most_active{0};
    BackgroundLoader loader(2, [&](const std::filesystem::path&) -> std::optional<Image> {
        most_active = std::max(most_active.load(), ++active);
        opened.wait();
        --active;
        return Image(2, 2, Pixel{1, 2, 3, 255});
    });

    std::vector<std::string> paths;
    for (int i = 0; i < 6; ++i) {
        paths.push_back("medal_" + std::to_string(i) + ".png");
        EXPECT_TRUE(loader.request(paths.back()));
    }
    // The limit already applies at request time: two of the six start and four queue, before any
    // poll. Callers see no difference, as both kinds report InProgress.
    EXPECT_EQ(loader.in_flight(), 2);
    EXPECT_EQ(loader.waiting(), 4);
    for (const std::string& p : paths) {
        EXPECT_EQ(loader.status(p), Status::InProgress);
    }

    // Both slots get busy; a loader that ignored its limit would start more.
    ASSERT_TRUE(poll_until(loader, [&] { return active.load() == 2; }));
    // Gives a third decode time to start and be counted, if one were allowed.
    std::this_thread::sleep_for(20ms);
    loader.poll();
    EXPECT_EQ(most_active.load(), 2);

    gate.set_value();
    // With the gate open, each poll collects finished decodes and lets waiting ones start, so the
    // six pass through in turns.
    ASSERT_TRUE(poll_until(loader, [&] {
        return std::all_of(paths.begin(), paths.end(), [&](const std::string& p) {
            return loader.status(p) == Status::Loaded;
        });
    }));
    EXPECT_EQ(most_active.load(), 2);
    EXPECT_EQ(loader.in_flight(), 0);

    const std::optional<Image> image = loader.take(paths[3]);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->get_pixel(1, 1), (Pixel{1, 2, 3, 255}));
    // take() hands the image over and drops the entry, so a second take finds nothing.
    EXPECT_EQ(loader.status(paths[3]), Status::Unknown);
    EXPECT_FALSE(loader.take(paths[3]));
}

TEST(BackgroundLoader, MissingOrBrokenFilesFail) {
    glimmaro::test::TempDir dir;
    ASSERT_TRUE(ImageCodec::save_png(Image(3, 3, Pixel{9, 9, 9, 255}), dir.path() / "ok.png"));
    ASSERT_TRUE(write_text(dir.path() / "broken.png", "not a picture"));
    LogCapture log;
    BackgroundLoader loader(2);
    const auto missing = dir.path() / "missing.png";
    const auto broken = dir.path() / "broken.png";
    const auto ok = dir.path() / "ok.png";
    for (const auto& p : {missing, broken, ok}) {
        loader.request(p);
    }
    // Both counts reach zero whether a file decoded or failed, so this wait suits a mix of
    // outcomes; waiting for Loaded would never end for two of them.
    ASSERT_TRUE(poll_until(loader, [&] { return loader.in_flight() + loader.waiting() == 0; }));
    EXPECT_EQ(loader.status(missing), Status::Failed);
    EXPECT_EQ(loader.status(broken), Status::Failed);
    EXPECT_EQ(loader.status(ok), Status::Loaded);
    EXPECT_FALSE(loader.take(missing));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "missing.png"));
}

TEST(BackgroundLoader, RepeatedRequestsAndForgetting) {
    std::atomic<int> decodes{0};
    BackgroundLoader loader(1, [&](const std::filesystem::path&) -> std::optional<Image> {
        ++decodes;
        return Image(1, 1);
    });
    EXPECT_FALSE(loader.request(""));
    EXPECT_EQ(loader.status("never.png"), Status::Unknown);
    EXPECT_TRUE(loader.request("a.png"));
    // Refused while the first request is still running, and again further down once it is loaded;
    // in neither case does a second decode start.
    EXPECT_FALSE(loader.request("a.png"));
    ASSERT_TRUE(poll_until(loader, [&] { return loader.status("a.png") == Status::Loaded; }));
    EXPECT_FALSE(loader.request("a.png"));

    loader.forget("a.png");
    EXPECT_EQ(loader.status("a.png"), Status::Unknown);
    EXPECT_TRUE(loader.request("a.png"));
    ASSERT_TRUE(poll_until(loader, [&] { return loader.status("a.png") == Status::Loaded; }));
    // One decode before forget() and one after it: forgetting drops the result, so the path has to
    // be decoded anew.
    EXPECT_EQ(decodes.load(), 2);
}

}  // namespace
}  // namespace engine
