#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/image/Image.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/GlContext.h"

namespace engine::test {

// A hidden window with a GL context on SDL's offscreen driver and a canvas
// renderer; tests skip when this machine has no GL at all.
struct GlTest : ::testing::Test {
    std::unique_ptr<GlContext> gl;
    std::unique_ptr<CanvasRenderer> canvas;

    void SetUp() override {
        gl = GlContext::create();
        if (!gl) {
            GTEST_SKIP() << "no OpenGL 3.3 context on this machine (SDL offscreen driver)";
        }
        canvas = CanvasRenderer::create();
        ASSERT_NE(canvas, nullptr);
    }
    void TearDown() override {
        canvas.reset();
        gl.reset();
    }
};

// Channels within 3 of each other.
inline bool near(Pixel p, Pixel q) {
    constexpr int tolerance = 3;
    auto d = [](int a, int b) { return a > b ? a - b : b - a; };
    return d(p.r, q.r) <= tolerance && d(p.g, q.g) <= tolerance && d(p.b, q.b) <= tolerance &&
           d(p.a, q.a) <= tolerance;
}

}  // namespace engine::test

namespace engine {
inline std::ostream& operator<<(std::ostream& os, const Pixel& p) {
    return os << "(" << int(p.r) << "," << int(p.g) << "," << int(p.b) << "," << int(p.a) << ")";
}
}  // namespace engine
