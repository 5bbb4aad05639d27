#pragma once

#include <string>

namespace engine {

class Display;
class SceneTree;

// Draws one frame of the tree into the current GL context. The renderer
// registers one with the App. The App swaps the window just before it has
// the next frame drawn, so a frame stays readable until then (photos read it
// during the next frame's processing, screenshots after the last one).
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void render_frame(SceneTree& tree, const Display& display) = 0;
    // Writes the last drawn frame as a picture file; false when it cannot.
    virtual bool write_screenshot(const std::string& /*path*/) { return false; }
};

}  // namespace engine
