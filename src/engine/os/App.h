#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneTree.h"
#include "engine/os/Display.h"
#include "engine/os/FramePacer.h"
#include "engine/os/FrameRenderer.h"
#include "engine/os/InputTranslator.h"
#include "engine/os/SystemClock.h"

struct SDL_Window;

namespace engine {

class Os;

// The application: SDL window with an OpenGL 3.3 core context (or none when
// headless), the scene tree and the main loop. Each frame it delivers the
// window's events, runs the pollers (HTTP answers, worker results), steps
// the tree (process every frame, physics at a fixed 60 Hz), draws through the
// renderer and waits for the frame-rate cap.
//
// Headless runs open no window. They still get an OpenGL context on SDL's
// offscreen driver when a renderer is wanted (screenshots, read-backs); when
// none can be made they run the tree without drawing.
class App final {
public:
    struct Options {
        bool headless = false;
        int width = 1280;
        int height = 720;
        std::string title = "Glimmaro";
        // Multisampling of the window, taken where offered. None by default:
        // the renderer smooths edges itself, and a multisampled window can
        // not take the frame straight.
        int samples = 0;
        // Frames to run before quitting with 0; 0 or less runs until quit.
        long long frames = 0;
        // Picture file written from the last frame before exit; empty for none.
        std::string screenshot;
    };

    // Made once the GL context is current; may return null (no drawing).
    using RendererFactory = std::function<std::unique_ptr<FrameRenderer>()>;
    // Work delivered between frames on the main thread, handed the frame's
    // seconds (HTTP answers, worker results, per-frame services).
    using Poller = std::function<void(double delta)>;

    // "--headless", "--frames N" and "--screenshot PATH" of the command line.
    static Options options_from(const Os& os);

    App(Options options, Os& os);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Starts SDL, the window and the GL context and, when given, makes the
    // renderer. False (with a log line) when a windowed run cannot open its window.
    bool start(RendererFactory renderer = {});
    // Runs frames until a quit is asked for; returns the exit code.
    int run();
    // One frame of the loop, without the wait for the cap; false once the
    // app should end.
    bool run_frame();

    SceneTree& tree() { return tree_; }
    Display& display() { return display_; }
    const Display& display() const { return display_; }
    Os& os() { return os_; }
    const Clock& clock() const { return *clock_; }
    // Tests drive the loop's time with a fake clock.
    void set_clock(const Clock* clock);
    const Options& options() const { return options_; }
    bool has_window() const { return window_ != nullptr; }
    FrameRenderer* renderer() const { return renderer_.get(); }

    void set_max_fps(int fps) { pacer_.set_max_fps(fps); }
    int max_fps() const { return pacer_.max_fps(); }
    // Whether the back request (Escape, the phone's back key) ends the app
    // after the tree has been told; on until the game takes it over.
    void set_quit_on_back_request(bool quit) { quit_on_back_ = quit; }
    bool quit_on_back_request() const { return quit_on_back_; }

    // Pollers run in the order added, every frame (paused or not) before the
    // tree steps.
    int add_poller(Poller poller);
    void remove_poller(int id);

    // Delivers one SDL event as the loop would (tests feed made-up events).
    void handle_event(const SDL_Event& event);
    std::uint64_t frames_run() const { return frames_run_; }
    int exit_code() const;

private:
    bool open_window();
    bool try_window(int samples);
    void close_window();
    void dispatch(const InputEvent& event);
    void read_display();
    void draw_frame();
    bool should_quit() const;
    int finish();

    Options options_;
    Os& os_;
    SystemClock system_clock_;
    const Clock* clock_ = &system_clock_;
    FramePacer pacer_{system_clock_};
    SceneTree tree_;
    Display display_;
    InputTranslator input_;
    std::unique_ptr<FrameRenderer> renderer_;
    std::vector<std::pair<int, Poller>> pollers_;
    int next_poller_id_ = 1;
    SDL_Window* window_ = nullptr;
    void* gl_context_ = nullptr;
    // A frame drawn but not yet swapped onto the screen.
    bool frame_unshown_ = false;
    std::uint32_t sdl_systems_ = 0;
    bool quit_on_back_ = true;
    bool quit_ = false;
    bool frame_limit_reached_ = false;
    std::uint64_t frames_run_ = 0;
};

}  // namespace engine
