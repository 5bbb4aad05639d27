/*
 * Works out what a drawing node inherits by walking up its parents: visibility, modulate, z,
 * transform, and the layer or camera that maps its canvas to the view. Walks along canvas items
 * end at the first parent that is not one, while the layer search passes plain nodes and ends at a
 * viewport. Two results are kept between calls: the draw list, guarded by dirty_, and the global
 * transform, guarded by global_stale_.
 */
#include "engine/render/CanvasItem.h"

#include <algorithm>

#include "engine/render/Camera2D.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Viewport.h"

namespace engine {

void CanvasItem::set_visible(bool visible) {
    if (visible == visible_) {
        return;
    }
    visible_ = visible;
    visibility_changed.emit();
}

CanvasItem* CanvasItem::parent_item() const {
    return dynamic_cast<CanvasItem*>(parent());
}

bool CanvasItem::is_visible_in_tree() const {
    for (const CanvasItem* item = this; item != nullptr; item = item->parent_item()) {
        if (!item->visible_) {
            return false;
        }
    }
    const CanvasLayer* layer = canvas_layer();
    return layer == nullptr || layer->is_visible();
}

Color CanvasItem::final_modulate() const {
    Color c = modulate_ * self_modulate_;
    for (const CanvasItem* item = parent_item(); item != nullptr; item = item->parent_item()) {
        c = item->modulate_ * c;
    }
    return c;
}

void CanvasItem::set_z_index(int z) {
    z_index_ = std::clamp(z, kZMin, kZMax);
}

// Clamps at each step of the chain, not once at the end: relative z of 4000, 200 and -100 going
// down give 4000, 4096, then 3996.
int CanvasItem::absolute_z() const {
    const CanvasItem* parent = parent_item();
    int base = z_relative_ && parent != nullptr ? parent->absolute_z() : 0;
    return std::clamp(base + z_index_, kZMin, kZMax);
}

const DrawList& CanvasItem::draw_list(double pixels_per_unit) {
    // Fringes between two thirds of a pixel and one and a half are kept.
    constexpr double kFringeDrift = 1.5;
    const double fringe = pixels_per_unit > 0 ? 1.0 / pixels_per_unit : list_.fringe();
    // A list recorded at scale 1 has fringe 1. At scale 1.4 the drift is 0.71 and the list stays;
    // at scale 2 it is 0.5, and 0.5 x 1.5 < 1 forces a rebuild. A list without a fringe gives
    // drift 0, so the first real scale records it.
    const double drift = list_.fringe() > 0 ? fringe / list_.fringe() : 0.0;
    if (fringe > 0 && (drift > kFringeDrift || drift * kFringeDrift < 1.0)) {
        dirty_ = true;
    }
    if (dirty_) {
        // Cleared before drawing, so a queue_redraw made inside draw survives for the next call.
        dirty_ = false;
        list_.clear();
        list_.set_fringe(fringe);
        draw(list_);
        list_.reset_transform();
        ++redraw_count_;
    }
    return list_;
}

Transform2D CanvasItem::global_transform() const {
    if (global_stale_) {
        const CanvasItem* parent = parent_item();
        global_ =
            parent != nullptr ? parent->global_transform() * local_transform() : local_transform();
        global_stale_ = false;
    }
    return global_;
}

void CanvasItem::transform_changed() {
    if (global_stale_) {
        return;  // and so is everything below
    }
    global_stale_ = true;
    for (Node* child : children()) {
        if (auto* item = dynamic_cast<CanvasItem*>(child)) {
            item->transform_changed();
        }
    }
}

Transform2D CanvasItem::canvas_transform() const {
    if (const CanvasLayer* layer = canvas_layer()) {
        return layer->transform();
    }
    if (const Camera2D* camera = Camera2D::current_for(*this)) {
        return camera->canvas_transform();
    }
    return {};
}

CanvasLayer* CanvasItem::canvas_layer() const {
    // Starts at the parent and takes the nearest layer; a viewport met first hides any layer
    // further up.
    for (Node* n = parent(); n != nullptr; n = n->parent()) {
        if (auto* layer = dynamic_cast<CanvasLayer*>(n)) {
            return layer;
        }
        if (dynamic_cast<Viewport*>(n) != nullptr) {
            return nullptr;
        }
    }
    return nullptr;
}

Viewport* CanvasItem::viewport() const {
    return Viewport::of(*this);
}

}  // namespace engine
