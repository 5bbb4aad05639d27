#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Transform2D.h"
#include "engine/render/FrameBatch.h"

namespace engine {

// GPU copies of a frame's batches, kept from one frame to the next. A batch
// is found again by its first piece. While its pieces are the same recordings
// with the same pictures, tints and places relative to one another, it is
// drawn again from its buffers under its new transform (a moving camera or
// layer moves it without a vertex touched). The batch's space follows
// whichever of a few of its pieces keeps the most others in place, so that
// one item moving on its own costs its vertices only. Pieces that changed
// but kept their size are rewritten in place; anything else is built and
// uploaded anew. Copies unused for a few drawings are let go. GL context current.
class BatchBuffers final {
public:
    struct Ready {
        unsigned vao = 0;
        // The batch's own space to target pixels.
        Transform2D to_pixels;
    };

    BatchBuffers() = default;
    ~BatchBuffers();
    BatchBuffers(const BatchBuffers&) = delete;
    BatchBuffers& operator=(const BatchBuffers&) = delete;

    // Buffers for every batch of `frame`, in its order.
    const std::vector<Ready>& prepare(const FrameBatch& frame);
    // Vertices the last `prepare` wrote to the GPU.
    std::size_t uploaded_vertices() const { return uploaded_; }
    std::size_t kept_batches() const { return kept_.size(); }

private:
    struct KeptPiece {
        std::uint64_t stamp = 0;
        std::uint32_t command = 0;
        std::uint32_t first_index = 0;
        std::uint32_t index_count = 0;
        std::uint32_t vertex_count = 0;
        TextureAtlas::Place place;
        Color modulate;
        // The piece's transform in the batch's own space.
        Transform2D relative;
    };
    struct Kept {
        unsigned vao = 0, vbo = 0, ebo = 0;
        std::size_t vertex_capacity = 0;
        std::size_t index_capacity = 0;
        std::vector<KeptPiece> pieces;
        std::uint64_t used = 0;
    };
    using Key = std::pair<const DrawList*, std::uint32_t>;

    Kept& kept_for(const Piece& first);
    // Everything anew, in the first piece's own space; gives that space.
    Transform2D build(Kept& kept, const FrameBatch& frame, const Batch& batch);
    // Writes the pieces that changed and gives the batch's space now; none
    // when the batch's shape changed or nothing stayed in place.
    std::optional<Transform2D> refresh(Kept& kept, const FrameBatch& frame, const Batch& batch);
    std::size_t write_vertices(const Piece& piece, const Transform2D& relative);
    void release(Kept& kept);

    std::map<Key, Kept> kept_;
    std::vector<Ready> ready_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::uint64_t drawing_ = 0;
    std::size_t uploaded_ = 0;
};

}  // namespace engine
