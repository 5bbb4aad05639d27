// Start-up: the operating system's options, the application window, then the
// game. The game's own start-up (its singletons in their order, then the
// first screen) takes over at the one call marked below.

#include <memory>

#include "engine/core/Color.h"
#include "engine/os/App.h"
#include "engine/os/Os.h"
#include "engine/render/CanvasItem.h"

namespace {

// Shown until the game's start-up is wired in: deep water, so a window that
// opens shows that the loop, the renderer and the window work.
std::unique_ptr<engine::Node> placeholder_screen(engine::App& app) {
    auto screen = std::make_unique<engine::CanvasItem>("Platzhalter");
    engine::Display* display = &app.display();
    screen->set_draw_function([display](engine::DrawList& list) {
        engine::Vec2 size = display->view().view_size();
        list.draw_polygon_colors(
            {{0, 0}, {size.x, 0}, {size.x, size.y}, {0, size.y}},
            {engine::Color(0.10f, 0.45f, 0.62f), engine::Color(0.10f, 0.45f, 0.62f),
             engine::Color(0.02f, 0.10f, 0.18f), engine::Color(0.02f, 0.10f, 0.18f)});
    });
    engine::CanvasItem* item = screen.get();
    display->size_changed.connect(item, [item](engine::Vec2) { item->queue_redraw(); });
    return screen;
}

int run_placeholder(engine::App& app) {
    app.tree().change_screen(placeholder_screen(app));
    return app.run();
}

}  // namespace

int main(int argc, char** argv) {
    engine::Os os(argc, argv);
    engine::App app(engine::App::options_from(os), os);
    if (!app.start()) {
        return 1;
    }
    // The game's start-up goes here: int run_game(engine::App&, engine::Os&).
    return run_placeholder(app);
}
