#pragma once

#include "engine/image/Image.h"

namespace engine {

// Resizes pictures with a Lanczos filter (a = 3), separably: rows first,
// then columns. When shrinking, the filter widens with the scale so every
// source pixel contributes. Colours are filtered premultiplied by alpha, so
// transparent pixels do not bleed their colour into the edges.
class LanczosScaler final {
public:
    static constexpr int kLobes = 3;

    // An empty image for an empty source or a target size below 1.
    static Image resize(const Image& source, int width, int height);
    // Scales to `width` keeping the aspect; the height is rounded to the
    // nearest whole pixel (at least 1).
    static Image resize_to_width(const Image& source, int width);
};

}  // namespace engine
