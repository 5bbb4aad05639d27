/*
 * Turns markup into a flat list of words, pictures and breaks, gives them bidi levels paragraph by
 * paragraph, then breaks them into lines for measuring and painting. Parsing is put off until
 * break_lines finds parsed_ false. Lines are not stored: the line count, content height, fitted
 * minimum size and drawing each break them again, while the items and the text box are kept. New
 * markup makes the items stale; a change of theme or wrapping drops just the text box.
 */
#include "engine/gui/RichTextLabel.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/gui/Gui.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/TextShaper.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// What a picture is to the bidi algorithm: a neutral object in the line.
constexpr char32_t kObject = 0xfffc;

// The number after "height=" in an image tag's attributes; 0 when absent.
double tag_height(std::string_view attributes) {
    const auto at = attributes.find("height=");
    if (at == std::string_view::npos) {
        return 0;
    }
    // Skips the seven characters of "height=".
    std::string_view digits = attributes.substr(at + 7);
    int value = 0;
    // Reading stops at the first non-digit, so "24px" gives 24; without a number, or on overflow,
    // value stays 0, which later means the picture's own height.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return std::max(0, value);
}

}  // namespace

RichTextLabel::RichTextLabel(std::string markup, std::string name)
    : Control(std::move(name)), markup_(std::move(markup)) {
    set_mouse_filter(MouseFilter::Ignore);
}

void RichTextLabel::set_text(std::string markup) {
    markup_ = std::move(markup);
    parsed_ = false;
    invalidate();
}

void RichTextLabel::set_fit_content(bool fit) {
    fit_content_ = fit;
    invalidate();
}

void RichTextLabel::set_autowrap(bool wrap) {
    wrap_ = wrap;
    invalidate();
}

void RichTextLabel::set_horizontal_alignment(HAlign align) {
    align_ = align;
    // Alignment shifts finished lines while drawing, so neither the text box nor the minimum size
    // depends on it.
    queue_redraw();
}

void RichTextLabel::invalidate() {
    // The box depends on font, size and items, so it is measured again at the next use.
    text_box_.reset();
    queue_redraw();
    update_minimum_size();
}

int RichTextLabel::font_size() const {
    return theme_font_size("normal_font_size");
}

void RichTextLabel::parse() {
    items_.clear();
    std::string word;
    // Empty words are never stored, because an empty text is what marks an item as a picture or a
    // break.
    auto flush_word = [&] {
        if (!word.empty()) {
            items_.push_back({word, {}, 0, false, nullptr});
            word.clear();
        }
    };
    std::string_view s = markup_;
    std::size_t i = 0;
    while (i < s.size()) {
        // The escapes join the current word instead of ending it: "a[lb]b" is the single word
        // "a[b".
        if (s.substr(i, 4) == "[lb]") {
            word += '[';
            i += 4;
        } else if (s.substr(i, 4) == "[rb]") {
            word += ']';
            i += 4;
        } else if (s.substr(i, 4) == "[img" && (s.size() > i + 4) &&
                   (s[i + 4] == ']' || s[i + 4] == ' ')) {
            const auto close = s.find(']', i);
            const auto end = s.find("[/img]", close == std::string_view::npos ? i : close);
            // An unfinished tag is plain text: its bracket joins the word and scanning goes on at
            // the next character.
            if (close == std::string_view::npos || end == std::string_view::npos) {
                word += s[i++];
                continue;
            }
            flush_word();
            Item pic;
            // For "[img height=24]a.png[/img]" at i = 0, close is 14 and end is 20: the attributes
            // are " height=24", the path is "a.png", and scanning resumes at 26.
            pic.height = tag_height(s.substr(i + 4, close - i - 4));
            pic.path = std::string(s.substr(close + 1, end - close - 1));
            // With no GUI the texture stays null and the item takes no room.
            if (const Gui* g = gui()) {
                pic.texture = g->load_texture(pic.path);
            }
            items_.push_back(std::move(pic));
            i = end + 6;
        } else if (s[i] == '\n') {
            flush_word();
            Item brk;
            brk.line_break = true;
            items_.push_back(brk);
            ++i;
        } else if (s[i] == ' ') {
            // A space stays with the word before it and ends it, so "a  b" gives "a ", " " and
            // "b".
            word += ' ';
            flush_word();
            ++i;
        } else {
            word += s[i++];
        }
    }
    flush_word();
    resolve_levels();
    text_box_.reset();
    // Outside the tree the flag stays false, so the next break_lines parses again and pictures get
    // another chance to load once a GUI is reachable.
    parsed_ = is_inside_tree();
}

// Words are shaped one by one, so their order on a line comes from the
// levels of their whole paragraph, as one Label would see it.
void RichTextLabel::resolve_levels() {
    for (std::size_t first = 0; first < items_.size();) {
        std::size_t end = first;
        while (end < items_.size() && !items_[end].line_break) {
            ++end;
        }
        std::u32string text;
        // Offsets in code points, with the total added last, so an item spans two neighbouring
        // entries: "ab ", a picture and "c" give 0, 3, 4, 5.
        std::vector<std::size_t> starts;
        for (std::size_t i = first; i < end; ++i) {
            starts.push_back(text.size());
            text +=
                items_[i].text.empty() ? std::u32string(1, kObject) : Utf8::decode(items_[i].text);
        }
        starts.push_back(text.size());
        const bool rtl = TextShaper::base_is_rtl(text, TextDirection::Auto);
        const std::vector<int> levels = TextShaper::levels(text, rtl);
        for (std::size_t i = first; i < end; ++i) {
            Item& it = items_[i];
            const auto begin = levels.begin() + static_cast<std::ptrdiff_t>(starts[i - first]);
            const auto stop = levels.begin() + static_cast<std::ptrdiff_t>(starts[i - first + 1]);
            const bool spaced = !it.text.empty() && it.text.back() == ' ';
            // The trailing space is left out of the word's level. An item that is only a space has
            // an empty word part and falls back to the space's level.
            const auto word_end = spaced ? stop - 1 : stop;
            it.rtl = rtl;
            // A word of mixed levels ("2×" in Arabic) stands where its lowest
            // level puts it; its shaping orders the rest.
            it.level = begin < word_end ? *std::min_element(begin, word_end)
                                        : (begin < stop ? *begin : (rtl ? 1 : 0));
            it.space_level = spaced ? *(stop - 1) : it.level;
        }
        first = end + 1;
    }
}

std::string RichTextLabel::plain_text() const {
    // Parses on each call, whatever parsed_ says, and so replaces items_ and drops the text box.
    const_cast<RichTextLabel*>(this)->parse();
    std::string out;
    for (const Item& it : items_) {
        out += it.line_break ? "\n" : it.text;
    }
    return out;
}

// With trailing false, a word is measured without its last space; pictures and breaks ignore the
// flag.
double RichTextLabel::item_width(const Item& item, bool trailing) const {
    if (item.line_break) {
        return 0;
    }
    if (item.text.empty()) {
        if (!item.texture || item.texture->height() <= 0) {
            return 0;
        }
        const double h = item.height > 0 ? item.height : item.texture->height();
        // A 64x32 texture asked to be 24 high is 24 * 64 / 32 = 48 wide; the check above rules out
        // a division by zero.
        return h * item.texture->width() / item.texture->height();
    }
    const auto font = theme_font();
    if (!font) {
        return 0;
    }
    std::string_view t = item.text;
    if (!trailing && !t.empty() && t.back() == ' ') {
        t.remove_suffix(1);
    }
    return font->width(t, font_size());
}

double RichTextLabel::item_height(const Item& item) const {
    if (item.text.empty() && item.texture) {
        return item.height > 0 ? item.height : item.texture->height();
    }
    // Words report 0 because each line already starts at the text's line height.
    return 0;
}

// The primary face's box, grown to the glyphs the text really shows: a
// fallback face (Arabic) may reach further above or below the baseline.
const RichTextLabel::TextBox& RichTextLabel::text_box() const {
    if (text_box_) {
        return *text_box_;
    }
    TextBox box;
    if (const auto font = theme_font()) {
        const FontMetrics m = font->metrics(font_size());
        box.ascent = m.ascent;
        box.descent = m.descent;
        LayoutOptions o;
        o.size = font_size();
        for (const Item& it : items_) {
            for (const GlyphQuad& q : font->layout(it.text, o).glyphs) {
                // Glyph y is relative to the baseline and negative above it: a quad at -14 with
                // height 18 needs ascent 14 and descent 4.
                box.ascent = std::max<double>(box.ascent, -q.y);
                box.descent = std::max<double>(box.descent, q.y + q.h);
            }
        }
        box.line_height = std::max<double>(m.line_height, box.ascent + box.descent);
    }
    text_box_ = box;
    return *text_box_;
}

std::vector<RichTextLabel::Line> RichTextLabel::break_lines(double width) const {
    if (!parsed_) {
        const_cast<RichTextLabel*>(this)->parse();
    }
    // Read after parsing, since parse drops the box and its size depends on the items.
    const double text_h = text_box().line_height;
    // Starting with one line gives empty text the height of a line.
    std::vector<Line> lines(1);
    lines.back().height = text_h;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& it = items_[i];
        if (it.line_break) {
            lines.emplace_back();
            lines.back().height = text_h;
            continue;
        }
        const double fit = item_width(it, false);
        const double full = item_width(it, true);
        Line* line = &lines.back();
        // A trailing space may hang over the edge: at width 100, a line of 60 takes a word of 40
        // plus space. The check for an empty line lets an overlong word stand alone without a
        // blank line before it, and width 0 means no wrapping.
        if (wrap_ && width > 0 && !line->items.empty() && line->width + fit > width) {
            lines.emplace_back();
            lines.back().height = text_h;
            // Adding a line may move the vector's storage, so the pointer is taken again.
            line = &lines.back();
        }
        // This x is in reading order; place_in_display_order replaces it.
        line->items.push_back({i, line->width, fit});
        line->width += full;
        line->height = std::max(line->height, item_height(it));
    }
    // Trailing spaces do not count for alignment.
    for (Line& line : lines) {
        if (!line.items.empty()) {
            const Placed& last = line.items.back();
            // Must come before the reordering, while the last item in reading order is still the
            // one furthest right.
            line.width = last.x + last.width;
        }
        place_in_display_order(line);
    }
    return lines;
}

// Each word, and the space after it (none after the line's last), at its
// own level; laid from the left end in the display order of those levels.
void RichTextLabel::place_in_display_order(Line& line) const {
    struct Piece {
        double width = 0;
        Placed* word = nullptr;  // null: a space
    };
    std::vector<Piece> pieces;
    std::vector<int> levels;
    for (std::size_t k = 0; k < line.items.size(); ++k) {
        Placed& p = line.items[k];
        const Item& it = items_[p.item];
        pieces.push_back({p.width, &p});
        levels.push_back(it.level);
        // The gap comes from the reading-order positions, so all pieces are gathered before the
        // loop below overwrites any x.
        const double space = k + 1 < line.items.size() ? line.items[k + 1].x - p.x - p.width : 0;
        if (space > 0) {
            pieces.push_back({space, nullptr});
            levels.push_back(it.space_level);
        }
    }
    double x = 0;
    // For two right-to-left words, 30 and 20 wide with a space of 5, the order is reversed: the
    // second lands at 0, the first at 25.
    for (const int i : TextShaper::display_order(levels)) {
        Piece& piece = pieces[static_cast<std::size_t>(i)];
        if (piece.word) {
            piece.word->x = x;
        }
        x += piece.width;
    }
}

int RichTextLabel::line_count() const {
    return static_cast<int>(break_lines(size().x).size());
}

double RichTextLabel::content_height() const {
    double h = 0;
    for (const Line& line : break_lines(size().x)) {
        h += line.height;
    }
    return std::ceil(h);
}

Vec2 RichTextLabel::minimum_size() const {
    if (!fit_content_) {
        return {};
    }
    if (wrap_) {
        // Wrapped text asks for no width; its height follows from the current width, which is why
        // size_changed refreshes the minimum.
        return {0, content_height()};
    }
    double w = 0;
    // Width 0 turns wrapping off, so this finds the longest unwrapped line.
    for (const Line& line : break_lines(0)) {
        w = std::max(w, line.width);
    }
    return {std::ceil(w), content_height()};
}

void RichTextLabel::size_changed() {
    Control::size_changed();
    if (wrap_ && fit_content_) {
        update_minimum_size();
    }
}

void RichTextLabel::draw(DrawList& list) {
    const auto font = theme_font();
    if (!font) {
        return;
    }
    // Lines come first: breaking them may parse, which resets the text box that the reference
    // below points into.
    const std::vector<Line> lines = break_lines(size().x);
    const TextBox& box = text_box();
    const bool rtl = is_layout_rtl();
    TextStyle style;
    style.color = theme_color("default_color");
    double top = 0;
    for (const Line& line : lines) {
        double start = 0;
        const double room = size().x - line.width;
        if (align_ == HAlign::Center) {
            // Left and Right swap in a right-to-left layout, while Center does not. The room is
            // negative when a line is wider than the label.
            start = std::floor(room / 2);
        } else if ((align_ == HAlign::Right) != rtl) {
            start = room;
        }
        // Centres the text in a line made taller by a picture: height 40, ascent 12 and descent 4
        // put the baseline 24 below the top.
        const double baseline = top + (line.height - box.ascent - box.descent) / 2 + box.ascent;
        for (const Placed& p : line.items) {
            const Item& it = items_[p.item];
            const double x = start + p.x;
            if (it.text.empty()) {
                if (it.texture) {
                    const double h = item_height(it);
                    list.draw_texture_rect(it.texture,
                                           {x, top + (line.height - h) / 2, p.width, h});
                }
                continue;
            }
            // Shaped in its paragraph's direction, so its neutrals turn as
            // they would in the whole line; its trailing space is a piece of
            // its own.
            std::string_view word = it.text;
            if (word.back() == ' ') {
                word.remove_suffix(1);
            }
            LayoutOptions o;
            o.size = font_size();
            o.direction = it.rtl ? TextDirection::Rtl : TextDirection::Ltr;
            list.draw_text(font->layout(word, o), {x, baseline}, style);
        }
        top += line.height;
    }
}

}  // namespace engine
