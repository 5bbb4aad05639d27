#include "engine/os/App.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <thread>

#include "engine/io/Log.h"
#include "engine/os/Os.h"

namespace engine {

namespace {

constexpr int kDefaultMaxFps = 60;

// glGetString without a GL loader: the os room draws nothing itself.
std::string gl_renderer_name() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get != nullptr ? get(kGlRenderer) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

// glibc raises its mmap threshold to the size of each large block freed, so
// later pictures and the GL driver's texture storage land in the heap and
// stay resident after they are freed (a screen's pictures outlive it there).
// A fixed threshold gives large blocks back to the system when freed; the
// heap's top keeps a megabyte, more than a frame's churn, instead of being handed back
// and asked for again every frame.
void fix_heap_thresholds() {
#if defined(__GLIBC__)
    constexpr int kMmapThreshold = 2 * 1024 * 1024;
    constexpr int kTrimThreshold = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
#endif
}

}  // namespace

App::Options App::options_from(const Os& os) {
    Options out;
    out.headless = os.headless();
    if (os.has_option("frames")) {
        out.frames = os.option_int("frames", 0);
        if (out.frames <= 0) {
            log_warning("App: --frames wants a whole number above 0; running until quit");
            out.frames = 0;
        }
    }
    out.screenshot = os.option("screenshot").value_or("");
    if (os.has_option("screenshot") && out.screenshot.empty()) {
        log_warning("App: --screenshot wants a file path; no picture will be written");
    }
    return out;
}

App::App(Options options, Os& os) : options_(std::move(options)), os_(os) {
    pacer_.set_max_fps(kDefaultMaxFps);
    Vec2 size{static_cast<double>(options_.width), static_cast<double>(options_.height)};
    display_.set_window_size(size);
    input_.set_window_size(size);
}

App::~App() {
    // Nodes may hold GL objects: let them go while the context is still current.
    Node* root = tree_.root();
    while (root->child_count() > 0) {
        root->remove_child(root->child(root->child_count() - 1));
    }
    renderer_.reset();
    close_window();
    if (sdl_systems_ != 0) {
        SDL_QuitSubSystem(sdl_systems_);
    }
}

void App::set_clock(const Clock* clock) {
    int fps = pacer_.max_fps();
    clock_ = clock != nullptr ? clock : &system_clock_;
    pacer_ = FramePacer(*clock_);
    pacer_.set_max_fps(fps);
}

bool App::start(RendererFactory renderer) {
    fix_heap_thresholds();
    // Touches come as touches; mouse events SDL makes up from them are
    // dropped by the translator, so one gesture never arrives twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        log_error(std::string("App: SDL events did not start: ") + SDL_GetError());
        return false;
    }
    sdl_systems_ |= SDL_INIT_EVENTS;

    bool wants_window = !options_.headless || renderer || !options_.screenshot.empty();
    if (!wants_window) {
        return true;
    }
    if (!open_window()) {
        if (!options_.headless) {
            return false;
        }
        log_info("App: headless without OpenGL; the tree runs, nothing is drawn");
        return true;
    }
    read_display();
    if (renderer) {
        renderer_ = renderer();
        if (!renderer_) {
            log_warning("App: no renderer; frames are not drawn");
        }
    }
    return true;
}

bool App::open_window() {
    if (options_.headless && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log_error(std::string("App: SDL video did not start: ") + SDL_GetError());
        return false;
    }
    sdl_systems_ |= SDL_INIT_VIDEO;

    // Multisampling where offered; the picture is right without it too.
    if (!(options_.samples > 0 && try_window(options_.samples)) && !try_window(0)) {
        log_error(std::string("App: no window with an OpenGL 3.3 core context: ") + SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(window_, gl_context_);
    // Headless frames are paced by the cap alone.
    if (options_.headless || SDL_GL_SetSwapInterval(1) != 0) {
        SDL_GL_SetSwapInterval(0);
    }
    display_.set_adapter_name(gl_renderer_name());
    log_info("App: drawing with " + display_.adapter_name());
    return true;
}

bool App::try_window(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The canvas draws in order and never tests depth or stencil: buffers
    // for them would only cost memory (2 bytes a pixel by default).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    flags |= options_.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options_.width, options_.height, flags);
    if (window_ != nullptr) {
        gl_context_ = SDL_GL_CreateContext(window_);
    }
    if (gl_context_ == nullptr) {
        close_window();
        return false;
    }
    return true;
}

void App::close_window() {
    if (gl_context_ != nullptr) {
        SDL_GL_DeleteContext(gl_context_);
        gl_context_ = nullptr;
    }
    frame_unshown_ = false;
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
}

void App::read_display() {
    if (window_ == nullptr) {
        return;
    }
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w > 0 && h > 0) {
        Vec2 size{static_cast<double>(w), static_cast<double>(h)};
        input_.set_window_size(size);
        display_.set_window_size(size);
    }
    SDL_DisplayMode mode{};
    int index = SDL_GetWindowDisplayIndex(window_);
    if (index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0) {
        display_.set_refresh_rate(mode.refresh_rate);
    }
}

int App::add_poller(Poller poller) {
    int id = next_poller_id_++;
    pollers_.emplace_back(id, std::move(poller));
    return id;
}

void App::remove_poller(int id) {
    std::erase_if(pollers_, [id](const auto& entry) { return entry.first == id; });
}

int App::run() {
    while (run_frame()) {
        std::uint64_t wait = pacer_.wait_usec();
        if (wait > 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(wait));
        }
    }
    return finish();
}

bool App::run_frame() {
    double dt = pacer_.begin_frame();
    if ((sdl_systems_ & SDL_INIT_EVENTS) != 0) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            handle_event(event);
        }
    }
    // A poller may add or remove pollers; this frame runs the ones it began with.
    std::vector<std::pair<int, Poller>> pollers = pollers_;
    for (auto& [id, poller] : pollers) {
        poller(dt);
    }
    tree_.step(dt);
    draw_frame();
    ++frames_run_;
    if (options_.frames > 0 && frames_run_ >= static_cast<std::uint64_t>(options_.frames)) {
        frame_limit_reached_ = true;
    }
    return !should_quit();
}

void App::handle_event(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
        read_display();
    }
    for (const InputEvent& e : input_.translate(event)) {
        dispatch(e);
    }
}

// Window and system events become notifications (they reach every node and
// cannot be taken); what the player does goes through the input routing.
void App::dispatch(const InputEvent& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::FocusIn:
            tree_.notify(AppNotification::FocusIn);
            return;
        case Type::FocusOut:
            tree_.notify(AppNotification::FocusOut);
            return;
        case Type::Background:
            tree_.notify(AppNotification::Paused);
            return;
        case Type::Foreground:
            tree_.notify(AppNotification::Resumed);
            return;
        case Type::BackRequest:
            tree_.notify(AppNotification::BackRequest);
            if (quit_on_back_) {
                quit_ = true;
            }
            return;
        case Type::QuitRequest:
            tree_.notify(AppNotification::QuitRequest);
            quit_ = true;
            return;
        case Type::Resize:
            display_.set_window_size(event.size);
            return;
        default:
            tree_.push_input(event);
            return;
    }
}

void App::draw_frame() {
    if (renderer_ == nullptr || window_ == nullptr) {
        return;
    }
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0) {
        return;
    }
    if (frame_unshown_) {
        SDL_GL_SwapWindow(window_);
    }
    renderer_->render_frame(tree_, display_);
    frame_unshown_ = true;
}

bool App::should_quit() const {
    return quit_ || frame_limit_reached_ || tree_.quit_requested() || os_.quit_requested();
}

int App::exit_code() const {
    if (tree_.quit_requested()) {
        return tree_.exit_code();
    }
    if (os_.quit_requested()) {
        return os_.exit_code();
    }
    return 0;
}

int App::finish() {
    int code = exit_code();
    if (options_.screenshot.empty()) {
        return code;
    }
    if (renderer_ == nullptr || !renderer_->write_screenshot(options_.screenshot)) {
        log_error("App: could not write the screenshot " + options_.screenshot);
        return code != 0 ? code : 1;
    }
    log_info("App: screenshot written to " + options_.screenshot);
    return code;
}

}  // namespace engine
