// The world map's label placement for 30 biomes: as the map lays them out
// (no positions, the diagonal pushed apart), and a map on which no placement
// sets every label apart, so the search runs to its bound for every gap.
#include <benchmark/benchmark.h>

#include <vector>

#include "ui/maps/LabelPlacement.h"
#include "ui/maps/WorldMapLayout.h"

namespace {

using engine::Rect2;
using engine::Vec2;
using glimmaro::LabelPlacement;
using glimmaro::WorldMapLayout;

constexpr int kBiome = 30;
const Vec2 kKarte{1920, 1080};
const Rect2 kKopf{{154, 20}, {330, 110}};
const LabelPlacement::Grenzen kGrenzen{32, 20, 1888, 1048};

struct Lage {
    std::vector<LabelPlacement::Schild> schilder;
    std::vector<Rect2> fest;
};

Lage mit_badges(const std::vector<Vec2>& punkte, Vec2 schild) {
    Lage l;
    l.fest.push_back(kKopf);
    const double hb = WorldMapLayout::NODE_DIAMETER / 2;
    for (const Vec2& p : punkte) {
        const Rect2 badge{p - Vec2{hb, hb}, {2 * hb, 2 * hb}};
        l.schilder.push_back({p, hb, schild, badge});
        l.fest.push_back(badge);
    }
    return l;
}

void run(benchmark::State& state, const Lage& lage) {
    int schritte = 0;
    bool begrenzt = false;
    for (auto _ : state) {
        auto e = LabelPlacement::verteilen(lage.schilder, kGrenzen, lage.fest);
        schritte = e.schritte;
        begrenzt = e.begrenzt;
        benchmark::DoNotOptimize(e);
    }
    state.counters["schritte"] = schritte;
    state.counters["begrenzt"] = begrenzt ? 1 : 0;
}

void LabelPlacementDiagonal30(benchmark::State& state) {
    const std::vector<std::optional<Vec2>> lagen(kBiome);
    run(state, mit_badges(WorldMapLayout::punkte(lagen, kKarte, kKopf), {200, 70}));
}
BENCHMARK(LabelPlacementDiagonal30)->Unit(benchmark::kMicrosecond);

// Thirty biomes with positions spread over the chart: the search places them.
void LabelPlacementSpread30(benchmark::State& state) {
    std::vector<std::optional<Vec2>> lagen;
    for (int i = 0; i < kBiome; ++i)
        lagen.push_back(Vec2{(i % 6) / 5.0, (i / 6) / 4.0});
    run(state, mit_badges(WorldMapLayout::punkte(lagen, kKarte, kKopf), {150, 56}));
}
BENCHMARK(LabelPlacementSpread30)->Unit(benchmark::kMicrosecond);

// The first and the last label can never both be placed, which the search
// learns only after trying the labels between them in every way it may.
void LabelPlacementUnplaceable30(benchmark::State& state) {
    Lage l;
    l.fest.push_back(kKopf);
    const double hb = WorldMapLayout::NODE_DIAMETER / 2;
    auto badge = [&](Vec2 p, Vec2 schild) {
        const Rect2 r{p - Vec2{hb, hb}, {2 * hb, 2 * hb}};
        l.schilder.push_back({p, hb, schild, r});
        l.fest.push_back(r);
    };
    badge({1620, 120}, {300, 60});
    badge({1400, 120}, {120, 40});
    for (int i = 0; i < kBiome - 3; ++i)
        badge({300.0 + (i % 7) * 220.0, 400.0 + (i / 7) * 180.0}, {120, 40});
    badge({1720, 120}, {300, 60});
    run(state, l);
}
BENCHMARK(LabelPlacementUnplaceable30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
