#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

// An SDL window with an OpenGL 3.3 core context, current once made. Tests,
// tools and benchmarks use it headless on SDL's offscreen driver; the game's
// App makes its own window, since the renderer only needs a current context.
class GlContext final {
public:
    struct Options {
        int width = 64;
        int height = 64;
        bool hidden = true;
        // Multisampling of the window's own framebuffer; 0 for none.
        int samples = 0;
        std::string title = "glimmaro";
    };

    // Null, with a log line, when SDL or the GL context cannot be started.
    static std::unique_ptr<GlContext> create(const Options& options);
    static std::unique_ptr<GlContext> create() { return create(Options{}); }
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    void make_current();
    void swap();
    SDL_Window* window() const { return window_; }
    // The window's drawable size in pixels.
    int drawable_width() const;
    int drawable_height() const;
    // The drawable size of the window the current context draws into (0, 0
    // without one).
    struct PixelSize {
        int width = 0;
        int height = 0;
    };
    static PixelSize current_drawable();
    // GL_RENDERER, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    static std::string renderer_name();
    // Whether some GL context is current on this thread: GL objects are only
    // released while one is, so objects outliving their context are let go quietly.
    static bool has_current();

private:
    GlContext() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
