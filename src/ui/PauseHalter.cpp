/*
 * Counts holders through membership in a tree group: halten() joins and pauses, loslassen() leaves
 * and resumes once the group is empty.
 */
#include "ui/PauseHalter.h"

#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"

namespace glimmaro {

namespace {
constexpr const char* kVerbunden = "pause_halter_verbunden";
}  // namespace

void PauseHalter::halten(engine::Node& halter) {
    engine::SceneTree* tree = halter.get_tree();
    if (!tree)
        return;
    halter.add_to_group(GRUPPE);
    tree->set_paused(true);
    // The mark outlives letting go, so a node that holds repeatedly is connected once.
    if (!halter.has_meta(kVerbunden)) {
        halter.set_meta(kVerbunden, true);
        engine::Node* h = &halter;
        halter.tree_exiting.connect(&halter, [h] { loslassen(*h); });
    }
}

void PauseHalter::loslassen(engine::Node& halter) {
    engine::SceneTree* tree = halter.get_tree();
    // Letting go twice, or leaving the tree after letting go, changes nothing.
    if (!tree || !halter.is_in_group(GRUPPE))
        return;
    // Must precede the check, or the group would never be empty.
    halter.remove_from_group(GRUPPE);
    if (tree->get_nodes_in_group(GRUPPE).empty())
        tree->set_paused(false);
}

bool PauseHalter::haelt(const engine::Node& halter) {
    return halter.is_in_group(GRUPPE);
}

int PauseHalter::anzahl(const engine::SceneTree& tree) {
    return static_cast<int>(tree.get_nodes_in_group(GRUPPE).size());
}

}  // namespace glimmaro
