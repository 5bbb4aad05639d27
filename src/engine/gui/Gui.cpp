/*
 * Routes a scene tree's input to its controls and keeps the state this needs: focus, hover,
 * pointer capture and the tooltip. An event enters at route_input(), passes the hooks, and is then
 * sent by type: pointer and wheel events find a control through control_at() and climb from it in
 * deliver(), keys climb from the focused control. Handlers run in the middle of this and may free
 * controls or move the capture, so controls are held as ObjectRef and looked up again after calls.
 * Changes of size, theme or direction are passed to the top-level controls.
 */
#include "engine/gui/Gui.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/Theme.h"
#include "engine/os/Display.h"
#include "engine/os/InputEvent.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/CanvasOrder.h"

namespace engine {

namespace {

// Every control below `node`, parents first.
void collect_controls(Node* node, std::vector<Control*>& out) {
    // Descends through nodes that are no controls too, so a control below a plain node or a canvas
    // layer is found.
    for (Node* child : node->children()) {
        if (auto* c = dynamic_cast<Control*>(child)) {
            out.push_back(c);
        }
        collect_controls(child, out);
    }
}

// `event` with its position and movement in `control`'s local coordinates
// (`view_relative` is the movement in view units).
InputEvent localised(const InputEvent& event, const Control& control, Vec2 view_position,
                     Vec2 view_relative) {
    InputEvent local = event;
    // The position takes the whole inverse transform, the movement only its basis, as a movement
    // has no origin. For a control at (100, 50) scaled by 2, position (140, 70) becomes (20, 10)
    // and movement (4, 0) becomes (2, 0).
    const Transform2D to_local = control.global_transform_with_canvas().inverse();
    local.position = to_local.xform(view_position);
    local.relative = to_local.basis_xform(view_relative);
    return local;
}

}  // namespace

Gui::Gui(SceneTree& tree) : tree_(tree), default_theme_(Theme::make_default()) {
    // Kept so that the destructor can put it back; it does so only while this Gui is still the
    // installed router, leaving a later one in place.
    previous_router_ = tree_.input_router();
    tree_.set_input_router(this);
}

Gui::~Gui() {
    // The timer's callback and the display's connection both capture this, so neither may outlive
    // the Gui.
    if (tooltip_timer_) {
        tooltip_timer_->cancel();
    }
    if (display_ != nullptr) {
        display_->size_changed.disconnect(display_connection_);
    }
    if (tree_.input_router() == this) {
        tree_.set_input_router(previous_router_);
    }
}

Gui* Gui::of(const Node* node) {
    if (node == nullptr || node->get_tree() == nullptr) {
        return nullptr;
    }
    return dynamic_cast<Gui*>(node->get_tree()->input_router());
}

// --- view --------------------------------------------------------------------

void Gui::set_window_size(Vec2 pixels) {
    // An empty size keeps the last valid scale, by which keyboard_height() divides.
    if (pixels.x <= 0 || pixels.y <= 0) {
        return;
    }
    scale_ = ViewScale(pixels);
    relayout();
}

void Gui::follow(Display& display) {
    // One display is followed at a time; without this the old one would go on setting the size.
    if (display_ != nullptr) {
        display_->size_changed.disconnect(display_connection_);
    }
    display_ = &display;
    display_connection_ =
        display.size_changed.connect([this](Vec2 size) { set_window_size(size); });
    set_window_size(display.window_size());
}

void Gui::relayout() {
    std::vector<Control*> controls;
    collect_controls(tree_.root(), controls);
    for (Control* c : controls) {
        if (c->parent_control() == nullptr) {
            c->update_layout();
        }
    }
}

// --- looks ---------------------------------------------------------------------

void Gui::set_theme(std::shared_ptr<Theme> theme) {
    theme_ = std::move(theme);
    notify_direction_changed();
}

void Gui::set_fallback_font(std::shared_ptr<Font> font) {
    fallback_font_ = std::move(font);
    notify_direction_changed();
}

// --- direction -----------------------------------------------------------------

void Gui::set_layout_direction(LayoutDirection direction) {
    // The view has no parent to inherit from, so Inherit falls back to Locale.
    direction_ = direction == LayoutDirection::Inherit ? LayoutDirection::Locale : direction;
    notify_direction_changed();
}

void Gui::set_locale_rtl(bool rtl) {
    locale_rtl_ = rtl;
    notify_direction_changed();
}

bool Gui::is_rtl() const {
    switch (direction_) {
        case LayoutDirection::Ltr:
            return false;
        case LayoutDirection::Rtl:
            return true;
        default:
            return locale_rtl_;
    }
}

void Gui::notify_direction_changed() {
    // Looks and directions reach every control: let each top one pass it down.
    std::vector<Control*> controls;
    collect_controls(tree_.root(), controls);
    for (Control* c : controls) {
        if (c->parent_control() == nullptr) {
            c->propagate_theme_changed();
        }
    }
}

// --- focus, hover, capture -------------------------------------------------------

void Gui::set_focus(Control* control) {
    Control* old = focus_.get();
    if (old == control) {
        return;
    }
    // Stored before the callbacks, so a handler asking for focus_owner() sees the new owner. The
    // old control hears first, then the new one, then listeners of the whole Gui.
    focus_ = control;
    if (old != nullptr) {
        old->focus_changed(false);
        old->queue_redraw();
        old->focus_exited.emit();
    }
    if (control != nullptr) {
        control->focus_changed(true);
        control->queue_redraw();
        control->focus_entered.emit();
    }
    focus_changed.emit(control);
}

void Gui::control_leaving(Control* control) {
    // A control may hold several of the three roles, so each is tested on its own. The reference
    // is cleared before the control is told, and no successor is chosen for hover or capture.
    if (focus_.get() == control) {
        set_focus(nullptr);
    }
    if (capture_.get() == control) {
        capture_ = nullptr;
        control->pointer_capture_lost();
    }
    if (hovered_.get() == control) {
        hide_tooltip();
        hovered_ = nullptr;
        control->hovered_ = false;
        control->hover_changed(false);
        control->mouse_exited.emit();
    }
}

void Gui::take_pointer(Control* control) {
    Control* old = capture_.get();
    // Taking the pointer again is no loss, so the holder is not told. Null releases the capture.
    if (old == control) {
        return;
    }
    capture_ = control;
    if (old != nullptr) {
        old->pointer_capture_lost();
    }
}

void Gui::show_tooltip() {
    Control* owner = hovered_.get();
    // Asked again when the timer fires, since the hover, the text or the capture may have changed
    // during the delay.
    if (owner == nullptr || owner->tooltip().empty() || capture_) {
        return;
    }
    hide_tooltip();
    auto* layer = tree_.root()->add_child<CanvasLayer>("Tooltip", CanvasLayer::kLayerMax);
    auto* panel = layer->add_child<PanelContainer>();
    panel->set_theme_type("TooltipPanel");
    // control_at() skips the panel, so it does not take the hover from its owner, which would hide
    // it again.
    panel->set_mouse_filter(MouseFilter::Ignore);
    auto* text = panel->add_child<Label>(owner->tooltip());
    text->set_theme_type("TooltipLabel");
    tooltip_layer_ = layer;
    tooltip_panel_ = panel;
    // Below the pointer, kept inside the view.
    const Vec2 size = panel->combined_minimum_size();
    const Vec2 view = view_size();
    Vec2 at = pointer_ + Vec2{0, 24};
    // With a view of 1280 x 720, a panel of 200 x 30 and the pointer at (1200, 700), x is clamped
    // to 1080; y would be 724, whose lower edge misses the view, so the panel goes above at 700 -
    // 8 - 30 = 662. The inner max keeps the upper bound from falling below 0 for a panel wider
    // than the view, as std::clamp requires.
    at.x = std::clamp(at.x, 0.0, std::max(0.0, view.x - size.x));
    if (at.y + size.y > view.y) {
        at.y = std::max(0.0, pointer_.y - 8 - size.y);
    }
    panel->set_position(at);
}

void Gui::hide_tooltip() {
    if (tooltip_timer_) {
        tooltip_timer_->cancel();
        tooltip_timer_.reset();
    }
    if (Node* layer = tooltip_layer_.get()) {
        layer->queue_free();
    }
    // The layer is only queued for freeing; clearing the references makes tooltip() null at once.
    tooltip_layer_ = nullptr;
    tooltip_panel_ = nullptr;
}

CursorShape Gui::cursor_shape() const {
    const Control* c = hovered_.get();
    return c != nullptr ? c->cursor_shape() : CursorShape::Arrow;
}

void Gui::update_hover(Control* now, bool touch) {
    Control* old = hovered_.get();
    // Movement inside one control ends here, so the tooltip delay counts from entering it. A press
    // on the hovered control cancels the timer, and it is not started again until the hover has
    // changed.
    if (old == now) {
        return;
    }
    hide_tooltip();
    hovered_ = now;
    // Created after hide_tooltip(), which would cancel it. Touch starts no tooltip.
    if (now != nullptr && !touch && !now->tooltip().empty()) {
        tooltip_timer_ = tree_.create_timer(kTooltipDelay);
        tooltip_timer_->timeout.connect(now, [this] { show_tooltip(); });
    }
    if (old != nullptr) {
        old->hovered_ = false;
        old->hover_changed(false);
        old->mouse_exited.emit();
    }
    if (now != nullptr) {
        now->hovered_ = true;
        now->hover_changed(true);
        now->mouse_entered.emit();
    }
}

std::shared_ptr<Texture> Gui::load_texture(const std::string& path) const {
    return texture_loader_ ? texture_loader_(path) : nullptr;
}

void Gui::show_keyboard(bool show) {
    // Repeated requests do not reach the handler. The state is kept even without one.
    if (show == keyboard_shown_) {
        return;
    }
    keyboard_shown_ = show;
    if (keyboard_handler_) {
        keyboard_handler_(show);
    }
}

double Gui::keyboard_height() const {
    if (!keyboard_shown_) {
        return 0.0;
    }
    // A followed display takes precedence over the height set by hand. 600 window pixels at a
    // scale of 2 are 300 view units.
    const double pixels =
        display_ != nullptr ? display_->virtual_keyboard_height() : keyboard_pixels_;
    return pixels / scale_.scale();
}

void Gui::add_input_hook(const Node* owner, std::function<bool(const InputEvent&)> hook) {
    // The flag tells a hook without owner, which stays for good, from one whose owner has gone.
    hooks_.push_back({node_life(owner), owner != nullptr, std::move(hook)});
}

bool Gui::run_hooks(const InputEvent& event) {
    std::erase_if(hooks_, [](const Hook& h) { return h.owned && !(h.owner && h.owner->node); });
    // Runs over a copy, because a hook may add another and so reallocate hooks_. A hook added now
    // first runs with the next event. The owner is checked again in the loop, since an earlier
    // hook may have freed it.
    const std::vector<Hook> hooks = hooks_;
    for (const Hook& h : hooks) {
        if (h.owned && !(h.owner && h.owner->node)) {
            continue;
        }
        if (h.fn(event)) {
            return true;
        }
    }
    return false;
}

// --- hit test --------------------------------------------------------------------

Control* Gui::control_at(Vec2 view_position) const {
    const std::vector<CanvasDrawItem> items = CanvasOrder::collect_tree(tree_);
    // Items come in draw order, so the reverse walk meets the topmost first. An ignored or clipped
    // control does not block what lies behind it.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* c = dynamic_cast<Control*>(it->item);
        if (c == nullptr || c->mouse_filter() == MouseFilter::Ignore) {
            continue;
        }
        if (it->clip && !it->clip->has_point(view_position)) {
            continue;
        }
        // The clip is tested in view coordinates, the control's own shape in its local ones.
        if (c->has_point(it->transform.inverse().xform(view_position))) {
            return c;
        }
    }
    return nullptr;
}

// --- routing ---------------------------------------------------------------------

bool Gui::route_input(SceneTree& /*tree*/, const InputEvent& event) {
    // Handled before the hooks, so they cannot swallow a resize, and left unconsumed for the rest
    // of the tree.
    if (event.type == InputEvent::Type::Resize) {
        set_window_size(event.size);
        return false;
    }
    if (run_hooks(event)) {
        return true;
    }
    const Vec2 at = event.view_position(scale_);
    // Reached only if no hook took the event, so pointer_position() does not follow consumed
    // movement.
    if (event.is_pointer() || event.type == InputEvent::Type::Wheel) {
        pointer_ = at;
        view_relative_ = scale_.to_view(event.relative);
    }
    switch (event.type) {
        case InputEvent::Type::PointerPress:
        case InputEvent::Type::PointerRelease:
        case InputEvent::Type::PointerMotion:
            return route_pointer(event, at);
        case InputEvent::Type::Wheel:
            return route_wheel(event, at);
        case InputEvent::Type::Key:
        case InputEvent::Type::Text:
            return route_key(event);
        case InputEvent::Type::FocusOut:
        case InputEvent::Type::Background:
            // Ends a held press. A release that still arrives goes to whatever is then under the
            // pointer.
            if (Control* held = capture_.get()) {
                capture_ = nullptr;
                held->pointer_capture_lost();
            }
            return false;
        default:
            return false;
    }
}

bool Gui::route_pointer(const InputEvent& event, Vec2 at) {
    using Type = InputEvent::Type;
    if (event.type == Type::PointerPress) {
        Control* target = control_at(at);
        if (capture_) {
            // A press without the release of the last one: start afresh.
            take_pointer(nullptr);
        }
        hide_tooltip();
        update_hover(target, event.touch);
        if (target == nullptr) {
            set_focus(nullptr);
            return false;
        }
        // Controls without focus (such as a window's buttons next to a text
        // field) leave the focus where it is.
        if (target->focus_mode() != FocusMode::None) {
            target->grab_focus();
        }
        // Observers may free the target. The press then counts as taken, with nobody left to
        // deliver it to.
        ObjectRef<Control> held = target;
        capture_ = target;
        offer_to_observers(target, event, at);
        if (!held) {
            return true;
        }
        // If an observer claimed the press, capture_ is now that observer, and the press climbs
        // from there instead of from the target.
        return deliver(capture_.get() ? capture_.get() : target, event, at, true);
    }

    if (Control* holder = capture_.get(); holder != nullptr && !holder->is_visible_in_tree()) {
        // Its window was hidden under the pointer: the press ends here.
        capture_ = nullptr;
        holder->pointer_capture_lost();
    }
    if (event.type == Type::PointerMotion) {
        // While the pointer is captured the hover stays as it was, whatever the pointer crosses. A
        // claim by an observer sends this same event on to the new holder.
        if (Control* holder = capture_.get()) {
            if (offer_to_observers(holder, event, at)) {
                holder = capture_.get();
            }
            return holder != nullptr ? deliver(holder, event, at, true) : true;
        }
        Control* under = control_at(at);
        update_hover(under, event.touch);
        return under != nullptr && deliver(under, event, at, true);
    }

    // Release: to the holder of the press, wherever the pointer is now.
    Control* holder = capture_.get();
    // Cleared before delivery, so a handler sees the pointer as free and an ordinary release does
    // not count as a lost capture.
    capture_ = nullptr;
    if (holder == nullptr) {
        Control* under = control_at(at);
        return under != nullptr && deliver(under, event, at, true);
    }
    offer_to_observers(holder, event, at);
    const bool taken = deliver(holder, event, at, true);
    // Catches up with the hover that stood still during the capture. A lifted finger hovers over
    // nothing.
    update_hover(event.touch ? nullptr : control_at(at));
    return taken;
}

bool Gui::offer_to_observers(Control* holder, const InputEvent& event, Vec2 at) {
    // Outermost first, so a scroll list inside another decides after it.
    std::vector<ObjectRef<Control>> watchers;
    for (Control* c = holder->parent_control(); c != nullptr; c = c->parent_control()) {
        if (c->observes_child_pointer()) {
            watchers.insert(watchers.begin(), c);
        }
    }
    // The first claim ends the round. take_pointer() then tells the old holder, which can drop its
    // pressed state.
    for (const ObjectRef<Control>& w : watchers) {
        if (!w) {
            continue;
        }
        if (w->child_pointer_event(localised(event, *w, at, view_relative_))) {
            take_pointer(w.get());
            return true;
        }
    }
    return false;
}

bool Gui::route_wheel(const InputEvent& event, Vec2 at) {
    Control* under = control_at(at);
    // The wheel does not halt at a Stop control, so a scroll container above a button can still
    // use it.
    return under != nullptr && deliver(under, event, at, false);
}

bool Gui::route_key(const InputEvent& event) {
    Control* focused = focus_.get();
    if (focused == nullptr || !focused->is_visible_in_tree()) {
        return false;
    }
    // Keys go up through the parents until one accepts them.
    for (ObjectRef<Control> c = focused; c; c = c->parent_control()) {
        // Cleared for each control in turn, so that an acceptance left from an earlier event does
        // not count. The signal and gui_input() may both set it, and it is read after both have
        // run.
        c->accepted_ = false;
        c->gui_input_received.emit(event);
        if (c) {
            c->gui_input(event);
        }
        if (c && c->accepted_) {
            return true;
        }
        // The control was freed by its own handler: the event counts as used, and there is no
        // parent left to climb to.
        if (!c) {
            return true;
        }
    }
    return false;
}

bool Gui::deliver(Control* target, const InputEvent& event, Vec2 at, bool stop_at_filter) {
    bool stopped = false;
    for (ObjectRef<Control> c = target; c; c = c->parent_control()) {
        // Ignoring controls are passed over, but the climb goes on through them to their parents.
        if (c->mouse_filter() != MouseFilter::Ignore) {
            c->accepted_ = false;
            const InputEvent local = localised(event, *c, at, view_relative_);
            c->gui_input_received.emit(local);
            if (!c) {
                return true;
            }
            c->gui_input(local);
            if (!c || c->accepted_) {
                return true;
            }
            // A pointer event ends here even if it was not accepted. A wheel event climbs on, yet
            // is reported as taken at the end, so it does not reach the game behind a panel.
            if (c->mouse_filter() == MouseFilter::Stop) {
                stopped = true;
                if (stop_at_filter) {
                    return true;
                }
            }
        }
    }
    return stopped;
}

}  // namespace engine
