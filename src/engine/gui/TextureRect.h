#pragma once

#include <memory>

#include "engine/gui/Control.h"

namespace engine {

class Texture;

// Shows a picture in its rectangle: stretched, kept in proportion inside
// (centred) or covering it (cut, centred), tiled, or at its own size.
// Flips mirror it; the tint (self-modulate) may go above 1 to brighten.
// With `ExpandMode::KeepSize` its minimum is the picture's size, with
// `IgnoreSize` it is whatever it is given.
class TextureRect : public Control {
public:
    enum class Stretch {
        Scale,
        Tile,
        Keep,
        KeepCentered,
        KeepAspect,
        KeepAspectCentered,
        KeepAspectCovered
    };
    enum class ExpandMode { KeepSize, IgnoreSize };

    explicit TextureRect(std::shared_ptr<Texture> texture = nullptr, std::string name = {});

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void set_texture(std::shared_ptr<Texture> texture);
    Stretch stretch_mode() const { return stretch_; }
    void set_stretch_mode(Stretch mode);
    void set_expand_mode(ExpandMode mode);
    void set_flip_h(bool flip);
    void set_flip_v(bool flip);
    // The part of the rectangle the picture covers (for proportional modes, the drawn part).
    Rect2 drawn_rect() const;

    Vec2 minimum_size() const override;
    std::string theme_type() const override { return "TextureRect"; }

protected:
    void draw(DrawList& list) override;

private:
    std::shared_ptr<Texture> texture_;
    Stretch stretch_ = Stretch::Scale;
    ExpandMode expand_ = ExpandMode::KeepSize;
    bool flip_h_ = false;
    bool flip_v_ = false;
};

}  // namespace engine
