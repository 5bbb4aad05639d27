/*
 * Supplies the steps for a picture button: bildgroesse tells whether the picture can be used and
 * how large it is, bildknopf turns that size into a button, and setzen places it by its minimum
 * size. grau gives the material for closed ones.
 */
#include "ui/maps/KartenKnopf.h"

#include <algorithm>

#include "engine/gui/Button.h"
#include "engine/gui/StyleBoxEmpty.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureCache.h"
#include "ui/Bilder.h"
#include "ui/ErfolgOrden.h"

namespace glimmaro {

std::optional<engine::Vec2> KartenKnopf::bildgroesse(const std::string& bild) {
    // The name is checked before it is looked up; either refusal gives no size.
    if (!Bilder::inhaltsname(bild, "Karte") || !Bilder::gibt_es(bild))
        return std::nullopt;
    return engine::TextureCache::picture_size(bild);
}

std::unique_ptr<engine::Button> KartenKnopf::bildknopf(const std::string& bild,
                                                       engine::Vec2 groesse, double breite,
                                                       engine::TextureRect::Stretch art) {
    auto knopf = std::make_unique<engine::Button>();
    knopf->set_flat(true);
    knopf->set_focus_mode(engine::FocusMode::None);
    for (const char* look : {"normal", "hover", "pressed", "disabled", "focus"})
        knopf->add_theme_stylebox_override(look, std::make_shared<engine::StyleBoxEmpty>());
    // The width is fixed and the height follows: a 200 x 100 picture at a width of 120 gives 60.
    knopf->set_custom_minimum_size({breite, breite * groesse.y / std::max(1.0, groesse.x)});
    auto* gesicht = knopf->add_child<engine::TextureRect>(Bilder::laden(bild), "bild");
    gesicht->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    gesicht->set_stretch_mode(art);
    // Taps pass through the picture to the button.
    gesicht->set_mouse_filter(engine::MouseFilter::Ignore);
    gesicht->set_offsets_preset(engine::LayoutPreset::FullRect);
    return knopf;
}

engine::TextureRect* KartenKnopf::bild(const engine::Button& knopf) {
    return dynamic_cast<engine::TextureRect*>(knopf.find_child("bild", false));
}

std::shared_ptr<engine::Material> KartenKnopf::grau() {
    // One compiled shader serves every map while any is open.
    static std::weak_ptr<engine::Shader> geteilt;
    // Only a weak reference is kept here: once nothing else holds the shader it is freed, and the
    // next call compiles it again.
    auto shader = geteilt.lock();
    if (!shader) {
        shader = engine::Shader::from_source(ErfolgOrden::GRAU, "karten_grau");
        geteilt = shader;
    }
    if (!shader)
        return nullptr;
    auto material = std::make_shared<engine::Material>(shader);
    material->set_float("grau", 1.0f);
    return material;
}

void KartenKnopf::setzen(engine::Control& c, engine::Vec2 punkt, engine::Vec2 bezug) {
    c.set_anchors_preset(engine::LayoutPreset::TopLeft);
    // A minimum size of 100 x 80 centred on (300, 200) puts the corner at (250, 160).
    const engine::Vec2 g = c.combined_minimum_size();
    c.set_rect({punkt - engine::Vec2{g.x * bezug.x, g.y * bezug.y}, g});
}

}  // namespace glimmaro
