// One fixed step of a sea of 10 to 200 fish in schools of five, crowding and
// schooling, as the spawn director leaves them: the schools spread over the
// water, each one tight enough for separation to push, and ten seconds of
// swimming first, so that every run times the same settled sea.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/SceneTree.h"
#include "gameplay/fish/Fish.h"
#include "gameplay/fish/School.h"

namespace {

void FishFixedStep(benchmark::State& state) {
    engine::SceneTree tree;
    engine::Rng rng(42);
    auto* layer = tree.root()->add_child<engine::Node2D>("spieler");
    auto species = std::make_shared<glimmaro::FishSpecies>();
    species->id = "barsch";
    species->behavior = "scheu";
    const int count = static_cast<int>(state.range(0));
    std::shared_ptr<glimmaro::School> school;
    for (int i = 0; i < count; ++i) {
        if (i % 5 == 0) {
            school = std::make_shared<glimmaro::School>();
        }
        auto fish = std::make_unique<glimmaro::Fish>();
        fish->setup(species, {0, 0, 4000, 1400}, 1.0, rng);
        const int k = i / 5;
        const int j = i % 5;
        fish->set_position(
            {200.0 + (k * 733) % 3600 + (j % 3) * 40.0, 150.0 + (k * 389) % 1100 + (j / 3) * 40.0});
        fish->anchor = fish->position();
        fish->school = school;
        glimmaro::Fish* added = layer->add_child(std::move(fish));
        school->add(added);
    }
    for (int i = 0; i < 600; ++i) {
        tree.step(engine::SceneTree::kPhysicsStep);
    }
    for (auto _ : state) {
        tree.step(engine::SceneTree::kPhysicsStep);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FishFixedStep)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
