// The save's two costs the player can feel: one save of a late-game
// document (every settings step saves), and loading or refusing the largest
// file the size cap admits.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "core/SaveSystem.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace {

using engine::Value;
using glimmaro::SaveSystem;

std::filesystem::path bench_folder(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("glimmaro_bench_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::create_directories(dir);
    return dir;
}

// Every species photographed, every level played, a season and boosters.
Value late_game() {
    Value doc = SaveSystem::default_data();
    for (int i = 0; i < 64; ++i) {
        doc["codex"]["art_" + std::to_string(i)] = Value{{"best_grade", "gold"},
                                                         {"best_quality", 0.8125},
                                                         {"first_world", "korallenriff_1"},
                                                         {"photo_count", 7 + i}};
        doc["sightings"]["art_" + std::to_string(i)] = true;
    }
    for (int i = 0; i < 32; ++i) {
        doc["worlds"]["korallenriff_" + std::to_string(i)] =
            Value{{"stars", 3},
                  {"best_points", 5120 + i},
                  {"prisma", 2},
                  {"species_photographed", {"art_1", "art_2", "art_3", "art_4"}}};
    }
    for (int i = 0; i < 12; ++i)
        doc["booster"].push_back(Value{{"art", "klein"}, {"bis", 1'700'000'000.5 + i}});
    doc["shells"] = 182'500;
    doc["punkte_gesamt"] = 9'123'456;
    doc["erfolge"] = Value::array();
    for (int i = 0; i < 40; ++i)
        doc["erfolge"].push_back("erfolg_" + std::to_string(i));
    return doc;
}

void BM_SaveLateGame(benchmark::State& state) {
    const auto dir = bench_folder("save");
    SaveSystem save(dir / SaveSystem::kFileName);
    save.load_game();
    save.data() = late_game();
    save.save_game();
    for (auto _ : state) {
        save.data()["shells"] = engine::as_int(save.data()["shells"]) + 1;
        benchmark::DoNotOptimize(save.save_game());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(save.save_path()));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveLateGame)->Unit(benchmark::kMillisecond);

// The largest files the cap admits: one object of short keys (about 1.5
// million), many small objects, a file nested far too deep (these three are
// refused), and one that is read: about 460,000 texts, just below the value
// limit.
std::string largest_file(int shape) {
    const std::size_t cap = SaveSystem::kMaxFileBytes - 64;
    std::string text = "{\"save_version\": 8, \"codex\": {";
    if (shape == 3) {
        const std::string filler(24, 'x');
        for (int i = 0; text.size() < cap; ++i)
            text += (i ? ",\"" : "\"") + std::to_string(1'000'000 + i) + "\":\"" + filler + "\"";
        return text + "}}";
    }
    if (shape == 0) {
        for (int i = 0; text.size() < cap; ++i)
            text += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
        return text + "}}";
    }
    if (shape == 1) {
        for (int i = 0; text.size() < cap; ++i)
            text += (i ? ",\"a" : "\"a") + std::to_string(i) + "\":{\"b\":1,\"c\":[1,2]}";
        return text + "}}";
    }
    const std::size_t depth = (cap - text.size()) / 2;
    return text + std::string(depth, '[') + std::string(depth, ']') + "}}";
}

void BM_LoadLargestFile(benchmark::State& state) {
    const auto dir = bench_folder("load");
    const auto path = dir / SaveSystem::kFileName;
    engine::write_text(path, largest_file(static_cast<int>(state.range(0))));
    engine::LogCapture quiet;
    for (auto _ : state) {
        SaveSystem save(path);
        save.load_game();
        benchmark::DoNotOptimize(save.data().size());
        state.counters["read"] = engine::member(save.data(), "codex").size() > 1000 ? 1 : 0;
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadLargestFile)
    ->ArgName("shape")  // 0 one huge object, 1 many small objects, 2 too deep, 3 read whole
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
