#include "gameplay/fish/FishCrowd.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneTree.h"
#include "gameplay/fish/Fish.h"

namespace glimmaro {
namespace {

// What a scan of the whole group "fish" finds: the layer's other fish closer
// than `reach`, in group order.
std::vector<const Fish*> scan(const engine::SceneTree& tree, const Fish& fish, double reach) {
    std::vector<const Fish*> out;
    for (engine::Node* node : tree.members_of("fish")) {
        const auto* other = dynamic_cast<const Fish*>(node);
        if (other != &fish && other->parent() == fish.parent() &&
            (fish.position() - other->position()).length_squared() < reach * reach) {
            out.push_back(other);
        }
    }
    return out;
}

struct Sea {
    engine::SceneTree tree;
    engine::Rng rng{11};
    std::shared_ptr<FishSpecies> species = std::make_shared<FishSpecies>();
    engine::Node2D* spieler = tree.root()->add_child<engine::Node2D>("spieler");
    engine::Node2D* nah = tree.root()->add_child<engine::Node2D>("nah");

    Fish* add(engine::Node2D* layer) {
        auto fish = std::make_unique<Fish>();
        fish->setup(species, {0, 0, 2000, 1000}, 1.0, rng);
        fish->set_position({rng.randf_range(0.0, 2000.0), rng.randf_range(0.0, 1000.0)});
        return layer->add_child(std::move(fish));
    }
    std::vector<Fish*> in(engine::Node2D* layer) const {
        std::vector<Fish*> out;
        for (engine::Node* node : tree.get_nodes_in_group("fish")) {
            if (node->parent() == layer) {
                out.push_back(dynamic_cast<Fish*>(node));
            }
        }
        return out;
    }
};

// Fish move one after another within a step (each telling the crowd how far),
// jump between steps, come and go: every look finds exactly what a scan finds.
TEST(FishCrowd, FindsWhatAScanOfTheGroupFindsWhileFishMoveComeAndGo) {
    Sea sea;
    for (int i = 0; i < 60; ++i) {
        sea.add(i % 4 == 0 ? sea.nah : sea.spieler);
    }
    ASSERT_EQ(sea.in(sea.spieler).front()->crowd(), sea.in(sea.spieler).back()->crowd());
    ASSERT_NE(sea.in(sea.spieler).front()->crowd(), sea.in(sea.nah).front()->crowd());
    const double reaches[] = {40.0, 97.0, 300.0, 5000.0};
    for (std::uint64_t step = 1; step <= 12; ++step) {
        for (Fish* fish : sea.in(sea.spieler)) {
            const double reach = reaches[step % 4];
            const std::vector<const Fish*> found = fish->crowd()->near(*fish, reach, step);
            ASSERT_EQ(found, scan(sea.tree, *fish, reach)) << "step " << step;
            // Within the step: a move of up to 40 px, some out of the filled box.
            const engine::Vec2 before = fish->position();
            fish->translate({sea.rng.randf_range(-40.0, 40.0), sea.rng.randf_range(-40.0, 40.0)});
            fish->crowd()->moved(before.distance_to(fish->position()));
        }
        // Between steps: jumps from outside, a fish gone and a new one.
        std::vector<Fish*> fish = sea.in(sea.spieler);
        fish[step % fish.size()]->set_position({sea.rng.randf_range(-500.0, 2500.0), 300.0});
        sea.spieler->remove_child(fish[(step * 7) % fish.size()]);
        sea.add(sea.spieler);
    }
}

}  // namespace
}  // namespace glimmaro
