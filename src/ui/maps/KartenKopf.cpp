/*
 * Places the back button, title and star line at the top left of a map, each shifted by the
 * safe-area margins read at the moment of the call. All three go through oben_links, which anchors
 * a control, moves it in and hands it to the parent, so the returned pointers do not own anything.
 * Nothing here moves them again when the margins change.
 */
#include "ui/maps/KartenKopf.h"

#include <memory>

#include "core/Registry.h"
#include "core/SafeArea.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/StyleBoxEmpty.h"
#include "engine/gui/TextureRect.h"
#include "ui/Bilder.h"
#include "ui/UiTheme.h"
#include "ui/maps/Chevron.h"

namespace glimmaro {

namespace {

// Anchored at the top left and moved in, keeping its minimum size.
template <class T>
T* oben_links(engine::Control& eltern, std::unique_ptr<T> c, engine::Vec2 bei) {
    // The preset comes first because it sets the offsets that versetzen then shifts.
    c->set_anchors_and_offsets_preset(engine::LayoutPreset::TopLeft);
    UiTheme::versetzen(*c, bei);
    return eltern.add_child(std::move(c));
}

// Built from offsets and minimum size, not from the laid-out rectangle, so it can be asked right
// after kopf.
engine::Rect2 an_platz(const engine::Label* l) {
    if (l == nullptr)
        return {};
    return {{l->offset(engine::Side::Left), l->offset(engine::Side::Top)},
            l->combined_minimum_size()};
}

}  // namespace

KartenKopf::Raender KartenKopf::raender() {
    // Without a safe area all four margins are 0.
    if (const auto* area = Registry::get<SafeArea>())
        return {area->links(), area->oben(), area->rechts(), area->unten()};
    return {};
}

engine::Rect2 KartenKopf::Kopf::rechteck() const {
    return an_platz(titel).merge(an_platz(sterne));
}

KartenKopf::Kopf KartenKopf::kopf(engine::Control& eltern, const std::string& titel,
                                  int titel_groesse, const std::string& sterne, int sterne_groesse,
                                  double sterne_oben) {
    const Raender r = raender();
    Kopf k;
    // With a left margin of 40 both lines start at 170, which leaves 34 beside the button of 96.
    k.titel = oben_links(eltern, UiTheme::title(titel, titel_groesse),
                         {r.links + EINZUG, r.oben + TITEL_OBEN});
    k.titel->set_name("titel");
    auto zeile = UiTheme::body(sterne, UiTheme::BRASS, sterne_groesse);
    UiTheme::_shadow(*zeile, STERNE_SCHATTEN);
    k.sterne = oben_links(eltern, std::move(zeile), {r.links + EINZUG, r.oben + sterne_oben});
    k.sterne->set_name("sterne");
    return k;
}

engine::Button* KartenKopf::zurueck(engine::Control& eltern, std::function<void()> aktion) {
    const Raender r = raender();
    auto knopf = UiTheme::round_button("", KNOPF);
    knopf->set_name("zurueck");
    if (Bilder::gibt_es(KNOPF_BILD)) {
        // The button's own looks are emptied only when the picture exists; the arrow keeps the
        // round button behind it.
        for (const char* look : {"normal", "hover", "pressed"})
            knopf->add_theme_stylebox_override(look, std::make_shared<engine::StyleBoxEmpty>());
        auto* bild = knopf->add_child<engine::TextureRect>(Bilder::laden(KNOPF_BILD), "bild");
        bild->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
        bild->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
        bild->set_mouse_filter(engine::MouseFilter::Ignore);
        bild->set_offsets_preset(engine::LayoutPreset::FullRect);
    } else {
        auto* pfeil = knopf->add_child<Chevron>();
        pfeil->set_offsets_preset(engine::LayoutPreset::FullRect);
    }
    auto* platz = oben_links(eltern, std::move(knopf), {r.links, r.oben + KNOPF_OBEN});
    UiTheme::szenenknopf(*platz, std::move(aktion));
    return platz;
}

}  // namespace glimmaro
