/*
 * Batches are turned into vertex arrays that survive between drawings, and prepare gives one entry
 * per batch with the transform to draw it under. It finds a batch's copy with kept_for, lets
 * refresh patch it, and falls back on build when refresh declines. Vertices are stored in the
 * batch's own space, so a piece's transform equals the batch's to_pixels times the piece's
 * relative one; both paths rest on that equation. vertices_ and indices_ are scratch shared by
 * build and refresh.
 */
#include "engine/render/BatchBuffers.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>

#include "engine/render/GlContext.h"

namespace engine {

namespace {

// Drawings a copy is kept without being drawn (an off-screen drawing in
// between must not cost the frame its copies).
constexpr std::uint64_t kKeptUnused = 3;
// How far a kept piece may be off where it should be drawn: in pixels, and
// for its axes.
constexpr double kPlaceSlack = 1e-3;
// Axis errors are multiplied by vertex coordinates: 1e-6 at 1000 units out is 1e-3 pixels, the
// same as kPlaceSlack.
constexpr double kAxisSlack = 1e-6;

// Texture coordinates are baked into the vertices, so the comparison has no slack.
bool same_place(const TextureAtlas::Place& a, const TextureAtlas::Place& b) {
    return a.texture == b.texture && a.u0 == b.u0 && a.v0 == b.v0 && a.su == b.su && a.sv == b.sv;
}

bool close(const Transform2D& a, const Transform2D& b) {
    auto near = [](Vec2 p, Vec2 q, double slack) {
        return std::fabs(p.x - q.x) <= slack && std::fabs(p.y - q.y) <= slack;
    };
    return near(a.origin, b.origin, kPlaceSlack) && near(a.x, b.x, kAxisSlack) &&
           near(a.y, b.y, kAxisSlack);
}

bool invertible_transform(const Transform2D& t) {
    return std::fabs(t.determinant()) > 1e-12;
}

// The pointers are recorded in the bound vertex array together with the buffer bound to
// GL_ARRAY_BUFFER, so both must be bound first. Locations 0 to 3 have to match the inputs of the
// shader that draws.
void describe_vertices() {
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, textured)));
}

}  // namespace

BatchBuffers::~BatchBuffers() {
    for (auto& [key, kept] : kept_) {
        release(kept);
    }
}

// Without a context the names cannot be deleted and stay as they are; otherwise they are zeroed,
// and refresh takes a vao of 0 as a copy without buffers.
void BatchBuffers::release(Kept& kept) {
    if (!GlContext::has_current()) {
        return;
    }
    if (kept.vao != 0) {
        glDeleteVertexArrays(1, &kept.vao);
    }
    if (kept.vbo != 0) {
        glDeleteBuffers(1, &kept.vbo);
    }
    if (kept.ebo != 0) {
        glDeleteBuffers(1, &kept.ebo);
    }
    kept.vao = kept.vbo = kept.ebo = 0;
}

const std::vector<BatchBuffers::Ready>& BatchBuffers::prepare(const FrameBatch& frame) {
    ++drawing_;
    uploaded_ = 0;
    ready_.clear();
    for (const Batch& batch : frame.batches()) {
        if (batch.piece_count == 0) {
            // An empty batch still takes a slot, with vao 0, so that ready_ lines up with the
            // frame's batches by index.
            ready_.push_back({});
            continue;
        }
        Kept& kept = kept_for(frame.pieces()[batch.first_piece]);
        // refresh declines before it writes anything, so build never meets a half-patched copy.
        std::optional<Transform2D> to_pixels = refresh(kept, frame, batch);
        if (!to_pixels) {
            to_pixels = build(kept, frame, batch);
        }
        ready_.push_back({kept.vao, *to_pixels});
    }
    // Unbinding keeps a later index buffer binding from changing the last batch's vertex array.
    glBindVertexArray(0);
    for (auto it = kept_.begin(); it != kept_.end();) {
        // A copy last used in drawing 5 is still there after drawing 8 and goes in drawing 9.
        if (drawing_ - it->second.used > kKeptUnused) {
            release(it->second);
            it = kept_.erase(it);
        } else {
            ++it;
        }
    }
    return ready_;
}

BatchBuffers::Kept& BatchBuffers::kept_for(const Piece& first) {
    // A new key gets an empty entry, which refresh declines. The key holds the list's address, not
    // its contents; the checks in refresh decide whether the copy still fits.
    Kept& kept = kept_[Key{first.list, first.first_index}];
    kept.used = drawing_;
    return kept;
}

// Appends the vertices of the piece's whole command, even if the piece draws only part of its
// indices, so that write_indices can move indices by one constant shift. Texture coordinates are
// mapped into the atlas place: with u0 0.25 and su 0.5, a u of 1 becomes 0.75.
std::size_t BatchBuffers::write_vertices(const Piece& piece, const Transform2D& t) {
    const DrawCommand& command = piece.list->commands()[piece.command];
    const DrawVertex* in = piece.list->vertices().data() + command.first_vertex;
    const TextureAtlas::Place& place = piece.place;
    const Color& m = piece.modulate;
    const auto xx = static_cast<float>(t.x.x), xy = static_cast<float>(t.x.y);
    const auto yx = static_cast<float>(t.y.x), yy = static_cast<float>(t.y.y);
    const auto ox = static_cast<float>(t.origin.x), oy = static_cast<float>(t.origin.y);
    const float textured = place.texture != nullptr ? 1.0f : 0.0f;
    const std::size_t base = vertices_.size();
    vertices_.resize(base + command.vertex_count);
    Vertex* out = vertices_.data() + base;
    for (std::uint32_t i = 0; i < command.vertex_count; ++i) {
        const DrawVertex& v = in[i];
        out[i] = {xx * v.x + yx * v.y + ox,  xy * v.x + yy * v.y + oy, place.u0 + v.u * place.su,
                  place.v0 + v.v * place.sv, v.color.r * m.r,          v.color.g * m.g,
                  v.color.b * m.b,           v.color.a * m.a,          textured};
    }
    return command.vertex_count;
}

namespace {

// The piece's indices, counted from `base` in its batch's vertices.
void write_indices(const Piece& piece, std::size_t base, std::vector<std::uint32_t>& out) {
    const DrawCommand& command = piece.list->commands()[piece.command];
    const std::uint32_t* in = piece.list->indices().data() + piece.first_index;
    // Indices count from the start of the list's vertices. The subtraction may wrap, and the later
    // addition wraps back: base 10 and first_vertex 100 turn index 103 into 13.
    const auto shift = static_cast<std::uint32_t>(base) - command.first_vertex;
    const std::size_t at = out.size();
    out.resize(at + piece.index_count);
    for (std::uint32_t i = 0; i < piece.index_count; ++i) {
        out[at + i] = in[i] + shift;
    }
}

}  // namespace

Transform2D BatchBuffers::build(Kept& kept, const FrameBatch& frame, const Batch& batch) {
    // The first piece's own space is the batch's, unless it cannot be turned
    // back (an item scaled to nothing): then target pixels.
    const Transform2D& first = frame.pieces()[batch.first_piece].xform;
    const bool invertible = invertible_transform(first);
    const Transform2D to_pixels = invertible ? first : Transform2D{};
    const Transform2D to_batch = invertible ? first.inverse() : Transform2D{};
    vertices_.clear();
    indices_.clear();
    kept.pieces.clear();
    for (std::uint32_t k = 0; k < batch.piece_count; ++k) {
        const Piece& piece = frame.pieces()[batch.first_piece + k];
        const Transform2D relative = to_batch * piece.xform;
        const std::size_t base = vertices_.size();
        const std::size_t count = write_vertices(piece, relative);
        write_indices(piece, base, indices_);
        kept.pieces.push_back({piece.stamp, piece.command, piece.first_index, piece.index_count,
                               static_cast<std::uint32_t>(count), piece.place, piece.modulate,
                               relative});
    }
    // The index buffer binding belongs to the vertex array and is set once; the GL_ARRAY_BUFFER
    // binding does not, so it is set again below before the upload.
    if (kept.vao == 0) {
        glGenVertexArrays(1, &kept.vao);
        glGenBuffers(1, &kept.vbo);
        glGenBuffers(1, &kept.ebo);
        glBindVertexArray(kept.vao);
        glBindBuffer(GL_ARRAY_BUFFER, kept.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, kept.ebo);
        describe_vertices();
    }
    glBindVertexArray(kept.vao);
    glBindBuffer(GL_ARRAY_BUFFER, kept.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)), indices_.data(),
                 GL_DYNAMIC_DRAW);
    kept.vertex_capacity = vertices_.size();
    kept.index_capacity = indices_.size();
    uploaded_ += vertices_.size();
    return to_pixels;
}

std::optional<Transform2D> BatchBuffers::refresh(Kept& kept, const FrameBatch& frame,
                                                 const Batch& batch) {
    if (kept.vao == 0 || kept.pieces.size() != batch.piece_count) {
        return std::nullopt;
    }
    for (std::uint32_t k = 0; k < batch.piece_count; ++k) {
        const Piece& piece = frame.pieces()[batch.first_piece + k];
        const KeptPiece& had = kept.pieces[k];
        const DrawCommand& command = piece.list->commands()[piece.command];
        // Equal counts in equal order mean that the pieces keep their offsets in the buffers. A
        // different stamp does not matter yet: a new recording of the same size is rewritten in
        // place below.
        if (had.command != piece.command || had.first_index != piece.first_index ||
            had.index_count != piece.index_count || had.vertex_count != command.vertex_count) {
            return std::nullopt;
        }
    }
    // Where the batch's space is now, as the first, second and last piece
    // see it; the one that leaves the most pieces in place wins.
    std::optional<Transform2D> to_pixels;
    std::size_t most_in_place = 0;
    // In a batch of five where only the first piece moved, that piece's view keeps one in place
    // and the second piece's keeps four, so one piece is rewritten instead of four.
    for (std::uint32_t k : {0u, 1u, batch.piece_count - 1}) {
        if (k >= batch.piece_count || !invertible_transform(kept.pieces[k].relative)) {
            continue;
        }
        // Solves xform = to_pixels * relative for to_pixels, with the new xform and the stored
        // relative.
        const Transform2D seen =
            frame.pieces()[batch.first_piece + k].xform * kept.pieces[k].relative.inverse();
        std::size_t in_place = 0;
        for (std::uint32_t j = 0; j < batch.piece_count; ++j) {
            in_place +=
                close(seen * kept.pieces[j].relative, frame.pieces()[batch.first_piece + j].xform)
                    ? 1
                    : 0;
        }
        if (in_place > most_in_place) {
            most_in_place = in_place;
            to_pixels = seen;
        }
    }
    if (!to_pixels) {
        return std::nullopt;
    }
    const Transform2D to_batch = to_pixels->inverse();
    // Runs of changed pieces are written in one go each; unchanged ones stay.
    glBindVertexArray(kept.vao);
    // Binding the vertex array brought the index buffer along, but not the vertex buffer.
    glBindBuffer(GL_ARRAY_BUFFER, kept.vbo);
    std::size_t vertex_at = 0;
    std::size_t index_at = 0;
    std::size_t run_vertex = 0;
    std::size_t run_index = 0;
    bool run_open = false;
    bool run_indices = false;
    vertices_.clear();
    indices_.clear();
    // Uploads the pending pieces to where the run began and empties the scratch for the next run.
    // Indices go along only if a piece in the run was recorded anew, since moving or tinting
    // leaves them the same.
    auto end_run = [&] {
        if (!run_open) {
            return;
        }
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(run_vertex * sizeof(Vertex)),
                        static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                        vertices_.data());
        if (run_indices) {
            glBufferSubData(
                GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(run_index * sizeof(std::uint32_t)),
                static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)), indices_.data());
        }
        uploaded_ += vertices_.size();
        vertices_.clear();
        indices_.clear();
        run_open = false;
        run_indices = false;
    };
    for (std::uint32_t k = 0; k < batch.piece_count; ++k) {
        const Piece& piece = frame.pieces()[batch.first_piece + k];
        KeptPiece& had = kept.pieces[k];
        const bool recorded_anew = had.stamp != piece.stamp;
        const bool changed = recorded_anew || !same_place(had.place, piece.place) ||
                             !(had.modulate == piece.modulate) ||
                             !close(*to_pixels * had.relative, piece.xform);
        if (changed) {
            if (!run_open) {
                run_open = true;
                run_vertex = vertex_at;
                run_index = index_at;
            }
            // relative is updated only together with the vertices, so it describes what the buffer
            // holds and small differences cannot add up unseen over frames.
            had.relative = to_batch * piece.xform;
            write_vertices(piece, had.relative);
            // Written even when they may not be uploaded, so that indices_ stays in step with
            // run_index if a later piece of the run needs them.
            write_indices(piece, vertex_at, indices_);
            run_indices = run_indices || recorded_anew;
            had.stamp = piece.stamp;
            had.place = piece.place;
            had.modulate = piece.modulate;
        } else {
            // With four vertices to a piece and pieces 1 and 2 changed, the run opens at vertex 4,
            // and 8 vertices go out once piece 3 proves unchanged.
            end_run();
        }
        vertex_at += had.vertex_count;
        index_at += had.index_count;
    }
    // A run that reaches the last piece has no unchanged piece after it to close it.
    end_run();
    return to_pixels;
}

}  // namespace engine
