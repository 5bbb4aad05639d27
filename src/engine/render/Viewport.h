#pragma once

#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/core/Vec2.h"

namespace engine {

// A canvas of its own, drawn off screen rather than into the window: what
// lies below it (cameras and layers included) is left out of the window's
// frame and drawn when the renderer renders this viewport to a picture.
class Viewport : public Node {
public:
    Viewport() : Node("Viewport") {}
    explicit Viewport(std::string name, Vec2 size = {256, 256})
        : Node(std::move(name)), size_(size) {}

    // In pixels, which are its view units.
    Vec2 size() const { return size_; }
    void set_size(Vec2 size) { size_ = size; }

    // What the picture holds where nothing is drawn (clear by default).
    const Color& background() const { return background_; }
    void set_background(const Color& c) { background_ = c; }

    // The nearest viewport above `node`; null when it draws into the window.
    static Viewport* of(const Node& node);

private:
    Vec2 size_{256, 256};
    Color background_{0, 0, 0, 0};
};

}  // namespace engine
