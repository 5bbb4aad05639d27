/*
 * Gathers copies of small pictures on shared pages. place() looks for a valid copy, finds room
 * through allocate() when there is none, copies the pixels if their version is new, and answers
 * with the page and fractions of it. When room runs out only a flag is set: begin_frame() does the
 * growing or emptying, because places handed out during a frame name a page's texture and depend
 * on its height.
 */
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

// Repeating would run into the neighbours on a page, and pages are made with the linear filter. A
// texture holds one AtlasCopy, so one already claimed by another atlas is left to it.
bool TextureAtlas::packable(const Texture& t) const {
    return !t.repeats() && t.filter() == Texture::Filter::Linear && t.width() > 0 &&
           t.height() > 0 && t.width() <= kMaxSide && t.height() <= kMaxSide &&
           (!t.atlas_copy() || t.atlas_copy()->atlas == nullptr || t.atlas_copy()->atlas == this);
}

void TextureAtlas::begin_frame() {
    const bool empty = empty_;
    const bool grow_last = grow_ && !pages_.empty();
    empty_ = grow_ = false;
    // Emptying goes before growing, as it makes room by itself; when the last page cannot grow,
    // the atlas is emptied instead.
    if (empty || (grow_last && !grow(pages_.back()))) {
        reset();
    }
}

void TextureAtlas::reset() {
    // Copies of the old generation are stale and are placed again on use.
    ++generation_;
    // One page of the first height again: a busy screen's room goes with it.
    if (pages_.size() > 1) {
        pages_.resize(1);
    }
    if (!pages_.empty() && pages_[0].texture->height() != kFirstPageHeight) {
        pages_.clear();
        add_page();
    }
    for (Page& p : pages_) {
        p.packer.clear();
    }
}

bool TextureAtlas::allocate(int w, int h, int& page, int& x, int& y) {
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (auto spot = pages_[i].packer.place(w, h, pages_[i].texture->height())) {
            page = static_cast<int>(i);
            x = spot->x;
            y = spot->y;
            return true;
        }
    }
    // The last page grows before another is made; either waits for the next
    // frame, and the picture is drawn from its own texture until then.
    if (!pages_.empty() && pages_.back().texture->height() < kPageSize) {
        grow_ = true;
        return false;
    }
    if (static_cast<int>(pages_.size()) >= kMaxPages || !add_page()) {
        empty_ = true;
        return false;
    }
    // The new page is tried by the same rules: it takes the picture, or asks to grow, or the page
    // limit ends the calls.
    return allocate(w, h, page, x, y);
}

bool TextureAtlas::make_page() {
    return !pages_.empty() || add_page();
}

bool TextureAtlas::add_page() {
    auto texture = Texture::create_empty(kPageSize, kFirstPageHeight);
    if (!texture) {
        return false;
    }
    pages_.push_back({std::move(texture)});
    return true;
}

bool TextureAtlas::grow(Page& page) {
    auto taller = Texture::create_empty(kPageSize, std::min(kPageSize, 2 * page.texture->height()));
    if (!taller) {
        return false;
    }
    // The copies keep their places; only the page's height changes.
    const int used = page.packer.used_height();
    const int previous = bind(page.texture->id(), taller->id());
    glBlitFramebuffer(0, 0, kPageSize, used, 0, 0, kPageSize, used, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    unbind(previous);
    // The old page is let go only now, after the blit has read from it.
    page.texture = std::move(taller);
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
            return own;
        }
        // The version is set one off on purpose, so the test below sees a mismatch and copies into
        // the new place.
        c = AtlasCopy{this,
                      generation_,
                      page,
                      x + kPadding,
                      y + kPadding,
                      texture.width(),
                      texture.height(),
                      texture.version() + 1};
    }
    // Also true after an update of the same size, which then reuses its place.
    if (c.version != texture.version()) {
        copy(texture, c);
        c.version = texture.version();
        // The copy is made: the driver finishes it before the pixels go.
        texture.release_pixels();
    }
    return at(c, texture.width(), texture.height());
}

// A copy from before a reset fails on generation, and one whose picture changed size on width or
// height; its old place stays taken until the next reset.
bool TextureAtlas::current(const AtlasCopy& c, int width, int height) const {
    return c.atlas == this && c.generation == generation_ && c.width == width && c.height == height;
}

TextureAtlas::Place TextureAtlas::at(const AtlasCopy& c, int width, int height) const {
    const Page& p = pages_[static_cast<size_t>(c.page)];
    const float across = 1.0f / kPageSize;
    const float down = 1.0f / static_cast<float>(p.texture->height());
    return {p.texture.get(), c.x * across, c.y * down, width * across, height * down};
}

int TextureAtlas::bind(unsigned from, unsigned to) {
    if (read_fbo_ == 0) {
        glGenFramebuffers(1, &read_fbo_);
        glGenFramebuffers(1, &draw_fbo_);
    }
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, read_fbo_);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw_fbo_);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, to, 0);
    // Blits obey the scissor box, which would cut the copy.
    glDisable(GL_SCISSOR_TEST);
    return previous;
}

void TextureAtlas::unbind(int previous) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(previous));
}

// Linear filtering at a picture's edge also reads the texel next to it, so a border of one pixel
// repeats the edge. For a 16 x 8 picture at (2, 2) the bottom row, 7..8, goes to 10..11 and the
// right column, 15..16, to 18..19, so kPadding must be at least 1.
void TextureAtlas::copy(const Texture& source, const AtlasCopy& at) {
    // The source is asked for copy_id() because id() marks a texture as bound, and
    // release_pixels() would then refuse.
    const int previous = bind(source.copy_id(), pages_[static_cast<size_t>(at.page)].texture->id());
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
    unbind(previous);
}

}  // namespace engine
