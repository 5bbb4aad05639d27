/*
 * Pins down how the shared theme helpers dress and place controls: button and tab looks, picture
 * skins, panel fitting, tap detection, currency text and margins. Typically a test builds a
 * control through a static helper, lets the layout settle where positions matter, and reads the
 * style back through flat() or look(). A test that needs a picture puts it in place with
 * picture(), which lets one helper be tried first without its file and then with it. Some helpers
 * remember things between calls, such as a skin once looked up or the last press point, so the
 * order of calls inside a test matters.
 */
#include "ui/UiTheme.h"

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/MarginContainer.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/gui/StyleBoxEmpty.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/StyleBoxTexture.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"

namespace glimmaro::test {
namespace {

using engine::Button;
using engine::Color;
using engine::Side;
using engine::StyleBoxFlat;
using engine::Vec2;

// Returns null when the state wears no flat box, which the skin tests use to tell a skin from a
// plain fill. The raw pointer owns nothing, so it lasts only as long as something else, such as
// the button, holds the box.
const StyleBoxFlat* flat(const Button& b, const char* state) {
    return dynamic_cast<const StyleBoxFlat*>(b.theme_stylebox(state).get());
}

bool same_color(Color a, Color b) {
    // Lightening and darkening compute in floats, so exact equality is too strict. One step of an
    // 8-bit channel is 1/255, about 0.0039, so a tolerance of 0.0001 still tells neighbouring
    // colours apart.
    auto near = [](float x, float y) { return std::abs(x - y) < 1e-4f; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

// Fill, border and margins of a box, to compare two looks.
std::string look(const engine::StyleBox* box) {
    if (!box)
        return "none";
    // Every textured box gives the same word, so two different skins compare as equal here. Tests
    // that care which skin is worn compare the box pointers instead.
    if (dynamic_cast<const engine::StyleBoxTexture*>(box))
        return "skin";
    const auto* f = dynamic_cast<const StyleBoxFlat*>(box);
    if (!f)
        return "other";
    // Only fill, bottom border, shadow and top margin enter the text. Border colour and corner
    // radius do not, so a test about those has to read the box itself.
    return f->bg_color.to_hex() + " b" + std::to_string(f->border_width.bottom) + " s" +
           std::to_string(f->shadow_size) + " t" + std::to_string(f->margin_top());
}

std::string looks(const Button& b) {
    std::string s;
    // Five boxes and three font colours are joined in a fixed order with a separator, so two
    // buttons match only if each state matches its counterpart. The disabled font colour is not
    // part of the string.
    for (const char* state : {"normal", "hover", "pressed", "disabled", "focus"})
        s += look(b.theme_stylebox(state).get()) + "|";
    for (const char* c : {"font_color", "font_hover_color", "font_pressed_color"})
        s += b.theme_color(c).to_hex() + "|";
    return s;
}

using UiThemeTest = KitFixture;

// These values carry the text colour choice tested below: fills from 0.681 (MUTED) upwards get
// dark text, fills up to 0.329 (SURFACE) get light text. Changing a palette colour can therefore
// flip the text on buttons that use it.
TEST(UiThemePalette, LuminanceOfThePalette) {
    EXPECT_NEAR(UiTheme::DEEP.luminance(), 0.137, 0.001);
    EXPECT_NEAR(UiTheme::MID.luminance(), 0.247, 0.001);
    EXPECT_NEAR(UiTheme::SURFACE.luminance(), 0.329, 0.001);
    EXPECT_NEAR(UiTheme::MUTED.luminance(), 0.681, 0.001);
    EXPECT_NEAR(UiTheme::BRASS.luminance(), 0.807, 0.001);
    EXPECT_NEAR(UiTheme::FOAM.luminance(), 0.943, 0.001);
}

TEST_F(UiThemeTest, ButtonLooksByLuminanceWithoutSkins) {
    // An empty base leaves the fill to the helper: MID for a normal button, BRASS for a primary
    // one.
    struct Case {
        bool primary;
        std::optional<Color> base;
        Color fill;
        Color text;
    };
    // Without the primary flag the text colour follows the luminance of the fill. Both primary
    // rows expect DEEP text, whatever their fill, so the flag comes before the luminance.
    const Case cases[] = {
        {false, {}, UiTheme::MID, UiTheme::FOAM},
        {true, {}, UiTheme::BRASS, UiTheme::DEEP},
        {false, UiTheme::FOAM, UiTheme::FOAM, UiTheme::DEEP},
        {false, UiTheme::MUTED, UiTheme::MUTED, UiTheme::DEEP},
        {false, UiTheme::SURFACE, UiTheme::SURFACE, UiTheme::FOAM},
        {false, UiTheme::DEEP, UiTheme::DEEP, UiTheme::FOAM},
        {true, UiTheme::DEEP, UiTheme::DEEP, UiTheme::DEEP},
    };
    for (const Case& c : cases) {
        auto b = UiTheme::button("x", c.primary, c.base);
        // All cases share the same expectations, so the trace adds the fill to a failure message
        // to show which row broke.
        SCOPED_TRACE(c.fill.to_hex());
        EXPECT_EQ(b->custom_minimum_size(), (Vec2{190, 72}));
        EXPECT_EQ(b->theme_font_size(), 28);
        const auto* normal = flat(*b, "normal");
        // An assertion rather than an expectation, because the lines below dereference the
        // pointer.
        ASSERT_NE(normal, nullptr);
        EXPECT_TRUE(same_color(normal->bg_color, c.fill));
        EXPECT_EQ(normal->border_width.bottom, 5);
        // Border, hover and pressed colours all derive from the fill, by 35 % darker, 10 % lighter
        // and 10 % darker. A new base colour needs no further colours of its own.
        EXPECT_TRUE(same_color(normal->border_color, c.fill.darkened(0.35f)));
        EXPECT_TRUE(same_color(flat(*b, "hover")->bg_color, c.fill.lightened(0.1f)));
        EXPECT_TRUE(same_color(flat(*b, "pressed")->bg_color, c.fill.darkened(0.1f)));
        for (const char* name : {"font_color", "font_hover_color", "font_pressed_color"})
            EXPECT_TRUE(same_color(b->theme_color(name), c.text)) << name;
    }
}

// Runs for both kinds of button, since the primary flag must not change the disabled or focus
// look.
TEST_F(UiThemeTest, DisabledAndFocusLooks) {
    for (bool primary : {false, true}) {
        auto b = UiTheme::button("x", primary);
        const auto* off = flat(*b, "disabled");
        ASSERT_NE(off, nullptr);
        EXPECT_TRUE(same_color(off->bg_color, hex_farbe(0x3a4750)));
        EXPECT_EQ(off->border_width.bottom, 0);
        EXPECT_EQ(off->shadow_size, 0);
        // The margins add up to 24, so an even split would be 12 and 12. With 15 above and 9
        // below, the text sits 3 units lower, the same shift a pressed pill has.
        EXPECT_EQ(off->margin_top(), 15);
        EXPECT_EQ(off->margin_bottom(), 9);
        const auto* focus = flat(*b, "focus");
        ASSERT_NE(focus, nullptr);
        // Zero alpha means the focus box adds no fill of its own; the shadow of 6 is checked
        // separately, as it is what sets this box off from the disabled one.
        EXPECT_EQ(focus->bg_color.a, 0.0f);
        EXPECT_EQ(focus->shadow_size, 6);
    }
}

TEST_F(UiThemeTest, GoldSkinWhenItsPictureExists) {
    // Must come before the first primary button is built, because a skin found missing is
    // remembered as missing.
    picture("button_gold", 100, 50);
    auto primary = UiTheme::button("x", true);
    // A primary button with its own base colour still wears the skin, and the font stays DEEP as
    // without one.
    auto light = UiTheme::button("x", true, UiTheme::FOAM, "");
    auto plain = UiTheme::button("x");
    for (Button* b : {primary.get(), light.get()}) {
        const auto* skin =
            dynamic_cast<const engine::StyleBoxTexture*>(b->theme_stylebox("normal").get());
        ASSERT_NE(skin, nullptr);
        // These compare pointers, not contents: hover and pressed reuse the very box of the normal
        // state.
        EXPECT_EQ(b->theme_stylebox("hover"), b->theme_stylebox("normal"));
        EXPECT_EQ(b->theme_stylebox("pressed"), b->theme_stylebox("normal"));
        // The texture margins and the content margins are separate numbers, 24 against 30 on the
        // left, so changing one does not move the other.
        EXPECT_DOUBLE_EQ(skin->texture_margin[0], 24);
        EXPECT_DOUBLE_EQ(skin->texture_margin[1], 21);
        EXPECT_DOUBLE_EQ(skin->margin_left(), 30);
        EXPECT_DOUBLE_EQ(skin->margin_bottom(), 14);
        EXPECT_TRUE(same_color(b->theme_color("font_color"), UiTheme::DEEP));
        EXPECT_NE(flat(*b, "disabled"), nullptr);
    }
    // One box shared by every button that wears the skin.
    EXPECT_EQ(primary->theme_stylebox("normal"), light->theme_stylebox("normal"));
    // The picture exists by now, yet a button without the primary flag keeps its flat box.
    EXPECT_NE(flat(*plain, "normal"), nullptr);
}

TEST_F(UiThemeTest, SkinPictureMissingAtFirstRequestStaysMissing) {
    // Built only for its side effect: this first request finds no picture, and the theme keeps
    // that answer for the later button.
    auto before = UiTheme::button("x", true);
    picture("button_gold");
    auto after = UiTheme::button("x", true);
    EXPECT_NE(flat(*after, "normal"), nullptr);
    EXPECT_TRUE(same_color(flat(*after, "normal")->bg_color, UiTheme::BRASS));
}

TEST_F(UiThemeTest, SwitchLooksAfterOnOffOn) {
    for (bool skin : {false, true}) {
        // Forgets the remembered skin lookup. Without it the second pass would still hold the
        // "missing" answer of the first and never see the picture placed below.
        UiTheme::zuruecksetzen();
        if (skin)
            picture("button_gold");
        auto b = UiTheme::button("x", true);
        // Taken as a string, since the switch restyles the same button in place and a pointer
        // would not preserve the old look.
        const std::string first = looks(*b);
        UiTheme::schalter_aussehen(*b, false);
        const std::string off = looks(*b);
        UiTheme::schalter_aussehen(*b, true);
        EXPECT_EQ(looks(*b), first) << "skin " << skin;
        // Guards the comparison above, which would also hold if switching did nothing at all.
        EXPECT_NE(off, first);
        // Switched off must equal a freshly built normal button, so no part of the primary look
        // may linger.
        EXPECT_EQ(off, looks(*UiTheme::button("x", false)));
    }
}

TEST_F(UiThemeTest, RoundButtonIsACircleWithoutMargins) {
    auto b = UiTheme::round_button("", 96);
    // Both font sizes are about 24 % of the diameter: 96 × 0.24 is 23.04 and 168 × 0.24 is 40.32.
    EXPECT_EQ(b->theme_font_size(), 23);
    EXPECT_EQ(UiTheme::round_button("", 168)->theme_font_size(), 40);
    for (const char* state : {"normal", "hover", "pressed", "disabled"}) {
        const auto* box = flat(*b, state);
        ASSERT_NE(box, nullptr);
        // Half of the 96 diameter, which turns the square into a circle. The focus box needs the
        // same radius to follow the outline.
        EXPECT_EQ(box->corner_radius.top_left, 48);
        EXPECT_EQ(
            box->margin_left() + box->margin_top() + box->margin_right() + box->margin_bottom(), 0)
            << state;
    }
    EXPECT_TRUE(same_color(b->theme_color("font_disabled_color"), hex_farbe(0x7a8996)));
    EXPECT_EQ(flat(*b, "focus")->corner_radius.top_left, 48);
}

TEST_F(UiThemeTest, TabsLightenOnHoverOnlyWhenInactive) {
    auto off = UiTheme::reiter("a", false);
    auto on = UiTheme::reiter("b", true);
    EXPECT_EQ(off->custom_minimum_size().y, 60);
    EXPECT_EQ(off->theme_font_size(), 26);
    // An inactive tab lightens by 8 % under the pointer, while the active one keeps plain BRASS.
    EXPECT_TRUE(
        same_color(flat(*off, "hover")->bg_color, UiTheme::REITER_FUELLUNG.lightened(0.08f)));
    EXPECT_TRUE(same_color(flat(*on, "hover")->bg_color, UiTheme::BRASS));
    EXPECT_TRUE(same_color(flat(*on, "normal")->border_color, hex_farbe(0x8a5a1e)));
    EXPECT_TRUE(same_color(off->theme_color("font_color"), hex_farbe(0xf2dca0)));
    EXPECT_EQ(flat(*on, "focus")->bg_color.a, 0.0f);
    // Restyles an existing tab in place. The hover box is compared because it is the state that
    // differs in kind between active and inactive, so a leftover from the inactive style would
    // show up here.
    UiTheme::reiter_stil(*off, true);
    EXPECT_EQ(look(off->theme_stylebox("hover").get()), look(on->theme_stylebox("hover").get()));
}

TEST_F(UiThemeTest, CloseButtonSitsAtTheSafeAreaCorner) {
    auto* screen = add<engine::Control>("screen");
    screen->set_offsets_preset(engine::LayoutPreset::FullRect);
    int pressed = 0;
    Button* b = UiTheme::schliessknopf(*screen, [&] { ++pressed; });
    // Position and size are only meaningful once the layout has run.
    settle();
    EXPECT_EQ(b->position(), (Vec2{115, 22}));
    EXPECT_EQ(b->size(), (Vec2{96, 96}));
    EXPECT_EQ(b->z_index(), 5);
    EXPECT_EQ(b->get_meta("ton"), "fenster_zu");
    EXPECT_EQ(b->text(), "<");
    // The button covers x 115 to 211 and y 22 to 118, so this point lies close to its centre.
    tap({160, 70});
    EXPECT_EQ(pressed, 1);
}

TEST_F(UiThemeTest, CloseButtonShowsItsPicture) {
    picture("ui_schliessen");
    auto* screen = add<engine::Control>("screen");
    Button* b = UiTheme::schliessknopf(*screen, {});
    EXPECT_EQ(b->text(), "");
    ASSERT_NE(b->find_child("bild"), nullptr);
    EXPECT_EQ(b->find_child("bild")->get_meta("bild"), "ui_schliessen");
    // With a picture the normal box is empty, so no fill is drawn around the image; the disabled
    // state keeps its flat box.
    EXPECT_NE(dynamic_cast<const engine::StyleBoxEmpty*>(b->theme_stylebox("normal").get()),
              nullptr);
    EXPECT_NE(flat(*b, "disabled"), nullptr);
    // Both pictures exist from here on and ui_knopf_zurueck wins. Unlike the gold skin, a picture
    // placed after the first button is picked up by the next one.
    picture("ui_knopf_zurueck");
    Button* back = UiTheme::schliessknopf(*screen, {});
    EXPECT_EQ(back->find_child("bild")->get_meta("bild"), "ui_knopf_zurueck");
}

TEST_F(UiThemeTest, TapTest) {
    using T = engine::InputEvent::Type;
    // ist_tipp keeps the press point between calls, so the events below form one running sequence
    // and cannot be reordered.
    auto ev = [](T type, Vec2 at) { return engine::InputEvent::pointer(type, at); };
    EXPECT_FALSE(UiTheme::ist_tipp(ev(T::PointerPress, {100, 100})));
    // Exactly 24 units from the press still counts as a tap; the 24.5 tried further down does not.
    EXPECT_TRUE(UiTheme::ist_tipp(ev(T::PointerRelease, {124, 100})));
    // The press point is used up by a release.
    EXPECT_FALSE(UiTheme::ist_tipp(ev(T::PointerRelease, {100, 100})));
    UiTheme::ist_tipp(ev(T::PointerPress, {100, 100}));
    EXPECT_FALSE(UiTheme::ist_tipp(ev(T::PointerRelease, {124.5, 100})));
    // Another button leaves the press point alone.
    UiTheme::ist_tipp(ev(T::PointerPress, {100, 100}));
    // Had this press at 500, 500 replaced the stored point, the final release at 110, 110 would be
    // about 551 units away and fail. Measured from 100, 100 it is about 14.
    engine::InputEvent right = engine::InputEvent::of(T::MouseButton);
    right.button = 3;
    right.pressed = true;
    right.position = {500, 500};
    EXPECT_FALSE(UiTheme::ist_tipp(right));
    right.pressed = false;
    EXPECT_FALSE(UiTheme::ist_tipp(right));
    EXPECT_FALSE(UiTheme::ist_tipp(ev(T::PointerMotion, {500, 500})));
    EXPECT_TRUE(UiTheme::ist_tipp(ev(T::PointerRelease, {110, 110})));
}

TEST_F(UiThemeTest, PanelFittingWithPhoneMargins) {
    struct Case {
        Vec2 wanted;
        bool full_width;
        engine::Rect2 want;
    };
    // The free area runs from x 123 to 1797 and from y 20 to 1032, so its centre is 960, 526. A
    // 600 by 400 panel starts at 960 - 300 = 660 and 526 - 200 = 326. The second case is larger
    // than the area and gets capped to 1674 by 1012. The third keeps its height and takes the full
    // width.
    const Case cases[] = {
        {{600, 400}, false, {{660, 326}, {600, 400}}},
        {{2000, 1500}, false, {{123, 20}, {1674, 1012}}},
        {{600, 400}, true, {{123, 326}, {1674, 400}}},
    };
    for (const Case& c : cases) {
        auto* holder = add<engine::Control>("holder");
        holder->set_offsets_preset(engine::LayoutPreset::FullRect);
        auto* panel = holder->add_child<engine::Control>("panel");
        panel->set_custom_minimum_size(c.wanted);
        if (c.full_width)
            panel->set_meta(UiTheme::VOLL_BREIT, true);
        UiTheme::haelt_mittig(holder, panel);
        settle();
        EXPECT_EQ(panel->global_rect(), c.want);
        // Deletion is queued, so a frame has to pass before the next case adds a holder of the
        // same name.
        holder->queue_free();
        frame();
    }
}

TEST_F(UiThemeTest, PanelFollowsItsGrowingContent) {
    auto* holder = add<engine::Control>("holder");
    holder->set_offsets_preset(engine::LayoutPreset::FullRect);
    auto* panel = holder->add_child<engine::VBoxContainer>("panel");
    auto* inside = panel->add_child<engine::Control>("inside");
    inside->set_custom_minimum_size({600, 400});
    UiTheme::haelt_mittig(holder, panel);
    settle();
    // haelt_mittig ran once, before this change. The panel must refit by itself: centred on 960,
    // 526, a size of 800 by 600 starts at 560, 226.
    inside->set_custom_minimum_size({800, 600});
    settle();
    EXPECT_EQ(panel->global_rect(), (engine::Rect2{{560, 226}, {800, 600}}));
}

TEST_F(UiThemeTest, PanelWithAScrollListTakesTheFreeHeight) {
    auto* holder = add<engine::Control>("holder");
    holder->set_offsets_preset(engine::LayoutPreset::FullRect);
    auto* panel = holder->add_child<engine::VBoxContainer>("panel");
    auto* list = panel->add_child<engine::ScrollContainer>("list");
    list->set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    auto* content = list->add_child<engine::Control>("content");
    // Far taller than the free height of 1012. The panel takes its width from this content but
    // stops at the free height, and the rest is reached by scrolling.
    content->set_custom_minimum_size({500, 3000});
    UiTheme::haelt_im_bild(holder, panel, list);
    settle();
    EXPECT_EQ(panel->size(), (Vec2{500, 1012}));
    EXPECT_EQ(list->size().y, 1012);
    EXPECT_GT(list->max_v_scroll(), 0);
}

TEST_F(UiThemeTest, SmallCopiesUpTo180) {
    picture("ui_muschel");
    EXPECT_EQ(UiTheme::symbol_pfad("assets/ki/ui_muschel.png", 180), "assets/ki/ui_muschel.png");
    // The last argument places the small copy under vorschau. It is used up to a size of 180 if it
    // exists; at 181 the full picture is taken again.
    picture("ui_muschel", 20, 20, true);
    EXPECT_EQ(UiTheme::symbol_pfad("assets/ki/ui_muschel.png", 180),
              "assets/ki/vorschau/ui_muschel.png");
    EXPECT_EQ(UiTheme::symbol_pfad("assets/ki/ui_muschel.png", 181), "assets/ki/ui_muschel.png");
}

TEST_F(UiThemeTest, CurrencyMarkupEscapesBrackets) {
    const std::string text = "[12] \xF0\x9F\x90\x9A";
    // Only the opening bracket is escaped, since no tag can begin without it; the closing one
    // stays as typed. Without a picture the currency symbol remains in the text.
    EXPECT_EQ(UiTheme::mit_waehrungsbildern(text, 40), "[lb]12] \xF0\x9F\x90\x9A");
    picture("ui_muschel");
    // The image height is 1.25 times the font size, so 40 gives 50. The currency row below uses
    // the same ratio.
    EXPECT_EQ(UiTheme::mit_waehrungsbildern(text, 40),
              "[lb]12] [img height=50]assets/ki/ui_muschel.png[/img]");
    picture("ui_muschel", 20, 20, true);
    // Each symbol is replaced on its own: the second one has no picture here and stays as text.
    // The path switches to the small copy because 50 is within its limit.
    EXPECT_EQ(UiTheme::mit_waehrungsbildern(text + " \xE2\x97\x86", 40),
              "[lb]12] [img height=50]assets/ki/vorschau/ui_muschel.png[/img] \xE2\x97\x86");
    // A text that tries to write markup of its own shows it as text.
    EXPECT_EQ(UiTheme::mit_waehrungsbildern("[img]x[/img]", 20), "[lb]img]x[lb]/img]");
}

TEST_F(UiThemeTest, CurrencyRowWithoutPicture) {
    auto row = UiTheme::waehrung("prisma", 12);
    EXPECT_EQ(row->theme_constant("separation"), 8);
    // Without a picture the row holds a label named "zeichen"; with one, a texture named "bild"
    // shows the currency.
    auto* glyph = dynamic_cast<engine::Label*>(row->find_child("zeichen"));
    auto* value = dynamic_cast<engine::Label*>(row->find_child("wert"));
    ASSERT_NE(glyph, nullptr);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(glyph->text(), "\xE2\x97\x86");
    EXPECT_EQ(value->text(), "12");
    EXPECT_TRUE(same_color(value->theme_color("font_color"), hex_farbe(0xffe9a8)));
    EXPECT_EQ(value->theme_font_size(), 32);
    EXPECT_EQ(row->mouse_filter(), engine::MouseFilter::Ignore);
    picture("ui_prisma_muschel");
    auto with_picture = UiTheme::waehrung("prisma", 3, 40);
    auto* pic = dynamic_cast<engine::TextureRect*>(with_picture->find_child("bild"));
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->custom_minimum_size(), (Vec2{50, 50}));
    EXPECT_EQ(UiTheme::waehrung("gold", 1)->find_child("zeichen")->get_meta("x", ""), "");
}

TEST_F(UiThemeTest, ShellPriceOnAButton) {
    auto b = UiTheme::button("x");
    // Without the picture the symbol is part of the button text. The second call must replace that
    // text rather than add to it, and moves the symbol into the icon.
    UiTheme::muschel_preis(*b, "120");
    EXPECT_EQ(b->text(), "120 \xF0\x9F\x90\x9A");
    picture("ui_muschel");
    picture("ui_muschel", 20, 20, true);
    UiTheme::muschel_preis(*b, "120");
    EXPECT_EQ(b->text(), "120");
    EXPECT_EQ(b->get_meta("icon"), "assets/ki/vorschau/ui_muschel.png");
    EXPECT_EQ(b->theme_constant("h_separation"), 6);
}

TEST_F(UiThemeTest, MarginsFollowTheReadingDirection) {
    engine::Translations texts(packaged.path());
    // The active translations are a global pointer to a local object, so the test has to clear it
    // before it returns.
    engine::Translations::set_active(&texts);
    engine::MarginContainer rand;
    for (const char* locale : {"de", "ar"}) {
        texts.set_locale(locale);
        // The two numbers are start and end margins, not left and right. In German the start is on
        // the left, giving 20 and 40; in Arabic the same call swaps them.
        UiTheme::raender(rand, 20, 40);
        const bool rtl = std::string(locale) == "ar";
        EXPECT_EQ(UiTheme::rtl(), rtl);
        EXPECT_EQ(rand.theme_constant("margin_left"), rtl ? 40 : 20);
        EXPECT_EQ(rand.theme_constant("margin_right"), rtl ? 20 : 40);
    }
    engine::Translations::set_active(nullptr);
}

TEST_F(UiThemeTest, BackgroundLiesBehindEverything) {
    auto* screen = add<engine::Control>("screen");
    screen->set_offsets_preset(engine::LayoutPreset::FullRect);
    screen->add_child<engine::Control>("first");
    engine::Control* bg = UiTheme::background(*screen);
    settle();
    // The background is added after "first" but must take index 0, so that it is drawn beneath its
    // siblings.
    EXPECT_EQ(screen->child(0), bg);
    EXPECT_EQ(bg->mouse_filter(), engine::MouseFilter::Ignore);
    // The full screen size: a background ignores the margins that panels keep to.
    EXPECT_EQ(bg->size(), (Vec2{1920, 1080}));
}

TEST(UiThemeBoxes, PanelPillAndBar) {
    auto p = UiTheme::panel();
    EXPECT_EQ(p->margin_left(), 16);
    EXPECT_EQ(p->margin_top(), 12);
    EXPECT_EQ(p->border_width.bottom, 0);
    // The third argument adds the bottom edge of 5 that the default panel lacks.
    EXPECT_EQ(UiTheme::panel(UiTheme::MID, 14, true)->border_width.bottom, 5);
    auto pressed = UiTheme::pill(UiTheme::BRASS, 28, true);
    EXPECT_EQ(pressed->margin_top(), 15);
    EXPECT_EQ(pressed->margin_bottom(), 9);
    EXPECT_EQ(pressed->shadow_size, 0);
    auto fill = UiTheme::balken_fuellung();
    EXPECT_EQ(fill->corner_radius.top_left, 9);
    EXPECT_EQ(fill->border_width.bottom, 3);
}

}  // namespace
}  // namespace glimmaro::test
