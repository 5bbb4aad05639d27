/*
 * Opens an SDL window with an OpenGL 3.3 core context and owns both until destruction. create()
 * goes through subsystem, attributes, window and context in that order, and on failure logs the
 * SDL error and returns null. The static queries ask SDL for whatever context or window is
 * current, so they work without an instance.
 */
#include "engine/render/GlContext.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/io/Log.h"

namespace engine {

std::unique_ptr<GlContext> GlContext::create(const Options& options) {
    // SDL counts starts of a subsystem, and the destructor gives back one. A failure here returns
    // before an object exists, so nothing is given back that was not taken.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log_error(std::string("GL: SDL video did not start: ") + SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes when the window and context are created, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // as the App's window: no depth or stencil
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, options.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, options.samples > 0 ? options.samples : 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // From here on an early return cleans up through the destructor, which copes with a missing
    // window or context.
    std::unique_ptr<GlContext> out(new GlContext());
    out->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_UNDEFINED,
                                    SDL_WINDOWPOS_UNDEFINED, options.width, options.height, flags);
    if (out->window_ == nullptr && options.samples > 0) {
        // Multisampling is taken where offered; without it the picture is still right.
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        out->window_ =
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_UNDEFINED,
                             SDL_WINDOWPOS_UNDEFINED, options.width, options.height, flags);
    }
    if (out->window_ == nullptr) {
        log_error(std::string("GL: no window: ") + SDL_GetError());
        return nullptr;  // the destructor quits the subsystem
    }
    out->context_ = SDL_GL_CreateContext(out->window_);
    if (out->context_ == nullptr) {
        log_error(std::string("GL: no OpenGL 3.3 core context: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(out->window_, out->context_);
    // An interval of 0 makes swap() not wait for the display's refresh. It applies to the current
    // context, hence after SDL_GL_MakeCurrent.
    SDL_GL_SetSwapInterval(0);
    return out;
}

GlContext::~GlContext() {
    // Taken down in reverse order: the context before its window, the subsystem last.
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlContext::make_current() {
    // GL calls go to the calling thread's current context, so this is needed before drawing when
    // another one was current.
    SDL_GL_MakeCurrent(window_, context_);
}

void GlContext::swap() {
    SDL_GL_SwapWindow(window_);
}

int GlContext::drawable_width() const {
    int w = 0;
    int h = 0;
    // Pixels, not window units: on a high-DPI display a window 800 units wide may have 1600
    // pixels.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GlContext::drawable_height() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

GlContext::PixelSize GlContext::current_drawable() {
    PixelSize size;
    // Without a current window the size keeps PixelSize's initial values.
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
        SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    }
    return size;
}

std::string GlContext::renderer_name() {
    // glGetString needs a current context, so the check comes first. A null name becomes an empty
    // string, as std::string must not be built from null.
    if (!has_current()) {
        return {};
    }
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr ? name : "";
}

bool GlContext::has_current() {
    return SDL_GL_GetCurrentContext() != nullptr;
}

}  // namespace engine
