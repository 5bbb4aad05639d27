/*
 * Switches between the game's screens by building the target's node from a table of factories and
 * handing it to the scene tree. The navigation methods first store what the new screen may ask the
 * router for, such as a biome, a dive result or a codex tab, and then call `open()`. That order
 * matters because the factory runs inside `open()` and receives the router itself.
 */
#include "core/SceneRouter.h"

#include <utility>

#include "core/Auswertung.h"
#include "core/Registry.h"
#include "core/UiBoot.h"
#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "gameplay/world/DiveScene.h"
#include "ui/collection/CodexScreen.h"
#include "ui/collection/ProfilAnsicht.h"
#include "ui/maps/LevelMap.h"
#include "ui/maps/TauchErgebnis.h"
#include "ui/maps/WorldMap.h"
#include "ui/menu/Hauptmenue.h"

namespace glimmaro {

namespace {

// Each target's screen.
std::array<SceneRouter::ScreenFactory, SceneRouter::kZielAnzahl> default_screens() {
    // `slot()` uses the numeric value of a `Ziel` as the index, so the entries must stand in the
    // order of the enumerators.
    return {
        [](SceneRouter& r) -> std::unique_ptr<engine::Node> {
            return std::make_unique<Hauptmenue>(r);
        },  // Ziel::MainMenu
        [](SceneRouter& r) -> std::unique_ptr<engine::Node> {
            return std::make_unique<WorldMap>(r);
        },  // Ziel::WorldMap
        [](SceneRouter& r) -> std::unique_ptr<engine::Node> {
            return std::make_unique<LevelMap>(r);
        },  // Ziel::LevelMap
        [](SceneRouter&) -> std::unique_ptr<engine::Node> {
            auto dive = std::make_unique<DiveScene>();
            // Only a phone pauses the dive when the app leaves the front.
            const UiBoot* boot = Registry::get<UiBoot>();
            // Without a registered `UiBoot` the dive counts as not mobile.
            dive->mobil = boot != nullptr && boot->telefon();
            return dive;
        },                         // Ziel::Dive
        TauchErgebnis::erstellen,  // Ziel::DiveResult
        [](SceneRouter& r) -> std::unique_ptr<engine::Node> {
            return std::make_unique<CodexScreen>(&r);
        },  // Ziel::Codex
        [](SceneRouter& r) -> std::unique_ptr<engine::Node> {
            return std::make_unique<ProfilAnsicht>(r);
        },  // Ziel::Profil
    };
}

std::size_t slot(SceneRouter::Ziel ziel) {
    return static_cast<std::size_t>(ziel);
}

}  // namespace

SceneRouter::SceneRouter(engine::SceneTree* tree) : tree_(tree), screens_(default_screens()) {}

const char* SceneRouter::screen_id(Ziel ziel) {
    switch (ziel) {
        case Ziel::MainMenu:
            return "main_menu";
        case Ziel::WorldMap:
            return "world_map";
        case Ziel::LevelMap:
            return "level_map";
        case Ziel::Dive:
            return "dive";
        case Ziel::DiveResult:
            return "dive_result";
        case Ziel::Codex:
            return "codex_screen";
        case Ziel::Profil:
            return "ProfilAnsicht";
    }
    // Reached just for a number cast to `Ziel` that matches no enumerator.
    return "main_menu";
}

void SceneRouter::set_screen(Ziel ziel, ScreenFactory factory) {
    // An empty factory restores the built-in screen, so an entry set this way does not become
    // uncallable.
    screens_[slot(ziel)] = factory ? std::move(factory) : default_screens()[slot(ziel)];
}

void SceneRouter::bind_current_world_id(WorldIdSlot slot) {
    world_id_slot_ = std::move(slot);
}

const std::string& SceneRouter::current_world_id() const {
    // A bound slot takes precedence over the router's own string. `start_dive` makes the same
    // choice when writing, so both sides see one id.
    return world_id_slot_ ? world_id_slot_() : own_world_id_;
}

SceneRouter::Action SceneRouter::take_codex_zurueck() {
    // Hands the action over and leaves an empty one behind, so a second call cannot run the same
    // way back again.
    return std::exchange(codex_zurueck_, Action{});
}

void SceneRouter::report_screen(const std::string& ziel) const {
    if (auto* auswertung = Registry::get<Auswertung>())
        auswertung->melden("bildschirm", engine::Value{{"ziel", ziel}});
}

void SceneRouter::open(Ziel ziel) {
    // Target and count are recorded before the tree is checked, so a router without a tree still
    // tracks navigation while building no screen.
    last_target_ = ziel;
    ++changes_;
    if (tree_ == nullptr)
        return;
    // Everything laid over the old screen goes with it.
    tree_->change_screen(screens_[slot(ziel)](*this));
}

void SceneRouter::go_to_main_menu() {
    open(Ziel::MainMenu);
}

void SceneRouter::start_dive(const std::string& world_id) {
    (world_id_slot_ ? world_id_slot_() : own_world_id_) = world_id;
    open(Ziel::Dive);
}

void SceneRouter::show_dive_result(const engine::Value& result) {
    last_dive_result_ = result;
    open(Ziel::DiveResult);
}

void SceneRouter::go_to_level_map(const std::string& biome_id) {
    current_biome_ = biome_id;
    open(Ziel::LevelMap);
}

void SceneRouter::go_to_world_map() {
    report_screen("weltkarte");
    open(Ziel::WorldMap);
}

void SceneRouter::go_to_profil() {
    report_screen("profil");
    open(Ziel::Profil);
}

void SceneRouter::go_to_codex(const std::string& reiter, Action zurueck) {
    codex_reiter_ = reiter;
    // Replaces the action of an earlier visit even if nobody took it, so a stale way back cannot
    // carry over.
    codex_zurueck_ = std::move(zurueck);
    report_screen("sammlung_" + reiter);
    open(Ziel::Codex);
}

}  // namespace glimmaro
