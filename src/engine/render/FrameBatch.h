#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Transform2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace engine {

// A vertex as the GPU takes it: target pixels, picture coordinate, colour as
// floats (tints above 1 stay), and which of the batch's pictures it samples
// (-1: none, plain colour).
struct Vertex {
    float x, y, u, v, r, g, b, a, slot;
};

// An axis-aligned clip in target pixels (top-left origin).
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

// One draw call's worth of triangles: everything between two state changes.
// Without a material a batch samples up to kMaxTextures pictures at once,
// so items with different pictures still share a call; with one, the
// material's shader sees the item's single picture as u_texture.
struct Batch {
    static constexpr int kMaxTextures = 8;
    std::array<const Texture*, kMaxTextures> textures{};
    int texture_count = 0;
    const Material* material = nullptr;
    std::optional<PixelRect> clip;
    // Items whose shader reads the screen never share a batch with another
    // item, so each one sees everything drawn before it.
    std::uint64_t screen_key = 0;
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
};

// The frame's geometry in draw order. A new batch starts only when the
// material, the clip or the screen reading really change, or when a batch's
// picture slots are full.
class FrameBatch final {
public:
    void clear();

    // The state for what is appended next.
    void set_state(const Material* material, const std::optional<PixelRect>& clip,
                   std::uint64_t item_key = 0);
    // A recorded command with its picture (null: untextured), moved into
    // target pixels by `xform` and tinted.
    void append(const DrawList& list, const DrawCommand& command, const Texture* texture,
                const Transform2D& xform, const Color& modulate);
    // Raw triangles already in target pixels; their slot is set here.
    void append(std::vector<Vertex> vertices, const std::vector<std::uint32_t>& indices,
                const Texture* texture);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    // The batch to append to and the slot `texture` has in it.
    Batch& batch_for(const Texture* texture, float& slot);
    Batch& start_batch();

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    const Material* material_ = nullptr;
    std::optional<PixelRect> clip_;
    std::uint64_t screen_key_ = 0;
};

}  // namespace engine
