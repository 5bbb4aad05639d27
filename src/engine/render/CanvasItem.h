#pragma once

#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/core/Rect2.h"
#include "engine/core/Signal.h"
#include "engine/core/Transform2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace engine {

class CanvasLayer;
class Viewport;

// A node that draws: visibility, modulate (passed down to children) and
// self-modulate (this item only), a z-index relative to its parent, an
// optional material and clipping of its children to its rectangle. What it
// draws is recorded into a retained draw list, rebuilt only after
// `queue_redraw`. Transforms, modulate and visibility pass from one canvas
// item to the next; a plain Node in between starts afresh, as does a CanvasLayer.
class CanvasItem : public Node {
public:
    static constexpr int kZMin = -4096;
    static constexpr int kZMax = 4096;

    CanvasItem() = default;
    explicit CanvasItem(std::string name) : Node(std::move(name)) {}

    bool is_visible() const { return visible_; }
    void set_visible(bool visible);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Visible itself, with every canvas item above it and its layer visible.
    bool is_visible_in_tree() const;

    const Color& modulate() const { return modulate_; }
    void set_modulate(const Color& c) { modulate_ = c; }
    const Color& self_modulate() const { return self_modulate_; }
    void set_self_modulate(const Color& c) { self_modulate_ = c; }
    // Modulates of the chain times self-modulate: the colour this item draws with.
    Color final_modulate() const;

    int z_index() const { return z_index_; }
    void set_z_index(int z);
    bool z_as_relative() const { return z_relative_; }
    void set_z_as_relative(bool relative) { z_relative_ = relative; }
    // Parent's absolute z plus this z (when relative).
    int absolute_z() const;

    // Children (not the item itself) are cut to `clip_rect()`, axis-aligned
    // in the target (a turned item clips to its bounding box).
    bool clips_children() const { return clip_children_; }
    void set_clip_children(bool clip) { clip_children_ = clip; }

    const std::shared_ptr<Material>& material() const { return material_; }
    void set_material(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // Asks for the draw list to be rebuilt before the next frame.
    void queue_redraw() { dirty_ = true; }
    bool needs_redraw() const { return dirty_; }
    // Alternative to overriding `draw`: a function called to fill the list.
    void set_draw_function(std::function<void(DrawList&)> fn) {
        draw_fn_ = std::move(fn);
        dirty_ = true;
    }
    // Rebuilds the list when asked to; the renderer calls this once per frame
    // with the item's target pixels per local unit. The list is recorded
    // with fringes a pixel wide, and again when that scale has moved far,
    // so that edges stay smooth without getting soft. Without a scale (0)
    // the list keeps the fringes it has (none before any drawing).
    const DrawList& draw_list(double pixels_per_unit = 0);
    // Times the list was rebuilt, so callers can tell a redraw happened.
    int redraw_count() const { return redraw_count_; }

    // --- transforms ------------------------------------------------------
    // This item's own transform in its parent (identity here).
    virtual Transform2D local_transform() const { return {}; }
    // The rectangle `clip_children` cuts to, in local space.
    virtual Rect2 clip_rect() const { return {}; }
    // Up the chain of canvas items, into the canvas of its layer; kept until
    // this item or one above it moves or changes its parent.
    Transform2D global_transform() const;
    // Canvas to view units: the layer's transform, or the camera's for the
    // default layer (what Godot-style code calls the canvas transform).
    Transform2D canvas_transform() const;
    // Local space to view units of the viewport.
    Transform2D global_transform_with_canvas() const {
        return canvas_transform() * global_transform();
    }
    Vec2 to_canvas(Vec2 local) const { return global_transform().xform(local); }
    Vec2 to_local(Vec2 canvas) const { return global_transform().inverse().xform(canvas); }
    Vec2 local_to_screen(Vec2 local) const { return global_transform_with_canvas().xform(local); }
    Vec2 screen_to_local(Vec2 screen) const {
        return global_transform_with_canvas().inverse().xform(screen);
    }

    // The layer this item draws in; null for the default layer.
    CanvasLayer* canvas_layer() const;
    // The off-screen viewport it draws into: the nearest Viewport above it;
    // null for the window's own view.
    Viewport* viewport() const;
    // The parent when it is a canvas item (the chain that passes transforms).
    CanvasItem* parent_item() const;

    Signal<> visibility_changed;

protected:
    // Every change of `local_transform` calls this: the kept global
    // transforms of this item and of the canvas items below it go stale.
    void transform_changed();
    void parent_changed() override { transform_changed(); }

    // Records what this item draws, in local space.
    virtual void draw(DrawList& list) {
        if (draw_fn_) {
            draw_fn_(list);
        }
    }

private:
    bool visible_ = true;
    Color modulate_;
    Color self_modulate_;
    int z_index_ = 0;
    bool z_relative_ = true;
    bool clip_children_ = false;
    std::shared_ptr<Material> material_;
    std::function<void(DrawList&)> draw_fn_;
    DrawList list_;
    bool dirty_ = true;
    int redraw_count_ = 0;
    // A stale item has only stale canvas items below it: whatever reads a
    // global transform makes every item above it current first.
    mutable Transform2D global_;
    mutable bool global_stale_ = true;
};

}  // namespace engine
