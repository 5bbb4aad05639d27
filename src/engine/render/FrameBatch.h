#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Transform2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

// A vertex as the GPU takes it: position in its batch's own space (the
// batch's transform takes it to target pixels), picture coordinate, colour
// as floats (tints above 1 stay), and whether it samples the batch's picture
// (1) or is plain colour (0).
struct Vertex {
    float x, y, u, v, r, g, b, a, textured;
};

// An axis-aligned clip in target pixels (top-left origin).
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

// Triangles of one recorded command as this frame draws them: where its
// picture lies, its item's transform into target pixels and its tint. A
// piece may leave out the command's first triangles (folded into the clear).
struct Piece {
    const DrawList* list = nullptr;
    std::uint64_t stamp = 0;
    std::uint32_t command = 0;
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
    TextureAtlas::Place place;
    Transform2D xform;
    Color modulate;
};

// One draw call's worth of triangles: everything between two state changes.
// A batch without a material and without a picture is drawn by a shader that
// samples nothing. Small plain-colour pieces join a batch with a picture
// (they sample nothing either, but pay for the fetch), large ones start their
// own, since on software rasterisers fill costs more than a draw call.
// A material's shader always sees the item's own picture (white when it has
// none) as u_texture.
struct Batch {
    // Pixels of plain colour a batch with a picture may carry along.
    static constexpr double kPlainShare = 64.0 * 64.0;
    const Texture* texture = nullptr;
    // Target pixels covered by plain-colour triangles so far.
    double plain_area = 0;
    const Material* material = nullptr;
    std::optional<PixelRect> clip;
    // Items whose shader reads the screen never share a batch with another
    // item, so each one sees everything drawn before it.
    std::uint64_t screen_key = 0;
    std::uint32_t first_piece = 0;
    std::uint32_t piece_count = 0;
    std::uint32_t index_count = 0;
    std::uint32_t vertex_count = 0;
    // Every vertex so far fully opaque: plain colour like that needs no blending.
    bool opaque = true;
    bool needs_blending() const { return !opaque || texture != nullptr || material != nullptr; }
};

// What a frame draws, in order: its batches, each a run of pieces. A new
// batch starts only when the picture, the material, the clip or the screen
// reading really change. Plain colour that covers the whole target before
// anything else is drawn is folded into the clear colour instead. No vertex
// is moved here; the renderer's buffers turn pieces into vertices.
class FrameBatch final {
public:
    // Starts a frame over a target of `size` pixels cleared to `clear`.
    void begin(Vec2 target_size, const Color& clear);
    void clear() { begin({}, {0, 0, 0, 0}); }

    // The state for what is appended next.
    void set_state(const Material* material, const std::optional<PixelRect>& clip,
                   std::uint64_t item_key = 0);
    // A recorded command of `list` with where its picture lies (no texture:
    // plain colour), moved into target pixels by `xform` and tinted.
    void append(const DrawList& list, const DrawCommand& command, const TextureAtlas::Place& place,
                const Transform2D& xform, const Color& modulate);

    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<Piece>& pieces() const { return pieces_; }
    // The clear with the folded layers over it.
    const Color& clear_color() const { return clear_; }
    int folded_layers() const { return folded_; }
    std::size_t index_count() const { return index_count_; }

private:
    Batch& batch_for(const Texture* texture, double plain_area, bool opaque);
    Batch& start_batch(const Texture* texture);
    // Triangles from the command's start that fold into the clear.
    std::uint32_t fold_into_clear(const DrawList& list, const DrawCommand& command,
                                  const Transform2D& xform, const Color& modulate);

    std::vector<Piece> pieces_;
    std::vector<Batch> batches_;
    const Material* material_ = nullptr;
    std::optional<PixelRect> clip_;
    std::uint64_t screen_key_ = 0;
    Vec2 target_size_;
    Color clear_{0, 0, 0, 0};
    int folded_ = 0;
    std::size_t index_count_ = 0;
};

}  // namespace engine
