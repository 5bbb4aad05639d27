/*
 * Keeps a rectangle for each control from four anchors, given as shares of the parent's size, and
 * four pixel offsets. update_layout() turns them into a rectangle and compute_offsets() goes the
 * other way when a rectangle is set directly; both end in apply_rect(), which stores it and
 * notifies. Minimum sizes are cached inside the tree, and a change climbs through container
 * parents until a control without one lays itself out. Theme lookups go from the control's
 * overrides up through its ancestors' themes to the Gui.
 */
#include "engine/gui/Control.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Container.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Theme.h"
#include "engine/render/Viewport.h"

namespace engine {

namespace {

struct PresetAnchors {
    // Shares of the parent's size: 0 is its left or top edge, 1 its right or bottom edge.
    double left, top, right, bottom;
};

// Equal shares on an axis pin the control to a point and let its size count there; 0 and 1 make it
// span the parent.
PresetAnchors anchors_of(LayoutPreset preset) {
    switch (preset) {
        case LayoutPreset::TopLeft:
            return {0, 0, 0, 0};
        case LayoutPreset::TopRight:
            return {1, 0, 1, 0};
        case LayoutPreset::BottomLeft:
            return {0, 1, 0, 1};
        case LayoutPreset::BottomRight:
            return {1, 1, 1, 1};
        case LayoutPreset::CenterLeft:
            return {0, 0.5, 0, 0.5};
        case LayoutPreset::CenterTop:
            return {0.5, 0, 0.5, 0};
        case LayoutPreset::CenterRight:
            return {1, 0.5, 1, 0.5};
        case LayoutPreset::CenterBottom:
            return {0.5, 1, 0.5, 1};
        case LayoutPreset::Center:
            return {0.5, 0.5, 0.5, 0.5};
        case LayoutPreset::LeftWide:
            return {0, 0, 0, 1};
        case LayoutPreset::TopWide:
            return {0, 0, 1, 0};
        case LayoutPreset::RightWide:
            return {1, 0, 1, 1};
        case LayoutPreset::BottomWide:
            return {0, 1, 1, 1};
        case LayoutPreset::VCenterWide:
            return {0, 0.5, 1, 0.5};
        case LayoutPreset::HCenterWide:
            return {0.5, 0, 0.5, 1};
        case LayoutPreset::FullRect:
            return {0, 0, 1, 1};
    }
    return {0, 0, 0, 0};
}

// Where a control of `min` along one axis sits when anchored at shares `a0`
// and `a1` of `parent`, `margin` in from the edges.
void preset_axis(double a0, double a1, double parent, double min, double margin, double& begin,
                 double& end) {
    // A pinned axis takes the minimum as its length. With parent 200, minimum 50 and margin 10,
    // share 1 puts the control at 140 to 190, stored as offsets -60 and -10 from the anchor at
    // 200. In between, the control is centred on the anchor and the margin is not used: share 0.5
    // gives -25 and 25.
    if (a0 == a1) {
        double at = a0 * parent;
        if (a0 == 0) {
            begin = margin;
        } else if (a0 == 1) {
            begin = parent - margin - min;
        } else {
            begin = at - min / 2;
        }
        end = begin + min;
        begin -= at;
        end -= at;
        return;
    }
    // A spanning axis is inset by the margin at both ends, whatever the minimum is.
    begin = margin;
    end = -margin;
}

}  // namespace

Control::Control() {
    // Both constructors must make this connection; without it a hidden control would keep its
    // place in a container.
    visibility_changed.connect(this, [this] { visibility_toggled(); });
}

Control::Control(std::string name) : CanvasItem(std::move(name)) {
    visibility_changed.connect(this, [this] { visibility_toggled(); });
}

Control::~Control() = default;

void Control::visibility_toggled() {
    // Containers leave hidden children out, so their minimum changes too.
    if (auto* container = parent_container()) {
        container->child_minimum_changed();
    }
    // Hiding is reported to the Gui in the same way as leaving the tree.
    if (!is_visible()) {
        if (Gui* g = gui()) {
            g->control_leaving(this);
        }
    }
}

// --- anchors and offsets -----------------------------------------------------

void Control::set_anchor(Side side, double value, bool keep_offset) {
    const int i = static_cast<int>(side);
    const Rect2 parent = parent_area();
    // Even indexes are the left and right edges and use the width; odd ones are top and bottom and
    // use the height. The arrays keep the order left, top, right, bottom.
    const double extent = (i % 2 == 0) ? parent.size.x : parent.size.y;
    if (!keep_offset) {
        // The edge stays put: the offset takes up the anchor's move.
        offsets_[i] -= (value - anchors_[i]) * extent;
    }
    // With parent width 200, moving an anchor from 0 to 1 at offset 10 makes the offset -190, and
    // the edge is still at 10.
    anchors_[i] = value;
    update_layout();
}

void Control::set_offset(Side side, double value) {
    offsets_[static_cast<int>(side)] = value;
    update_layout();
}

void Control::set_offsets(double left, double top, double right, double bottom) {
    offsets_[0] = left;
    offsets_[1] = top;
    offsets_[2] = right;
    offsets_[3] = bottom;
    update_layout();
}

void Control::set_anchors_preset(LayoutPreset preset, bool keep_offsets) {
    // The layout runs after each of the four edges, so with keep_offsets the control can pass
    // through in-between rectangles and announce them.
    const PresetAnchors a = anchors_of(preset);
    set_anchor(Side::Left, a.left, keep_offsets);
    set_anchor(Side::Top, a.top, keep_offsets);
    set_anchor(Side::Right, a.right, keep_offsets);
    set_anchor(Side::Bottom, a.bottom, keep_offsets);
}

void Control::set_offsets_preset(LayoutPreset preset, double margin) {
    const PresetAnchors a = anchors_of(preset);
    const Rect2 parent = parent_area();
    // The preset is built on the minimum and not on the current size, so a control enlarged
    // earlier shrinks back on a pinned axis.
    const Vec2 min = combined_minimum_size();
    // All anchors and offsets are written before the single update_layout(), so no half-changed
    // rectangle is applied.
    anchors_[0] = a.left;
    anchors_[1] = a.top;
    anchors_[2] = a.right;
    anchors_[3] = a.bottom;
    preset_axis(a.left, a.right, parent.size.x, min.x, margin, offsets_[0], offsets_[2]);
    preset_axis(a.top, a.bottom, parent.size.y, min.y, margin, offsets_[1], offsets_[3]);
    update_layout();
}

void Control::set_anchors_and_offsets_preset(LayoutPreset preset, double margin) {
    // set_offsets_preset() already writes the anchors as well, so nothing is left to do here.
    set_offsets_preset(preset, margin);
}

void Control::set_h_grow_direction(GrowDirection d) {
    h_grow_ = d;
    update_layout();
}

void Control::set_v_grow_direction(GrowDirection d) {
    v_grow_ = d;
    update_layout();
}

// --- rectangle ---------------------------------------------------------------

Rect2 Control::parent_area() const {
    // The nearest source of a size wins: a direct parent control, then the viewport, then the
    // Gui's view. With none of them the area is empty and the anchors add nothing, which leaves
    // the offsets as plain coordinates.
    if (const Control* p = parent_control()) {
        return {{}, p->size()};
    }
    if (const Viewport* v = Viewport::of(*this)) {
        return {{}, v->size()};
    }
    if (const Gui* g = gui()) {
        return {{}, g->view_size()};
    }
    return {};
}

void Control::compute_offsets(Vec2 position, Vec2 size) {
    // The inverse of the sum in update_layout(), with the anchors left as they are. In a parent
    // 200 wide with both horizontal anchors at 1, position 150 and width 40 give offsets -50 and
    // -10, so the control keeps its distance from the right edge when the parent grows.
    const Vec2 p = parent_area().size;
    offsets_[0] = position.x - anchors_[0] * p.x;
    offsets_[1] = position.y - anchors_[1] * p.y;
    offsets_[2] = position.x + size.x - anchors_[2] * p.x;
    offsets_[3] = position.y + size.y - anchors_[3] * p.y;
}

void Control::set_position(Vec2 position) {
    // The offsets are rewritten along with the rectangle; otherwise the next update_layout() would
    // put the control back where it was.
    compute_offsets(position, size_);
    apply_rect(position, size_);
}

void Control::set_size(Vec2 size) {
    // Negative sizes become zero, but the minimum is not applied here. A size below it lasts until
    // the next update_layout(), which grows it again.
    size = {std::max(0.0, size.x), std::max(0.0, size.y)};
    compute_offsets(position_, size);
    apply_rect(position_, size);
}

void Control::set_rect(const Rect2& rect) {
    Vec2 size{std::max(0.0, rect.size.x), std::max(0.0, rect.size.y)};
    compute_offsets(rect.position, size);
    apply_rect(rect.position, size);
}

void Control::fit_rect(const Rect2& rect) {
    // Containers never give less than the minimum: content overflows instead.
    const Vec2 min = combined_minimum_size();
    Vec2 size{std::max(rect.size.x, min.x), std::max(rect.size.y, min.y)};
    // Recording the offsets too lets a later update_layout() arrive at the slot the container
    // gave, as long as the parent's size and the minimum stay the same.
    compute_offsets(rect.position, size);
    apply_rect(rect.position, size);
}

void Control::update_layout() {
    const Vec2 p = parent_area().size;
    Vec2 begin{anchors_[0] * p.x + offsets_[0], anchors_[1] * p.y + offsets_[1]};
    Vec2 end{anchors_[2] * p.x + offsets_[2], anchors_[3] * p.y + offsets_[3]};
    // May be negative when the offsets cross over; the growth below then brings it up to the
    // minimum.
    Vec2 size = end - begin;
    const Vec2 min = combined_minimum_size();
    auto grow = [](double& pos, double& len, double need, GrowDirection d) {
        if (len >= need) {
            return;
        }
        // The grow direction says which edge gives way. At position 20 with length 30 and a need
        // of 50, Begin moves to 0, Both to 10, and otherwise the position stays and the far edge
        // moves.
        const double extra = need - len;
        if (d == GrowDirection::Begin) {
            pos -= extra;
        } else if (d == GrowDirection::Both) {
            pos -= extra / 2;
        }
        len = need;
    };
    grow(begin.x, size.x, min.x, h_grow_);
    grow(begin.y, size.y, min.y, v_grow_);
    apply_rect(begin, size);
}

void Control::apply_rect(Vec2 position, Vec2 size) {
    const bool moved = !(position == position_);
    const bool sized = !(size == size_);
    // The new values are stored before anyone is told, so children and listeners that ask for the
    // size get the new one.
    position_ = position;
    size_ = size;
    // An unchanged rectangle ends here, which stops repeated layouts from spreading down the tree.
    if (!moved && !sized) {
        return;
    }
    if (moved) {
        transform_changed();
    }
    queue_redraw();
    if (sized) {
        // Children are dealt with before the signal goes out: a plain control has laid them out by
        // then, while a container has just queued its sort.
        size_changed();
        resized.emit();
    }
}

void Control::size_changed() {
    // Anchors are shares of this control's size, so a resize moves the children; a move alone does
    // not, as their positions are relative to it.
    for (Node* child : children()) {
        if (auto* c = dynamic_cast<Control*>(child)) {
            c->update_layout();
        }
    }
}

Vec2 Control::global_position() const {
    return local_to_screen({});
}

void Control::set_global_position(Vec2 position) {
    // Positions are stored relative to the parent item, so the screen point goes through its
    // inverse; without such a parent the canvas transform takes that role.
    if (const CanvasItem* p = parent_item()) {
        set_position(p->screen_to_local(position));
    } else {
        set_position(canvas_transform().inverse().xform(position));
    }
}

Rect2 Control::global_rect() const {
    return global_transform_with_canvas().xform(Rect2{{}, size_});
}

void Control::set_scale(Vec2 scale) {
    // Scale, rotation and pivot change the drawn transform but not the layout: size and minimum
    // stay unscaled, and a container does not sort again.
    scale_ = scale;
    transform_changed();
    queue_redraw();
}

void Control::set_rotation(double radians) {
    rotation_ = radians;
    transform_changed();
    queue_redraw();
}

void Control::set_pivot_offset(Vec2 pivot) {
    pivot_ = pivot;
    transform_changed();
    queue_redraw();
}

// The pivot is the point that stays put. At position 10 with pivot 5 and scale 2, local 5 remains
// at 15 while local 0 moves to 5.
Transform2D Control::local_transform() const {
    // Scale and turn about the pivot, then move to the position.
    return Transform2D::translation(position_ + pivot_) *
           Transform2D::from_parts({}, rotation_, scale_) * Transform2D::translation(-pivot_);
}

// --- minimum size ------------------------------------------------------------

void Control::set_custom_minimum_size(Vec2 size) {
    if (size == custom_min_) {
        return;
    }
    custom_min_ = size;
    update_minimum_size();
}

Vec2 Control::combined_minimum_size() const {
    // Out of the tree children come and go unseen, so nothing is cached there.
    if (min_cache_ && is_inside_tree()) {
        return *min_cache_;
    }
    const Vec2 own = minimum_size();
    // The larger one wins on each axis: a content minimum of 40 x 10 with a custom one of 0 x 30
    // gives 40 x 30.
    const Vec2 combined{std::max(own.x, custom_min_.x), std::max(own.y, custom_min_.y)};
    if (is_inside_tree()) {
        // From here on the value is reused until a reset, so a subclass must call
        // update_minimum_size() when something its minimum_size() reads has changed.
        min_cache_ = combined;
    }
    return combined;
}

void Control::update_minimum_size() {
    // The cache goes first, because listeners and the parent may measure this control again
    // straight away.
    min_cache_.reset();
    minimum_changed_upward();
}

void Control::minimum_changed_upward() {
    minimum_size_changed.emit();
    // Nothing is laid out outside the tree, and a control on its way in tells
    // its parent once, when its whole subtree is in.
    if (!is_inside_tree() || is_entering_tree()) {
        return;
    }
    if (auto* container = parent_container()) {
        // The container drops its own cache and reports upward in turn, so the news climbs through
        // nested containers and ends at the first control whose parent is not one.
        container->child_minimum_changed();
    } else {
        update_layout();
    }
}

// --- size flags --------------------------------------------------------------

void Control::set_size_flags_horizontal(int flags) {
    if (flags == h_flags_) {
        return;
    }
    h_flags_ = flags;
    size_flags_changed.emit();
    // Flags change the place within the slot and not the minimum, so the parent needs a sort but
    // no new measurement.
    if (auto* container = parent_container()) {
        container->queue_sort();
    }
}

void Control::set_size_flags_vertical(int flags) {
    if (flags == v_flags_) {
        return;
    }
    v_flags_ = flags;
    size_flags_changed.emit();
    if (auto* container = parent_container()) {
        container->queue_sort();
    }
}

void Control::set_stretch_ratio(double ratio) {
    stretch_ratio_ = ratio;
    // There is no check for an equal value here, so setting the same ratio again still emits and
    // queues a sort.
    size_flags_changed.emit();
    if (auto* container = parent_container()) {
        container->queue_sort();
    }
}

// --- input -------------------------------------------------------------------

bool Control::has_point(Vec2 local) const {
    return Rect2{{}, size_}.has_point(local);
}

void Control::accept_event() {
    accepted_ = true;
}

void Control::set_focus_mode(FocusMode mode) {
    focus_mode_ = mode;
    // A control that can no longer take focus must not go on owning it.
    if (mode == FocusMode::None && has_focus()) {
        release_focus();
    }
}

void Control::grab_focus() {
    // Has no effect in mode None or when there is no Gui to hold the focus.
    if (focus_mode_ == FocusMode::None) {
        return;
    }
    if (Gui* g = gui()) {
        g->set_focus(this);
    }
}

void Control::release_focus() {
    // The owner check keeps a control from taking the focus away from another one.
    if (Gui* g = gui(); g && g->focus_owner() == this) {
        g->set_focus(nullptr);
    }
}

bool Control::has_focus() const {
    const Gui* g = gui();
    return g && g->focus_owner() == this;
}

// --- layout direction --------------------------------------------------------

void Control::set_layout_direction(LayoutDirection direction) {
    if (direction == direction_) {
        return;
    }
    direction_ = direction;
    // The direction is inherited, so the theme walk is used to reach the whole control subtree: it
    // queues the container sorts and redraws that mirroring needs.
    propagate_theme_changed();
}

bool Control::is_layout_rtl() const {
    // A fixed direction answers at once and Locale asks the Gui's locale. Inherit climbs through
    // parent controls until one decides, and the topmost asks the Gui's own direction; without a
    // Gui the result is left-to-right.
    switch (direction_) {
        case LayoutDirection::Ltr:
            return false;
        case LayoutDirection::Rtl:
            return true;
        case LayoutDirection::Locale: {
            const Gui* g = gui();
            return g && g->locale_rtl();
        }
        case LayoutDirection::Inherit:
            break;
    }
    if (const Control* p = parent_control()) {
        return p->is_layout_rtl();
    }
    const Gui* g = gui();
    return g && g->is_rtl();
}

// --- theme -------------------------------------------------------------------

void Control::set_theme_type(std::string type) {
    type_variation_ = std::move(type);
    propagate_theme_changed();
}

void Control::set_theme(std::shared_ptr<Theme> theme) {
    theme_ = std::move(theme);
    propagate_theme_changed();
}

void Control::propagate_theme_changed() {
    // The cache is cleared on the way down and the layout runs on the way back up, so a control
    // that measures itself finds its children's old minimums already gone.
    min_cache_.reset();
    theme_changed();
    queue_redraw();
    for (Node* child : children()) {
        if (auto* c = dynamic_cast<Control*>(child)) {
            c->propagate_theme_changed();
        }
    }
    if (is_container_) {
        // A sort is needed even if the size stays the same, as the separation or the direction may
        // have changed.
        static_cast<Container*>(this)->queue_sort();
    }
    minimum_size_changed.emit();
    // A new font or box may change the minimum; a container parent re-sorts anyway.
    if (is_inside_tree() && parent_container() == nullptr) {
        update_layout();
    }
}

void Control::add_theme_stylebox_override(const std::string& name, std::shared_ptr<StyleBox> box) {
    // A null box is kept as an override too: the lookup finds it first and returns it, which hides
    // the theme's box.
    box_overrides_[name] = std::move(box);
    propagate_theme_changed();
    // The walk above goes down and does not ask a container parent to measure again; this call
    // does.
    update_minimum_size();
}
void Control::add_theme_color_override(const std::string& name, Color color) {
    // Colours do not affect the layout, so a redraw of this control is enough.
    color_overrides_[name] = color;
    queue_redraw();
}
void Control::add_theme_font_override(const std::string& name, std::shared_ptr<Font> font) {
    font_overrides_[name] = std::move(font);
    propagate_theme_changed();
    update_minimum_size();
}
void Control::add_theme_font_size_override(const std::string& name, int size) {
    font_size_overrides_[name] = size;
    propagate_theme_changed();
    update_minimum_size();
}
void Control::add_theme_constant_override(const std::string& name, int value) {
    constant_overrides_[name] = value;
    propagate_theme_changed();
    update_minimum_size();
}
void Control::remove_theme_stylebox_override(const std::string& name) {
    box_overrides_.erase(name);
    propagate_theme_changed();
    update_minimum_size();
}
void Control::remove_theme_color_override(const std::string& name) {
    color_overrides_.erase(name);
    queue_redraw();
}

namespace {

// The themes that serve `control`, nearest first.
template <class Fn>
auto search_themes(const Control& control, Fn&& fn) -> decltype(fn(std::declval<const Theme&>())) {
    // The callback returns an optional, and the first one that holds a value ends the search, even
    // if that value is a null pointer. Themes nearer to the control therefore win over the Gui's
    // theme, and that one over the default theme.
    for (const Control* c = &control; c != nullptr; c = c->control_above()) {
        if (c->theme()) {
            if (auto found = fn(*c->theme())) {
                return found;
            }
        }
    }
    if (const Gui* g = control.gui()) {
        if (g->theme()) {
            if (auto found = fn(*g->theme())) {
                return found;
            }
        }
        if (auto found = fn(*g->default_theme())) {
            return found;
        }
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<StyleBox> Control::theme_stylebox(const std::string& name) const {
    if (auto it = box_overrides_.find(name); it != box_overrides_.end()) {
        return it->second;
    }
    // The type is taken from this control once and used for every theme searched, so an ancestor's
    // theme is asked for this control's type and not for its own.
    const std::string type = lookup_type();
    return search_themes(*this, [&](const Theme& t) { return t.stylebox(type, name); })
        .value_or(nullptr);
}

Color Control::theme_color(const std::string& name) const {
    if (auto it = color_overrides_.find(name); it != color_overrides_.end()) {
        return it->second;
    }
    const std::string type = lookup_type();
    return search_themes(*this, [&](const Theme& t) { return t.color(type, name); })
        .value_or(Color{});
}

std::shared_ptr<Font> Control::theme_font(const std::string& name) const {
    if (auto it = font_overrides_.find(name); it != font_overrides_.end()) {
        return it->second;
    }
    const std::string type = lookup_type();
    auto found = search_themes(*this, [&](const Theme& t) { return t.font(type, name); });
    // A null font found in a theme counts as no font and falls through to the Gui's fallback. An
    // override returns earlier, so a null one is handed back as it is.
    if (found && *found) {
        return *found;
    }
    const Gui* g = gui();
    return g ? g->fallback_font() : nullptr;
}

int Control::theme_font_size(const std::string& name) const {
    if (auto it = font_size_overrides_.find(name); it != font_size_overrides_.end()) {
        return it->second;
    }
    const std::string type = lookup_type();
    return search_themes(*this, [&](const Theme& t) { return t.font_size(type, name); })
        .value_or(16);
}

int Control::theme_constant(const std::string& name) const {
    if (auto it = constant_overrides_.find(name); it != constant_overrides_.end()) {
        return it->second;
    }
    const std::string type = lookup_type();
    return search_themes(*this, [&](const Theme& t) { return t.constant(type, name); }).value_or(0);
}

Gui* Control::gui() const {
    return Gui::of(this);
}

Container* Control::parent_container() const {
    // Looks at the direct parent only: a plain node in between cuts a control off from the
    // container's sorting and minimum.
    return parent_control_ && parent_control_->is_container_
               ? static_cast<Container*>(parent_control_)
               : nullptr;
}

const Control* Control::control_above() const {
    if (parent_control_) {
        return parent_control_;
    }
    // Looks past nodes that are not controls, so themes still reach a control below one, unlike
    // layout and direction, which use the direct parent.
    for (const Node* n = parent(); n != nullptr; n = n->parent()) {
        if (const auto* c = dynamic_cast<const Control*>(n)) {
            return c;
        }
    }
    return nullptr;
}

void Control::parent_changed() {
    CanvasItem::parent_changed();
    // Cast once per change of parent, as layout and measuring ask for it often. It becomes null
    // when there is no parent or the parent is not a control.
    parent_control_ = dynamic_cast<Control*>(parent());
}

// --- tree --------------------------------------------------------------------

void Control::enter_tree() {
    CanvasItem::enter_tree();
    // Looks may come from the new ancestors.
    min_cache_.reset();
}

void Control::post_enter_tree() {
    CanvasItem::post_enter_tree();
    // Anything measured while the children were still coming in is stale.
    min_cache_.reset();
    auto* container = parent_container();
    if (container == nullptr) {
        update_layout();
    } else if (!container->is_entering_tree()) {
        // A parent that enters with us hears of its whole subtree once, when it is in.
        container->child_minimum_changed();
    }
}

void Control::exit_tree() {
    if (Gui* g = gui()) {
        g->control_leaving(this);
    }
    // A parent that leaves with us needs no news.
    if (auto* container = parent_container(); container && !container->is_exiting_tree()) {
        // By now this control counts as exiting, so sortable_children() leaves it out and the
        // container measures itself without it.
        container->child_minimum_changed();
    }
}

}  // namespace engine
