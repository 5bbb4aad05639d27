/*
 * Edits one line of UTF-8 text by code points: insert() and erase() decode `text_`, change the
 * characters, encode them again and end in changed_by_user(). `caret_` counts code points too, so
 * it must be turned into a byte offset before `text_` is sliced. gui_input() picks the edit for an
 * event, and draw() lays the text out anew each time, so a change needs no more than a redraw.
 */
#include "engine/gui/LineEdit.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>

#include "engine/gui/Gui.h"
#include "engine/gui/StyleBox.h"
#include "engine/os/InputEvent.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace engine {

LineEdit::LineEdit(std::string name) : Control(std::move(name)) {
    set_focus_mode(FocusMode::All);
    set_cursor_shape(CursorShape::IBeam);
}

// Decodes the whole text at each call: "grüße" has 5 characters in 7 bytes.
int LineEdit::length() const {
    return static_cast<int>(Utf8::decode(text_).size());
}

void LineEdit::set_text(std::string text) {
    std::u32string chars = Utf8::decode(text);
    if (max_length_ > 0 && static_cast<int>(chars.size()) > max_length_) {
        chars.resize(max_length_);
    }
    text_ = Utf8::encode(chars);
    caret_ = static_cast<int>(chars.size());
    queue_redraw();
}

void LineEdit::set_max_length(int characters) {
    max_length_ = std::max(0, characters);
    // Runs the present text through the cut again; this also moves the caret to the end, even when
    // nothing is cut.
    set_text(text_);
}

void LineEdit::set_placeholder(std::string text) {
    placeholder_ = std::move(text);
    queue_redraw();
}

void LineEdit::set_alignment(HAlign align) {
    align_ = align;
    queue_redraw();
}

void LineEdit::set_editable(bool editable) {
    editable_ = editable;
    queue_redraw();
}

void LineEdit::set_caret_column(int column) {
    caret_ = std::clamp(column, 0, length());
    queue_redraw();
}

void LineEdit::insert(const std::string& typed) {
    std::u32string chars = Utf8::decode(text_);
    std::u32string add = Utf8::decode(typed);
    // Line breaks and tabs go before the length is checked, so they use up no room. With a limit
    // of 8 and 6 characters present, 5 typed ones are cut to the first 2.
    std::erase_if(add, [](char32_t c) { return c == U'\n' || c == U'\r' || c == U'\t'; });
    if (max_length_ > 0) {
        const int room = std::max(0, max_length_ - static_cast<int>(chars.size()));
        if (static_cast<int>(add.size()) > room) {
            add.resize(room);
        }
    }
    if (add.empty()) {
        return;
    }
    caret_ = std::clamp(caret_, 0, static_cast<int>(chars.size()));
    chars.insert(static_cast<std::size_t>(caret_), add);
    caret_ += static_cast<int>(add.size());
    text_ = Utf8::encode(chars);
    changed_by_user();
}

// Removes the characters from `from` up to but not including `to`. The clamps absorb the edge
// cases of the keys: backspace at caret 0 asks for -1 to 0, which becomes 0 to 0 and returns
// without a signal; delete at the end does likewise.
void LineEdit::erase(int from, int to) {
    std::u32string chars = Utf8::decode(text_);
    from = std::clamp(from, 0, static_cast<int>(chars.size()));
    to = std::clamp(to, from, static_cast<int>(chars.size()));
    if (from == to) {
        return;
    }
    chars.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    caret_ = from;
    text_ = Utf8::encode(chars);
    changed_by_user();
}

// Comes last in an edit, when text and caret both hold their new state, so a handler of
// text_changed reads a matching pair.
void LineEdit::changed_by_user() {
    queue_redraw();
    text_changed.emit(text_);
}

void LineEdit::gui_input(const InputEvent& event) {
    using Type = InputEvent::Type;
    // Handled before the editable check, so a read-only field can still ask for the focus. The
    // position of the press is not used.
    if (event.type == Type::PointerPress) {
        grab_focus();
        accept_event();
        return;
    }
    if (!has_focus() || !editable_) {
        return;
    }
    if (event.type == Type::Text) {
        insert(event.text);
        accept_event();
        return;
    }
    if (event.type != Type::Key || !event.pressed) {
        return;
    }
    switch (event.key) {
        case SDLK_BACKSPACE:
            erase(caret_ - 1, caret_);
            break;
        case SDLK_DELETE:
            erase(caret_, caret_ + 1);
            break;
        case SDLK_LEFT:
            // In a right-to-left layout the next character lies to the left, so the left key moves
            // the caret forward.
            set_caret_column(caret_ + (is_layout_rtl() ? 1 : -1));
            break;
        case SDLK_RIGHT:
            set_caret_column(caret_ + (is_layout_rtl() ? -1 : 1));
            break;
        case SDLK_HOME:
            set_caret_column(0);
            break;
        case SDLK_END:
            set_caret_column(length());
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            text_submitted.emit(text_);
            break;
        default:
            // Skips accept_event(), so a key the field has no use for stays unaccepted.
            return;
    }
    accept_event();
}

void LineEdit::focus_changed(bool focused) {
    if (Gui* g = gui()) {
        g->show_keyboard(focused);
    }
    if (focused) {
        caret_ = length();
    }
}

Vec2 LineEdit::minimum_size() const {
    Vec2 m;
    if (const auto font = theme_font()) {
        m = {0, std::ceil(font->metrics(theme_font_size()).line_height)};
    }
    if (auto box = theme_stylebox("normal")) {
        m += box->minimum_size();
    }
    return m;
}

void LineEdit::draw(DrawList& list) {
    const Rect2 whole{{}, size()};
    std::shared_ptr<StyleBox> box = theme_stylebox(editable_ ? "normal" : "read_only");
    if (box) {
        box->draw(list, whole);
    }
    if (has_focus() && editable_) {
        if (auto focus = theme_stylebox("focus")) {
            focus->draw(list, whole);
        }
    }
    const Rect2 inner = box ? box->content_rect(whole) : whole;
    const auto font = theme_font();
    if (!font) {
        return;
    }
    const bool empty = text_.empty();
    LayoutOptions o;
    o.size = theme_font_size();
    o.max_width = static_cast<float>(inner.size.x);
    const bool rtl = is_layout_rtl();
    // Right alignment and a right-to-left layout cancel out: there Left becomes Right, Right
    // becomes Left, and Center stays.
    o.align = align_ == HAlign::Center             ? TextAlign::Center
              : ((align_ == HAlign::Right) != rtl) ? TextAlign::Right
                                                   : TextAlign::Left;
    const TextLayout layout = font->layout(empty ? placeholder_ : text_, o);
    const double top = inner.position.y + std::floor((inner.size.y - layout.line_height) / 2);
    TextStyle style;
    style.color = theme_color(empty ? "font_placeholder_color" : "font_color");
    const Vec2 origin{inner.position.x, top + layout.ascent};
    list.draw_text(layout, origin, style);
    if (has_focus() && editable_) {
        // The caret after the glyphs of the characters before it.
        double x = layout.lines.empty() ? 0 : layout.lines.front().x;
        // For an empty text the layout holds the placeholder, whose width must not shift the
        // caret; right and centred alignment then use the edge or the middle of the inner box.
        if (!empty && !layout.lines.empty()) {
            std::vector<int> offsets;
            Utf8::decode(text_, &offsets);
            // The caret becomes a byte offset, as substr() counts bytes: in "für" caret 2 is byte
            // 3.
            const int byte = offsets[std::clamp<std::size_t>(caret_, 0, offsets.size() - 1)];
            const double before = font->width(std::string_view(text_).substr(0, byte), o.size);
            // Right-to-left text starts at its right end.
            const LayoutLine& line = layout.lines.front();
            // With line.x 10, line.width 80 and 30 before the caret, x is 40, or 60 right to left.
            x = line.rtl ? line.x + line.width - before : line.x + before;
        } else if (o.align == TextAlign::Right) {
            x = inner.size.x;
        } else if (o.align == TextAlign::Center) {
            x = inner.size.x / 2;
        }
        const double w = std::max(1, theme_constant("caret_width"));
        list.draw_rect({inner.position.x + x, top, w, layout.line_height},
                       theme_color("caret_color"));
    }
}

}  // namespace engine
