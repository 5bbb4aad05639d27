#pragma once

// Swims the diver of a running dive with the arrow keys toward a fish,
// preferring one species, and presses the shutter once the fish sits well
// inside the viewfinder. The end-to-end tests drive their dives with it.

#include <SDL_keycode.h>

#include <map>
#include <string>

#include "engine/core/Rect2.h"

namespace engine {
class SceneTree;
}  // namespace engine

namespace glimmaro {

class DiveScene;
class Fish;

class FotoTaucher final {
public:
    FotoTaucher(engine::SceneTree& tree, std::string ziel_art)
        : tree_(tree), ziel_art_(std::move(ziel_art)) {}

    // The keys of frame `i` of the swim; the species shot at, or "".
    std::string schritt(DiveScene& dive, int i);
    void loslassen();

private:
    Fish* fisch_waehlen(const engine::Rect2& sucher) const;
    void lenken(engine::Vec2 von, engine::Vec2 nach);
    void taste(SDL_Keycode code, bool unten);

    engine::SceneTree& tree_;
    std::string ziel_art_;
    std::map<SDL_Keycode, bool> gehalten_;
};

}  // namespace glimmaro
