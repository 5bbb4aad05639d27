/*
 * Keeps a layer's index in range and announces real visibility changes. The constructor joins each
 * layer to a group, which the static query scans instead of walking the tree.
 */
#include "engine/render/CanvasLayer.h"

#include <algorithm>

#include "engine/core/SceneTree.h"

namespace engine {

CanvasLayer::CanvasLayer() : CanvasLayer("CanvasLayer") {}

CanvasLayer::CanvasLayer(std::string name, int layer) : Node(std::move(name)) {
    set_layer(layer);
    add_to_group(kGroup);
}

void CanvasLayer::set_layer(int layer) {
    layer_ = std::clamp(layer, kLayerMin, kLayerMax);
}

void CanvasLayer::set_visible(bool visible) {
    if (visible == visible_) {
        return;
    }
    visible_ = visible;
    visibility_changed.emit();
}

bool CanvasLayer::has_visible_layer_at_least(const SceneTree& tree, int min_layer) {
    for (Node* node : tree.get_nodes_in_group(kGroup)) {
        const auto* layer = dynamic_cast<const CanvasLayer*>(node);
        // A layer queued for deletion is still in the group but no longer counts, so a closing
        // window stops answering here at once.
        if (layer != nullptr && layer->is_visible() && layer->layer() >= min_layer &&
            !layer->is_queued_for_deletion()) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
