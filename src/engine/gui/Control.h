#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Rect2.h"
#include "engine/core/Signal.h"
#include "engine/core/Vec2.h"
#include "engine/gui/Side.h"
#include "engine/render/CanvasItem.h"

namespace engine {

class Container;
class Font;
class Gui;
class InputEvent;
class StyleBox;
class Theme;

enum class LayoutPreset {
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    CenterLeft,
    CenterTop,
    CenterRight,
    CenterBottom,
    Center,
    LeftWide,
    TopWide,
    RightWide,
    BottomWide,
    VCenterWide,
    HCenterWide,
    FullRect,
};

// Which way a control grows when its minimum is larger than its offsets allow.
enum class GrowDirection { Begin, End, Both };

// Bits of `size_flags_*`: how a container places a child in the space it offers.
// Without Fill the child keeps its minimum, at the start unless told otherwise.
namespace SizeFlags {
constexpr int ShrinkBegin = 0;
constexpr int Fill = 1;
constexpr int Expand = 2;
constexpr int ShrinkCenter = 4;
constexpr int ShrinkEnd = 8;
constexpr int ExpandFill = Fill | Expand;
}  // namespace SizeFlags

// Stop: takes pointer events (and ends their way up); Pass: sees them and
// lets those it does not accept go on to its parent; Ignore: never the target
// (its children still can be).
enum class MouseFilter { Stop, Pass, Ignore };

enum class FocusMode { None, Click, All };

enum class CursorShape { Arrow, PointingHand, IBeam, Move, Drag, Forbidden };

enum class LayoutDirection { Inherit, Locale, Ltr, Rtl };

// The base of every interface element: a rectangle placed by anchors (shares
// of the parent's rectangle) and four offsets from them, never smaller than
// its combined minimum when laid out from them. The one exception is an
// explicit `set_size`: it holds even below the minimum (a fitted dialog
// panel relies on this) until the next layout from anchors and offsets
// (the parent resizing, an anchor, offset or minimum changing) raises it again.
// Containers place their children; other parents leave them to their anchors.
// Anchors and offsets are never mirrored for right-to-left layouts: rows,
// grids, flows and default text alignment are.
// Top-level controls (whose parent is no control) are laid out in the view.
class Control : public CanvasItem {
public:
    Control();
    explicit Control(std::string name);
    ~Control() override;

    // --- anchors and offsets --------------------------------------------
    double anchor(Side side) const { return anchors_[static_cast<int>(side)]; }
    // Keeping the offset keeps the edge's distance to the new anchor; else
    // the edge stays where it is and the offset changes.
    void set_anchor(Side side, double value, bool keep_offset = false);
    double offset(Side side) const { return offsets_[static_cast<int>(side)]; }
    void set_offset(Side side, double value);
    void set_offsets(double left, double top, double right, double bottom);
    void set_anchors_preset(LayoutPreset preset, bool keep_offsets = false);
    // Anchors of the preset and offsets that give the control its minimum
    // size there, `margin` in from the parent's edges.
    void set_anchors_and_offsets_preset(LayoutPreset preset, double margin = 0.0);
    // Anchors and offsets of the preset, offsets set to zero (full rect fills).
    void set_offsets_preset(LayoutPreset preset, double margin = 0.0);

    GrowDirection h_grow_direction() const { return h_grow_; }
    GrowDirection v_grow_direction() const { return v_grow_; }
    void set_h_grow_direction(GrowDirection d);
    void set_v_grow_direction(GrowDirection d);

    // --- rectangle --------------------------------------------------------
    // In the parent control (or the view for a top-level control).
    Vec2 position() const { return position_; }
    Vec2 size() const { return size_; }
    Rect2 rect() const { return {position_, size_}; }
    void set_position(Vec2 position);
    // Exactly this size, even below the minimum (see the class comment).
    void set_size(Vec2 size);
    void set_rect(const Rect2& rect);
    // In view units, through the canvas transform.
    Vec2 global_position() const;
    void set_global_position(Vec2 position);
    Rect2 global_rect() const;
    // The rectangle of the parent control, or of the view.
    Rect2 parent_area() const;

    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 scale);
    double rotation() const { return rotation_; }
    void set_rotation(double radians);
    Vec2 pivot_offset() const { return pivot_; }
    void set_pivot_offset(Vec2 pivot);

    // --- minimum size -----------------------------------------------------
    Vec2 custom_minimum_size() const { return custom_min_; }
    void set_custom_minimum_size(Vec2 size);
    // What the control's content needs (its own rule), without the custom size.
    virtual Vec2 minimum_size() const { return {}; }
    // The larger of the custom and the content minimum on each axis. Kept
    // inside the tree until `update_minimum_size`, a theme change or a move.
    Vec2 combined_minimum_size() const;
    // To be called when what `minimum_size` answers has changed.
    void update_minimum_size();

    // --- size flags -------------------------------------------------------
    int size_flags_horizontal() const { return h_flags_; }
    int size_flags_vertical() const { return v_flags_; }
    void set_size_flags_horizontal(int flags);
    void set_size_flags_vertical(int flags);
    double stretch_ratio() const { return stretch_ratio_; }
    void set_stretch_ratio(double ratio);

    // --- drawing ----------------------------------------------------------
    bool clip_contents() const { return clips_children(); }
    void set_clip_contents(bool clip) { set_clip_children(clip); }
    Rect2 clip_rect() const override { return {{}, size_}; }
    Transform2D local_transform() const override;

    // --- input ------------------------------------------------------------
    MouseFilter mouse_filter() const { return mouse_filter_; }
    void set_mouse_filter(MouseFilter filter) { mouse_filter_ = filter; }
    CursorShape cursor_shape() const { return cursor_; }
    void set_cursor_shape(CursorShape shape) { cursor_ = shape; }
    const std::string& tooltip() const { return tooltip_; }
    void set_tooltip(std::string text) { tooltip_ = std::move(text); }
    // Whether a point in local coordinates lies on the control.
    virtual bool has_point(Vec2 local) const;
    // Called from `gui_input`: the event goes no further.
    void accept_event();

    FocusMode focus_mode() const { return focus_mode_; }
    void set_focus_mode(FocusMode mode);
    void grab_focus();
    void release_focus();
    bool has_focus() const;

    // --- layout direction -------------------------------------------------
    LayoutDirection layout_direction() const { return direction_; }
    void set_layout_direction(LayoutDirection direction);
    // Inherit follows the parent control (or the view's direction for a
    // top-level control); Locale follows the language.
    bool is_layout_rtl() const;

    // --- theme --------------------------------------------------------------
    const std::shared_ptr<Theme>& theme() const { return theme_; }
    void set_theme(std::shared_ptr<Theme> theme);
    // The kind name used for theme lookups ("Button", "Label", ...).
    virtual std::string theme_type() const { return "Control"; }
    // Looks up this kind name instead of `theme_type` (empty: the kind's own).
    void set_theme_type(std::string type);
    void add_theme_stylebox_override(const std::string& name, std::shared_ptr<StyleBox> box);
    void add_theme_color_override(const std::string& name, Color color);
    void add_theme_font_override(const std::string& name, std::shared_ptr<Font> font);
    void add_theme_font_size_override(const std::string& name, int size);
    void add_theme_constant_override(const std::string& name, int value);
    void remove_theme_stylebox_override(const std::string& name);
    void remove_theme_color_override(const std::string& name);
    // Own overrides, then the themes of the ancestors, then the view's base
    // theme, then the engine's defaults (the fallback font for fonts).
    std::shared_ptr<StyleBox> theme_stylebox(const std::string& name) const;
    Color theme_color(const std::string& name) const;
    std::shared_ptr<Font> theme_font(const std::string& name = "font") const;
    int theme_font_size(const std::string& name = "font_size") const;
    int theme_constant(const std::string& name) const;
    bool has_theme_stylebox_override(const std::string& name) const {
        return box_overrides_.count(name) > 0;
    }

    // The GUI this control is routed by (null outside a tree with one).
    Gui* gui() const;

    // --- signals ------------------------------------------------------------
    Signal<> resized;
    Signal<> minimum_size_changed;
    Signal<> size_flags_changed;
    Signal<> focus_entered;
    Signal<> focus_exited;
    Signal<> mouse_entered;
    Signal<> mouse_exited;
    // Every event the GUI hands this control, position in local coordinates.
    Signal<const InputEvent&> gui_input_received;

    // Called by containers and the GUI.
    void fit_rect(const Rect2& rect);
    // Lays this control out again from its anchors and offsets.
    void update_layout();
    Control* parent_control() const { return parent_control_; }
    // The nearest control above, past nodes that are no controls.
    const Control* control_above() const;

protected:
    friend class Gui;
    friend class Container;

    // Handles an event routed to this control: position and movement in
    // local coordinates (the view position is `Gui::pointer_position`); call
    // `accept_event` to keep it from going further.
    virtual void gui_input(const InputEvent& /*event*/) {}
    // The pointer capture was taken away (a scroll container began a drag).
    virtual void pointer_capture_lost() {}
    // A scroll container ancestor may watch its content's pointer events
    // first; returning true takes the pointer from the control pressed.
    virtual bool observes_child_pointer() const { return false; }
    virtual bool child_pointer_event(const InputEvent& /*event*/) { return false; }
    virtual void hover_changed(bool /*hovered*/) {}
    virtual void focus_changed(bool /*focused*/) {}
    // After the size changed: containers place their children here.
    virtual void size_changed();
    virtual void theme_changed() {}

    void enter_tree() override;
    void post_enter_tree() override;
    void exit_tree() override;
    void parent_changed() override;

    bool hovered() const { return hovered_; }

private:
    void apply_rect(Vec2 position, Vec2 size);
    void compute_offsets(Vec2 position, Vec2 size);
    void propagate_theme_changed();
    void visibility_toggled();
    std::string lookup_type() const {
        return type_variation_.empty() ? theme_type() : type_variation_;
    }
    void minimum_changed_upward();
    Container* parent_container() const;

    double anchors_[4] = {0, 0, 0, 0};
    double offsets_[4] = {0, 0, 0, 0};
    GrowDirection h_grow_ = GrowDirection::End;
    GrowDirection v_grow_ = GrowDirection::End;
    Vec2 position_;
    Vec2 size_;
    Vec2 scale_{1, 1};
    double rotation_ = 0;
    Vec2 pivot_;
    Vec2 custom_min_;
    mutable std::optional<Vec2> min_cache_;
    int h_flags_ = SizeFlags::Fill;
    int v_flags_ = SizeFlags::Fill;
    double stretch_ratio_ = 1.0;
    MouseFilter mouse_filter_ = MouseFilter::Stop;
    CursorShape cursor_ = CursorShape::Arrow;
    std::string tooltip_;
    FocusMode focus_mode_ = FocusMode::None;
    LayoutDirection direction_ = LayoutDirection::Inherit;
    std::shared_ptr<Theme> theme_;
    std::string type_variation_;
    std::map<std::string, std::shared_ptr<StyleBox>> box_overrides_;
    std::map<std::string, Color> color_overrides_;
    std::map<std::string, std::shared_ptr<Font>> font_overrides_;
    std::map<std::string, int> font_size_overrides_;
    std::map<std::string, int> constant_overrides_;
    Control* parent_control_ = nullptr;
    bool is_container_ = false;
    bool hovered_ = false;
    bool in_layout_ = false;
    bool accepted_ = false;
};

}  // namespace engine
