#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Transform2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace engine {

// A vertex as the GPU takes it: target pixels, picture coordinate, colour as
// floats (tints above 1 stay).
struct Vertex {
    float x, y, u, v, r, g, b, a;
};

// An axis-aligned clip in target pixels (top-left origin).
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

// One draw call's worth of triangles: everything between two state changes.
struct Batch {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    std::optional<PixelRect> clip;
    // Items whose shader reads the screen never share a batch with another
    // item, so each one sees everything drawn before it.
    std::uint64_t screen_key = 0;
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
};

// The frame's geometry in draw order, batched the way a draw list is in
// immediate-mode interfaces: a new batch starts only when picture, material,
// clip or blend really change.
class FrameBatch final {
public:
    void clear();

    // The state for what is appended next.
    void set_state(const Texture* texture, const Material* material,
                   const std::optional<PixelRect>& clip, std::uint64_t item_key = 0);
    // A recorded command, moved into target pixels by `xform` and tinted.
    void append(const DrawList& list, const DrawCommand& command, const Transform2D& xform,
                const Color& modulate);
    // Raw triangles already in target pixels.
    void append(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    Batch& current();

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    Batch state_;
};

}  // namespace engine
