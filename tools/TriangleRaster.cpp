/*
 * Rasterises a draw list in two passes over one sample buffer. The first blends the untextured
 * triangles, in list order, into a grid `ss` times finer in each direction; the second averages
 * each block of ss x ss samples into one pixel. Colours stay multiplied by their alpha until the
 * very end, so that clear samples do not darken the edges.
 */
#include "TriangleRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace glimmaro::tools {

namespace {

// Colour already multiplied by alpha, which lets samples be summed directly. The zero defaults
// make the buffer start out transparent.
struct Premul {
    float r = 0, g = 0, b = 0, a = 0;
};

}  // namespace

engine::Image TriangleRaster::paint(const engine::DrawList& list, int width, int height,
                                    const engine::Transform2D& to_pixels, int ss) {
    const int W = width * ss;
    const int H = height * ss;
    // Memory grows with the square of `ss`: 100 x 50 pixels at ss = 4 need 400 x 200 = 80000
    // samples.
    std::vector<Premul> buf(static_cast<std::size_t>(W) * static_cast<std::size_t>(H));
    const auto& verts = list.vertices();
    const auto& idx = list.indices();
    for (const engine::DrawCommand& cmd : list.commands()) {
        if (cmd.texture) {
            continue;
        }
        // A command that reaches past the index array is cut off there. The loop then drops an
        // incomplete rest: from 0 to 8 it draws the triangles at 0 and 3 only.
        const std::size_t end =
            std::min<std::size_t>(cmd.first_index + cmd.index_count, idx.size());
        for (std::size_t k = cmd.first_index; k + 3 <= end; k += 3) {
            std::array<engine::DrawVertex, 3> t = {verts[idx[k]], verts[idx[k + 1]],
                                                   verts[idx[k + 2]]};
            std::array<engine::Vec2, 3> p;
            for (int i = 0; i < 3; ++i) {
                p[static_cast<std::size_t>(i)] =
                    to_pixels.xform(engine::Vec2{t[static_cast<std::size_t>(i)].x,
                                                 t[static_cast<std::size_t>(i)].y}) *
                    static_cast<double>(ss);
            }
            // Twice the signed area; the sign follows the winding. The weights below are divided
            // by it, so both windings come out positive inside and neither is culled.
            double area = (p[1] - p[0]).cross(p[2] - p[0]);
            // Triangles without area cover nothing and would lead to a division by zero.
            if (std::fabs(area) < 1e-12) {
                continue;
            }
            // The bounding box is clamped to the grid; far outside it the range is empty and the
            // loops do not run.
            int x0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))));
            int x1 =
                std::min(W - 1, static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))));
            int y0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}))));
            int y1 =
                std::min(H - 1, static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))));
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    engine::Vec2 c{x + 0.5, y + 0.5};
                    // Each weight belongs to the corner opposite its edge. For corners (0,0),
                    // (4,0), (0,4) the area is 16, and the sample (0.5,0.5) gets w0 = 12/16 =
                    // 0.75, w1 = 2/16 = 0.125 and w2 = 0.125.
                    double w0 = (p[2] - p[1]).cross(c - p[1]) / area;
                    double w1 = (p[0] - p[2]).cross(c - p[2]) / area;
                    double w2 = 1.0 - w0 - w1;
                    // Zero counts as inside, so samples exactly on an edge are kept.
                    if (w0 < 0 || w1 < 0 || w2 < 0) {
                        continue;
                    }
                    auto mix = [&](float engine::Color::*ch) {
                        return static_cast<float>(w0 * (t[0].color.*ch) + w1 * (t[1].color.*ch) +
                                                  w2 * (t[2].color.*ch));
                    };
                    float a = std::clamp(mix(&engine::Color::a), 0.0f, 1.0f);
                    Premul& d = buf[static_cast<std::size_t>(y) * static_cast<std::size_t>(W) +
                                    static_cast<std::size_t>(x)];
                    // Source-over: what lies beneath keeps the share 1 - a, so the order of the
                    // triangles matters.
                    d.r = std::clamp(mix(&engine::Color::r), 0.0f, 1.0f) * a + d.r * (1 - a);
                    d.g = std::clamp(mix(&engine::Color::g), 0.0f, 1.0f) * a + d.g * (1 - a);
                    d.b = std::clamp(mix(&engine::Color::b), 0.0f, 1.0f) * a + d.b * (1 - a);
                    d.a = a + d.a * (1 - a);
                }
            }
        }
    }
    engine::Image out(width, height);
    const float n = static_cast<float>(ss * ss);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Premul s;
            for (int sy = 0; sy < ss; ++sy) {
                for (int sx = 0; sx < ss; ++sx) {
                    const Premul& d =
                        buf[static_cast<std::size_t>(y * ss + sy) * static_cast<std::size_t>(W) +
                            static_cast<std::size_t>(x * ss + sx)];
                    s.r += d.r;
                    s.g += d.g;
                    s.b += d.b;
                    s.a += d.a;
                }
            }
            float a = s.a / n;
            // Takes the alpha out again. If 4 of 16 samples are opaque red, a is 0.25 and red is 4
            // / 16 / 0.25 = 1: the edge pixel stays pure red with alpha 64. A fully clear pixel
            // becomes black instead of dividing by zero.
            auto straight = [&](float v) {
                return static_cast<std::uint8_t>(
                    std::lround(std::clamp(a > 0 ? v / n / a : 0.0f, 0.0f, 1.0f) * 255));
            };
            out.set_pixel(
                x, y,
                {straight(s.r), straight(s.g), straight(s.b),
                 static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255))});
        }
    }
    return out;
}

}  // namespace glimmaro::tools
