#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <string>
#include <thread>

#include "core/SaveSystem.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/os/Rng.h"
#include "support/TestPaths.h"

namespace glimmaro {
namespace {

using engine::Value;

// A late-game sized document (every species and level met), so that a kill
// can land anywhere in a save.
Value late_game() {
    Value doc = SaveSystem::default_data();
    for (int i = 0; i < 64; ++i) {
        doc["codex"]["art_" + std::to_string(i)] = Value{{"best_grade", "gold"},
                                                         {"best_quality", 0.8125},
                                                         {"first_world", "riff_1"},
                                                         {"photo_count", i}};
    }
    for (int i = 0; i < 32; ++i) {
        doc["worlds"]["riff_" + std::to_string(i)] =
            Value{{"stars", 3},
                  {"best_points", 5120},
                  {"prisma", 2},
                  {"species_photographed", {"art_1", "art_2", "art_3"}}};
    }
    return doc;
}

// The child: resumes from what a start finds and saves ever higher shell
// counts until it is killed, reporting each save that returned.
[[noreturn]] void save_forever(const std::filesystem::path& path, const Value& document,
                               int report) {
    engine::LogCapture quiet;
    SaveSystem save(path);
    save.load_game();
    std::int64_t n = engine::as_int(engine::member(save.data(), "shells"), 0);
    save.data() = document;
    for (;;) {
        save.data()["shells"] = ++n;
        if (!save.save_game())
            _exit(2);
        if (write(report, &n, sizeof n) != sizeof n)
            _exit(3);
    }
}

std::int64_t last_reported(int from) {
    std::int64_t n = 0;
    std::int64_t last = -1;
    while (read(from, &n, sizeof n) == sizeof n)
        last = n;
    return last;
}

// Killed at random moments while saving, the game loses no save that
// completed: the save or its backup loads with at least that progress, and
// the temporary files of the killed saves are gone after the next start.
TEST(SaveSystemCrash, KillsDuringSavesLoseNoCompletedSave) {
    constexpr int kKills = 220;
    test::TempDir dir;
    const auto path = dir.path() / SaveSystem::kFileName;
    engine::Rng rng(28);
    const Value document = late_game();
    std::int64_t completed = 0;
    std::int64_t saves = 0;
    for (int kill_no = 0; kill_no < kKills; ++kill_no) {
        int pipe_ends[2];
        ASSERT_EQ(pipe(pipe_ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipe_ends[0]);
            save_forever(path, document, pipe_ends[1]);
        }
        close(pipe_ends[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(rng.randi_range(500, 15000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
        const std::int64_t reported = last_reported(pipe_ends[0]);
        close(pipe_ends[0]);
        if (reported > 0) {
            saves += reported - completed;
            completed = reported;
        }

        engine::LogCapture quiet;
        SaveSystem start(path);
        start.load_game();
        const std::int64_t loaded = engine::as_int(engine::member(start.data(), "shells"), -1);
        // The save in flight when the kill came may or may not have made it.
        ASSERT_GE(loaded, completed) << "kill " << kill_no;
        ASSERT_LE(loaded, completed + 1) << "kill " << kill_no;
        completed = loaded;
        for (const std::string& name : engine::list_files(dir.path()))
            ASSERT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
    RecordProperty("saves", std::to_string(saves));
    std::cout << kKills << " kills during " << saves << " saves\n";
}

}  // namespace
}  // namespace glimmaro
