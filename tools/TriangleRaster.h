#pragma once

#include "engine/core/Transform2D.h"
#include "engine/image/Image.h"
#include "engine/render/DrawList.h"

namespace glimmaro::tools {

// Paints the untextured triangles of a draw list into a picture on the CPU,
// with vertex colours and source-over blending, supersampled for smooth
// edges. Enough for drawings made of shapes; pictures in the list are skipped.
class TriangleRaster final {
public:
    // `to_pixels` places the list's space in the picture.
    static engine::Image paint(const engine::DrawList& list, int width, int height,
                               const engine::Transform2D& to_pixels, int supersample = 4);
};

}  // namespace glimmaro::tools
