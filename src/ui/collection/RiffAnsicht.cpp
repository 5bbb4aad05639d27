/*
 * Connects three parts around one filter stage kept by AquariumAnsicht: the tool button, the basin
 * and the count label. The button is made in the constructor, so it can be handed out before this
 * view enters the tree, while basin and label are built on first entry. A press advances the
 * stage, then renews the button text, the basin and the count in that order.
 */
#include "ui/collection/RiffAnsicht.h"

#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/io/Translations.h"
#include "ui/UiTheme.h"
#include "ui/collection/AquariumAnsicht.h"

namespace glimmaro {

namespace {
constexpr const char* kPfeile = "\xE2\x87\x85  ";  // "⇅  "
}  // namespace

RiffAnsicht::RiffAnsicht() : engine::Control("RiffAnsicht") {
    set_mouse_filter(engine::MouseFilter::Ignore);
    set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    knopf_ = werkzeuge_.neu(knopf_text(), "riff_filter", 290, [this] { filter_weiter(); });
}

RiffAnsicht::~RiffAnsicht() = default;

std::vector<std::unique_ptr<engine::Button>> RiffAnsicht::werkzeuge() {
    return werkzeuge_.abgeben();
}

std::string RiffAnsicht::knopf_text() {
    // The stage serves directly as an index into FILTER(), so it must stay within that list.
    const auto stufe = static_cast<std::size_t>(AquariumAnsicht::filter_stufe());
    return kPfeile + engine::tr(AquariumAnsicht::FILTER()[stufe].text);
}

void RiffAnsicht::enter_tree() {
    engine::Control::enter_tree();
    if (gebaut_)
        return;
    gebaut_ = true;
    auto* becken = add_child<AquariumAnsicht>();
    becken->set_offsets_preset(engine::LayoutPreset::FullRect);
    becken_ = becken;

    auto* zahl = add_child(UiTheme::body("", UiTheme::FOAM, 24));
    zahl->set_name("zahl");
    UiTheme::_shadow(*zahl, 24);
    zahl->set_anchors_preset(engine::LayoutPreset::BottomRight);
    // Equal offsets on opposite sides give a rectangle without extent, 16 left of and 10 above the
    // corner. Growing towards the beginning, the label extends left and up as its text gets
    // longer.
    zahl->set_offsets(-16, -10, -16, -10);
    zahl->set_h_grow_direction(engine::GrowDirection::Begin);
    zahl->set_v_grow_direction(engine::GrowDirection::Begin);
    zahl->set_mouse_filter(engine::MouseFilter::Ignore);
    zahl_ = zahl;
}

void RiffAnsicht::ready() {
    engine::Control::ready();
    // The basin filled itself when it became ready, just before.
    zahl_setzen();
}

void RiffAnsicht::filter_weiter() {
    AquariumAnsicht::filter_weiter();
    // The button leaves this view through werkzeuge(), so its life is not tied to this one and the
    // reference is tested first.
    if (knopf_)
        knopf_->set_text(knopf_text());
    if (becken_)
        becken_->neu_besetzen();
    // Comes after the refill because the number is read from the basin.
    zahl_setzen();
}

void RiffAnsicht::zahl_setzen() {
    if (!zahl_ || !becken_)
        return;
    const auto* save = Registry::get<SaveSystem>();
    // Without a save system the codex counts as empty, and the label shows the hint instead of a
    // number.
    const bool leer = !save || engine::as_dict(engine::member(save->data(), "codex")).empty();
    zahl_->set_text(leer ? engine::tr("UI_AQUARIUM_EMPTY")
                         : engine::tr_count("UI_SPECIES_SHORT", becken_->anzahl_passend,
                                            {{"species", becken_->anzahl_passend}}));
}

}  // namespace glimmaro
