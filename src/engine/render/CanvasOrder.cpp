/*
 * Flattens a node tree into a draw list in two passes: a depth-first walk records the visible
 * canvas items with their inherited state, then a stable sort puts them in drawing order. Canvas
 * describes the layer being walked and Context what one canvas item passes to the next, so a plain
 * node drops the Context but keeps the Canvas. The entry points differ only in their root and in
 * the camera that supplies the default canvas transform.
 */
#include "engine/render/CanvasOrder.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/SceneTree.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasItem.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Viewport.h"

namespace engine {

namespace {

// What a canvas item hands down to its canvas item children.
struct Context {
    Transform2D transform;
    Color modulate;
    std::optional<Rect2> clip;
    int z = 0;
    bool visible = true;
};

struct Canvas {
    Transform2D transform;
    int layer = 0;
    // Tells apart canvases that share a layer index: 0 for the default one, then 1, 2 and so on as
    // the walk meets layers.
    int sequence = 0;
};

struct Entry {
    CanvasDrawItem item;
    int sequence = 0;
};

class Walker {
public:
    explicit Walker(const Transform2D& default_canvas) : default_canvas_(default_canvas) {}

    // Goes straight to visit, so a viewport given as root is walked although visit_children skips
    // the viewports it meets.
    void walk_root(Node& root) {
        Canvas canvas{default_canvas_, 0, 0};
        visit(root, canvas, nullptr);
    }

    std::vector<CanvasDrawItem> sorted() {
        // Sequence comes before z so that layers of one index never mix: with two layers at index
        // 5, an item at z 10 in the first still draws before one at z 0 in the second. Full ties
        // keep the order of the walk, which is tree order, so the sort has to be stable.
        std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
            if (a.item.layer != b.item.layer) {
                return a.item.layer < b.item.layer;
            }
            if (a.sequence != b.sequence) {
                return a.sequence < b.sequence;
            }
            return a.item.z < b.item.z;
        });
        std::vector<CanvasDrawItem> out;
        out.reserve(entries_.size());
        for (const Entry& e : entries_) {
            out.push_back(e.item);
        }
        return out;
    }

private:
    // `parent` is the context of the canvas item above, null where a chain starts.
    void visit(Node& node, const Canvas& canvas, const Context* parent) {
        if (auto* item = dynamic_cast<CanvasItem*>(&node)) {
            Context here = context_of(*item, canvas, parent);
            if (here.visible) {
                // Self-modulate goes into the entry only; here.modulate stays without it for the
                // children.
                entries_.push_back({{item, here.transform, here.modulate * item->self_modulate(),
                                     here.clip, canvas.layer, here.z},
                                    canvas.sequence});
            }
            // Done after the entry is recorded, so the item itself is cut only by the clips above
            // it. Nested clips can only shrink, each being intersected with the one it inherits.
            if (item->clips_children()) {
                Rect2 cut = here.transform.xform(item->clip_rect());
                here.clip = here.clip ? here.clip->intersection(cut) : cut;
            }
            // Hidden items are still descended into: their canvas item children inherit visible =
            // false, but a layer below them starts anew and may draw.
            visit_children(node, canvas, &here);
            return;
        }
        visit_children(node, canvas, nullptr);
    }

    void visit_children(Node& node, const Canvas& canvas, const Context* context) {
        for (int i = 0; i < node.child_count(); ++i) {
            Node* child = node.child(i);
            if (dynamic_cast<Viewport*>(child) != nullptr) {
                continue;
            }
            if (auto* layer = dynamic_cast<CanvasLayer*>(child)) {
                if (layer->is_visible()) {
                    // The layer's own transform replaces the current canvas transform rather than
                    // multiplying it, and the null context leaves behind the clip, modulate and z
                    // gathered so far.
                    Canvas inner{layer->transform(), layer->layer(), ++sequence_};
                    visit(*layer, inner, nullptr);
                }
                continue;
            }
            visit(*child, canvas, context);
        }
    }

    static Context context_of(const CanvasItem& item, const Canvas& canvas, const Context* parent) {
        Context c;
        if (parent != nullptr) {
            // The copy is what carries the inherited clip down; the other fields are overwritten
            // below.
            c = *parent;
            c.transform = parent->transform * item.local_transform();
            c.modulate = parent->modulate * item.modulate();
            c.visible = parent->visible && item.is_visible();
            int base = item.z_as_relative() ? parent->z : 0;
            c.z = std::clamp(base + item.z_index(), CanvasItem::kZMin, CanvasItem::kZMax);
        } else {
            // A chain starts from the canvas transform, so transforms further down are already in
            // view units.
            c.transform = canvas.transform * item.local_transform();
            c.modulate = item.modulate();
            c.visible = item.is_visible();
            c.z = item.z_index();
        }
        return c;
    }

    Transform2D default_canvas_;
    std::vector<Entry> entries_;
    int sequence_ = 0;
};

}  // namespace

std::vector<CanvasDrawItem> CanvasOrder::collect(Node& root, const Transform2D& default_canvas) {
    Walker walker(default_canvas);
    walker.walk_root(root);
    return walker.sorted();
}

std::vector<CanvasDrawItem> CanvasOrder::collect_tree(SceneTree& tree) {
    const Camera2D* camera = Camera2D::current_in(tree, nullptr);
    return collect(*tree.root(), camera != nullptr ? camera->canvas_transform() : Transform2D{});
}

std::vector<CanvasDrawItem> CanvasOrder::collect_viewport(Viewport& viewport) {
    // A viewport outside a tree has no camera to look up and is drawn with the identity transform.
    const Camera2D* camera = viewport.get_tree() != nullptr
                                 ? Camera2D::current_in(*viewport.get_tree(), &viewport)
                                 : nullptr;
    Walker walker(camera != nullptr ? camera->canvas_transform() : Transform2D{});
    walker.walk_root(viewport);
    return walker.sorted();
}

}  // namespace engine
