#include "engine/render/TextureAtlas.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/GlContext.h"

namespace engine {

TextureAtlas::~TextureAtlas() {
    if (!GlContext::has_current()) {
        return;
    }
    if (read_fbo_ != 0) {
        glDeleteFramebuffers(1, &read_fbo_);
    }
    if (draw_fbo_ != 0) {
        glDeleteFramebuffers(1, &draw_fbo_);
    }
}

bool TextureAtlas::packable(const Texture& t) const {
    return !t.repeats() && t.filter() == Texture::Filter::Linear && t.width() > 0 &&
           t.height() > 0 && t.width() <= kMaxSide && t.height() <= kMaxSide &&
           (!t.atlas_copy() || t.atlas_copy()->atlas == nullptr || t.atlas_copy()->atlas == this);
}

void TextureAtlas::begin_frame() {
    if (full_) {
        full_ = false;
        reset();
    }
}

void TextureAtlas::reset() {
    // Copies of the old generation are stale and are placed again on use.
    ++generation_;
    for (Page& p : pages_) {
        p.shelf_x = p.shelf_y = p.shelf_h = 0;
    }
}

bool TextureAtlas::allocate(int w, int h, int& page, int& x, int& y) {
    for (size_t i = 0; i < pages_.size(); ++i) {
        Page& p = pages_[i];
        if (p.shelf_x + w > kPageSize) {
            p.shelf_y += p.shelf_h;
            p.shelf_x = 0;
            p.shelf_h = 0;
        }
        if (p.shelf_y + h <= kPageSize && p.shelf_x + w <= kPageSize) {
            page = static_cast<int>(i);
            x = p.shelf_x;
            y = p.shelf_y;
            p.shelf_x += w;
            p.shelf_h = std::max(p.shelf_h, h);
            return true;
        }
    }
    if (static_cast<int>(pages_.size()) >= kMaxPages || !add_page()) {
        return false;
    }
    return allocate(w, h, page, x, y);
}

bool TextureAtlas::make_page() {
    return !pages_.empty() || add_page();
}

bool TextureAtlas::add_page() {
    auto texture = Texture::create_empty(kPageSize, kPageSize);
    if (!texture) {
        return false;
    }
    pages_.push_back({std::move(texture), 0, 0, 0});
    return true;
}

TextureAtlas::Place TextureAtlas::place(const Texture& texture) {
    Place own{&texture};
    if (!packable(texture)) {
        return own;
    }
    auto& copy_ref = texture.atlas_copy();
    if (!copy_ref) {
        copy_ref = std::make_shared<AtlasCopy>();
    }
    AtlasCopy& c = *copy_ref;
    if (!current(c, texture.width(), texture.height())) {
        int w = texture.width() + 2 * kPadding;
        int h = texture.height() + 2 * kPadding;
        int page = 0, x = 0, y = 0;
        if (!allocate(w, h, page, x, y)) {
            full_ = true;
            return own;
        }
        c = AtlasCopy{this,
                      generation_,
                      page,
                      x + kPadding,
                      y + kPadding,
                      texture.width(),
                      texture.height(),
                      texture.version() + 1};
    }
    if (c.version != texture.version()) {
        copy(texture, c);
        c.version = texture.version();
    }
    return at(c, texture.width(), texture.height());
}

std::optional<TextureAtlas::Place> TextureAtlas::kept(const AtlasCopy& copy, int width,
                                                      int height) const {
    if (!current(copy, width, height)) {
        return std::nullopt;
    }
    return at(copy, width, height);
}

bool TextureAtlas::current(const AtlasCopy& c, int width, int height) const {
    return c.atlas == this && c.generation == generation_ && c.width == width && c.height == height;
}

TextureAtlas::Place TextureAtlas::at(const AtlasCopy& c, int width, int height) const {
    const Page& p = pages_[static_cast<size_t>(c.page)];
    float inv = 1.0f / kPageSize;
    return {p.texture.get(), c.x * inv, c.y * inv, width * inv, height * inv};
}

void TextureAtlas::copy(const Texture& source, const AtlasCopy& at) {
    if (read_fbo_ == 0) {
        glGenFramebuffers(1, &read_fbo_);
        glGenFramebuffers(1, &draw_fbo_);
    }
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, read_fbo_);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source.id(),
                           0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw_fbo_);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           pages_[static_cast<size_t>(at.page)].texture->id(), 0);
    glDisable(GL_SCISSOR_TEST);
    int w = source.width();
    int h = source.height();
    int x = at.x;
    int y = at.y;
    auto blit = [](int sx0, int sy0, int sx1, int sy1, int dx0, int dy0, int dx1, int dy1) {
        glBlitFramebuffer(sx0, sy0, sx1, sy1, dx0, dy0, dx1, dy1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    };
    blit(0, 0, w, h, x, y, x + w, y + h);
    // Edge rows and columns repeated into the padding, corners included.
    blit(0, 0, w, 1, x, y - 1, x + w, y);
    blit(0, h - 1, w, h, x, y + h, x + w, y + h + 1);
    blit(0, 0, 1, h, x - 1, y, x, y + h);
    blit(w - 1, 0, w, h, x + w, y, x + w + 1, y + h);
    blit(0, 0, 1, 1, x - 1, y - 1, x, y);
    blit(w - 1, 0, w, 1, x + w, y - 1, x + w + 1, y);
    blit(0, h - 1, 1, h, x - 1, y + h, x, y + h + 1);
    blit(w - 1, h - 1, w, h, x + w, y + h, x + w + 1, y + h + 1);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(previous));
}

}  // namespace engine
