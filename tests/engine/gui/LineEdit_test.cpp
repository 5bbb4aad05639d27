/*
 * Sends text, keys and taps to a single-line field and checks its text, signals, focus, on-screen
 * keyboard and caret. Typed input travels through the tree to the focus owner, so a test must
 * focus the field before typing. The fixture collects text changes and keyboard requests in order.
 */
#include "engine/gui/LineEdit.h"

#include <SDL_keycode.h>

#include "GuiFixture.h"
#include "engine/text/Font.h"
#include "support/TestPaths.h"

namespace engine {
namespace {

struct LineEditTest : test::GuiFixture {
    LineEdit* field = nullptr;
    std::vector<std::string> changes;
    std::vector<bool> keyboard;

    void SetUp() override {
        gui.set_keyboard_handler([this](bool show) { keyboard.push_back(show); });
        // The height the gui reports while the keyboard is shown; before that it reports 0.
        gui.set_keyboard_height(540);
        field = add<LineEdit>();
        field->set_rect({0, 0, 400, 60});
        field->text_changed.connect([this](const std::string& t) { changes.push_back(t); });
    }
    void type(const std::string& text) {
        InputEvent e = InputEvent::of(InputEvent::Type::Text);
        e.text = text;
        tree.push_input(e);
    }
    void key(std::int32_t code) { tree.push_input(InputEvent::key_event(code, true)); }
};

TEST_F(LineEditTest, MaximumLengthCountsCharacters) {
    field->set_max_length(5);
    field->grab_focus();
    // Five characters but six bytes in UTF-8, so a limit counted in bytes would cut the word.
    type("Küste");
    EXPECT_EQ(field->text(), "Küste");
    type("n");
    EXPECT_EQ(field->length(), 5);
    key(SDLK_BACKSPACE);
    // After the backspace four characters remain, so one of the two shells fits and the other is
    // dropped.
    type("🐚🐚");
    EXPECT_EQ(field->text(), "Küst🐚");
    // set_text obeys the same limit: three letters, a space and the whale make five.
    field->set_text("Wal 🐋 Delfin");
    EXPECT_EQ(field->text(), "Wal 🐋");
}

TEST_F(LineEditTest, UserEditsAreToldFromSetText) {
    field->set_text("Anna");
    EXPECT_TRUE(changes.empty());
    tap({10, 10});
    EXPECT_TRUE(field->has_focus());
    type("!");
    key(SDLK_HOME);
    key(SDLK_DELETE);
    // The silent set_text left no entry. Home and Delete then remove the first letter, and the
    // caret stays at column 0, where the next typing goes in.
    EXPECT_EQ(changes, (std::vector<std::string>{"Anna!", "nna!"}));
    std::string submitted;
    field->text_submitted.connect([&](const std::string& t) { submitted = t; });
    key(SDLK_RETURN);
    EXPECT_EQ(submitted, "nna!");
    // Newlines never enter a one-line field.
    type("a\nb");
    EXPECT_EQ(field->text(), "abnna!");
}

TEST_F(LineEditTest, FocusShowsTheKeyboardAndLosingItHidesIt) {
    int lost = 0;
    field->focus_exited.connect([&] { ++lost; });
    EXPECT_EQ(gui.keyboard_height(), 0);
    tap({10, 10});
    EXPECT_TRUE(gui.keyboard_shown());
    EXPECT_EQ(gui.keyboard_height(), 540);
    tap({1000, 900});
    EXPECT_FALSE(field->has_focus());
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(keyboard, (std::vector<bool>{true, false}));
    // Typing without focus changes nothing.
    type("x");
    EXPECT_EQ(field->text(), "");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The caret is the one rectangle of the caret colour.
double caret_x(LineEdit& field) {
    // Finds the caret by colour, so the text must not share it. The result is the rectangle's
    // right edge, or -1 when no caret is drawn.
    const Color caret = field.theme_color("caret_color");
    double x = -1;
    for (const DrawVertex& v : field.draw_list().vertices()) {
        if (v.color == caret) {
            x = std::max<double>(x, v.x);
        }
    }
    return x;
}

TEST_F(LineEditTest, CaretFollowsTheTextsReadingDirection) {
    const auto fonts = glimmaro::test::data_dir() / "assets" / "fonts";
    std::shared_ptr<Font> font = Font::load(fonts / "Grandstander-Bold.ttf");
    ASSERT_TRUE(font);
    font->add_fallback(fonts / "BalooBhaijaan2.ttf", {{"wght", 700}});
    gui.set_fallback_font(font);
    field->set_text("Nemo");
    field->grab_focus();
    const double after_latin = caret_x(*field);
    EXPECT_GT(after_latin, 20);
    EXPECT_LT(after_latin, 200);
    // Arabic in a right-to-left field: right-aligned, its end on the left.
    field->set_layout_direction(LayoutDirection::Rtl);
    field->set_text("القبطان");
    field->set_caret_column(field->length());
    const double after_arabic = caret_x(*field);
    // Column 0 is the logical start of the text, which in a right-to-left field sits near the
    // right edge of its 400 units.
    field->set_caret_column(0);
    EXPECT_LT(after_arabic, caret_x(*field));
    EXPECT_GT(caret_x(*field), 350);
}

}  // namespace
}  // namespace engine
