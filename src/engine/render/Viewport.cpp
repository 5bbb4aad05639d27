/*
 * Climbs from the node's parent, so a viewport passed in never finds itself.
 */
#include "engine/render/Viewport.h"

namespace engine {

Viewport* Viewport::of(const Node& node) {
    for (Node* n = node.parent(); n != nullptr; n = n->parent()) {
        if (auto* vp = dynamic_cast<Viewport*>(n)) {
            return vp;
        }
    }
    return nullptr;
}

}  // namespace engine
