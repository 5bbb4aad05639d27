/*
 * Builds a page of sample widgets twice, side by side: German running from the left and Arabic
 * from the right. Entering the tree triggers build() once; it makes the shared pictures, registers
 * the picture used in rich text and calls half() for each language. half() stacks one row per kind
 * of widget in a column, with the same settings on both sides, so differences between them come
 * from text and direction.
 */
#include "engine/gui/GuiGallery.h"

#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/FlowContainer.h"
#include "engine/gui/GridContainer.h"
#include "engine/gui/Gui.h"
#include "engine/gui/HSlider.h"
#include "engine/gui/Label.h"
#include "engine/gui/LineEdit.h"
#include "engine/gui/MarginContainer.h"
#include "engine/gui/NinePatchRect.h"
#include "engine/gui/Panel.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/ProgressBar.h"
#include "engine/gui/RichTextLabel.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/gui/StyleBoxEmpty.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/StyleBoxTexture.h"
#include "engine/gui/TextureRect.h"
#include "engine/image/Image.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

const Color kDeep = Color::from_hex("#08283f");
const Color kMid = Color::from_hex("#0e4a63");
const Color kBrass = Color::from_hex("#ffcc4d");
const Color kFoam = Color::from_hex("#dff4ff");

// A picture of 2 x 2 squares in two colours, `cell` pixels each.
std::shared_ptr<Texture> checker(int cell, Pixel a, Pixel b) {
    // A cell of 8 gives a picture of 16 x 16.
    Image image(cell * 2, cell * 2);
    for (int y = 0; y < cell * 2; ++y) {
        for (int x = 0; x < cell * 2; ++x) {
            // The parity of the two square indices picks the colour: with cell 8, pixel (9, 3) has
            // 1 + 0 = 1 and gets b, pixel (9, 12) has 1 + 1 = 2 and gets a.
            image.set_pixel(x, y, ((x / cell) + (y / cell)) % 2 == 0 ? a : b);
        }
    }
    return Texture::from_image(image);
}

// A frame picture for nine slices: a dark border 8 wide round a light centre.
std::shared_ptr<Texture> frame_picture() {
    Image image(32, 32, Pixel{200, 230, 255, 255});
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Leaves pixels 8 to 23 light, a centre of 16 x 16. The width of 8 has to match the
            // patch and texture margins set in half(), or the border would be cut in the wrong
            // place.
            if (x < 8 || y < 8 || x >= 24 || y >= 24) {
                image.set_pixel(x, y, Pixel{30, 60, 90, 255});
            }
        }
    }
    return Texture::from_image(image);
}

std::shared_ptr<StyleBoxFlat> pill(Color fill, double radius) {
    // A new box on each call, so a caller may change its own without touching the others.
    auto box = std::make_shared<StyleBoxFlat>(fill);
    box->set_corner_radius_all(radius);
    box->set_content_margin(Side::Left, 26);
    box->set_content_margin(Side::Right, 26);
    box->set_content_margin(Side::Top, 12);
    box->set_content_margin(Side::Bottom, 12);
    // Only the lower edge has a border, in a darker shade of the fill, which reads as a raised
    // button.
    box->border_width.bottom = 5;
    box->border_color = fill.darkened(0.35f);
    box->shadow_color = {0, 0, 0, 0.25f};
    box->shadow_size = 6;
    box->shadow_offset = {0, 3};
    return box;
}

Label* label(Control* parent, const std::string& text, int size, Color color) {
    auto* l = parent->add_child<Label>(text);
    l->set_font_size(size);
    l->set_font_color(color);
    return l;
}

// A small panel showing one style box.
void swatch(Control* row, std::shared_ptr<StyleBox> box) {
    auto* p = row->add_child<Panel>();
    p->set_custom_minimum_size({96, 56});
    p->add_theme_stylebox_override("panel", std::move(box));
}

}  // namespace

GuiGallery::GuiGallery() : Control("Galerie") {}

GuiGallery::Texts GuiGallery::german() {
    // The strings are matched to the fields by position, so both languages must keep the same
    // order. The body needs a space after its first word, as half() takes that word for the rows
    // of the scroll list.
    return {"Galerie",
            "Ein Fisch schwimmt durch das Riff, und die Kamera wartet geduldig auf den richtigen "
            "Moment.",
            "Dieser Titel ist viel zu lang für seinen Platz",
            "Tauchen",
            "Dein Name",
            "Kapitän Nemo",
            "Riff"};
}

GuiGallery::Texts GuiGallery::arabic() {
    return {"معرض",
            "تسبح سمكة عبر الشعاب المرجانية، والكاميرا تنتظر بصبر اللحظة المناسبة.",
            "هذا العنوان طويل جدا بالنسبة لمكانه",
            "غوص",
            "اسمك",
            "القبطان",
            "شعاب"};
}

void GuiGallery::enter_tree() {
    Control::enter_tree();
    // A node can leave the tree and enter again; the flag keeps a second entry from adding all
    // children twice.
    if (!built_) {
        built_ = true;
        build();
    }
}

void GuiGallery::build() {
    // Made before the halves, which both use these two pictures.
    checker_ = checker(8, Pixel{255, 204, 77, 255}, Pixel{14, 74, 99, 255});
    frame_ = frame_picture();
    // Registered before the rich text is created, because Gui::load_texture() gives null without a
    // loader. Names other than kSwatch give null as well. The lambda holds its own reference to
    // the picture, so it stays valid even if the gallery goes first.
    if (Gui* g = gui()) {
        std::shared_ptr<Texture> swatch_picture =
            checker(4, Pixel{255, 255, 255, 255}, Pixel{255, 120, 80, 255});
        g->set_texture_loader([swatch_picture](const std::string& name) {
            return name == kSwatch ? swatch_picture : nullptr;
        });
    }
    set_offsets_preset(LayoutPreset::FullRect);
    auto* back = add_child<ColorRect>(kDeep);
    back->set_offsets_preset(LayoutPreset::FullRect);
    auto* margin = add_child<MarginContainer>();
    margin->set_offsets_preset(LayoutPreset::FullRect);
    margin->set_margin_all(16);
    auto* halves = margin->add_child<HBoxContainer>();
    halves->set_separation(16);
    // The halves fix their own direction, whatever the view's.
    halves->set_layout_direction(LayoutDirection::Ltr);
    // With the row fixed from left to right, German stands on the left and Arabic on the right.
    half(halves, german(), false)->set_name("Deutsch");
    half(halves, arabic(), true)->set_name("Arabisch");
}

Control* GuiGallery::half(Control* parent, const Texts& t, bool rtl) {
    auto* panel = parent->add_child<PanelContainer>();
    panel->set_size_flags_horizontal(SizeFlags::ExpandFill);
    // Set on the panel, so the widgets below that inherit their direction follow it.
    panel->set_layout_direction(rtl ? LayoutDirection::Rtl : LayoutDirection::Ltr);
    auto frame = std::make_shared<StyleBoxFlat>(kMid);
    frame->set_corner_radius_all(14);
    frame->set_content_margin_all(16);
    panel->add_theme_stylebox_override("panel", frame);
    auto* column = panel->add_child<VBoxContainer>();
    column->set_separation(10);

    Label* title = label(column, t.title, 40, kFoam);
    title->set_name("Titel");
    title->set_outline(3, kDeep);
    title->set_shadow({0.02f, 0.09f, 0.14f, 0.75f}, {0, 2}, 6);
    Label* body = label(column, t.body, 20, Color::from_hex("#8fb4c8"));
    body->set_autowrap(true);
    Label* cut = label(column, t.cut, 20, kFoam);
    // The text is longer than the 260 it is given, and ShrinkBegin keeps the label from filling
    // the column, so the ellipsis has something to cut.
    cut->set_ellipsis(true);
    cut->set_custom_minimum_size({260, 0});
    cut->set_size_flags_horizontal(SizeFlags::ShrinkBegin);
    // [lb] stands for a literal left bracket, so the line begins with "[12]" and not with an
    // unknown tag. The picture is found by name through the loader set in build().
    auto* rich = column->add_child<RichTextLabel>("[lb]12] " + t.tag + " [img height=24]" +
                                                  std::string(kSwatch) + "[/img] " + t.tag);
    rich->set_font_size(20);
    rich->set_default_color(kBrass);

    auto* buttons = column->add_child<HBoxContainer>();
    buttons->set_separation(8);
    auto* normal = buttons->add_child<Button>(t.button);
    // Only the "normal" look is replaced here; the other states keep the theme's.
    normal->add_theme_stylebox_override("normal", pill(kMid.lightened(0.1f), 28));
    normal->add_theme_color_override("font_color", kFoam);
    auto* primary = buttons->add_child<Button>(t.button);
    primary->add_theme_stylebox_override("normal", pill(kBrass, 28));
    primary->add_theme_color_override("font_color", kDeep);
    primary->set_icon(checker_);
    // The checker is 16 wide, so this cap does not shrink it.
    primary->set_icon_max_width(20);
    primary->set_icon_after_text(true);
    auto* flat = buttons->add_child<Button>(t.button);
    flat->set_flat(true);
    auto* disabled = buttons->add_child<Button>(t.button);
    disabled->set_disabled(true);
    auto* toggled = buttons->add_child<Button>(t.tag);
    toggled->set_toggle_mode(true);
    toggled->set_button_pressed(true);

    auto* ranges = column->add_child<HBoxContainer>();
    ranges->set_separation(12);
    auto* bar = ranges->add_child<ProgressBar>();
    bar->set_custom_minimum_size({200, 18});
    bar->set_value(60);
    auto* slider = ranges->add_child<HSlider>();
    slider->set_custom_minimum_size({200, 24});
    slider->set_value(30);

    auto* fields = column->add_child<HBoxContainer>();
    fields->set_separation(12);
    auto* empty_field = fields->add_child<LineEdit>();
    empty_field->set_placeholder(t.placeholder);
    empty_field->set_custom_minimum_size({200, 0});
    auto* filled = fields->add_child<LineEdit>();
    filled->set_text(t.field);
    // Room for 24 characters; the German sample has 12, so it is not cut.
    filled->set_max_length(24);
    filled->set_custom_minimum_size({200, 0});

    auto* pictures = column->add_child<HBoxContainer>();
    pictures->set_separation(8);
    // A square picture in a box of 80 x 50 makes the modes differ: keeping the aspect gives 50 x
    // 50 when centred and 80 x 80 when covering.
    const TextureRect::Stretch modes[] = {
        TextureRect::Stretch::Scale, TextureRect::Stretch::KeepAspectCentered,
        TextureRect::Stretch::KeepAspectCovered, TextureRect::Stretch::Tile};
    for (TextureRect::Stretch mode : modes) {
        auto* pic = pictures->add_child<TextureRect>(checker_);
        // Lets the minimum size below decide the box, not the size of the picture.
        pic->set_expand_mode(TextureRect::ExpandMode::IgnoreSize);
        pic->set_stretch_mode(mode);
        pic->set_custom_minimum_size({80, 50});
    }
    auto* bright = pictures->add_child<TextureRect>(checker_);
    bright->set_expand_mode(TextureRect::ExpandMode::IgnoreSize);
    bright->set_custom_minimum_size({50, 50});
    // Mirroring swaps the two colours of a 2 x 2 checker, so the flip shows beside the unflipped
    // ones.
    bright->set_flip_h(true);
    // Factors above 1 brighten the picture instead of tinting it darker.
    bright->set_self_modulate({1.6f, 1.6f, 1.6f, 1});
    auto* nine = pictures->add_child<NinePatchRect>(frame_);
    for (Side s : {Side::Left, Side::Top, Side::Right, Side::Bottom}) {
        nine->set_patch_margin(s, 8);
    }
    nine->set_custom_minimum_size({90, 50});

    auto* boxes = column->add_child<HBoxContainer>();
    boxes->set_separation(8);
    auto rounded = std::make_shared<StyleBoxFlat>(kBrass);
    // Four different radii and four different widths, so a mixed-up corner or side can be seen.
    rounded->corner_radius = {4, 16, 28, 8};
    rounded->border_width = {1, 2, 3, 4};
    rounded->border_color = Color::from_hex("#8a5a1e");
    swatch(boxes, rounded);
    // The fill has an alpha of 0, which leaves the shadow alone to be seen.
    auto shadow = std::make_shared<StyleBoxFlat>(Color{0, 0, 0, 0});
    shadow->set_corner_radius_all(14);
    shadow->shadow_color = {0, 0, 0, 0.5f};
    shadow->shadow_size = 8;
    shadow->shadow_offset = {0, 4};
    swatch(boxes, shadow);
    auto ring = std::make_shared<StyleBoxFlat>(kFoam);
    // The fill colour goes unused here: without a centre only the border of 3 is drawn.
    ring->draw_center = false;
    ring->set_border_width_all(3);
    ring->border_color = kFoam;
    ring->set_corner_radius_all(18);
    swatch(boxes, ring);
    auto sliced = std::make_shared<StyleBoxTexture>(frame_);
    for (Side s : {Side::Left, Side::Top, Side::Right, Side::Bottom}) {
        sliced->set_texture_margin(s, 8);
    }
    swatch(boxes, sliced);
    // Draws nothing, but its panel still takes 96 x 56 in the row.
    swatch(boxes, std::make_shared<StyleBoxEmpty>());

    auto* grid = column->add_child<GridContainer>(4, "Raster");
    grid->set_h_separation(4);
    grid->set_v_separation(4);
    // Eight cells in 4 columns make 2 rows. The first cell is 60 wide and widens its whole column,
    // so the minimum is 60 + 3 * 30 + 3 * 4 = 162 by 2 * 20 + 4 = 44.
    for (int i = 0; i < 8; ++i) {
        // The weight runs from 0 to 7/8, so the last cell comes close to kMid without reaching it.
        auto* cell = grid->add_child<ColorRect>(kBrass.lerp(kMid, static_cast<float>(i) / 8));
        cell->set_custom_minimum_size({i == 0 ? 60.0 : 30.0, 20});
    }
    auto* flow = column->add_child<FlowContainer>();
    flow->set_h_separation(6);
    flow->set_v_separation(6);
    // Enough tags to wrap in a narrow column; the numbers show the order in which lines are
    // filled.
    for (int i = 0; i < 9; ++i) {
        auto* tag = flow->add_child<PanelContainer>();
        tag->add_theme_stylebox_override("panel", pill(kMid.lightened(0.2f), 12));
        label(tag, t.tag + " " + std::to_string(i + 1), 16, kFoam);
    }

    auto* scroll = column->add_child<ScrollContainer>();
    // Six rows of font size 18 need more than 80 in height, so there is something to scroll. The
    // width is left to the column.
    scroll->set_custom_minimum_size({0, 80});
    scroll->set_vertical_mode(ScrollContainer::ScrollMode::AlwaysShow);
    auto* list = scroll->add_child<VBoxContainer>();
    list->set_size_flags_horizontal(SizeFlags::ExpandFill);
    for (int i = 0; i < 6; ++i) {
        // The first word of the body with a number, as in "Ein 1". Cutting at a space cannot split
        // a UTF-8 character, and without a space the whole body would be used.
        label(list, t.body.substr(0, t.body.find(' ')) + " " + std::to_string(i + 1), 18, kFoam);
    }
    // Returned so that build() can name the half.
    return panel;
}

}  // namespace engine
