#pragma once

// The only place that changes the full screen. Knows the seven full screens,
// keeps the few values one screen hands to the next, and reports some
// screen changes to the analytics facade. Windows and dialogs are laid over
// the current screen by whoever opens them and never pass through here.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/io/Value.h"

namespace engine {
class Node;
class SceneTree;
}  // namespace engine

namespace glimmaro {

class SceneRouter final {
public:
    static constexpr const char* kName = "SceneRouter";

    enum class Ziel { MainMenu, WorldMap, LevelMap, Dive, DiveResult, Codex, Profil };
    static constexpr int kZielAnzahl = 7;

    using Action = std::function<void()>;
    using ScreenFactory = std::function<std::unique_ptr<engine::Node>(SceneRouter&)>;

    // `tree` may be null in tests that only look at the hand-over values.
    explicit SceneRouter(engine::SceneTree* tree);

    void go_to_main_menu();
    void start_dive(const std::string& world_id);
    void show_dive_result(const engine::Value& result);
    void go_to_level_map(const std::string& biome_id);
    void go_to_world_map();
    void go_to_profil();
    void go_to_codex(const std::string& reiter = "arten", Action zurueck = {});
    // The tree whose screens it changes (null in tests without one).
    engine::SceneTree* tree() const { return tree_; }

    // --- hand-over values ----------------------------------------------
    const std::string& current_biome() const { return current_biome_; }
    const engine::Value& last_dive_result() const { return last_dive_result_; }
    const std::string& codex_reiter() const { return codex_reiter_; }
    void set_codex_reiter(const std::string& reiter) { codex_reiter_ = reiter; }
    // What the next collection screen's close button runs; empty: none.
    const Action& codex_zurueck() const { return codex_zurueck_; }
    bool has_codex_zurueck() const { return static_cast<bool>(codex_zurueck_); }
    // The collection screen takes the return action once; it is cleared.
    Action take_codex_zurueck();

    // The level a dive builds lives in the game state; until one is bound
    // the router keeps it itself.
    using WorldIdSlot = std::function<std::string&()>;
    void bind_current_world_id(WorldIdSlot slot);
    const std::string& current_world_id() const;

    // --- the table of targets -------------------------------------------
    // Screen ids as the screens name themselves: "main_menu", "world_map", ...
    static const char* screen_id(Ziel ziel);
    // Replaces the screen a target opens (later screens, tests).
    void set_screen(Ziel ziel, ScreenFactory factory);
    // The last target opened; MainMenu before any.
    Ziel last_target() const { return last_target_; }
    int changes() const { return changes_; }

private:
    void open(Ziel ziel);
    void report_screen(const std::string& ziel) const;

    engine::SceneTree* tree_ = nullptr;
    std::array<ScreenFactory, kZielAnzahl> screens_;
    std::string current_biome_;
    engine::Value last_dive_result_ = engine::Value::object();
    std::string codex_reiter_ = "arten";
    Action codex_zurueck_;
    std::string own_world_id_;
    WorldIdSlot world_id_slot_;
    Ziel last_target_ = Ziel::MainMenu;
    int changes_ = 0;
};

}  // namespace glimmaro
