/*
 * Puts a picture, or UiTheme's two-colour background when the picture is missing, at the back of a
 * control's children and returns the node that shows.
 */
#include "ui/menu/Hintergrund.h"

#include "engine/gui/TextureRect.h"
#include "ui/Bilder.h"
#include "ui/UiTheme.h"

namespace glimmaro {

engine::Control* Hintergrund::decken(engine::Control& eltern, const char* bild, engine::Color oben,
                                     engine::Color unten) {
    if (!Bilder::gibt_es(bild))
        return UiTheme::background(eltern, oben, unten);
    auto gemalt = std::make_unique<engine::TextureRect>(Bilder::laden(bild), "hintergrund");
    gemalt->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    gemalt->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCovered);
    gemalt->set_mouse_filter(engine::MouseFilter::Ignore);
    gemalt->set_offsets_preset(engine::LayoutPreset::FullRect);
    engine::Control* raw = eltern.add_child(std::move(gemalt));
    eltern.move_child(raw, 0);
    return raw;
}

engine::Control* Hintergrund::ueber_verlauf(engine::Control& eltern, const char* bild,
                                            engine::Color oben, engine::Color unten) {
    engine::Control* verlauf = UiTheme::background(eltern, oben, unten);
    // Checked before calling decken, which would add a second background for a missing picture.
    if (!Bilder::gibt_es(bild))
        return verlauf;
    engine::Control* gemalt = decken(eltern, bild, oben, unten);
    // decken leaves the picture at index 0, pushing a background there up to 1; this swaps them,
    // so the picture draws on top.
    eltern.move_child(gemalt, 1);
    return gemalt;
}

}  // namespace glimmaro
