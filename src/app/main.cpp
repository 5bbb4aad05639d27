// Start-up: the operating system's options, the application window and the
// sound device, then the game's singletons and its first screen.

#include <filesystem>
#include <system_error>

#include "content/ContentDB.h"
#include "core/GameStartup.h"
#include "core/Registry.h"
#include "core/SafeArea.h"
#include "core/UiBoot.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Color.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiGallery.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/os/App.h"
#include "engine/os/Os.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Font.h"
#include "gameplay/diver/Diver.h"
#include "gameplay/fish/SpawnDirector.h"
#include "gameplay/world/FotoQuelle.h"
#include "gameplay/world/WorldPreview.h"
#include "ui/Bilder.h"
#include "ui/KitGalerie.h"

namespace {

constexpr engine::Color kDeepWater{0.02f, 0.10f, 0.18f, 1.0f};

// The packaged data lives next to the executable, wherever it is started from.
std::filesystem::path executable_path(const char* argv0) {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        return exe;
    }
    return std::filesystem::absolute(argv0 != nullptr ? argv0 : "glimmaro", error);
}

// Deep water behind every screen, so that a window whose screen draws
// nothing yet still shows that the loop and the renderer run.
std::unique_ptr<engine::FrameRenderer> make_renderer() {
    std::unique_ptr<engine::CanvasRenderer> renderer = engine::CanvasRenderer::create();
    if (renderer) {
        renderer->set_clear_color(kDeepWater);
    }
    return renderer;
}

int run_game(engine::App& app, engine::Os& os) {
    engine::AudioMixer mixer;
    mixer.open_device();  // without a device the game runs silent
    glimmaro::GameStartup::Services services{os, app.tree(), mixer, nullptr, &app};
    int code = 1;
    if (glimmaro::GameStartup::start(services)) {
        // The dive's photos are cut from the frames this renderer draws.
        glimmaro::Registry::set(std::make_unique<glimmaro::FotoQuelle>(
            dynamic_cast<engine::CanvasRenderer*>(app.renderer())));
        app.add_poller([](double delta) { glimmaro::GameStartup::frame(delta); });
        code = app.run();
    } else {
        engine::log_error("The game could not start; see the lines above.");
    }
    // The screens go before the singletons they read.
    app.tree().change_screen(nullptr);
    app.tree().flush();
    glimmaro::Registry::reset(glimmaro::FotoQuelle::kName);
    glimmaro::GameStartup::stop();
    return code;
}

// "--galerie": every interface control in German and Arabic, instead of the game.
int run_gallery(engine::App& app) {
    engine::Gui gui(app.tree());
    gui.follow(app.display());
    using glimmaro::UiBoot;
    std::shared_ptr<engine::Font> font = engine::Font::load(engine::packaged_path(UiBoot::FETT));
    if (font) {
        font->add_fallback(engine::packaged_path(UiBoot::ARABISCH),
                           {{"wght", static_cast<float>(UiBoot::ARABISCH_GEWICHT)}});
        font->add_fallback(engine::packaged_path(UiBoot::SYMBOLE));
    }
    gui.set_fallback_font(font);
    auto* gallery = app.tree().root()->add_child<engine::GuiGallery>();
    const int code = app.run();
    // The controls go while the GUI they were routed by still exists.
    app.tree().root()->remove_child(gallery);
    return code;
}

// "--galerie=kit": every element of the game's interface kit in the language of
// "--sprache=", with a message window and a demo tour over it.
int run_kit_gallery(engine::App& app, engine::Os& os) {
    glimmaro::Registry::set(std::make_unique<glimmaro::SafeArea>(os.is_mobile()));
    glimmaro::Registry::set(glimmaro::Bilder::kName, std::make_unique<engine::TextureCache>());
    auto* boot = glimmaro::Registry::set(std::make_unique<glimmaro::UiBoot>(
        glimmaro::UiBoot::Umgebung{app.tree(), os, &app, nullptr, {}}));
    boot->start();
    auto* gallery = app.tree().root()->add_child<glimmaro::KitGalerie>();
    const int code = app.run();
    app.tree().root()->remove_child(gallery);
    for (const char* name :
         {glimmaro::UiBoot::kName, glimmaro::Bilder::kName, glimmaro::SafeArea::kName})
        glimmaro::Registry::reset(name);
    return code;
}

#ifdef GLIMMARO_DEBUG
// "--welt=<level id>" (debug builds): the level's world to swim through, without
// fish unless "--fische" is given too.
int run_world_preview(engine::App& app, const std::string& world_id, bool with_fish) {
    glimmaro::ContentDB& content =
        *glimmaro::Registry::set("ContentDB", std::make_unique<glimmaro::ContentDB>());
    std::unique_ptr<glimmaro::WorldPreview> preview =
        glimmaro::WorldPreview::create(content, world_id, app.clock().ticks_usec());
    if (!preview) {
        engine::log_error("Unknown level '" + world_id + "'.");
        return 1;
    }
    if (preview->diver()) {
        preview->diver()->view_scale = app.display().view();
    }
    auto* shown = app.tree().root()->add_child(std::move(preview));
    if (with_fish && shown->world() != nullptr && shown->camera() != nullptr) {
        auto* director = shown->add_child<glimmaro::SpawnDirector>();
        director->configure_from(*shown->world(), *shown->camera());
        director->begin_dive();
    }
    const int code = app.run();
    app.tree().root()->remove_child(shown);
    glimmaro::Registry::clear();
    return code;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    engine::Os os(argc, argv);
    engine::DataRoots::set_packaged(
        engine::DataRoots::default_packaged(executable_path(argc > 0 ? argv[0] : nullptr)));
    engine::App app(engine::App::options_from(os), os);
    // The game's first pictures decode while the window and its driver come up.
    if (!os.has_option("galerie") && !os.has_option("welt")) {
        glimmaro::GameStartup::prepare();
    }
    if (!app.start(make_renderer)) {
        glimmaro::Registry::clear();
        return 1;
    }
    if (os.option("galerie") == std::optional<std::string>("kit")) {
        return run_kit_gallery(app, os);
    }
    if (os.has_option("galerie")) {
        return run_gallery(app);
    }
#ifdef GLIMMARO_DEBUG
    if (std::optional<std::string> world_id = os.option("welt")) {
        return run_world_preview(app, *world_id, os.has_option("fische"));
    }
#endif
    return run_game(app, os);
}
