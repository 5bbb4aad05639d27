/*
 * Passes the performance level's requests and questions on to the engine's App, mostly to its
 * display. It keeps no copy of any setting and holds App by reference, so App must outlive it.
 */
#include "core/AppFenster.h"

#include "engine/os/App.h"
#include "engine/os/Os.h"

namespace glimmaro {

void AppFenster::set_max_fps(int fps) {
    app_.set_max_fps(fps);
}

void AppFenster::set_render_at_base_size(bool on) {
    // Both cases set a mode, so passing false returns to window resolution.
    app_.display().set_content_scale_mode(on ? engine::ContentScaleMode::ScaledBase
                                             : engine::ContentScaleMode::WindowResolution);
}

double AppFenster::refresh_rate() const {
    return app_.display().refresh_rate();
}

engine::Vec2 AppFenster::window_pixels() const {
    return app_.display().window_size();
}

engine::Vec2 AppFenster::visible_view() const {
    return app_.display().view().view_size();
}

std::string AppFenster::adapter_name() const {
    return app_.display().adapter_name();
}

bool AppFenster::is_mobile() const {
    return app_.os().is_mobile();
}

}  // namespace glimmaro
