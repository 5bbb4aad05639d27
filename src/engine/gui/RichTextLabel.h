#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gui/Align.h"
#include "engine/gui/Control.h"

namespace engine {

class Texture;

// Text with the small markup the interface uses: "[lb]" and "[rb]" for
// literal brackets and "[img height=N]path[/img]" (or "[img]path[/img]")
// for a picture in the line, N high with its proportions kept; any other
// bracket is shown as it stands. Wraps at spaces (a picture is one word);
// with `fit_content` its minimum height is the height of its lines at the
// current width. Words and pictures stand on a line in the order the bidi
// levels of their whole paragraph give (a picture counts as a neutral
// object), as a Label would show the same text, and a line is tall enough
// for every glyph it shows, fallback faces included. Pictures come from the
// GUI's texture loader; one that does not load takes no room. Colour
// "default_color" and size "normal_font_size" come from the theme or the
// shortcuts below.
class RichTextLabel : public Control {
public:
    explicit RichTextLabel(std::string markup = {}, std::string name = {});

    const std::string& text() const { return markup_; }
    void set_text(std::string markup);
    void set_fit_content(bool fit);
    void set_autowrap(bool wrap);
    void set_horizontal_alignment(HAlign align);
    void set_default_color(Color c) { add_theme_color_override("default_color", c); }
    void set_font_size(int size) { add_theme_font_size_override("normal_font_size", size); }
    // The text without markup, pictures left out.
    std::string plain_text() const;
    int line_count() const;
    // Height of the lines at the current width.
    double content_height() const;

    Vec2 minimum_size() const override;
    std::string theme_type() const override { return "RichTextLabel"; }

protected:
    void draw(DrawList& list) override;
    void size_changed() override;
    void theme_changed() override { invalidate(); }

private:
    struct Item {
        std::string text;  // a word with its trailing space, or empty for a picture / break
        std::string path;
        double height = 0;  // picture height as asked
        bool line_break = false;
        std::shared_ptr<Texture> texture;
        // Its paragraph's direction, the level it takes among its neighbours
        // and the level of its trailing space.
        bool rtl = false;
        int level = 0;
        int space_level = 0;
    };
    struct Placed {
        std::size_t item = 0;
        // From the line's left end, in display order.
        double x = 0;
        double width = 0;
    };
    // The room text takes around its baseline.
    struct TextBox {
        double ascent = 0;
        double descent = 0;
        double line_height = 0;
    };
    struct Line {
        std::vector<Placed> items;
        double width = 0;
        double height = 0;
    };

    void parse();
    void resolve_levels();
    void invalidate();
    int font_size() const;
    double item_width(const Item& item, bool trailing) const;
    double item_height(const Item& item) const;
    const TextBox& text_box() const;
    std::vector<Line> break_lines(double width) const;
    void place_in_display_order(Line& line) const;

    std::string markup_;
    std::vector<Item> items_;
    bool parsed_ = false;
    mutable std::optional<TextBox> text_box_;
    bool fit_content_ = true;
    bool wrap_ = true;
    HAlign align_ = HAlign::Left;
};

}  // namespace engine
