#include "engine/render/FrameBatch.h"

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

Batch& FrameBatch::start_batch() {
    if (!batches_.empty() && batches_.back().index_count == 0) {
        batches_.pop_back();
    }
    Batch b;
    b.material = material_;
    b.clip = clip_;
    b.screen_key = screen_key_;
    b.first_index = static_cast<std::uint32_t>(indices_.size());
    batches_.push_back(b);
    return batches_.back();
}

Batch& FrameBatch::batch_for(const Texture* texture, float& slot) {
    bool same_state = !batches_.empty() && batches_.back().material == material_ &&
                      batches_.back().clip == clip_ && batches_.back().screen_key == screen_key_;
    Batch& b = same_state ? batches_.back() : start_batch();
    if (material_ != nullptr) {
        // A material's shader samples one picture (white when untextured).
        if (b.texture_count == 0) {
            b.textures[0] = texture;
            b.texture_count = 1;
        }
        if (b.textures[0] == texture) {
            slot = 0;
            return b;
        }
        Batch& fresh = start_batch();
        fresh.textures[0] = texture;
        fresh.texture_count = 1;
        slot = 0;
        return fresh;
    }
    if (texture == nullptr) {
        slot = -1;
        return b;
    }
    for (int i = 0; i < b.texture_count; ++i) {
        if (b.textures[static_cast<size_t>(i)] == texture) {
            slot = static_cast<float>(i);
            return b;
        }
    }
    Batch& target = b.texture_count < Batch::kMaxTextures ? b : start_batch();
    target.textures[static_cast<size_t>(target.texture_count)] = texture;
    slot = static_cast<float>(target.texture_count++);
    return target;
}

void FrameBatch::append(const DrawList& list, const DrawCommand& command, const Texture* texture,
                        const Transform2D& t, const Color& m) {
    if (command.index_count == 0) {
        return;
    }
    float slot = -1;
    Batch& batch = batch_for(texture, slot);
    auto base = static_cast<std::uint32_t>(vertices_.size());
    const auto& src = list.vertices();
    float xx = static_cast<float>(t.x.x), xy = static_cast<float>(t.x.y);
    float yx = static_cast<float>(t.y.x), yy = static_cast<float>(t.y.y);
    float ox = static_cast<float>(t.origin.x), oy = static_cast<float>(t.origin.y);
    vertices_.reserve(vertices_.size() + command.vertex_count);
    for (std::uint32_t i = 0; i < command.vertex_count; ++i) {
        const DrawVertex& v = src[command.first_vertex + i];
        vertices_.push_back({xx * v.x + yx * v.y + ox, xy * v.x + yy * v.y + oy, v.u, v.v,
                             v.color.r * m.r, v.color.g * m.g, v.color.b * m.b, v.color.a * m.a,
                             slot});
    }
    const auto& idx = list.indices();
    std::uint32_t shift = base - command.first_vertex;
    indices_.reserve(indices_.size() + command.index_count);
    for (std::uint32_t i = 0; i < command.index_count; ++i) {
        indices_.push_back(idx[command.first_index + i] + shift);
    }
    batch.index_count += command.index_count;
}

void FrameBatch::append(std::vector<Vertex> vertices, const std::vector<std::uint32_t>& indices,
                        const Texture* texture) {
    if (indices.empty()) {
        return;
    }
    float slot = -1;
    Batch& batch = batch_for(texture, slot);
    auto base = static_cast<std::uint32_t>(vertices_.size());
    for (Vertex& v : vertices) {
        v.slot = slot;
        vertices_.push_back(v);
    }
    for (std::uint32_t i : indices) {
        indices_.push_back(base + i);
    }
    batch.index_count += static_cast<std::uint32_t>(indices.size());
}

}  // namespace engine
