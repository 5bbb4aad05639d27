#include "engine/render/FrameBatch.h"

namespace engine {

void FrameBatch::clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    state_ = Batch{};
}

void FrameBatch::set_state(const Texture* texture, const Material* material,
                           const std::optional<PixelRect>& clip, std::uint64_t item_key) {
    state_.texture = texture;
    state_.material = material;
    state_.clip = clip;
    state_.screen_key = material != nullptr && material->reads_screen() ? item_key : 0;
}

Batch& FrameBatch::current() {
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        if (last.texture == state_.texture && last.material == state_.material &&
            last.clip == state_.clip && last.screen_key == state_.screen_key) {
            return last;
        }
        if (last.index_count == 0) {
            last = state_;
            last.first_index = static_cast<std::uint32_t>(indices_.size());
            return last;
        }
    }
    Batch b = state_;
    b.first_index = static_cast<std::uint32_t>(indices_.size());
    b.index_count = 0;
    batches_.push_back(b);
    return batches_.back();
}

void FrameBatch::append(const DrawList& list, const DrawCommand& command, const Transform2D& t,
                        const Color& m) {
    if (command.index_count == 0) {
        return;
    }
    Batch& batch = current();
    auto base = static_cast<std::uint32_t>(vertices_.size());
    const auto& src = list.vertices();
    float xx = static_cast<float>(t.x.x), xy = static_cast<float>(t.x.y);
    float yx = static_cast<float>(t.y.x), yy = static_cast<float>(t.y.y);
    float ox = static_cast<float>(t.origin.x), oy = static_cast<float>(t.origin.y);
    vertices_.reserve(vertices_.size() + command.vertex_count);
    for (std::uint32_t i = 0; i < command.vertex_count; ++i) {
        const DrawVertex& v = src[command.first_vertex + i];
        vertices_.push_back({xx * v.x + yx * v.y + ox, xy * v.x + yy * v.y + oy, v.u, v.v,
                             v.color.r * m.r, v.color.g * m.g, v.color.b * m.b, v.color.a * m.a});
    }
    const auto& idx = list.indices();
    std::uint32_t shift = base - command.first_vertex;
    indices_.reserve(indices_.size() + command.index_count);
    for (std::uint32_t i = 0; i < command.index_count; ++i) {
        indices_.push_back(idx[command.first_index + i] + shift);
    }
    batch.index_count += command.index_count;
}

void FrameBatch::append(const std::vector<Vertex>& vertices,
                        const std::vector<std::uint32_t>& indices) {
    if (indices.empty()) {
        return;
    }
    Batch& batch = current();
    auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (std::uint32_t i : indices) {
        indices_.push_back(base + i);
    }
    batch.index_count += static_cast<std::uint32_t>(indices.size());
}

}  // namespace engine
