#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/gui/Align.h"
#include "engine/gui/Control.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Texture;

// A push button: a press on it and a release over it fire `pressed`; a
// release elsewhere, a cancelled press (`cancel_press`, or a scroll
// container taking the pointer) or disabling it while held fire nothing.
// Looks per state from the theme: style boxes "normal", "hover", "pressed",
// "disabled" (and "focus" drawn on top while focused), text colours
// "font_color", "font_hover_color", "font_pressed_color",
// "font_disabled_color", "font_focus_color". A flat button draws no boxes.
// An optional icon sits beside the text (after it with `icon_after_text`,
// mirrored in right-to-left layouts), at most `icon_max_width` wide,
// "h_separation" from the text. Its sound name is the "ton" metadata that
// the audio director reads.
class Button : public Control {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    explicit Button(std::string text = {}, std::string name = {});

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    void set_font_size(int size) { add_theme_font_size_override("font_size", size); }

    bool is_flat() const { return flat_; }
    void set_flat(bool flat);
    bool is_disabled() const { return disabled_; }
    void set_disabled(bool disabled);
    bool is_toggle_mode() const { return toggle_; }
    void set_toggle_mode(bool toggle) { toggle_ = toggle; }
    // Toggle state of a toggle button; setting it emits `toggled` only when it changes.
    bool is_button_pressed() const { return toggled_on_; }
    void set_button_pressed(bool on);

    const std::shared_ptr<Texture>& icon() const { return icon_; }
    void set_icon(std::shared_ptr<Texture> icon);
    void set_icon_max_width(double width);
    void set_icon_after_text(bool after);
    void set_text_alignment(HAlign align);

    // Held down right now (press not yet released or cancelled).
    bool is_held() const { return held_; }
    // Drops a press in progress: its release will fire nothing.
    void cancel_press();
    State draw_state() const;

    Signal<> pressed;
    Signal<bool> toggled;
    Signal<> button_down;
    Signal<> button_up;

    Vec2 minimum_size() const override;
    std::string theme_type() const override { return "Button"; }

protected:
    void draw(DrawList& list) override;
    void gui_input(const InputEvent& event) override;
    void pointer_capture_lost() override { cancel_press(); }
    void hover_changed(bool /*hovered*/) override { queue_redraw(); }
    void theme_changed() override { layout_.reset(); }

private:
    void fire();
    Vec2 icon_size() const;
    const TextLayout* layout() const;

    std::string text_;
    bool flat_ = false;
    bool disabled_ = false;
    bool toggle_ = false;
    bool toggled_on_ = false;
    bool held_ = false;
    bool inside_ = false;
    std::shared_ptr<Texture> icon_;
    double icon_max_width_ = 0;
    bool icon_after_ = false;
    HAlign text_align_ = HAlign::Center;
    mutable std::optional<TextLayout> layout_;
};

}  // namespace engine
