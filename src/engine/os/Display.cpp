/*
 * Stores a new window size before emitting it, so listeners already read the current value.
 */
#include "engine/os/Display.h"

namespace engine {

void Display::set_window_size(Vec2 pixels) {
    if (pixels == window_size_) {
        return;
    }
    window_size_ = pixels;
    size_changed.emit(pixels);
}

}  // namespace engine
