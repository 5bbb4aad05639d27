/*
 * Makes round picture buttons, stands them in labelled columns and pins such a column to a screen
 * corner. A caller usually goes from knopf to spalte, which takes over the button, and then to
 * ecke. That last step measures the column against its button, so the content has to be in place
 * by then. No state is kept between calls; the picture is found again by its child name.
 */
#include "ui/menu/Bullauge.h"

#include <algorithm>

#include "core/Registry.h"
#include "core/SafeArea.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/StyleBoxEmpty.h"
#include "engine/gui/TextureRect.h"
#include "ui/Bilder.h"
#include "ui/UiTheme.h"

namespace glimmaro {

using engine::LayoutPreset;
using engine::Side;

namespace {

// The least room between a label and the screen's edge.
constexpr double kVomBildrand = 6;

}  // namespace

std::unique_ptr<engine::Button> Bullauge::knopf(const std::string& bild, double durchmesser,
                                                double einzug, const std::string& ersatz) {
    auto b = UiTheme::round_button(ersatz, durchmesser);
    // Without the picture the kit's button goes back as it is; this is the one case in which
    // `ersatz` stays readable.
    if (!Bilder::gibt_es(bild))
        return b;
    b->set_text("");
    // Empty boxes for the five states take away the kit's round look, so that nothing is drawn
    // behind the picture.
    for (const char* zustand : {"normal", "hover", "pressed", "disabled", "focus"})
        b->add_theme_stylebox_override(zustand, std::make_shared<engine::StyleBoxEmpty>());
    const Bilder::Name wahl = bild_fuer(bild, durchmesser);
    auto* pic = b->add_child<engine::TextureRect>(Bilder::laden(wahl.name, wahl.vorschau), BILD);
    pic->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    pic->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
    // Taps must pass through the picture to the button that carries it.
    pic->set_mouse_filter(engine::MouseFilter::Ignore);
    pic->set_offsets_preset(LayoutPreset::FullRect, einzug);
    pic->set_meta("bild", bild);
    return b;
}

// Takes the small copy when the diameter is within the limit and such a copy is packaged;
// otherwise the full picture is named, without a check that it exists.
Bilder::Name Bullauge::bild_fuer(const std::string& bild, double durchmesser) {
    return {bild, durchmesser <= UiTheme::SYMBOL_KLEIN_BIS && Bilder::gibt_es(bild, true)};
}

// The cast turns a missing child into null, which is how callers recognise the plain button.
engine::TextureRect* Bullauge::bild(const engine::Button& knopf) {
    return dynamic_cast<engine::TextureRect*>(knopf.find_child(BILD, false));
}

engine::Label* Bullauge::beschriftung(engine::VBoxContainer& spalte, const std::string& text,
                                      int schrift, double breite) {
    auto label = UiTheme::body(text, UiTheme::FOAM, schrift);
    UiTheme::_shadow(*label, schrift);
    label->set_horizontal_alignment(engine::HAlign::Center);
    label->set_custom_minimum_size({breite, 0});
    label->set_mouse_filter(engine::MouseFilter::Ignore);
    return spalte.add_child(std::move(label));
}

engine::VBoxContainer* Bullauge::spalte(engine::Control& eltern, const std::string& name,
                                        std::unique_ptr<engine::Button> knopf,
                                        const std::string& text, int schrift, int abstand) {
    auto* s = eltern.add_child<engine::VBoxContainer>(name);
    s->set_separation(abstand);
    s->set_mouse_filter(engine::MouseFilter::Ignore);
    // Read before the button is moved into the column; `knopf` is empty afterwards.
    const double breite = knopf->custom_minimum_size().x;
    knopf->set_name(name + "_knopf");
    knopf->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    s->add_child(std::move(knopf));
    if (!text.empty())
        beschriftung(*s, text, schrift, breite);
    return s;
}

// The margins are used as left, top, right, bottom. Example at a right corner: column 140 wide,
// button 112, `versatz.x` 3. `ueber` is 14. With a margin of 44, x is max(-11, -38) = -11, so the
// column ends 33 from the edge and its button 47, which is 44 + 3. With no margin, x is max(-11,
// 6) = 6.
void Bullauge::ecke(engine::Control& c, LayoutPreset ecke, engine::Vec2 versatz) {
    const auto* safe = Registry::get<SafeArea>();
    const auto r = safe ? safe->rand() : std::array<double, 4>{0, 0, 0, 0};
    const bool rechts = ecke == LayoutPreset::TopRight || ecke == LayoutPreset::BottomRight;
    const bool unten = ecke == LayoutPreset::BottomLeft || ecke == LayoutPreset::BottomRight;
    // A column that grows keeps its corner.
    c.set_h_grow_direction(rechts ? engine::GrowDirection::Begin : engine::GrowDirection::End);
    c.set_v_grow_direction(unten ? engine::GrowDirection::Begin : engine::GrowDirection::End);
    c.set_anchors_and_offsets_preset(ecke);
    // The button keeps the offset when its label is the wider one: the
    // label reaches out toward the edge, but never off the screen (a long
    // label moves its button in).
    double ueber = 0;
    // The first button among the direct children sets the measure; without one `ueber` stays 0.
    for (const engine::Node* kind : c.children()) {
        if (const auto* b = dynamic_cast<const engine::Button*>(kind)) {
            ueber = std::max(0.0, (c.combined_minimum_size().x - b->combined_minimum_size().x) / 2);
            break;
        }
    }
    const double rand = rechts ? r[2] : r[0];
    const double x = std::max(versatz.x - ueber, kVomBildrand - rand);
    UiTheme::versetzen(
        c, {rechts ? -(r[2] + x) : r[0] + x, unten ? -(r[3] + versatz.y) : r[1] + versatz.y});
}

}  // namespace glimmaro
