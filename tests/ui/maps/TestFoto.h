#pragma once

// A photo as a dive would take it, for pictures of the screens that show
// one: the reef backdrop with two fish on it, drawn by the renderer. Needs
// the interface's picture cache.

#include <memory>

#include "engine/core/SceneTree.h"
#include "engine/gui/Control.h"
#include "engine/gui/TextureRect.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Texture.h"
#include "ui/Bilder.h"

namespace glimmaro::test {

inline engine::Image test_foto(engine::CanvasRenderer& canvas, int breite = 960, int hoehe = 640) {
    engine::SceneTree tree;
    auto* grund = tree.root()->add_child<engine::Control>("foto");
    grund->set_size({double(breite), double(hoehe)});
    auto bild = [&](const char* name, engine::Rect2 wo) {
        auto* b = grund->add_child<engine::TextureRect>(Bilder::laden(name), name);
        b->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
        b->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCovered);
        b->set_rect(wo);
    };
    bild("welt_riff_hintergrund", {0, 0, double(breite), double(hoehe)});
    bild("fisch_clownfisch", {breite * 0.3, hoehe * 0.3, breite * 0.4, hoehe * 0.4});
    bild("fisch_doktorfisch", {breite * 0.68, hoehe * 0.12, breite * 0.22, hoehe * 0.22});
    tree.step(1.0 / 60.0);
    return canvas.render_to_image(*tree.root(), breite, hoehe, {0.1f, 0.42f, 0.58f, 1});
}

inline std::shared_ptr<engine::Texture> test_foto_textur(engine::CanvasRenderer& canvas) {
    return engine::Texture::from_image(test_foto(canvas));
}

}  // namespace glimmaro::test
