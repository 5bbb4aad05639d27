/*
 * Turns a FrameBatch into GL calls and copies the finished picture to the window. For a frame,
 * begin_frame rolls the counters over, draw walks the batches in order and present blits the
 * result. Order matters in draw, as later batches blend over earlier ones and screen-reading
 * materials see what was drawn before them. Shader, material and blend mode are remembered from
 * batch to batch to skip needless GL calls, but only within one call of draw, so other code may
 * change GL state in between.
 */
#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "engine/io/Log.h"
#include "engine/render/GlContext.h"

namespace engine {

std::unique_ptr<Renderer> Renderer::create() {
    if (!GlContext::has_current()) {
        log_error("Renderer: no GL context");
        return nullptr;
    }
    std::unique_ptr<Renderer> r(new Renderer());
    r->default_shader_ = Shader::from_source(Shader::default_fragment(), "canvas");
    r->plain_shader_ = Shader::from_source(Shader::plain_fragment(), "plain");
    r->white_ = Texture::from_image(Image(1, 1, Pixel{255, 255, 255, 255}));
    // The texture is required too: bind_textures falls back on it for batches without a picture.
    if (!r->default_shader_ || !r->plain_shader_ || !r->white_) {
        return nullptr;
    }
    return r;
}

Renderer::~Renderer() = default;

void Renderer::begin_frame() {
    // The copy for screen-reading shaders is as large as the frame: kept
    // while such items are drawn, let go a second after the last one.
    frames_without_copy_ = stats_.screen_copies > 0 ? 0 : frames_without_copy_ + 1;
    // The counter was worked out from the finished frame's figures, so this must come before they
    // are reset. It reaches 61, and the copy goes, at the 61st frame start in a row that follows a
    // frame without copies.
    if (frames_without_copy_ > kScreenCopyKept) {
        screen_copy_.reset();
    }
    last_stats_ = stats_;
    stats_ = Stats{};
}

double Renderer::time() const {
    // Zero is a valid pinned time; only a negative override means the running clock.
    if (time_override_ >= 0) {
        return time_override_;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

// Sets the uniforms that depend on the target and the time. They belong to the program, so draw
// calls this whenever it switches shaders.
void Renderer::use_program(const Shader& shader, const RenderTarget& target, double view_scale) {
    glUseProgram(shader.program());
    glUniform2f(shader.uniform_location("u_screen_size"), static_cast<float>(target.width()),
                static_cast<float>(target.height()));
    glUniform1f(shader.uniform_location("u_view_scale"),
                static_cast<float>(view_scale > 0 ? view_scale : 1.0));
    glUniform1f(shader.uniform_location("u_time"), static_cast<float>(time()));
    glUniform1f(shader.uniform_location("u_y_sign"), target.rows_top_first() ? 1.0f : -1.0f);
}

void Renderer::copy_screen(const RenderTarget& target) {
    if (!screen_copy_) {
        // No samples, so that the blit lands directly in the framebuffer behind the texture the
        // shader reads.
        screen_copy_ = RenderTarget::create(target.width(), target.height(), 0);
    } else {
        screen_copy_->resize(target.width(), target.height());
    }
    if (!screen_copy_) {
        return;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.draw_framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen_copy_->resolved_framebuffer());
    // The copy is a picture, top row first, whatever the target keeps.
    int y0 = target.rows_top_first() ? 0 : target.height();
    int y1 = target.rows_top_first() ? target.height() : 0;
    // For a window 600 high the destination runs from 600 down to 0, so the window's bottom row 0
    // lands in row 599, the last of the picture.
    glBlitFramebuffer(0, 0, target.width(), target.height(), 0, y0, target.width(), y1,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The blit, and making or resizing the copy, changed the framebuffer binding; draw goes on
    // into the target.
    target.bind();
    ++stats_.screen_copies;
}

void Renderer::bind_textures(const Batch& b) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, b.texture != nullptr ? b.texture->id() : white_->id());
}

void Renderer::draw(const FrameBatch& batch, RenderTarget& target, double view_scale) {
    if (batch.index_count() == 0) {
        return;
    }
    // `ready` is indexed like the batches, so the loop below must count empty batches too.
    const std::vector<BatchBuffers::Ready>& ready = buffers_.prepare(batch);
    stats_.uploaded_vertices += static_cast<int>(buffers_.uploaded_vertices());
    target.bind();
    const Shader* bound = nullptr;
    const Material* applied = nullptr;
    BlendMode blend = BlendMode::Add;  // forces the first set-up
    bool first = true;
    // A large frame's first half goes to the GPU as soon as it is recorded,
    // so that it is drawn while the rest is set up (software GL sets up on
    // this thread and rasterises on others); a batch the half-way mark falls
    // in is drawn in two calls. More hand-overs cost more than they overlap.
    std::size_t triangles = batch.index_count() / 3;
    // With 10000 triangles the mark is 5000. Below the threshold it is one more than the total, so
    // it is never reached and nothing is flushed early.
    std::size_t hand_over_at = triangles >= kHandOverTriangles ? triangles / 2 : triangles + 1;
    std::size_t recorded = 0;
    for (std::size_t i = 0; i < batch.batches().size(); ++i) {
        const Batch& b = batch.batches()[i];
        if (b.index_count == 0) {
            continue;
        }
        // A material without a shader of its own uses the default one, as does a bare picture; the
        // plain shader is for batches with neither material nor picture.
        const Shader* shader =
            b.material != nullptr && b.material->shader()   ? b.material->shader().get()
            : b.material == nullptr && b.texture == nullptr ? plain_shader_.get()
                                                            : default_shader_.get();
        // Copied anew for each such batch, so that it includes the batches just drawn. This comes
        // before the scissor set-up below because copy_screen turns the scissor test off.
        if (b.material != nullptr && b.material->reads_screen()) {
            copy_screen(target);
            glActiveTexture(GL_TEXTURE0 + Shader::kScreenUnit);
            glBindTexture(GL_TEXTURE_2D, screen_copy_ ? screen_copy_->texture()->id() : 0);
            glActiveTexture(GL_TEXTURE0);
        }
        if (shader != bound) {
            use_program(*shader, target, view_scale);
            bound = shader;
            // Uniform values live in the program, so after a switch the material must be applied
            // again even if it was the last one used.
            applied = nullptr;
        }
        if (b.material != applied) {
            if (b.material != nullptr) {
                b.material->apply();
            }
            applied = b.material;
        }
        BlendMode want = b.material != nullptr ? b.material->blend() : BlendMode::Mix;
        if (first || want != blend) {
            switch (want) {
                // Alpha is combined apart from colour: half-opaque over half-opaque gives 0.5 +
                // 0.5 * 0.5 = 0.75. Add and Multiply leave the target's alpha as it is.
                case BlendMode::Mix:
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                        GL_ONE_MINUS_SRC_ALPHA);
                    break;
                case BlendMode::Add:
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                    break;
                case BlendMode::Multiply:
                    glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
                    break;
            }
            blend = want;
            first = false;
        }
        // Software rasterisers save reading back what lies beneath.
        if (b.needs_blending()) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
        if (b.clip) {
            glEnable(GL_SCISSOR_TEST);
            // Clips count rows from the top while glScissor wants the lower edge in GL's own row
            // order, hence gl_row.
            glScissor(b.clip->x, target.gl_row(b.clip->y, b.clip->y + b.clip->h), b.clip->w,
                      b.clip->h);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        bind_textures(b);
        const Transform2D& t = ready[i].to_pixels;
        // Column by column, as GL expects, with the translation in the last column.
        const float to_pixels[9] = {
            static_cast<float>(t.x.x),      static_cast<float>(t.x.y),      0,
            static_cast<float>(t.y.x),      static_cast<float>(t.y.y),      0,
            static_cast<float>(t.origin.x), static_cast<float>(t.origin.y), 1};
        glUniformMatrix3fv(shader->transform_location(), 1, GL_FALSE, to_pixels);
        glBindVertexArray(ready[i].vao);
        std::size_t drawn = 0;
        const std::size_t count = b.index_count / 3;
        while (drawn < count) {
            std::size_t part = count - drawn;
            // If 4000 triangles are recorded, the mark is 5000 and this batch has 3000, the first
            // call draws 1000 and the second the other 2000.
            if (recorded < hand_over_at && recorded + part > hand_over_at) {
                part = hand_over_at - recorded;
            }
            // The last argument is a byte offset into the index buffer of the bound vertex array:
            // after 1000 triangles it is 12000.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part * 3), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(drawn * 3 * sizeof(std::uint32_t)));
            ++stats_.draw_calls;
            drawn += part;
            recorded += part;
            // Each part is at least one triangle, so the count equals the mark at most once per
            // call.
            if (recorded == hand_over_at) {
                glFlush();
            }
        }
        ++stats_.batches;
        stats_.triangles += static_cast<int>(count);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void Renderer::present(const RenderTarget& source, int window_width, int window_height,
                       const PixelRect& d) {
    // The target's rows run top first in GL's terms and the window's bottom
    // first: the flip makes the copy straight in memory, which software GL
    // then does without touching each pixel.
    source.resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.resolved_framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, window_width, window_height);
    glDisable(GL_SCISSOR_TEST);
    bool covers = d.x <= 0 && d.y <= 0 && d.x + d.w >= window_width && d.y + d.h >= window_height;
    // Black bars are cleared only where the picture leaves some of the window free.
    if (!covers) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    bool same_size = d.w == source.width() && d.h == source.height();
    // `d` counts from the top and the window from the bottom: with a window 720 high, d.y = 20 and
    // d.h = 600, the lower edge is at 100.
    int y0 = window_height - d.y - d.h;
    // Pixels are filtered only when the size changes; at equal size they are copied exactly.
    glBlitFramebuffer(0, source.height(), source.width(), 0, d.x, y0, d.x + d.w, y0 + d.h,
                      GL_COLOR_BUFFER_BIT, same_size ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
