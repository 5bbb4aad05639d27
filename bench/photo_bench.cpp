// One shutter press with 10 to 200 fish in the viewfinder, their body areas
// and a few plants in front, answered through the dive's point queries.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/SceneTree.h"
#include "engine/physics/Area2D.h"
#include "engine/physics/PhysicsSpace.h"
#include "gameplay/camera/OcclusionSampler.h"
#include "gameplay/camera/PhotoCapture.h"
#include "gameplay/fish/Fish.h"

namespace {

void PhotoEvaluation(benchmark::State& state) {
    engine::SceneTree tree;
    engine::Rng rng(7);
    auto* spieler = tree.root()->add_child<engine::Node2D>("spieler");
    auto* nah = tree.root()->add_child<engine::Node2D>("nah");
    std::vector<engine::Node*> fish;
    const int count = static_cast<int>(state.range(0));
    // Ten to a row, the rows spread over the same height of the frame.
    const int rows = (count + 9) / 10;
    const double row_step = 300.0 / rows;
    for (int i = 0; i < count; ++i) {
        auto species = std::make_shared<glimmaro::FishSpecies>();
        species->id = "art_" + std::to_string(i % 12);
        auto made = std::make_unique<glimmaro::Fish>();
        made->setup(species, {0, 0, 4000, 1400}, 1.0, rng);
        made->set_position({700.0 + (i % 10) * 60.0, 400.0 + (i / 10) * row_step});
        fish.push_back(spieler->add_child(std::move(made)));
    }
    for (int i = 0; i < 6; ++i) {
        auto* kelp = nah->add_child<engine::Area2D>("kelp");
        kelp->set_collision_layer(glimmaro::OcclusionSampler::LAYER_OCCLUDER);
        kelp->set_collision_mask(0);
        kelp->set_monitoring(false);
        kelp->set_meta("depth_layer", 1.35);
        kelp->add_shape(engine::Shape2D::rectangle(engine::Rect2{650.0 + i * 110.0, 300, 40, 500}));
    }
    tree.step(engine::SceneTree::kPhysicsStep);
    engine::PhysicsSpace space(tree);
    const engine::Rect2 frame{500, 250, 1000, 600};
    for (auto _ : state) {
        benchmark::DoNotOptimize(glimmaro::PhotoCapture::evaluate(frame, fish, &space, {"art_1"}));
    }
}
BENCHMARK(PhotoEvaluation)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
