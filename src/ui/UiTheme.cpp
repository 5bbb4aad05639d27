/*
 * Makes the common look of the interface: box styles, labels, buttons, window heads, currency
 * symbols and helpers that place windows. Most functions hand back a new engine object for the
 * caller to put into its scene, or restyle one passed in. Buttons take a skin picture where one
 * exists and drawn pills otherwise, and currency symbols likewise fall back to text characters.
 * Two things outlive a call: the loaded skin boxes and the press point of the tap test. Placement
 * works within the safe margins of the registered SafeArea, or with zero margins if there is none.
 */
#include "ui/UiTheme.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Registry.h"
#include "core/SafeArea.h"
#include "core/UiBoot.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Label.h"
#include "engine/gui/MarginContainer.h"
#include "engine/gui/ProgressBar.h"
#include "engine/gui/RichTextLabel.h"
#include "engine/gui/StyleBoxEmpty.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/StyleBoxTexture.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "engine/os/InputEvent.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "ui/Bilder.h"

namespace glimmaro {

using engine::Button;
using engine::Color;
using engine::Control;
using engine::Side;
using engine::StyleBoxFlat;
using engine::Vec2;

namespace {

// skin() knows only these names; a further "button_" picture stays unused until its name is added
// here.
constexpr const char* kSkins[] = {"gold", "blau", "pink", "gruen"};
constexpr Color kKlar{0.0f, 0.0f, 0.0f, 0.0f};

// Shared for the whole run: the skin boxes (filled on the first request) and
// the one press point of the tap test.
struct KitZustand {
    // One box is shared by the buttons that wear the skin, so changing a box got from skin()
    // changes them all.
    std::map<std::string, std::shared_ptr<engine::StyleBox>> skins;
    bool skins_geladen = false;
    // Infinity means "no press pending". A real position such as 0,0 could not be told apart from
    // an actual press there.
    Vec2 tipp_start{std::numeric_limits<double>::infinity(),
                    std::numeric_limits<double>::infinity()};
};

// Created on first use, so it is ready even if called while other globals are still being set up.
KitZustand& zustand() {
    static KitZustand z;
    return z;
}

void kein_tipp_start() {
    zustand().tipp_start = {std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::infinity()};
}

// Leaves the disabled and focus colours alone; styles that need them set them themselves.
void schrift_farben(Button& b, Color c) {
    b.add_theme_color_override("font_color", c);
    b.add_theme_color_override("font_hover_color", c);
    b.add_theme_color_override("font_pressed_color", c);
}

std::shared_ptr<engine::StyleBox> skin_box(const std::string& name) {
    const std::string bild = "button_" + name;
    // The size is needed for the margins below; without a size or a picture the skin counts as
    // missing.
    const auto groesse = engine::TextureCache::picture_size(bild);
    if (!Bilder::gibt_es(bild) || !groesse)
        return nullptr;
    auto box = std::make_shared<engine::StyleBoxTexture>(Bilder::laden(bild));
    const double h = groesse->y;
    // The margins scale with the picture's height, so the corners keep their shape while the
    // middle stretches. At a height of 100 they are 48 at the sides and 42 above and below, which
    // leaves 16 rows to stretch vertically.
    box->set_texture_margin(Side::Left, 0.48 * h);
    box->set_texture_margin(Side::Right, 0.48 * h);
    box->set_texture_margin(Side::Top, 0.42 * h);
    box->set_texture_margin(Side::Bottom, 0.42 * h);
    box->set_content_margin(Side::Left, 30);
    box->set_content_margin(Side::Right, 30);
    box->set_content_margin(Side::Top, 12);
    box->set_content_margin(Side::Bottom, 14);
    return box;
}

struct Raender {
    double l = 0, t = 0, r = 0, b = 0;
};

Raender sichere_raender() {
    if (const auto* area = Registry::get<SafeArea>())
        return {area->links(), area->oben(), area->rechts(), area->unten()};
    return {};
}

// View size and layout can be read only when both controls are in the tree under a Gui; the window
// helpers do nothing until then.
bool beide_im_baum(const Control* eltern, const Control* panel) {
    return eltern && panel && eltern->is_inside_tree() && panel->is_inside_tree() &&
           engine::Gui::of(panel) != nullptr;
}

std::string ersetze_alle(std::string text, const std::string& was, const std::string& durch) {
    // An empty search text matches everywhere without moving `start` on, so the loop would never
    // end.
    if (was.empty())
        return text;
    std::string aus;
    std::size_t start = 0;
    // The search runs over the original text behind the last match, so inserted text is not
    // searched again. That is why "[" can be replaced by "[lb]", which contains "[" itself.
    for (std::size_t at = text.find(was); at != std::string::npos; at = text.find(was, start)) {
        aus.append(text, start, at - start);
        aus += durch;
        start = at + was.size();
    }
    // Adds the rest behind the last match, or the whole text if there was none.
    aus.append(text, start);
    return aus;
}

}  // namespace

// --- box styles ----------------------------------------------------------------

std::shared_ptr<StyleBoxFlat> UiTheme::panel(Color color, int radius, bool chunky) {
    auto box = std::make_shared<StyleBoxFlat>(color);
    box->set_corner_radius_all(radius);
    box->border_width = {};
    box->shadow_size = 0;
    box->set_content_margin(Side::Left, 16);
    box->set_content_margin(Side::Right, 16);
    box->set_content_margin(Side::Top, 12);
    box->set_content_margin(Side::Bottom, 12);
    // A darker edge along the bottom makes the panel look raised.
    if (chunky) {
        box->border_width.bottom = 5;
        box->border_color = color.darkened(0.35f);
    }
    return box;
}

std::shared_ptr<StyleBoxFlat> UiTheme::pill(Color color, int radius, bool pressed) {
    auto box = std::make_shared<StyleBoxFlat>(color);
    box->set_corner_radius_all(radius);
    box->border_width = {};
    box->set_content_margin(Side::Left, 26);
    box->set_content_margin(Side::Right, 26);
    // Margins of 15 and 9 add up to the same 24 as 12 and 12 at rest, so the caption sinks by 3
    // pixels while the space around it keeps its total height. The pressed form also loses its
    // edge and shadow.
    if (pressed) {
        box->shadow_size = 0;
        box->set_content_margin(Side::Top, 15);
        box->set_content_margin(Side::Bottom, 9);
        return box;
    }
    box->border_width.bottom = 5;
    box->border_color = color.darkened(0.35f);
    box->shadow_color = PILLE_SCHATTEN;
    box->shadow_size = 6;
    box->shadow_offset = {0, 3};
    box->set_content_margin(Side::Top, 12);
    box->set_content_margin(Side::Bottom, 12);
    return box;
}

std::shared_ptr<StyleBoxFlat> UiTheme::balken_fuellung() {
    auto fill = std::make_shared<StyleBoxFlat>(BALKEN_FUELLUNG);
    fill->set_corner_radius_all(9);
    fill->border_width = {};
    fill->border_width.bottom = 3;
    fill->border_color = BALKEN_KANTE;
    return fill;
}

std::shared_ptr<StyleBoxFlat> UiTheme::balken_grund() {
    auto grund = std::make_shared<StyleBoxFlat>(BALKEN_GRUND);
    grund->set_corner_radius_all(9);
    grund->border_width = {};
    return grund;
}

engine::ProgressBar* UiTheme::balken(engine::ProgressBar* bar) {
    // Null is accepted and handed straight back, so the result of a search can be passed in
    // directly.
    if (bar) {
        bar->add_theme_stylebox_override("fill", balken_fuellung());
        bar->add_theme_stylebox_override("background", balken_grund());
    }
    return bar;
}

// --- labels ----------------------------------------------------------------------

std::unique_ptr<engine::Label> UiTheme::title(const std::string& text, int font_size) {
    auto label = std::make_unique<engine::Label>(text);
    label->set_font_size(font_size);
    label->set_font_color(FOAM);
    // Without a loaded title font the label keeps the font of its theme.
    if (UiBoot::titelschrift)
        label->add_theme_font_override("font", UiBoot::titelschrift);
    _shadow(*label, font_size);
    return label;
}

void UiTheme::_shadow(engine::Label& label, int font_size) {
    // The shadow grows with the text but stays at 4 or more: size 52 gives 8, size 20 would give 3
    // and gets 4.
    label.set_shadow(SCHATTEN, {0, 2}, std::max(4, font_size / 6));
}

std::unique_ptr<engine::Label> UiTheme::body(const std::string& text, Color color, int font_size) {
    auto label = std::make_unique<engine::Label>(text);
    label->set_font_size(font_size);
    label->set_font_color(color);
    return label;
}

std::unique_ptr<engine::Label> UiTheme::paragraph(const std::string& text, Color color,
                                                  int font_size) {
    auto label = body(text, color, font_size);
    label->set_autowrap(true);
    // Wrapped text takes its width from the container, so the label asks for all the room on
    // offer.
    label->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    return label;
}

// --- buttons ----------------------------------------------------------------------

std::shared_ptr<engine::StyleBox> UiTheme::skin(const std::string& name) {
    KitZustand& z = zustand();
    if (!z.skins_geladen) {
        // Tried once per run: a picture missing now stays missing.
        for (const char* s : kSkins) {
            // Missing pictures are not stored, so the lookup below answers null and the caller
            // draws a pill instead.
            if (auto box = skin_box(s))
                z.skins[s] = box;
        }
        z.skins_geladen = true;
    }
    auto it = z.skins.find(name);
    return it == z.skins.end() ? nullptr : it->second;
}

// Lets the next skin() call look for the pictures again and forgets a half-finished tap. Buttons
// made earlier keep their boxes, since they share ownership.
void UiTheme::zuruecksetzen() {
    zustand().skins.clear();
    zustand().skins_geladen = false;
    kein_tipp_start();
}

// Sets the same four styles and three font colours as skin_aussehen(), so either look can replace
// the other on a living button. The "disabled" style is left to the caller.
void UiTheme::pillen_aussehen(Button& b, Color base, Color schrift) {
    schrift_farben(b, schrift);
    b.add_theme_stylebox_override("normal", pill(base));
    b.add_theme_stylebox_override("hover", pill(base.lightened(0.1f)));
    b.add_theme_stylebox_override("pressed", pill(base.darkened(0.1f), 28, true));
    b.add_theme_stylebox_override("focus", pill(kKlar));
}

// Normal, hover and pressed share one box, so a skinned button does not change its picture when
// touched. The dark lettering is fixed here, whatever colour button() worked out for the pill.
void UiTheme::skin_aussehen(Button& b, const std::shared_ptr<engine::StyleBox>& box) {
    schrift_farben(b, DEEP);
    b.add_theme_stylebox_override("normal", box);
    b.add_theme_stylebox_override("hover", box);
    b.add_theme_stylebox_override("pressed", box);
    b.add_theme_stylebox_override("focus", pill(kKlar));
}

std::unique_ptr<Button> UiTheme::button(const std::string& text, bool primary,
                                        std::optional<Color> base_color,
                                        const std::string& skin_name) {
    auto b = std::make_unique<Button>(text);
    b->set_custom_minimum_size({190, 72});
    b->set_font_size(28);
    // An explicit colour wins over the defaults, brass for primary and MID for the rest.
    const Color base = base_color.value_or(primary ? BRASS : MID);
    // Primary buttons and light base colours get dark lettering, darker ones get light lettering.
    const Color schrift = (primary || base.luminance() > HELL_AB) ? DEEP : FOAM;
    // A primary button without a skin name wears "gold", so a base colour passed along with it
    // shows only if that picture is missing. A skin named by the caller is kept.
    const std::string name = skin_name.empty() && primary ? "gold" : skin_name;
    // Set ahead of the skin branch, because neither look brings a style for the disabled state.
    b->add_theme_stylebox_override("disabled", pill(GESPERRT, 28, true));
    if (!name.empty()) {
        if (auto box = skin(name)) {
            skin_aussehen(*b, box);
            return b;
        }
    }
    pillen_aussehen(*b, base, schrift);
    return b;
}

// Shows a switch as a primary button when on and as a plain one when off. It can be called at each
// change, as the new look overwrites the old one.
void UiTheme::schalter_aussehen(Button& b, bool an) {
    if (an) {
        if (auto box = skin("gold")) {
            skin_aussehen(b, box);
            return;
        }
        pillen_aussehen(b, BRASS, DEEP);
        return;
    }
    pillen_aussehen(b, MID, FOAM);
}

std::unique_ptr<Button> UiTheme::round_button(const std::string& text, double diameter,
                                              bool primary) {
    auto b = std::make_unique<Button>(text);
    b->set_custom_minimum_size({diameter, diameter});
    // The lettering follows the diameter: 100 gives size 24, and 72 gives 17 after the fraction is
    // cut.
    b->set_font_size(static_cast<int>(diameter * 0.24));
    schrift_farben(*b, primary ? DEEP : FOAM);
    b->add_theme_color_override("font_disabled_color", GESPERRT_SCHRIFT);
    const Color base = primary ? BRASS : MID;
    const int r = static_cast<int>(diameter * 0.5);
    // The side margins of pill() alone take 52 pixels and could push a small button wider than its
    // diameter; with zero margins it can stay a circle.
    auto rund = [](std::shared_ptr<StyleBoxFlat> box) {
        box->set_content_margin_all(0);
        return box;
    };
    b->add_theme_stylebox_override("normal", rund(pill(base, r)));
    b->add_theme_stylebox_override("hover", rund(pill(base.lightened(0.1f), r)));
    b->add_theme_stylebox_override("pressed", rund(pill(base.darkened(0.1f), r, true)));
    b->add_theme_stylebox_override("disabled", rund(pill(GESPERRT, r, true)));
    b->add_theme_stylebox_override("focus", pill(kKlar, r));
    return b;
}

std::unique_ptr<Button> UiTheme::reiter(const std::string& text, bool aktiv) {
    auto b = std::make_unique<Button>(text);
    // Only the height is fixed; the width comes from the caption and the side margins.
    b->set_custom_minimum_size({0, 60});
    b->set_font_size(26);
    reiter_stil(*b, aktiv);
    return b;
}

// Kept apart from reiter() so that an existing tab can change state without being rebuilt. Border
// and margins are equal in both states, so neighbouring tabs do not shift when the active one
// changes.
void UiTheme::reiter_stil(Button& b, bool aktiv) {
    const Color fuellung = aktiv ? BRASS : REITER_FUELLUNG;
    const Color schrift = aktiv ? DEEP : REITER_SCHRIFT;
    const Color rand = aktiv ? REITER_RAND_AKTIV : REITER_RAND;
    auto kasten = [&](Color fill, Color border) {
        auto box = std::make_shared<StyleBoxFlat>(fill);
        box->set_corner_radius_all(18);
        box->set_border_width_all(3);
        box->border_color = border;
        box->shadow_size = 0;
        box->set_content_margin(Side::Left, 18);
        box->set_content_margin(Side::Right, 18);
        box->set_content_margin(Side::Top, 6);
        box->set_content_margin(Side::Bottom, 6);
        return box;
    };
    b.add_theme_stylebox_override("normal", kasten(fuellung, rand));
    // Only an inactive tab brightens under the pointer; the active one keeps its brass.
    b.add_theme_stylebox_override("hover", kasten(aktiv ? BRASS : fuellung.lightened(0.08f), rand));
    b.add_theme_stylebox_override("pressed", kasten(fuellung, rand));
    b.add_theme_stylebox_override("focus", kasten(kKlar, kKlar));
    schrift_farben(b, schrift);
    // schrift_farben() does not cover the focus state, so a focused tab would otherwise fall back
    // to the theme's colour.
    b.add_theme_color_override("font_focus_color", schrift);
}

Button* UiTheme::schliessknopf(Control& eltern, std::function<void()> aktion) {
    auto b = round_button("", SCHLIESS_DURCHMESSER, false);
    // The back picture comes first, then the closing cross; with neither, the round button stays
    // visible and shows "<".
    const char* bild = Bilder::gibt_es("ui_knopf_zurueck") ? "ui_knopf_zurueck"
                       : Bilder::gibt_es("ui_schliessen")  ? "ui_schliessen"
                                                           : nullptr;
    if (bild) {
        // Empty boxes take away the drawn circle, so the picture stands alone.
        for (const char* state : {"normal", "hover", "pressed"})
            b->add_theme_stylebox_override(state, std::make_shared<engine::StyleBoxEmpty>());
        auto* pic = b->add_child<engine::TextureRect>(Bilder::laden(bild));
        pic->set_name("bild");
        pic->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
        pic->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
        // The picture covers the whole button and must not take the press away from it.
        pic->set_mouse_filter(engine::MouseFilter::Ignore);
        pic->set_offsets_preset(engine::LayoutPreset::FullRect);
        pic->set_meta("bild", bild);
    } else {
        b->set_text("<");
    }
    // The preset writes the offsets and the shift below adds to them; in the opposite order the
    // shift would be lost. With safe margins of 44 at the left and 20 at the top, the button lands
    // at 44, 30.
    b->set_anchors_and_offsets_preset(engine::LayoutPreset::TopLeft);
    const Raender r = sichere_raender();
    versetzen(*b, {r.l, r.t + 10});
    b->set_z_index(SCHLIESS_ORDNUNG);
    b->set_meta("ton", "fenster_zu");
    // An empty function is not connected, because calling it would throw.
    if (aktion)
        b->pressed.connect(b.get(), std::move(aktion));
    // The parent now owns the button; the returned pointer is valid only as long as the button
    // exists.
    return eltern.add_child(std::move(b));
}

void UiTheme::szenenknopf(Button& knopf, std::function<void()> aktion) {
    // The check runs at each press, so a second tap while a screen change is pending does not
    // start the action again.
    knopf.pressed.connect(&knopf, [&knopf, aktion = std::move(aktion)] {
        if (!szenenwechsel_unterwegs(knopf) && aktion)
            aktion();
    });
}

bool UiTheme::szenenwechsel_unterwegs(const engine::Node& node) {
    const engine::SceneTree* tree = node.get_tree();
    // A node outside the tree has no screen change to wait for and gets false.
    return tree != nullptr && tree->screen_change_pending();
}

std::unique_ptr<engine::HBoxContainer> UiTheme::fensterkopf(const std::string& titel, int font_size,
                                                            std::function<void()> aktion) {
    auto kopf = std::make_unique<engine::HBoxContainer>("kopf");
    // As wide as the closing button on the other side, so the title sits in the middle of the
    // whole head and not only of the space left over.
    auto* luecke = kopf->add_child<Control>("luecke");
    luecke->set_custom_minimum_size({KOPF_KNOPF, KOPF_KNOPF});
    luecke->set_mouse_filter(engine::MouseFilter::Ignore);
    auto* text = kopf->add_child(title(titel, font_size));
    text->set_name("titel");
    text->set_horizontal_alignment(engine::HAlign::Center);
    text->set_vertical_alignment(engine::VAlign::Center);
    text->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    auto* zu = kopf->add_child(round_button("\xC3\x97", KOPF_KNOPF));
    zu->set_name("schliessen");
    zu->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    // With a picture, both the character and the drawn circle go, in all five states, so nothing
    // shows behind it.
    if (Bilder::gibt_es("ui_schliessen")) {
        zu->set_text("");
        for (const char* state : {"normal", "hover", "pressed", "disabled", "focus"})
            zu->add_theme_stylebox_override(state, std::make_shared<engine::StyleBoxEmpty>());
        auto* pic = zu->add_child<engine::TextureRect>(Bilder::laden("ui_schliessen"), "bild");
        pic->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
        pic->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
        pic->set_mouse_filter(engine::MouseFilter::Ignore);
        pic->set_offsets_preset(engine::LayoutPreset::FullRect);
    }
    if (aktion)
        zu->pressed.connect(zu, std::move(aktion));
    return kopf;
}

// --- layout --------------------------------------------------------------------------

Control* UiTheme::background(Control& node, Color top, Color bottom) {
    // A strip of 4 by 256 pixels is enough, as the picture is stretched over the whole control.
    auto verlauf =
        engine::TextureCache::linear_gradient({{0.0f, top}, {1.0f, bottom}}, 4, 256, true);
    auto pic = std::make_unique<engine::TextureRect>(std::move(verlauf), "hintergrund");
    pic->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    pic->set_stretch_mode(engine::TextureRect::Stretch::Scale);
    pic->set_mouse_filter(engine::MouseFilter::Ignore);
    pic->set_offsets_preset(engine::LayoutPreset::FullRect);
    // The colours are noted as hex text, so they can be read from the node without looking at the
    // texture.
    pic->set_meta("oben", top.to_hex());
    pic->set_meta("unten", bottom.to_hex());
    Control* raw = node.add_child(std::move(pic));
    // Children are drawn in order, so the first place puts the gradient behind content that was
    // added earlier.
    node.move_child(raw, 0);
    return raw;
}

void UiTheme::versetzen(Control& c, Vec2 versatz) {
    // Opposite offsets move by the same amount, so the position changes and the size does not.
    c.set_offset(Side::Left, c.offset(Side::Left) + versatz.x);
    c.set_offset(Side::Right, c.offset(Side::Right) + versatz.x);
    c.set_offset(Side::Top, c.offset(Side::Top) + versatz.y);
    c.set_offset(Side::Bottom, c.offset(Side::Bottom) + versatz.y);
}

engine::VBoxContainer* UiTheme::seitenspalte(Control& seite, int seitlich, int oben, int unten,
                                             int abstand) {
    const auto* area = Registry::get<SafeArea>();
    auto* rand = seite.add_child<engine::MarginContainer>("rand");
    rand->set_offsets_preset(engine::LayoutPreset::FullRect);
    rand->set_mouse_filter(engine::MouseFilter::Ignore);
    raender(*rand, static_cast<int>((area ? area->links() : 0) + seitlich),
            static_cast<int>((area ? area->rechts() : 0) + seitlich));
    // The page's own margin is added to the safe one: 30 kept free by the device and 20 from the
    // page make 50.
    rand->set_margin(Side::Top, static_cast<int>((area ? area->oben() : 0) + oben));
    rand->set_margin(Side::Bottom, static_cast<int>((area ? area->unten() : 0) + unten));
    auto* spalte = rand->add_child<engine::VBoxContainer>("spalte");
    spalte->set_separation(abstand);
    // Column and margin frame ignore the pointer, so taps between the entries reach what lies
    // behind.
    spalte->set_mouse_filter(engine::MouseFilter::Ignore);
    return spalte;
}

// Takes the children out at once but deletes them later, so a button inside may call this from its
// own press handler without being destroyed while that handler runs.
void UiTheme::leeren(engine::Node& eltern) {
    engine::SceneTree* tree = eltern.get_tree();
    for (engine::Node* kind : eltern.children()) {
        // The deferred function may have to be copied, which a unique_ptr captured directly would
        // forbid; the shared wrapper allows it.
        auto weg = std::make_shared<std::unique_ptr<engine::Node>>(eltern.remove_child(kind));
        // Without a tree nothing is deferred, and the child is freed as `weg` goes out of scope.
        if (tree)
            tree->call_deferred([weg] { weg->reset(); });
    }
}

// --- tap test and fitting ----------------------------------------------------------

bool UiTheme::ist_tipp(const engine::InputEvent& e) {
    using Type = engine::InputEvent::Type;
    // A press only notes its position; the answer comes with the release. There is one press point
    // for the whole game, so press and release must both be passed in, with positions in the same
    // coordinates.
    if (e.type == Type::PointerPress) {
        zustand().tipp_start = e.position;
        return false;
    }
    if (e.type != Type::PointerRelease)
        return false;
    const Vec2 start = zustand().tipp_start;
    // Cleared before the verdict, so one press yields one tap at most, and a further release finds
    // infinity and is refused.
    kein_tipp_start();
    if (!std::isfinite(start.x) || !std::isfinite(start.y))
        return false;
    return e.position.distance_to(start) <= TIPP_WEG;
}

// Sizes the window to what its content wants, capped by the free space, and then centres it. With
// `rolle` given, the height of the list's content is counted in, so the window grows with the list
// until the cap is reached and the list has to scroll.
void UiTheme::passe_ein(Control* eltern, Control* panel, Control* rolle) {
    if (!beide_im_baum(eltern, panel))
        return;
    const Vec2 view = engine::Gui::of(panel)->view_size();
    const Raender r = sichere_raender();
    // FENSTER_RAND is taken off once per axis, so it covers both sides together.
    const Vec2 frei{view.x - r.l - r.r - FENSTER_RAND, view.y - r.t - r.b - FENSTER_RAND};
    Vec2 gewollt = panel->combined_minimum_size();
    if (rolle) {
        // A scroll list reports no height for its content.
        for (engine::Node* kind : rolle->children()) {
            if (auto* inhalt = dynamic_cast<Control*>(kind)) {
                gewollt.y += inhalt->combined_minimum_size().y;
                // Only the first control counts, as a scroll list carries its content in a single
                // child.
                break;
            }
        }
    }
    // The type is tested first, since reading a JSON value of another type as bool would throw.
    const bool voll = panel->get_meta(VOLL_BREIT, false).is_boolean() &&
                      panel->get_meta(VOLL_BREIT, false).get<bool>();
    // A window marked as full width takes all the free width, even if its content needs less.
    const double w = voll ? frei.x : std::min(gewollt.x, frei.x);
    const double h = std::min(gewollt.y, frei.y);
    // In a very small view the margins can exceed the space, which would make the size negative.
    panel->set_size({std::max(0.0, w), std::max(0.0, h)});
    // Comes after set_size(), because the centre depends on the new size.
    zentriere(eltern, panel);
}

void UiTheme::zentriere(Control* eltern, Control* panel) {
    if (!beide_im_baum(eltern, panel))
        return;
    const Vec2 view = engine::Gui::of(panel)->view_size();
    const Raender r = sichere_raender();
    const Vec2 s = panel->size();
    // Centres within the safe area, not the whole view: with a view 1000 wide, 100 kept free at
    // the left and a panel of 500, x is 100 + (1000 - 100 - 500) / 2 = 300.
    double x = r.l + (view.x - r.l - r.r - s.x) / 2;
    double y = r.t + (view.y - r.t - r.b - s.y) / 2;
    const double x_min = r.l + 8, x_max = view.x - r.r - s.x - 8;
    const double y_min = r.t + 8, y_max = view.y - r.b - s.y - 8;
    // std::clamp needs a lower bound that is not above the upper one. A panel too wide for the
    // space breaks that: with 890 in the example above, x_max is 102 and x_min 108, so it stays at
    // the left limit and runs over at the right.
    x = x_max < x_min ? x_min : std::clamp(x, x_min, x_max);
    y = y_max < y_min ? y_min : std::clamp(y, y_min, y_max);
    panel->set_global_position({x, y});
}

// Fits the window at once and again whenever the panel, its minimum size or the parent changes.
// For a panel with a list inside, pass the list as `rolle`; null is fine for the others.
void UiTheme::haelt_im_bild(Control* eltern, Control* panel, Control* rolle) {
    if (!eltern || !panel)
        return;
    // The fit also runs in later frames and from signals, when one of the controls may be gone;
    // these references can be tested for that, plain pointers could not.
    engine::ObjectRef<Control> e(eltern), p(panel), l(rolle);
    // The function is copied into each connection, so the flag is held by pointer; a plain bool
    // would give each copy its own.
    auto busy = std::make_shared<bool>(false);
    // `mit_rolle` tells a window that never had a list from one whose list has been deleted; the
    // second is no longer fitted.
    auto fit = [e, p, l, busy, mit_rolle = rolle != nullptr] {
        // Our own resize must not start another fit.
        if (*busy || !e || !p || (mit_rolle && !l))
            return;
        *busy = true;
        passe_ein(e.get(), p.get(), l.get());
        *busy = false;
    };
    fit();
    panel->resized.connect(panel, fit);
    panel->minimum_size_changed.connect(panel, fit);
    eltern->resized.connect(panel, fit);
    if (engine::SceneTree* tree = eltern->get_tree()) {
        // Containers settle their sizes in their first layout passes.
        tree->after_frames(1, fit, panel);
        tree->after_frames(2, fit, panel);
    }
}

void UiTheme::haelt_mittig(Control* eltern, Control* panel) {
    // Without a list this still limits the size to the free space, besides centring the panel.
    haelt_im_bild(eltern, panel, nullptr);
}

// --- direction, small copies, currencies ------------------------------------------

bool UiTheme::rtl() {
    const auto* t = engine::Translations::active();
    // With no active translation the layout runs from left to right.
    return t && t->is_rtl();
}

// Takes margins by reading direction: 20 and 5 become left 20 and right 5, or left 5 and right 20
// when the language runs from right to left.
void UiTheme::raender(engine::MarginContainer& rand, int anfang, int ende) {
    const bool r = rtl();
    rand.set_margin(Side::Left, r ? ende : anfang);
    rand.set_margin(Side::Right, r ? anfang : ende);
}

// Chooses the small copy of a picture for small sizes. It lies in the VORSCHAU folder beside the
// original, under the same file name; larger sizes, or a copy that does not exist, get the
// original path.
std::string UiTheme::symbol_pfad(const std::string& pfad, double groesse) {
    if (groesse > SYMBOL_KLEIN_BIS)
        return pfad;
    const std::size_t schnitt = pfad.rfind('/');
    const std::string klein = schnitt == std::string::npos
                                  ? std::string(VORSCHAU) + "/" + pfad
                                  : pfad.substr(0, schnitt + 1) + VORSCHAU + pfad.substr(schnitt);
    return Bilder::pfad_gibt_es(klein) ? klein : pfad;
}

std::string UiTheme::waehrung_pfad(const std::string& art) {
    for (const auto& [waehrung, bild] : WAEHRUNG_BILD) {
        if (art == waehrung)
            return std::string("assets/ki/") + bild + ".png";
    }
    // An unknown currency has no path; waehrung() tests for that and shows text instead.
    return {};
}

std::string UiTheme::waehrung_zeichen(const std::string& art) {
    if (art == "muschel")
        return "\xF0\x9F\x90\x9A";  // 🐚
    if (art == "prisma")
        return "\xE2\x97\x86";  // ◆
    return {};
}

void UiTheme::muschel_preis(Button& knopf, const std::string& text) {
    const std::string pfad = waehrung_pfad("muschel");
    if (!Bilder::pfad_gibt_es(pfad)) {
        // Without the picture the price is still readable, with the currency's character behind
        // the number.
        knopf.set_text(text + " " + waehrung_zeichen("muschel"));
        return;
    }
    const int schrift = knopf.theme_font_size();
    // Cut to whole pixels: lettering of 28 gives 37.8 and so an icon 37 wide.
    const double breite = static_cast<int>(schrift * 1.35);
    knopf.set_text(text);
    knopf.set_icon(Bilder::pfad_laden(symbol_pfad(pfad, schrift * 1.35)));
    knopf.set_meta("icon", symbol_pfad(pfad, schrift * 1.35));
    knopf.set_icon_after_text(true);
    knopf.set_icon_max_width(breite);
    knopf.add_theme_constant_override("h_separation", 6);
}

std::string UiTheme::mit_waehrungsbildern(const std::string& text, int groesse) {
    // The text's own brackets are shown, never read as markup.
    std::string aus = ersetze_alle(text, "[", "[lb]");
    // A quarter taller than the lettering: size 28 gives images 35 high.
    const int hoehe = static_cast<int>(groesse * 1.25);
    for (const char* art : {"muschel", "prisma"}) {
        const std::string pfad = waehrung_pfad(art);
        // A currency without a picture keeps its character in the text.
        if (!Bilder::pfad_gibt_es(pfad))
            continue;
        const std::string tag = "[img height=" + std::to_string(hoehe) + "]" +
                                symbol_pfad(pfad, groesse * 1.25) + "[/img]";
        aus = ersetze_alle(aus, waehrung_zeichen(art), tag);
    }
    return aus;
}

std::unique_ptr<engine::RichTextLabel> UiTheme::body_mit_waehrung(const std::string& text,
                                                                  Color color, int font_size) {
    auto label = std::make_unique<engine::RichTextLabel>(mit_waehrungsbildern(text, font_size));
    // The label takes its height from the wrapped text, so a container can reserve room for it.
    label->set_fit_content(true);
    label->set_autowrap(true);
    label->set_mouse_filter(engine::MouseFilter::Ignore);
    label->set_font_size(font_size);
    label->set_default_color(color);
    label->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    return label;
}

std::unique_ptr<engine::HBoxContainer> UiTheme::waehrung(const std::string& art, std::int64_t wert,
                                                         int groesse, Color farbe) {
    auto row = std::make_unique<engine::HBoxContainer>("waehrung");
    row->set_mouse_filter(engine::MouseFilter::Ignore);
    row->set_separation(static_cast<int>(groesse * 0.25));
    const std::string pfad = waehrung_pfad(art);
    if (!pfad.empty() && Bilder::pfad_gibt_es(pfad)) {
        // The symbol's square is a quarter larger than the lettering: size 24 gives an edge of 30.
        const double kante = groesse * 1.25;
        auto* pic = row->add_child<engine::TextureRect>(
            Bilder::pfad_laden(symbol_pfad(pfad, kante)), "bild");
        pic->set_meta("pfad", symbol_pfad(pfad, kante));
        pic->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
        pic->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
        pic->set_custom_minimum_size({kante, kante});
        pic->set_mouse_filter(engine::MouseFilter::Ignore);
    } else {
        // For an unknown currency this label is empty, but the row still has its two parts.
        row->add_child(body(waehrung_zeichen(art), farbe, groesse))->set_name("zeichen");
    }
    auto* zahl = row->add_child(body(std::to_string(wert), farbe, groesse));
    // The fixed name lets the number be found in the row and changed without building it anew.
    zahl->set_name("wert");
    zahl->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    return row;
}

}  // namespace glimmaro
