/*
 * Stores looks in one map per kind of value, each keyed by the pair of control kind and name, and
 * builds the engine's default set. Lookups match both strings exactly and return nullopt on a
 * miss, which lets the caller tell "not set here" from a stored value. Only fonts and font sizes
 * have a further fallback, to the theme-wide default, and only under one fixed name each. Style
 * boxes and fonts are held by shared pointer, so a box stored under several keys stays one object.
 */
#include "engine/gui/Theme.h"

#include "engine/gui/StyleBoxEmpty.h"
#include "engine/gui/StyleBoxFlat.h"

namespace engine {

namespace {

// Returns a copy of the mapped value. For pointer maps the copy shares the object, and a null
// pointer that was stored still comes back as a found value, not as nullopt.
template <class Map, class T = typename Map::mapped_type>
std::optional<T> find_in(const Map& map, const std::string& type, const std::string& name) {
    auto it = map.find({type, name});
    if (it == map.end()) {
        return std::nullopt;
    }
    return it->second;
}

// Sets all four margins explicitly, even when they are 0, so the border widths of the box no
// longer act as its default margins. Margins of 8 and 4 give a minimum size of 16 by 8.
std::shared_ptr<StyleBoxFlat> flat(Color fill, double radius, double mx, double my) {
    auto box = std::make_shared<StyleBoxFlat>(fill);
    box->set_corner_radius_all(radius);
    box->set_content_margin(Side::Left, mx);
    box->set_content_margin(Side::Right, mx);
    box->set_content_margin(Side::Top, my);
    box->set_content_margin(Side::Bottom, my);
    return box;
}

}  // namespace

void Theme::set_stylebox(const std::string& type, const std::string& name,
                         std::shared_ptr<StyleBox> box) {
    // Assigning through the index adds a new entry or replaces the earlier one; a box replaced
    // here lives on for whoever else holds it.
    boxes_[{type, name}] = std::move(box);
}
void Theme::set_color(const std::string& type, const std::string& name, Color color) {
    colors_[{type, name}] = color;
}
void Theme::set_font(const std::string& type, const std::string& name, std::shared_ptr<Font> font) {
    fonts_[{type, name}] = std::move(font);
}
void Theme::set_font_size(const std::string& type, const std::string& name, int size) {
    font_sizes_[{type, name}] = size;
}
void Theme::set_constant(const std::string& type, const std::string& name, int value) {
    constants_[{type, name}] = value;
}

std::optional<std::shared_ptr<StyleBox>> Theme::stylebox(const std::string& type,
                                                         const std::string& name) const {
    return find_in(boxes_, type, name);
}
std::optional<Color> Theme::color(const std::string& type, const std::string& name) const {
    return find_in(colors_, type, name);
}
std::optional<std::shared_ptr<Font>> Theme::font(const std::string& type,
                                                 const std::string& name) const {
    // This tests whether an entry exists, so a specific entry wins over the default even if the
    // font it holds is null.
    if (auto f = find_in(fonts_, type, name)) {
        return f;
    }
    // The default answers only to the name "font"; a lookup of any other font name misses unless
    // it was set for that kind.
    if (default_font_ && name == "font") {
        return default_font_;
    }
    return std::nullopt;
}
std::optional<int> Theme::font_size(const std::string& type, const std::string& name) const {
    if (auto s = find_in(font_sizes_, type, name)) {
        return s;
    }
    // A default size of 0 counts as unset. As with fonts, only the one name falls back, so other
    // size names need an entry of their own.
    if (default_font_size_ > 0 && name == "font_size") {
        return default_font_size_;
    }
    return std::nullopt;
}
std::optional<int> Theme::constant(const std::string& type, const std::string& name) const {
    return find_in(constants_, type, name);
}

// Builds a new theme with new boxes on each call, so changing one result leaves the others alone.
// No default font is set, so font() on the result finds nothing until the caller adds one.
std::shared_ptr<Theme> Theme::make_default() {
    auto theme = std::make_shared<Theme>();
    theme->set_default_font_size(16);
    const Color text{0.875f, 0.875f, 0.875f, 1.0f};
    // The filled button boxes are all derived from this colour, so changing it shifts the normal,
    // hover, pressed and disabled looks together.
    const Color base{0.21f, 0.24f, 0.29f, 1.0f};

    theme->set_color("Label", "font_color", {1, 1, 1, 1});
    theme->set_color("Label", "font_shadow_color", {0, 0, 0, 0});
    theme->set_color("Label", "font_outline_color", {0, 0, 0, 1});
    theme->set_color("RichTextLabel", "default_color", {1, 1, 1, 1});

    theme->set_stylebox("Button", "normal", flat(base, 3, 8, 4));
    theme->set_stylebox("Button", "hover", flat(base.lightened(0.1f), 3, 8, 4));
    theme->set_stylebox("Button", "pressed", flat(base.darkened(0.2f), 3, 8, 4));
    theme->set_stylebox("Button", "disabled", flat(base.with_alpha(0.5f), 3, 8, 4));
    // An empty box is still an entry: the lookup succeeds and yields something that draws nothing
    // and has zero margins.
    theme->set_stylebox("Button", "focus", std::make_shared<StyleBoxEmpty>());
    theme->set_color("Button", "font_color", text);
    theme->set_color("Button", "font_hover_color", {0.95f, 0.95f, 0.95f, 1});
    theme->set_color("Button", "font_pressed_color", {1, 1, 1, 1});
    theme->set_color("Button", "font_focus_color", {0.95f, 0.95f, 0.95f, 1});
    theme->set_color("Button", "font_disabled_color", text.with_alpha(0.5f));
    theme->set_constant("Button", "h_separation", 4);

    // Both panel kinds share this one box, so altering it through either key changes both.
    auto panel = flat({0.1f, 0.1f, 0.1f, 0.6f}, 0, 0, 0);
    theme->set_stylebox("Panel", "panel", panel);
    theme->set_stylebox("PanelContainer", "panel", panel);

    auto field = flat({0.1f, 0.1f, 0.1f, 0.6f}, 3, 8, 4);
    // A clear fill with a border makes this an outline. Its margins equal those of the normal
    // field box, so the 2 pixel border does not change the content rectangle between the two.
    auto focus = flat({0, 0, 0, 0}, 3, 8, 4);
    focus->set_border_width_all(2);
    focus->border_color = {1, 1, 1, 0.75f};
    theme->set_stylebox("LineEdit", "normal", field);
    theme->set_stylebox("LineEdit", "focus", focus);
    theme->set_stylebox("LineEdit", "read_only", field);
    theme->set_color("LineEdit", "font_color", text);
    theme->set_color("LineEdit", "font_placeholder_color", text.with_alpha(0.6f));
    theme->set_color("LineEdit", "caret_color", {0.95f, 0.95f, 0.95f, 1});
    theme->set_constant("LineEdit", "caret_width", 2);

    theme->set_stylebox("ProgressBar", "background", flat({0.1f, 0.1f, 0.1f, 0.6f}, 3, 0, 0));
    theme->set_stylebox("ProgressBar", "fill", flat({0.3f, 0.6f, 0.9f, 1}, 3, 0, 0));
    theme->set_color("ProgressBar", "font_color", text);

    // Only the top and bottom margins are set above 0, giving these boxes a minimum height of 4
    // and no minimum width.
    theme->set_stylebox("HSlider", "slider", flat({0.1f, 0.1f, 0.1f, 0.6f}, 2, 0, 2));
    theme->set_stylebox("HSlider", "grabber_area", flat({0.3f, 0.6f, 0.9f, 1}, 2, 0, 2));
    theme->set_color("HSlider", "grabber_color", {0.95f, 0.95f, 0.95f, 1});
    theme->set_constant("HSlider", "grabber_radius", 8);

    theme->set_color("ScrollContainer", "scroll_color", {1, 1, 1, 0.4f});
    theme->set_constant("ScrollContainer", "scroll_width", 8);

    auto tip = flat({0.08f, 0.1f, 0.12f, 0.95f}, 4, 8, 4);
    theme->set_stylebox("TooltipPanel", "panel", tip);
    theme->set_color("TooltipLabel", "font_color", {0.95f, 0.95f, 0.95f, 1});
    // This entry takes precedence over the default of 16, which the kinds without one get.
    theme->set_font_size("TooltipLabel", "font_size", 18);

    theme->set_constant("BoxContainer", "separation", 4);
    theme->set_constant("GridContainer", "h_separation", 4);
    theme->set_constant("GridContainer", "v_separation", 4);
    theme->set_constant("FlowContainer", "h_separation", 4);
    theme->set_constant("FlowContainer", "v_separation", 4);
    return theme;
}

}  // namespace engine
