// The collection's two heavy frames in the running game: one frame of the
// species grid scrolling through 500 species (cards leave and enter the
// band of made rows), and the frame in which the badges tab is built with
// its first tiles. Both include building the frame's draw lists.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/ContentDB.h"
#include "core/GameStartup.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "core/SaveSystem.h"
#include "core/SceneRouter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneTree.h"
#include "engine/io/Files.h"
#include "engine/os/Os.h"
#include "engine/render/CanvasItem.h"
#include "engine/render/CanvasOrder.h"
#include "ui/EinsteigerTour.h"
#include "ui/TouchRolle.h"
#include "ui/collection/ArtenAnsicht.h"
#include "ui/collection/CodexScreen.h"
#include "ui/collection/ErfolgeAnsicht.h"

namespace {

namespace fs = std::filesystem;
// Every frame advances by the same sixtieth of a second, however long it took to compute, so the
// simulated time depends on the frame count alone.
constexpr double kDt = 1.0 / 60.0;

// The running game on a fresh save, with every tour already seen.
struct Spiel {
    // Both benchmarks use this one folder in turn, so it is emptied before the game starts and
    // removed after it has stopped.
    fs::path user = fs::temp_directory_path() / "glimmaro_collection_bench";
    // The start-up is handed these three objects. As members they outlive the destructor's body,
    // so they still exist when it stops the game.
    engine::Os os{std::vector<std::string>{"--headless"}};
    engine::SceneTree tree;
    engine::AudioMixer mixer;
    bool laeuft = false;

    Spiel() {
        fs::remove_all(user);
        fs::create_directories(user);
        engine::DataRoots::set_packaged(GLIMMARO_DATA_DIR);
        engine::DataRoots::set_user(user);
        os.set_env_override(glimmaro::RemoteValues::kAddressVariable, std::nullopt);
        laeuft = glimmaro::GameStartup::start({os, tree, mixer, nullptr});
        // The save system exists only once the start has succeeded. The mark has to be set before
        // the collection opens, and it replaces the whole field with this one entry.
        if (laeuft)
            glimmaro::Registry::get<glimmaro::SaveSystem>()
                ->data()[glimmaro::EinsteigerTour::FELD] =
                engine::Value{{glimmaro::CodexScreen::TOUR_ID, true}};
    }
    // The screen has to leave while the game's singletons still exist: the flush completes the
    // change, and only then does the game stop and its folder go.
    ~Spiel() {
        tree.change_screen(nullptr);
        tree.flush();
        glimmaro::GameStartup::stop();
        fs::remove_all(user);
    }
    // There is no renderer here to ask for the draw lists, so the loop asks each collected item
    // itself. DoNotOptimize keeps the compiler from dropping the otherwise unused result.
    void frame() {
        glimmaro::GameStartup::frame(kDt);
        tree.step(kDt);
        for (const engine::CanvasDrawItem& d : engine::CanvasOrder::collect_tree(tree))
            benchmark::DoNotOptimize(d.item->draw_list().vertices().size());
    }
};

// 500 species: the packaged ones copied under new ids, with their pictures,
// over the packaged levels and biomes.
void fuenfhundert_arten(const fs::path& ordner) {
    const fs::path von = fs::path(GLIMMARO_DATA_DIR) / "content";
    fs::create_directories(ordner / "fish");
    for (const auto& e : fs::directory_iterator(von)) {
        // Only the fish folder is a real one; everything else is linked, so the new files land in
        // the temporary folder and the packaged data stays as it is.
        if (e.path().filename() != "fish")
            fs::create_symlink(e.path(), ordner / e.path().filename());
    }
    std::vector<engine::Value> arten;
    for (const auto& e : fs::directory_iterator(von / "fish")) {
        auto art = engine::parse_json(*engine::read_text(e.path()));
        // Files that do not parse to an object are passed over, and so are species with a season.
        if (art && art->is_object() && engine::as_text((*art)["saison"]).empty())
            arten.push_back(*art);
    }
    // The templates repeat in turn: with 60 of them, copy 125 is made from number 5. An empty list
    // ends the loop before the modulo could divide by zero.
    for (int i = 0; i < 500 && !arten.empty(); ++i) {
        engine::Value art = arten[static_cast<std::size_t>(i) % arten.size()];
        const std::string id = engine::as_text(art["id"]);
        // The picture name has to be taken from the old id before that is replaced. Copy 7 of a
        // species "barsch" without a source of its own becomes "bank_7_barsch" and still shows the
        // picture of "barsch". The running number keeps ids and file names unique.
        if (engine::as_text(engine::member(art, "sprite_source")).empty())
            art["sprite_source"] = id;
        art["id"] = "bank_" + std::to_string(i) + "_" + id;
        engine::write_text(ordner / "fish" / (engine::as_text(art["id"]) + ".json"),
                           engine::to_json_text(art));
    }
}

void BM_SpeciesGridScrollFrame(benchmark::State& state) {
    Spiel spiel;
    if (!spiel.laeuft) {
        state.SkipWithError("the game did not start");
        return;
    }
    const fs::path inhalt = spiel.user / "inhalt";
    fuenfhundert_arten(inhalt);
    glimmaro::ContentDB::Options o;
    o.content_dir = inhalt;
    o.picture_dir = fs::path(GLIMMARO_DATA_DIR) / "assets" / "ki";
    // This replaces the content the game started with, and has to happen before the router opens
    // the species tab.
    glimmaro::Registry::set(std::make_unique<glimmaro::ContentDB>(nullptr, o));
    glimmaro::Registry::get<glimmaro::SceneRouter>()->go_to_codex("arten");
    // The screen change and the first build happen in these untimed frames.
    for (int i = 0; i < 10; ++i)
        spiel.frame();
    auto* screen = dynamic_cast<glimmaro::CodexScreen*>(spiel.tree.current_screen());
    auto* tab = screen ? dynamic_cast<glimmaro::ArtenAnsicht*>(screen->ansicht("arten")) : nullptr;
    if (!tab || tab->liste().size() < 500) {
        state.SkipWithError("no species tab of 500 species");
        return;
    }
    // A steady fling: 2000 units a second, back to the top at the end.
    int oben = 0;
    for (auto _ : state) {
        // At 60 frames a second, 2000 units a second are about 33 a frame. With a scroll range of
        // 1000, 990 would lead to 1023, so the list jumps back to 0.
        oben = oben + 33 > tab->rolle()->max_v_scroll() ? 0 : oben + 33;
        tab->rolle()->set_v_scroll(oben);
        spiel.frame();
    }
    // Counts the cards that exist after the last frame, not the 500 species.
    state.counters["cards"] = static_cast<double>(tab->gemachte_karten().size());
}
BENCHMARK(BM_SpeciesGridScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_BadgesTabBuildFrame(benchmark::State& state) {
    Spiel spiel;
    if (!spiel.laeuft) {
        state.SkipWithError("the game did not start");
        return;
    }
    // Opening on the reef leaves the badges tab to be built by the timed loop.
    glimmaro::Registry::get<glimmaro::SceneRouter>()->go_to_codex("riff");
    for (int i = 0; i < 10; ++i)
        spiel.frame();
    auto* screen = dynamic_cast<glimmaro::CodexScreen*>(spiel.tree.current_screen());
    engine::Control* platz = screen ? screen->ansicht("riff") : nullptr;
    if (!platz) {
        state.SkipWithError("no collection screen");
        return;
    }
    // Built where the tab lives, in the content area over the hidden reef.
    engine::Control* inhalt = platz->parent_control();
    platz->hide();
    int kacheln = 0;
    for (auto _ : state) {
        auto* tab = inhalt->add_child<glimmaro::ErfolgeAnsicht>();
        tab->set_offsets_preset(engine::LayoutPreset::FullRect);
        spiel.frame();
        // Only the build and its frame are timed. The tile count is read before the tab is
        // removed, and the flush finishes the removal so that the next round starts without the
        // old tab.
        state.PauseTiming();
        kacheln = static_cast<int>(tab->kacheln().size());
        inhalt->remove_child(tab);
        spiel.tree.flush();
        state.ResumeTiming();
    }
    state.counters["tiles"] = kacheln;
}
BENCHMARK(BM_BadgesTabBuildFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
