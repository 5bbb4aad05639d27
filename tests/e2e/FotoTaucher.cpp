/*
 * Steers by feedback: schritt measures the gap between the viewfinder and the chosen fish in world
 * coordinates and holds or releases arrow keys to close it. The keys reach the game as input
 * events pushed into the tree, so the caller runs a frame between calls. Held keys carry over from
 * call to call until loslassen ends the swim.
 */
#include "FotoTaucher.h"

#include "engine/core/SceneTree.h"
#include "engine/os/InputEvent.h"
#include "gameplay/fish/Fish.h"
#include "gameplay/world/DiveScene.h"
#include "ui/dive/HUD.h"

namespace glimmaro {

std::string FotoTaucher::schritt(DiveScene& dive, int i) {
    const engine::Rect2 sucher = dive._frame_to_world(dive.hud()->frame_rect());
    Fish* fisch = fisch_waehlen(sucher);
    if (!fisch)
        return {};
    const engine::Rect2 koerper = fisch->world_rect();
    lenken(sucher.center(), koerper.center());
    // The frame loses 30 on each side, so a fish at its edge gives no shot. At i = 20 the shutter
    // may fire, at 21 the call only steers.
    if (!sucher.grow(-30).encloses(koerper) || i % 10 != 0)
        return {};
    taste(SDLK_SPACE, true);
    taste(SDLK_SPACE, false);
    return fisch->species->id;
}

void FotoTaucher::loslassen() {
    // Two equal points leave no gap, so each arrow still held gets its key-up.
    lenken({}, {});
}

// The nearest fish of the wanted species to the viewfinder's centre, or any.
Fish* FotoTaucher::fisch_waehlen(const engine::Rect2& sucher) const {
    Fish* best = nullptr;
    double best_d = 1e18;
    bool best_is_target = false;
    for (engine::Node* n : tree_.get_nodes_in_group("fish")) {
        auto* f = dynamic_cast<Fish*>(n);
        if (!f || !f->species || f->leaving)
            continue;
        const bool is_target = f->species->id == ziel_art_;
        const double d = (f->world_rect().center() - sucher.center()).length();
        // A wanted fish 500 away replaces another species at 50; between equals the nearer wins,
        // and a tie keeps the first one found.
        if ((is_target && !best_is_target) || (is_target == best_is_target && d < best_d)) {
            best = f;
            best_d = d;
            best_is_target = is_target;
        }
    }
    return best;
}

// Holds the arrow keys that lead from `von` toward `nach`.
void FotoTaucher::lenken(engine::Vec2 von, engine::Vec2 nach) {
    const engine::Vec2 d = nach - von;
    // Sends an event only when a key's state changes, so a held arrow is pressed once.
    auto halten = [&](SDL_Keycode code, bool an) {
        if (gehalten_[code] != an)
            taste(code, an);
        gehalten_[code] = an;
    };
    // Within 20 units neither key of an axis is held, which keeps the diver from swinging around
    // the target.
    halten(SDLK_RIGHT, d.x > 20);
    halten(SDLK_LEFT, d.x < -20);
    halten(SDLK_DOWN, d.y > 20);
    halten(SDLK_UP, d.y < -20);
}

void FotoTaucher::taste(SDL_Keycode code, bool unten) {
    tree_.push_input(engine::InputEvent::key_event(code, unten));
}

}  // namespace glimmaro
