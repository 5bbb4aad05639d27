#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Signal.h"
#include "engine/gui/Control.h"
#include "engine/os/ViewScale.h"

namespace engine {

class Display;
class Font;
class Texture;
class Theme;

// The interface of one scene tree: the view the top-level controls are laid
// out in, the base theme and fallback font, the view's layout direction, and
// the routing of input to controls. Pointer events go to the control under
// the pointer, top layer first and in reverse draw order, and from there up
// through controls that let them pass; a press captures the pointer until
// its release. Keys go to the focused control. What no control takes is left
// to the tree's `input` and `unhandled_input`. Installs itself as the tree's
// input router for its lifetime.
class Gui final : public InputRouter {
public:
    explicit Gui(SceneTree& tree);
    ~Gui() override;
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    // The gui that routes `node`'s tree, or null.
    static Gui* of(const Node* node);

    SceneTree& tree() const { return tree_; }

    // --- view ---------------------------------------------------------------
    void set_window_size(Vec2 pixels);
    // Takes the window size and keyboard height from `display` and follows
    // its size changes; the display must outlive this GUI.
    void follow(Display& display);
    const ViewScale& view_scale() const { return scale_; }
    Vec2 view_size() const { return scale_.view_size(); }
    // Lays out every top-level control in the view again.
    void relayout();

    // --- looks ----------------------------------------------------------------
    const std::shared_ptr<Theme>& theme() const { return theme_; }
    void set_theme(std::shared_ptr<Theme> theme);
    const std::shared_ptr<Theme>& default_theme() const { return default_theme_; }
    const std::shared_ptr<Font>& fallback_font() const { return fallback_font_; }
    void set_fallback_font(std::shared_ptr<Font> font);

    // --- direction --------------------------------------------------------
    // The view's own direction: Locale (the default) follows `set_locale_rtl`.
    void set_layout_direction(LayoutDirection direction);
    LayoutDirection layout_direction() const { return direction_; }
    void set_locale_rtl(bool rtl);
    bool locale_rtl() const { return locale_rtl_; }
    bool is_rtl() const;

    // --- focus, hover, capture ------------------------------------------------
    Control* focus_owner() const { return focus_.get(); }
    Control* hovered() const { return hovered_.get(); }
    Control* pointer_capture() const { return capture_.get(); }
    // Seconds the mouse must rest on a control before its tooltip shows.
    static constexpr double kTooltipDelay = 0.7;
    // The tooltip shown now, or null.
    Control* tooltip() const { return tooltip_panel_.get(); }

    // Where the pointer was at its last event, in view units.
    Vec2 pointer_position() const { return pointer_; }
    // The shape the pointer should show: that of the control under it.
    CursorShape cursor_shape() const;
    // Hands the captured pointer to `control`; the old holder is told.
    void take_pointer(Control* control);

    // --- services for controls -------------------------------------------
    // Pictures named in rich text; without a loader none load.
    void set_texture_loader(std::function<std::shared_ptr<Texture>(const std::string&)> loader) {
        texture_loader_ = std::move(loader);
    }
    std::shared_ptr<Texture> load_texture(const std::string& path) const;
    // The platform's on-screen keyboard: text fields ask for it while focused.
    void set_keyboard_handler(std::function<void(bool)> handler) {
        keyboard_handler_ = std::move(handler);
    }
    void show_keyboard(bool show);
    bool keyboard_shown() const { return keyboard_shown_; }
    // Height of the keyboard as the platform reports it, in window pixels.
    void set_keyboard_height(double pixels) { keyboard_pixels_ = pixels; }
    // The same in view units (0 while it is hidden).
    double keyboard_height() const;

    // Runs before any control sees an event; returning true consumes it.
    void add_input_hook(const Node* owner, std::function<bool(const InputEvent&)> hook);

    // The control a pointer at `view_position` would reach, or null.
    Control* control_at(Vec2 view_position) const;

    bool route_input(SceneTree& tree, const InputEvent& event) override;

    Signal<Control*> focus_changed;

private:
    friend class Control;

    struct Hook {
        std::shared_ptr<const NodeLife> owner;
        bool owned = false;
        std::function<bool(const InputEvent&)> fn;
    };

    void set_focus(Control* control);
    void control_leaving(Control* control);
    void notify_direction_changed();
    bool run_hooks(const InputEvent& event);
    bool route_pointer(const InputEvent& event, Vec2 view_position);
    bool route_wheel(const InputEvent& event, Vec2 view_position);
    bool route_key(const InputEvent& event);
    // Up from `target` while the controls let the event pass.
    bool deliver(Control* target, const InputEvent& event, Vec2 view_position, bool stop_at_filter);
    // Scroll containers above the pointer's holder may claim the pointer.
    bool offer_to_observers(Control* holder, const InputEvent& event, Vec2 view_position);
    void update_hover(Control* now, bool touch = false);
    void show_tooltip();
    void hide_tooltip();

    SceneTree& tree_;
    InputRouter* previous_router_ = nullptr;
    ViewScale scale_;
    std::shared_ptr<Theme> theme_;
    std::shared_ptr<Theme> default_theme_;
    std::shared_ptr<Font> fallback_font_;
    LayoutDirection direction_ = LayoutDirection::Locale;
    bool locale_rtl_ = false;
    ObjectRef<Control> focus_;
    ObjectRef<Control> hovered_;
    ObjectRef<Control> capture_;
    std::vector<Hook> hooks_;
    std::function<std::shared_ptr<Texture>(const std::string&)> texture_loader_;
    std::function<void(bool)> keyboard_handler_;
    bool keyboard_shown_ = false;
    double keyboard_pixels_ = 0;
    Vec2 pointer_;
    std::shared_ptr<SceneTreeTimer> tooltip_timer_;
    ObjectRef<Node> tooltip_layer_;
    ObjectRef<Control> tooltip_panel_;
    Vec2 view_relative_;
    Display* display_ = nullptr;
    ConnectionId display_connection_ = 0;
};

}  // namespace engine
