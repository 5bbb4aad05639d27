/*
 * Turns pointer and key events into press signals and draws the button from theme items chosen by
 * its state. gui_input() keeps two flags, held and inside, from press to release, and fire() runs
 * when the release is inside or the accept action arrives with focus. draw_state() reduces the
 * flags to one state, which draw() maps to a style box and a text colour. The shaped text is
 * cached for drawing and dropped when the text or theme changes, while minimum_size() measures the
 * text on its own.
 */
#include "engine/gui/Button.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Gui.h"
#include "engine/gui/StyleBox.h"
#include "engine/os/InputEvent.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {

Button::Button(std::string text, std::string name)
    : Control(std::move(name)), text_(std::move(text)) {
    set_focus_mode(FocusMode::All);
}

void Button::set_text(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    layout_.reset();
    queue_redraw();
    update_minimum_size();
}

void Button::set_flat(bool flat) {
    flat_ = flat;
    queue_redraw();
}

void Button::set_disabled(bool disabled) {
    if (disabled == disabled_) {
        return;
    }
    disabled_ = disabled;
    // A held button gets its button_up here, without pressed. The later release then finds nothing
    // held, and gui_input() ignores events while disabled anyway.
    if (disabled_) {
        cancel_press();
    }
    queue_redraw();
}

void Button::set_button_pressed(bool on) {
    // Without toggle mode this does nothing. A change made here emits toggled but not pressed,
    // which is left to fire().
    if (!toggle_ || on == toggled_on_) {
        return;
    }
    toggled_on_ = on;
    queue_redraw();
    toggled.emit(on);
}

void Button::set_icon(std::shared_ptr<Texture> icon) {
    icon_ = std::move(icon);
    queue_redraw();
    update_minimum_size();
}

void Button::set_icon_max_width(double width) {
    icon_max_width_ = std::max(0.0, width);
    queue_redraw();
    update_minimum_size();
}

void Button::set_icon_after_text(bool after) {
    icon_after_ = after;
    queue_redraw();
}

void Button::set_text_alignment(HAlign align) {
    text_align_ = align;
    queue_redraw();
}

void Button::cancel_press() {
    if (!held_) {
        return;
    }
    // The flags are cleared before the signal, so a listener sees the button as no longer held,
    // and a nested call returns early without a second button_up.
    held_ = false;
    inside_ = false;
    queue_redraw();
    button_up.emit();
}

Button::State Button::draw_state() const {
    if (disabled_) {
        return State::Disabled;
    }
    // Order matters: disabled beats all else, and a toggled-on button stays Pressed even while its
    // press is dragged off it.
    if ((held_ && inside_) || (toggle_ && toggled_on_)) {
        return State::Pressed;
    }
    if (held_) {
        // Held but dragged off it: it would not fire now.
        return State::Normal;
    }
    if (hovered()) {
        return State::Hover;
    }
    return State::Normal;
}

void Button::fire() {
    // The toggle state flips before either signal, so a pressed listener already reads the new
    // value.
    if (toggle_) {
        toggled_on_ = !toggled_on_;
        toggled.emit(toggled_on_);
    }
    queue_redraw();
    pressed.emit();
}

void Button::gui_input(const InputEvent& event) {
    if (disabled_) {
        return;
    }
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::PointerPress:
            held_ = true;
            inside_ = true;
            queue_redraw();
            button_down.emit();
            break;
        case Type::PointerMotion:
            if (held_) {
                // Redraw only when the pointer crosses the edge; the look does not depend on where
                // inside it is.
                const bool inside = has_point(event.position);
                if (inside != inside_) {
                    inside_ = inside;
                    queue_redraw();
                }
            }
            break;
        case Type::PointerRelease:
            if (held_) {
                // A release with no press held is ignored. The hit test uses the release position
                // itself, so it does not rely on an earlier motion event, and button_up comes
                // before toggled and pressed.
                held_ = false;
                const bool inside = has_point(event.position);
                inside_ = false;
                queue_redraw();
                button_up.emit();
                if (inside) {
                    fire();
                }
            }
            break;
        case Type::Key:
            // The key path fires at once, without button_down or button_up and without the Pressed
            // look of a held pointer.
            if (event.is_action_pressed("ui_accept") && has_focus()) {
                fire();
                accept_event();
            }
            break;
        default:
            break;
    }
}

// The returned pointer refers to the cached layout and holds until the cache is reset, so use it
// at once and do not store it. Null means there is no font, and then no text is drawn.
const TextLayout* Button::layout() const {
    const auto font = theme_font();
    if (!font) {
        return nullptr;
    }
    if (!layout_) {
        LayoutOptions o;
        o.size = theme_font_size();
        layout_ = font->layout(text_, o);
    }
    return &*layout_;
}

Vec2 Button::icon_size() const {
    if (!icon_) {
        return {};
    }
    Vec2 s = icon_->size();
    // Scales down only and keeps the proportions: a 64 x 32 icon with a limit of 16 becomes 16 x
    // 8. A limit of 0 means no limit.
    if (icon_max_width_ > 0 && s.x > icon_max_width_ && s.x > 0) {
        s = s * (icon_max_width_ / s.x);
    }
    return s;
}

Vec2 Button::minimum_size() const {
    Vec2 content;
    if (!text_.empty()) {
        if (const auto font = theme_font()) {
            const TextMeasure m = font->measure(text_, theme_font_size());
            content = {std::ceil(m.width), std::ceil(m.height)};
        }
    }
    const Vec2 icon = icon_size();
    // Must use the same gap rule as draw(): the separation counts only when there is both text and
    // an icon.
    if (icon.x > 0) {
        const double gap = text_.empty() ? 0 : theme_constant("h_separation");
        content.x += icon.x + gap;
        content.y = std::max(content.y, icon.y);
    }
    Vec2 frame;
    // The frame is the largest over the four states, so the button does not change size when it is
    // hovered, pressed or disabled.
    for (const char* state : {"normal", "hover", "pressed", "disabled"}) {
        if (auto box = theme_stylebox(state)) {
            frame = {std::max(frame.x, box->minimum_size().x),
                     std::max(frame.y, box->minimum_size().y)};
        }
    }
    return content + frame;
}

void Button::draw(DrawList& list) {
    const State state = draw_state();
    const char* box_name = "normal";
    const char* color_name = "font_color";
    switch (state) {
        case State::Normal:
            break;
        case State::Hover:
            box_name = "hover";
            color_name = "font_hover_color";
            break;
        case State::Pressed:
            box_name = "pressed";
            color_name = "font_pressed_color";
            break;
        case State::Disabled:
            box_name = "disabled";
            color_name = "font_disabled_color";
            break;
    }
    const Rect2 whole{{}, size()};
    std::shared_ptr<StyleBox> box = theme_stylebox(box_name);
    if (!box) {
        // A theme may leave out a state's box; the normal one stands in.
        box = theme_stylebox("normal");
    }
    // A flat button skips the box but still uses its content rectangle below, so switching flat
    // does not shift the text.
    if (box && !flat_) {
        box->draw(list, whole);
    }
    if (has_focus() && state != State::Disabled) {
        if (auto focus = theme_stylebox("focus")) {
            focus->draw(list, whole);
        }
        // The focus colour replaces just the normal one; hover and pressed colours stay visible on
        // a focused button.
        if (state == State::Normal) {
            color_name = "font_focus_color";
        }
    }
    const Rect2 inner = box ? box->content_rect(whole) : whole;
    const TextLayout* text = text_.empty() ? nullptr : layout();
    const Vec2 icon = icon_size();
    const double gap = (text && icon.x > 0) ? theme_constant("h_separation") : 0;
    const double text_w = text ? text->width : 0;
    const double total = text_w + icon.x + gap;
    double left = inner.position.x;
    if (text_align_ == HAlign::Center) {
        left = inner.position.x + std::floor((inner.size.x - total) / 2);
    } else if ((text_align_ == HAlign::Right) != is_layout_rtl()) {
        left = inner.end().x - total;
    }
    // The icon follows the text in reading order.
    const bool icon_first = icon_after_ == is_layout_rtl();
    // Icon before text in left-to-right, or after text in right-to-left, puts the icon on the
    // left. With left 10, icon 16 and gap 4 the text then starts at 30.
    const double icon_x = icon_first ? left : left + text_w + gap;
    const double text_x = icon_first ? left + icon.x + gap : left;
    const Color tint = theme_color(color_name);
    if (icon_ && icon.x > 0) {
        const double y = inner.position.y + std::floor((inner.size.y - icon.y) / 2);
        list.draw_texture_rect(icon_, {icon_x, y, icon.x, icon.y}, disabled_ ? tint : Color{});
    }
    if (text) {
        const double top = inner.position.y + std::floor((inner.size.y - text->height) / 2);
        TextStyle style;
        style.color = tint;
        // The text is placed by its baseline, hence the ascent added to the top of the line.
        list.draw_text(*text, {text_x, top + text->ascent}, style);
    }
}

}  // namespace engine
