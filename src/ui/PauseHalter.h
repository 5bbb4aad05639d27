#pragma once

// The game's pause as something held: the quit question, the dive's pause
// window and the dive's tour each hold it while they are open, and the game
// runs again only when no holder is left. A holder that leaves the scene
// tree lets go by itself. The holders are the members of one group of the
// tree, so each tree keeps its own.

namespace engine {
class Node;
class SceneTree;
}  // namespace engine

namespace glimmaro {

class PauseHalter final {
public:
    static constexpr const char* GRUPPE = "pause_halter";

    PauseHalter() = delete;

    // Pauses the tree of `halter` (which must be inside one) until it lets go.
    static void halten(engine::Node& halter);
    // Runs the game again when no other holder is left.
    static void loslassen(engine::Node& halter);
    static bool haelt(const engine::Node& halter);
    static int anzahl(const engine::SceneTree& tree);
};

}  // namespace glimmaro
