/*
 * Sorts a frame's recorded triangles into runs that can share a draw call, without touching a
 * vertex. begin() resets everything, set_state() fixes the material, clip and screen key, and each
 * append() after it works under that state. append() first tries to fold leading full-target
 * rectangles into the clear colour, then asks batch_for() for a batch and records the rest as a
 * piece. Batches point into the piece list by position, so a batch has to be opened before its
 * first piece is pushed.
 */
#include "engine/render/FrameBatch.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

// How far from a target corner a vertex may lie and still count as on it.
constexpr float kCornerSlack = 1e-3f;

// Pixels covered by triangles `first`.. of a list once moved by `t`.
double area_of(const DrawList& list, std::uint32_t first, std::uint32_t count,
               const Transform2D& t) {
    // The cross product gives twice a triangle's area, signed by winding; fabs keeps mixed
    // windings from cancelling. The determinant then scales the sum to target pixels, so a 2x
    // scale in both axes counts four times.
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    double sum = 0;
    for (std::uint32_t i = 0; i + 2 < count; i += 3) {
        const DrawVertex& a = v[idx[first + i]];
        const DrawVertex& b = v[idx[first + i + 1]];
        const DrawVertex& c = v[idx[first + i + 2]];
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5;
    }
    return sum * std::fabs(t.determinant());
}

float unit(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

void FrameBatch::begin(Vec2 target_size, const Color& clear) {
    pieces_.clear();
    batches_.clear();
    material_ = nullptr;
    clip_.reset();
    screen_key_ = 0;
    target_size_ = target_size;
    clear_ = clear;
    folded_ = 0;
    index_count_ = 0;
}

void FrameBatch::set_state(const Material* material, const std::optional<PixelRect>& clip,
                           std::uint64_t item_key) {
    material_ = material;
    clip_ = clip;
    // A key of 0 lets neighbouring items share a batch; only a material that reads the screen
    // brings in the item's own key and so parts it from the next item.
    screen_key_ = material != nullptr && material->reads_screen() ? item_key : 0;
}

Batch& FrameBatch::start_batch(const Texture* texture) {
    // A last batch without indices would draw nothing, so the new one takes its place.
    if (!batches_.empty() && batches_.back().index_count == 0) {
        batches_.pop_back();
    }
    Batch b;
    b.texture = texture;
    b.material = material_;
    b.clip = clip_;
    b.screen_key = screen_key_;
    // The position the next piece will get, which holds only because append() pushes the piece
    // after this call.
    b.first_piece = static_cast<std::uint32_t>(pieces_.size());
    batches_.push_back(b);
    return batches_.back();
}

Batch& FrameBatch::batch_for(const Texture* texture, double plain_area, bool opaque) {
    if (batches_.empty()) {
        return start_batch(texture);
    }
    Batch& last = batches_.back();
    bool same_state =
        last.material == material_ && last.clip == clip_ && last.screen_key == screen_key_;
    if (!same_state) {
        return start_batch(texture);
    }
    if (texture == nullptr && last.texture == nullptr && material_ == nullptr &&
        last.opaque != opaque) {
        // Opaque plain colour skips blending while its batch stays opaque:
        // worth a draw call once it covers more than a little.
        const double opaque_area = last.opaque ? last.plain_area : plain_area;
        // Only the opaque side's area counts, whichever side that is. With the share at 4096, 5000
        // opaque pixels stay apart from a translucent piece, while 1000 opaque pixels join it and
        // are blended too.
        return opaque_area <= Batch::kPlainShare ? last : start_batch(nullptr);
    }
    // Under a material even a small plain piece may not join another picture's batch, because the
    // shader would see that picture as u_texture.
    if (last.texture == texture || material_ != nullptr) {
        return last.texture == texture ? last : start_batch(texture);
    }
    if (texture == nullptr) {
        // The sum runs over the whole batch: after 3000 plain pixels another 1000 still fit, but
        // 200 more would make 4200 and start a new batch.
        bool small = last.plain_area + plain_area <= Batch::kPlainShare;
        return small ? last : start_batch(nullptr);
    }
    if (last.texture == nullptr && last.plain_area <= Batch::kPlainShare) {
        last.texture = texture;  // a little plain colour so far: take the picture
        return last;
    }
    return start_batch(texture);
}

std::uint32_t FrameBatch::fold_into_clear(const DrawList& list, const DrawCommand& command,
                                          const Transform2D& t, const Color& m) {
    // Pairs of triangles, one colour each, spanning a rectangle around the
    // whole target: blended over the clear here as GL would blend them.
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    const auto w = static_cast<float>(target_size_.x);
    const auto h = static_cast<float>(target_size_.y);
    std::uint32_t folded = 0;
    // Takes six indices at a time and stops at the first pair that fails, since later layers must
    // not be blended before an earlier one that is still to be drawn.
    while (folded + 6 <= command.index_count) {
        Vec2 p[6];
        const DrawVertex& first = v[idx[command.first_index + folded]];
        bool one_colour = true;
        for (int k = 0; k < 6; ++k) {
            const DrawVertex& vertex = v[idx[command.first_index + folded + k]];
            one_colour = one_colour && vertex.color == first.color;
            p[k] = t.xform(Vec2{vertex.x, vertex.y});
        }
        if (!one_colour) {
            break;
        }
        float x0 = static_cast<float>(p[0].x), x1 = x0, y0 = static_cast<float>(p[0].y), y1 = y0;
        for (const Vec2& q : p) {
            x0 = std::min(x0, static_cast<float>(q.x));
            x1 = std::max(x1, static_cast<float>(q.x));
            y0 = std::min(y0, static_cast<float>(q.y));
            y1 = std::max(y1, static_cast<float>(q.y));
        }
        // The rectangle may reach past the target but must not fall short of any edge by more than
        // the slack.
        if (x0 > kCornerSlack || y0 > kCornerSlack || x1 < w - kCornerSlack ||
            y1 < h - kCornerSlack) {
            break;
        }
        // Each triangle takes three corners; the two leave out opposite ones.
        int missing[2] = {0, 0};
        bool corners = true;
        for (int tri = 0; tri < 2 && corners; ++tri) {
            int used = 0;
            for (int k = 0; k < 3; ++k) {
                const Vec2& q = p[tri * 3 + k];
                const bool left = std::fabs(q.x - x0) <= kCornerSlack;
                const bool right = std::fabs(q.x - x1) <= kCornerSlack;
                const bool top = std::fabs(q.y - y0) <= kCornerSlack;
                const bool bottom = std::fabs(q.y - y1) <= kCornerSlack;
                corners = corners && (left || right) && (top || bottom);
                // Corners are numbered 0 top left, 1 top right, 2 bottom left, 3 bottom right, one
                // bit each. Three set bits mean three different corners, which rules out a
                // collapsed triangle.
                used |= 1 << ((right ? 1 : 0) + (bottom ? 2 : 0));
            }
            corners = corners && std::popcount(static_cast<unsigned>(used)) == 3;
            missing[tri] = std::countr_zero(static_cast<unsigned>(~used & 15));
        }
        // Opposite corners are 0 and 3 or 1 and 2, and both pairs XOR to 3. Triangles on corners
        // 0, 1, 3 and 0, 3, 2 miss 2 and 1, so they tile the rectangle without overlap.
        if (!corners || (missing[0] ^ missing[1]) != 3) {
            break;
        }
        const Color c = first.color * m;
        const float a = unit(c.a);
        // Source-over with straight alpha: red 1 at alpha 0.5 over a clear red of 0.2 gives 0.6.
        // Each further layer blends over this result, so the order is kept.
        clear_ = Color{unit(c.r) * a + clear_.r * (1 - a), unit(c.g) * a + clear_.g * (1 - a),
                       unit(c.b) * a + clear_.b * (1 - a), a + clear_.a * (1 - a)};
        folded += 6;
        ++folded_;
    }
    return folded;
}

void FrameBatch::append(const DrawList& list, const DrawCommand& command,
                        const TextureAtlas::Place& place, const Transform2D& t, const Color& m) {
    std::uint32_t first = command.first_index;
    std::uint32_t count = command.index_count;
    if (count == 0) {
        return;
    }
    double plain = 0.0;
    if (place.texture == nullptr) {
        plain = command.area * std::fabs(t.determinant());
        // Folding is right only while nothing has been drawn and neither a clip nor a material
        // changes what the triangles cover or show.
        if (index_count_ == 0 && material_ == nullptr && !clip_ && target_size_.x > 0 &&
            target_size_.y > 0) {
            const std::uint32_t folded = fold_into_clear(list, command, t, m);
            // No index is counted here, so the next command may still fold as well.
            if (folded == count) {
                return;
            }
            if (folded > 0) {
                first += folded;
                count -= folded;
                // The recorded area covers the whole command, so what is left after folding has to
                // be measured anew.
                plain = area_of(list, first, count, t);
            }
        }
    }
    const bool opaque = command.least_alpha * m.a >= 1.0f;
    Batch& batch = batch_for(place.texture, plain, opaque);
    batch.plain_area += plain;
    // The index comes from the command's address, so `command` must be an element of
    // list.commands() itself, not a copy.
    const auto index = static_cast<std::uint32_t>(&command - list.commands().data());
    // The piece keeps a pointer to the list, so the list must outlive the use of the pieces.
    pieces_.push_back({&list, list.stamp(), index, first, count, place, t, m});
    ++batch.piece_count;
    batch.index_count += count;
    batch.vertex_count += command.vertex_count;
    // Once one piece is translucent the batch stays so until its end.
    batch.opaque = batch.opaque && opaque;
    index_count_ += count;
}

}  // namespace engine
