#pragma once

#include <optional>
#include <string>

#include "engine/gui/Align.h"
#include "engine/gui/Control.h"
#include "engine/text/TextLayout.h"

namespace engine {

// A one-line text field. Typing, backspace, delete and the arrow, home and
// end keys edit it while it has focus; enter submits. `max_length` counts
// characters (code points), not bytes, and cuts pasted or typed text that
// would pass it. `text_changed` comes only from the user's edits, never from
// `set_text`. Focus shows the caret and the "focus" box and asks the GUI for
// the on-screen keyboard; losing it hides the keyboard and emits `focus_exited`.
class LineEdit : public Control {
public:
    explicit LineEdit(std::string name = {});

    const std::string& text() const { return text_; }
    // Cut to `max_length`; no `text_changed`.
    void set_text(std::string text);
    int max_length() const { return max_length_; }
    // 0: no limit.
    void set_max_length(int characters);
    const std::string& placeholder() const { return placeholder_; }
    void set_placeholder(std::string text);
    void set_alignment(HAlign align);
    bool is_editable() const { return editable_; }
    void set_editable(bool editable);
    void set_font_size(int size) { add_theme_font_size_override("font_size", size); }
    // Characters before the caret.
    int caret_column() const { return caret_; }
    void set_caret_column(int column);
    int length() const;

    Signal<const std::string&> text_changed;
    Signal<const std::string&> text_submitted;

    Vec2 minimum_size() const override;
    std::string theme_type() const override { return "LineEdit"; }

protected:
    void draw(DrawList& list) override;
    void gui_input(const InputEvent& event) override;
    void focus_changed(bool focused) override;

private:
    void insert(const std::string& typed);
    void erase(int from, int to);
    void changed_by_user();

    std::string text_;
    std::string placeholder_;
    int max_length_ = 0;
    int caret_ = 0;
    bool editable_ = true;
    HAlign align_ = HAlign::Left;
};

}  // namespace engine
