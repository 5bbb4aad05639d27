#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/gui/Align.h"
#include "engine/gui/Control.h"
#include "engine/text/TextLayout.h"

namespace engine {

// A text in one font, size and colour, with optional outline and drop
// shadow (which may be drawn from a wider outline). Left and right swap in a
// right-to-left layout, so the default alignment follows the reading side.
// Without wrapping it is as wide as its text; with wrapping (at words, and
// inside a word too long for a line) it takes the width it is given and is
// as high as its lines. Ellipsis cuts what does not fit with "…".
// Inside the tree the font, the measured size and the laid-out text are kept
// until the text, a setting, the looks or (when wrapping) the width change.
class Label : public Control {
public:
    explicit Label(std::string text = {}, std::string name = {});

    const std::string& text() const { return text_; }
    void set_text(std::string text);

    // Shortcuts for the theme overrides "font_size", "font_color", ...
    void set_font_size(int size) { add_theme_font_size_override("font_size", size); }
    void set_font_color(Color c) { add_theme_color_override("font_color", c); }
    void set_outline(int size, Color color);
    void set_shadow(Color color, Vec2 offset, int outline_size = 0);

    HAlign horizontal_alignment() const { return h_align_; }
    void set_horizontal_alignment(HAlign align);
    VAlign vertical_alignment() const { return v_align_; }
    void set_vertical_alignment(VAlign align);
    bool autowrap() const { return wrap_; }
    void set_autowrap(bool wrap);
    bool ellipsis() const { return ellipsis_; }
    void set_ellipsis(bool on);
    // 0: all lines.
    void set_max_lines_visible(int lines);
    // Lines as laid out at the current width.
    int line_count() const;
    bool is_truncated() const;

    Vec2 minimum_size() const override;
    std::string theme_type() const override { return "Label"; }

protected:
    void draw(DrawList& list) override;
    void size_changed() override;
    void theme_changed() override { invalidate(); }
    void enter_tree() override;
    void exit_tree() override;

private:
    LayoutOptions options(float width) const;
    std::shared_ptr<Font> font() const;
    const TextLayout* layout() const;
    Vec2 measure() const;
    void invalidate();
    // Drops what was kept, without telling anyone.
    void forget_text();

    std::string text_;
    HAlign h_align_ = HAlign::Left;
    VAlign v_align_ = VAlign::Top;
    bool wrap_ = false;
    bool ellipsis_ = false;
    int max_lines_ = 0;
    int outline_size_ = 0;
    int shadow_outline_size_ = 0;
    Vec2 shadow_offset_{1, 1};
    mutable std::optional<TextLayout> layout_;
    mutable float layout_width_ = -1;
    mutable std::optional<std::shared_ptr<Font>> font_;
    mutable std::optional<Vec2> measured_;
    mutable double measured_width_ = -1;
    // The width the parent last heard about; a wrapped label's minimum follows it.
    double told_width_ = -1;
};

}  // namespace engine
