// Random taps, drags and keys through every screen of the real game,
// headless and drawn, from fixed seeds (a failure replays the same way).
// One run for each start: the loading screen, each screen of the debug
// start table, a dive; each sends its share of the input, and wherever the
// input leads it goes on from there. No crash, no error in the log, a save
// that still loads, and (under the sanitizers) no leak and no undefined
// behaviour.
//
// `make sanitize` (any AddressSanitizer build) sends 10,000 inputs in all;
// the ordinary build a tenth of them, to keep `make test` quick. The runs
// are separate tests so that ctest runs them side by side.

#include <gtest/gtest.h>

#include "SpielTest.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "core/GameStartup.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "core/SaveSystem.h"
#include "core/SceneRouter.h"
#include "core/UiBoot.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Gui.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/os/Display.h"
#include "engine/os/InputEvent.h"
#include "engine/os/Os.h"
#include "engine/os/Rng.h"
#include "engine/render/CanvasItem.h"
#include "engine/render/CanvasOrder.h"
#include "engine/render/GlTestContext.h"
#include "gameplay/world/DiveScene.h"
#include "gameplay/world/FotoQuelle.h"
#include "progression/FotoAlbum.h"
#include "support/TestPaths.h"
#include "ui/SzenenStart.h"

namespace glimmaro {
namespace {

using engine::InputEvent;
using engine::Vec2;

#if defined(__SANITIZE_ADDRESS__)
constexpr int kEingaben = 10000;
#else
constexpr int kEingaben = 1000;
#endif
constexpr std::uint64_t kSaat = 20261231;
// Values for the table's screens that need one.
const std::map<std::string, std::string> kWerte = {{"level_map", "korallenriff"}};
constexpr const char* kTauchLevel = "korallenriff_1";

constexpr std::array<SDL_Keycode, 14> kTasten = {
    SDLK_LEFT, SDLK_RIGHT,     SDLK_UP, SDLK_DOWN, SDLK_SPACE, SDLK_RETURN, SDLK_ESCAPE,
    SDLK_TAB,  SDLK_BACKSPACE, SDLK_a,  SDLK_1,    SDLK_2,     SDLK_p,      SDLK_AC_BACK};

class DauerlaufTest : public test::SpielTest, public ::testing::WithParamInterface<std::string> {
protected:
    // Every frame builds its draw lists as the renderer asks for them, and
    // every 60th is drawn: drawing them all would make the run twenty
    // times longer on the software renderer.
    void schritt() {
        GameStartup::frame(kDt);
        tree.step(kDt);
        if (++frames % 60 == 0) {
            canvas->render_frame(tree, display);
        } else {
            for (const engine::CanvasDrawItem& d : engine::CanvasOrder::collect_tree(tree))
                d.item->draw_list(std::sqrt(std::fabs(d.transform.determinant())));
        }
        if (const engine::Node* s = tree.current_screen())
            ++screens[s->name()];
    }
    void schritte(int n) {
        for (int i = 0; i < n; ++i)
            schritt();
    }
    Vec2 irgendwo() {
        const Vec2 fenster = display.window_size();
        return {rng.randf_range(0, fenster.x), rng.randf_range(0, fenster.y)};
    }

    // One random input and the frames it takes.
    void eingabe() {
        using Type = InputEvent::Type;
        const double art = rng.randf();
        if (art < 0.45) {
            ++taps;
            const Vec2 at = irgendwo();
            tree.push_input(InputEvent::pointer(Type::PointerPress, at, rng.randf() < 0.5));
            if (rng.randf() < 0.3)
                schritt();
            tree.push_input(InputEvent::pointer(Type::PointerRelease, at));
        } else if (art < 0.7) {
            ++drags;
            Vec2 at = irgendwo();
            const Vec2 ziel = irgendwo();
            const int schritte = static_cast<int>(rng.randi_range(2, 8));
            tree.push_input(InputEvent::pointer(Type::PointerPress, at));
            for (int i = 0; i < schritte; ++i) {
                const Vec2 weiter = at + (ziel - at) / (schritte - i);
                InputEvent zug = InputEvent::pointer(Type::PointerMotion, weiter);
                zug.pressed = true;
                zug.relative = weiter - at;
                at = weiter;
                tree.push_input(zug);
                schritt();
            }
            tree.push_input(InputEvent::pointer(Type::PointerRelease, at));
        } else if (art < 0.97) {
            ++keys;
            const SDL_Keycode code = kTasten[static_cast<std::size_t>(
                rng.randi_range(0, static_cast<std::int64_t>(kTasten.size()) - 1))];
            tree.push_input(InputEvent::key_event(code, true));
            tree.push_input(InputEvent::key_event(code, false));
        } else {
            ++keys;
            tree.push_input(InputEvent::of(rng.randf() < 0.5 ? Type::BackRequest : Type::Text));
        }
        schritte(static_cast<int>(rng.randi_range(1, 3)));
    }

    engine::Rng rng{kSaat};
    std::map<std::string, int> screens;
    int frames = 0;
    int taps = 0;
    int drags = 0;
    int keys = 0;
};

// Where a run starts: the loading screen, each screen of the debug start
// table, a dive.
std::vector<std::string> startpunkte() {
    std::vector<std::string> starts = {"ladebildschirm"};
    for (const std::string& id : SzenenStart::kennungen())
        starts.push_back(kWerte.count(id) ? id + ":" + kWerte.at(id) : id);
    starts.emplace_back("dive");
    return starts;
}

// The screen a start opens; the pages and windows lie over the main menu.
std::string erster_bildschirm(const std::string& start) {
    static const std::map<std::string, std::string> eigene = {{"ladebildschirm", "ladebildschirm"},
                                                              {"world_map", "world_map"},
                                                              {"level_map", "level_map"},
                                                              {"dive_result", "dive_result"},
                                                              {"codex", "codex_screen"},
                                                              {"profil", "ProfilAnsicht"},
                                                              {"dive", DiveScene::kName}};
    const auto it = eigene.find(start.substr(0, start.find(':')));
    return it == eigene.end() ? "main_menu" : it->second;
}

// Every start takes its share of the inputs, rounded up.
int je_start() {
    const int n = static_cast<int>(startpunkte().size());
    return (kEingaben + n - 1) / n;
}

TEST_P(DauerlaufTest, RandomInputFromThisScreenOnBreaksNothing) {
    engine::LogCapture log;
    const std::string& start = GetParam();
    const auto starts = startpunkte();
    rng.seed(kSaat + static_cast<std::uint64_t>(std::find(starts.begin(), starts.end(), start) -
                                                starts.begin()));
    auto* router = Registry::get<SceneRouter>();
    if (start == "dive") {
        router->start_dive(kTauchLevel);
    } else if (start != "ladebildschirm") {
        ASSERT_TRUE(SzenenStart::oeffnen(*router, start)) << start;
    }
    schritte(3);
    ASSERT_NE(tree.current_screen(), nullptr);
    EXPECT_EQ(tree.current_screen()->name(), erster_bildschirm(start));
    const int anzahl = je_start();
    for (int i = 0; i < anzahl; ++i)
        eingabe();

    // Photo files still being written are part of the run.
    if (auto* album = Registry::get<FotoAlbum>())
        album->warten();
    schritte(3);

    std::string besucht;
    for (const auto& [name, n] : screens)
        besucht += " " + name + "=" + std::to_string(n);
    std::cout << "[ Dauerlauf ] " << start << ": " << anzahl << " inputs (" << taps << " taps, "
              << drags << " drags, " << keys << " keys) over " << frames
              << " frames; frames per screen:" << besucht << "\n";
    for (const engine::LogLine& line : log.lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }

    // The save the run left behind loads as a save.
    auto* save = Registry::get<SaveSystem>();
    ASSERT_NE(save, nullptr);
    save->save_game();
    const auto text = engine::read_text(engine::user_path("pondrel_save.json"));
    ASSERT_TRUE(text);
    const auto doc = engine::parse_json(*text);
    ASSERT_TRUE(doc);
    EXPECT_TRUE(SaveSystem::is_save_document(*doc));
}

std::string testname(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name)
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Start, DauerlaufTest, ::testing::ValuesIn(startpunkte()), testname);

}  // namespace
}  // namespace glimmaro
