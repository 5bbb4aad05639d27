#pragma once

// The buttons both maps put on their charts: a flat button whose whole face
// is a packaged picture (a biome badge, a level node), the grey look of a
// closed one, and placing a button by a point of its own.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/gui/TextureRect.h"

namespace engine {
class Button;
class Control;
class Material;
}  // namespace engine

namespace glimmaro {

class KartenKnopf final {
public:
    KartenKnopf() = delete;

    // The picture's size when it is packaged (a name content made unsafe is refused).
    static std::optional<engine::Vec2> bildgroesse(const std::string& bild);
    // `breite` wide and as high as the picture's proportion gives (a picture
    // narrower than 1 counts as 1); the picture is its child "bild".
    static std::unique_ptr<engine::Button> bildknopf(const std::string& bild, engine::Vec2 groesse,
                                                     double breite,
                                                     engine::TextureRect::Stretch art);
    static engine::TextureRect* bild(const engine::Button& knopf);
    // A new material of the kit's grey shader; null without a GL context.
    static std::shared_ptr<engine::Material> grau();
    // At its minimum size with `bezug` (a fraction of its size) on `punkt`,
    // in a parent that is no container.
    static void setzen(engine::Control& c, engine::Vec2 punkt, engine::Vec2 bezug = {0.5, 0.5});
};

}  // namespace glimmaro
