/*
 * Lays out and draws one text and works out the room it needs. Setters that affect the layout go
 * through invalidate(), which empties the caches; font(), layout() and minimum_size() refill them
 * on demand from const calls, hence the mutable members. Measuring and drawing both start from
 * options(), so their settings agree. The caches are reused only while the label is inside the
 * tree.
 */
#include "engine/gui/Label.h"

#include <cmath>

#include "engine/gui/Gui.h"
#include "engine/text/Font.h"

namespace engine {

Label::Label(std::string text, std::string name)
    : Control(std::move(name)), text_(std::move(text)) {
    set_mouse_filter(MouseFilter::Ignore);
}

void Label::set_text(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    invalidate();
}

void Label::set_outline(int size, Color color) {
    outline_size_ = std::max(0, size);
    add_theme_color_override("font_outline_color", color);
    invalidate();
}

void Label::set_shadow(Color color, Vec2 offset, int outline_size) {
    shadow_offset_ = offset;
    shadow_outline_size_ = std::max(0, outline_size);
    add_theme_color_override("font_shadow_color", color);
    invalidate();
}

void Label::set_horizontal_alignment(HAlign align) {
    h_align_ = align;
    invalidate();
}

void Label::set_vertical_alignment(VAlign align) {
    v_align_ = align;
    // A redraw is enough: draw() applies this to the finished layout, and the measured size does
    // not depend on it.
    queue_redraw();
}

void Label::set_autowrap(bool wrap) {
    wrap_ = wrap;
    invalidate();
}

void Label::set_ellipsis(bool on) {
    ellipsis_ = on;
    invalidate();
}

void Label::set_max_lines_visible(int lines) {
    max_lines_ = std::max(0, lines);
    invalidate();
}

// The caches go first, so a minimum size asked for because of update_minimum_size() is measured
// afresh.
void Label::invalidate() {
    forget_text();
    queue_redraw();
    update_minimum_size();
}

void Label::forget_text() {
    layout_.reset();
    font_.reset();
    measured_.reset();
}

void Label::enter_tree() {
    Control::enter_tree();
    // The font and the direction come from the new ancestors.
    forget_text();
}

void Label::exit_tree() {
    Control::exit_tree();
    forget_text();
}

LayoutOptions Label::options(float width) const {
    LayoutOptions o;
    o.size = theme_font_size();
    // The box width places the text even without wrapping (alignment, mirroring).
    o.max_width = width;
    o.wrap = wrap_;
    o.ellipsis = ellipsis_;
    o.max_lines = max_lines_;
    o.outline = outline_size_;
    const bool rtl = is_layout_rtl();
    switch (h_align_) {
        case HAlign::Left:
            o.align = rtl ? TextAlign::Right : TextAlign::Left;
            break;
        case HAlign::Center:
            o.align = TextAlign::Center;
            break;
        case HAlign::Right:
            o.align = rtl ? TextAlign::Left : TextAlign::Right;
            break;
    }
    return o;
}

std::shared_ptr<Font> Label::font() const {
    // Out of the tree the looks may change unseen, so nothing is kept there.
    if (!is_inside_tree()) {
        return theme_font();
    }
    // The optional tells "not looked up yet" from "looked up, no font", so a null font is kept
    // too.
    if (!font_) {
        font_ = theme_font();
    }
    return *font_;
}

// Returns null without a font. Otherwise the pointer leads into `layout_` and holds only until the
// caches are dropped or a later call lays the text out again.
const TextLayout* Label::layout() const {
    const auto f = font();
    if (!f) {
        return nullptr;
    }
    const float width = static_cast<float>(size().x);
    if (!layout_ || layout_width_ != width || !is_inside_tree()) {
        layout_ = f->layout(text_, options(width));
        layout_width_ = width;
    }
    return &*layout_;
}

int Label::line_count() const {
    const TextLayout* l = layout();
    return l ? static_cast<int>(l->lines.size()) : 0;
}

bool Label::is_truncated() const {
    const TextLayout* l = layout();
    return l && l->truncated;
}

Vec2 Label::minimum_size() const {
    // A wrapped text is measured again only at another width.
    const double width = wrap_ ? size().x : 0.0;
    // Without wrapping the compared width stays 0, so resizing alone never forces a new
    // measurement.
    if (!measured_ || measured_width_ != width || !is_inside_tree()) {
        measured_ = measure();
        measured_width_ = width;
    }
    return *measured_;
}

Vec2 Label::measure() const {
    const auto font = this->font();
    if (!font) {
        return {};
    }
    const LayoutOptions o = options(static_cast<float>(size().x));
    if (wrap_) {
        // Width comes from the parent; the height follows it.
        if (size().x <= 0) {
            // With no width yet there is nothing to wrap at, so one line's height stands in until
            // size_changed() sees a width.
            return {0, font->metrics(o.size).line_height};
        }
        // The same options as the drawn text: its layout serves both.
        return {0, std::ceil(layout()->height)};
    }
    // Unwrapped text is measured free of the box width and the ellipsis; otherwise the present
    // size would feed back into the minimum.
    LayoutOptions plain = o;
    plain.max_width = 0;
    plain.ellipsis = false;
    const TextMeasure m = font->measure(text_, plain);
    // Empty text still takes one line's height. For the width below, 40.2 measured with an outline
    // of 3 gives 41 + 6 = 47, as the outline counts on both sides.
    const double height = text_.empty() ? font->metrics(o.size).line_height : m.height;
    // A label that may cut its text asks for no width.
    return {ellipsis_ ? 0.0 : std::ceil(m.width) + 2.0 * outline_size_, std::ceil(height)};
}

void Label::size_changed() {
    Control::size_changed();
    // A wrapped label's height depends on its width, so a new width calls for a new minimum.
    // Comparing with the last width told stops the cycle when the resulting resize leaves the
    // width as it was.
    if (wrap_ && size().x != told_width_) {
        told_width_ = size().x;
        update_minimum_size();
    }
}

void Label::draw(DrawList& list) {
    const TextLayout* l = layout();
    if (!l || text_.empty()) {
        return;
    }
    double top = 0;
    if (v_align_ == VAlign::Center) {
        top = std::floor((size().y - l->height) / 2);
    } else if (v_align_ == VAlign::Bottom) {
        top = size().y - l->height;
    }
    const Vec2 origin{0, top + l->ascent};
    TextStyle style;
    style.color = theme_color("font_color");
    if (outline_size_ > 0) {
        style.outline_color = theme_color("font_outline_color");
    }
    style.shadow_color = theme_color("font_shadow_color");
    style.shadow_offset = shadow_offset_;
    style.shadow_from_outline = shadow_outline_size_ > 0;
    if (shadow_outline_size_ > 0 && shadow_outline_size_ != outline_size_ &&
        style.shadow_color.a > 0) {
        // The shadow has an outline width of its own: a layout for it alone.
        LayoutOptions o = options(static_cast<float>(size().x));
        o.outline = shadow_outline_size_;
        const TextLayout shadow = theme_font()->layout(text_, o);
        TextStyle s;
        // Transparent glyphs, so this pass adds only the shadow; it runs first to lie beneath the
        // text.
        s.color = {0, 0, 0, 0};
        s.shadow_color = style.shadow_color;
        s.shadow_offset = shadow_offset_;
        s.shadow_from_outline = true;
        list.draw_text(shadow, origin, s);
        // The shadow is drawn already, so the main pass must not add a second one.
        style.shadow_color = {0, 0, 0, 0};
    }
    list.draw_text(*l, origin, style);
}

}  // namespace engine
