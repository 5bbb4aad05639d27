#include "engine/render/FrameBatch.h"

#include <algorithm>

namespace engine {

void FrameBatch::clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    material_ = nullptr;
    clip_.reset();
    screen_key_ = 0;
}

void FrameBatch::set_state(const Material* material, const std::optional<PixelRect>& clip,
                           std::uint64_t item_key) {
    material_ = material;
    clip_ = clip;
    screen_key_ = material != nullptr && material->reads_screen() ? item_key : 0;
}

Batch& FrameBatch::start_batch(const Texture* texture) {
    if (!batches_.empty() && batches_.back().index_count == 0) {
        batches_.pop_back();
    }
    Batch b;
    b.texture = texture;
    b.material = material_;
    b.clip = clip_;
    b.screen_key = screen_key_;
    b.first_index = static_cast<std::uint32_t>(indices_.size());
    batches_.push_back(b);
    return batches_.back();
}

Batch& FrameBatch::batch_for(const Texture* texture, double plain_area) {
    if (batches_.empty()) {
        return start_batch(texture);
    }
    Batch& last = batches_.back();
    bool same_state =
        last.material == material_ && last.clip == clip_ && last.screen_key == screen_key_;
    if (!same_state) {
        return start_batch(texture);
    }
    if (last.texture == texture || material_ != nullptr) {
        return last.texture == texture ? last : start_batch(texture);
    }
    if (texture == nullptr) {
        bool small = last.plain_area + plain_area <= Batch::kPlainShare;
        return small ? last : start_batch(nullptr);
    }
    if (last.texture == nullptr && last.plain_area <= Batch::kPlainShare) {
        last.texture = texture;  // a little plain colour so far: take the picture
        return last;
    }
    return start_batch(texture);
}

namespace {

// Pixels covered by a command's triangles once moved by `t`.
double area_of(const DrawList& list, const DrawCommand& command, const Transform2D& t) {
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    double sum = 0;
    for (std::uint32_t i = 0; i + 2 < command.index_count; i += 3) {
        const DrawVertex& a = v[idx[command.first_index + i]];
        const DrawVertex& b = v[idx[command.first_index + i + 1]];
        const DrawVertex& c = v[idx[command.first_index + i + 2]];
        double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        sum += cross < 0 ? -cross : cross;
    }
    return sum * 0.5 * (t.determinant() < 0 ? -t.determinant() : t.determinant());
}

}  // namespace

void FrameBatch::append(const DrawList& list, const DrawCommand& command,
                        const TextureAtlas::Place& place, const Transform2D& t, const Color& m) {
    if (command.index_count == 0) {
        return;
    }
    double plain = place.texture == nullptr ? area_of(list, command, t) : 0.0;
    Batch& batch = batch_for(place.texture, plain);
    batch.plain_area += plain;
    auto base = static_cast<std::uint32_t>(vertices_.size());
    const auto& src = list.vertices();
    float xx = static_cast<float>(t.x.x), xy = static_cast<float>(t.x.y);
    float yx = static_cast<float>(t.y.x), yy = static_cast<float>(t.y.y);
    float ox = static_cast<float>(t.origin.x), oy = static_cast<float>(t.origin.y);
    float textured = place.texture != nullptr ? 1.0f : 0.0f;
    float least_alpha = 1.0f;
    vertices_.resize(vertices_.size() + command.vertex_count);
    Vertex* out = vertices_.data() + base;
    const DrawVertex* in = src.data() + command.first_vertex;
    for (std::uint32_t i = 0; i < command.vertex_count; ++i) {
        const DrawVertex& v = in[i];
        float alpha = v.color.a * m.a;
        least_alpha = std::min(least_alpha, alpha);
        out[i] = {xx * v.x + yx * v.y + ox,
                  xy * v.x + yy * v.y + oy,
                  place.u0 + v.u * place.su,
                  place.v0 + v.v * place.sv,
                  v.color.r * m.r,
                  v.color.g * m.g,
                  v.color.b * m.b,
                  alpha,
                  textured};
    }
    batch.opaque = batch.opaque && least_alpha >= 1.0f;
    const std::uint32_t* idx = list.indices().data() + command.first_index;
    std::uint32_t shift = base - command.first_vertex;
    size_t first = indices_.size();
    indices_.resize(first + command.index_count);
    for (std::uint32_t i = 0; i < command.index_count; ++i) {
        indices_[first + i] = idx[i] + shift;
    }
    batch.index_count += command.index_count;
}

void FrameBatch::append(std::vector<Vertex> vertices, const std::vector<std::uint32_t>& indices,
                        const Texture* texture) {
    if (indices.empty()) {
        return;
    }
    Batch& batch = batch_for(texture, 0.0);
    auto base = static_cast<std::uint32_t>(vertices_.size());
    for (Vertex& v : vertices) {
        v.textured = texture != nullptr ? 1.0f : 0.0f;
        batch.opaque = batch.opaque && v.a >= 1.0f;
        vertices_.push_back(v);
    }
    for (std::uint32_t i : indices) {
        indices_.push_back(base + i);
    }
    batch.index_count += static_cast<std::uint32_t>(indices.size());
}

}  // namespace engine
