#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect2.h"
#include "engine/core/Transform2D.h"

namespace engine {

class CanvasItem;
class Node;
class SceneTree;
class Viewport;

// One canvas item as it goes to the screen this frame.
struct CanvasDrawItem {
    CanvasItem* item = nullptr;
    // The item's local space to view units.
    Transform2D transform;
    // Inherited modulate times its own modulate and self-modulate.
    Color modulate;
    // Cut of clipping ancestors, view units; none when no ancestor clips.
    std::optional<Rect2> clip;
    int layer = 0;
    int z = 0;
};

// Works out what a frame draws and in which order: layers by index (the
// default canvas is layer 0, before layers of the same index), inside one
// layer by absolute z, and at equal z in tree order, parents before children.
// Hidden items and layers, and whatever lies under another viewport, are left out.
class CanvasOrder final {
public:
    // Everything below `root`; `default_canvas` maps the default canvas
    // (the camera's view) to view units.
    static std::vector<CanvasDrawItem> collect(Node& root, const Transform2D& default_canvas = {});
    // The window's view of `tree`, under its current camera.
    static std::vector<CanvasDrawItem> collect_tree(SceneTree& tree);
    // An off-screen viewport's view, under its own camera.
    static std::vector<CanvasDrawItem> collect_viewport(Viewport& viewport);
};

}  // namespace engine
