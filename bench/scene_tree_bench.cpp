// The per-frame cost of the engine's own bookkeeping: walking the tree for
// process and physics, signals with many listeners, and the random generator.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Signal.h"
#include "engine/os/Rng.h"

namespace {

// Times a tree step, a group lookup, a signal emission and a random draw, each in a benchmark that
// sets up its own objects before the timed loop. The two tree benchmarks share build(), which
// fills the tree with nodes whose callbacks only add or subtract the delta, so little of the time
// is the nodes' own work.
class Busy : public engine::Node {
public:
    double sum = 0.0;

protected:
    void process(double delta) override { sum += delta; }
    void physics_process(double delta) override { sum -= delta; }
};

// A dive-sized tree: a screen with groups of fish, each a few nodes deep.
void build(engine::SceneTree& tree, int groups, int per_group) {
    auto* screen = tree.root()->add_child<engine::Node>("screen");
    for (int g = 0; g < groups; ++g) {
        auto* group = screen->add_child<engine::Node>("group");
        for (int i = 0; i < per_group; ++i) {
            auto* fish = group->add_child<Busy>();
            fish->add_child<Busy>();
            // Only the outer node of each pair joins, so 20 groups of 25 give 500 members among
            // 1000 Busy nodes.
            fish->add_to_group("fish");
        }
    }
}

void BM_TreeFrame(benchmark::State& state) {
    engine::SceneTree tree;
    build(tree, 20, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        tree.step(1.0 / 60.0);
    }
    // One item is one step, so the item rate reads as frames per second.
    state.SetItemsProcessed(state.iterations());
    // Counts the Busy nodes alone: argument 25 gives 20 * 2 * 25 = 1000, without the screen and
    // the 20 group nodes.
    state.counters["nodes"] = static_cast<double>(20 * 2 * state.range(0));
}
BENCHMARK(BM_TreeFrame)->Arg(5)->Arg(25)->Arg(100);

void BM_GroupQuery(benchmark::State& state) {
    engine::SceneTree tree;
    build(tree, 20, 25);
    for (auto _ : state) {
        benchmark::DoNotOptimize(tree.get_nodes_in_group("fish"));
    }
}
BENCHMARK(BM_GroupQuery);

void BM_SignalEmit(benchmark::State& state) {
    engine::SceneTree tree;
    engine::Signal<int> signal;
    long long total = 0;
    for (int i = 0; i < state.range(0); ++i) {
        engine::Node* owner = tree.root()->add_child<engine::Node>("listener");
        // Captured by reference, so total must outlive every emit; with 100 listeners one emit(1)
        // adds 100.
        signal.connect(owner, [&total](int v) { total += v; });
    }
    for (auto _ : state) {
        signal.emit(1);
    }
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_SignalEmit)->Arg(1)->Arg(100);

void BM_RngRange(benchmark::State& state) {
    engine::Rng rng(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rng.randi_range(0, 999));
    }
}
BENCHMARK(BM_RngRange);

}  // namespace

BENCHMARK_MAIN();
