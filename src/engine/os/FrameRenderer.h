#pragma once

#include <string>

namespace engine {

class Display;
class SceneTree;

// Draws one frame of the tree into the current GL context. The renderer
// registers one with the App; the App swaps the window afterwards.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void render_frame(SceneTree& tree, const Display& display) = 0;
    // Writes the last drawn frame as a picture file; false when it cannot.
    virtual bool write_screenshot(const std::string& /*path*/) { return false; }
};

}  // namespace engine
