/*
 * Owns one GL texture name and tracks whether its pixels are on the GPU. Uploads replace pixels,
 * raise version_ and drop source_, since the source would bring back the old picture.
 * release_pixels() shrinks the storage while the name and the reported size stay as they were, and
 * copy_id() reads the pixels back the next time the name is asked for.
 */
#include "engine/render/Texture.h"

#include <epoxy/gl.h>

#include "engine/io/Log.h"
#include "engine/render/GlContext.h"

namespace engine {

namespace {

// Leaves the new texture bound, which create_empty() relies on. GL's default minifying filter
// expects mipmaps, and none are made here, so a filter has to be set.
unsigned make_texture(Texture::Filter filter, bool repeat) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    GLint f = filter == Texture::Filter::Linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

// The bound texture's pixels, replaced whole.
void specify(const Image& image) {
    // Rows are packed: 3 pixels take 12 bytes, but with an alignment of 8 GL would look for the
    // next row at 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.data());
}

bool all_opaque_white(const Image& image) {
    // Stops at the first other byte, so a real picture costs next to nothing.
    for (std::uint8_t byte : image.pixels()) {
        if (byte != 255) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::shared_ptr<Texture> Texture::from_image(const Image& image, Filter filter, bool repeat) {
    if (image.empty() || !GlContext::has_current()) {
        return nullptr;
    }
    std::shared_ptr<Texture> t(new Texture());
    t->id_ = make_texture(filter, repeat);
    t->filter_ = filter;
    t->repeat_ = repeat;
    t->update(image);
    return t;
}

std::shared_ptr<Texture> Texture::create_empty(int width, int height, Filter filter,
                                               Storage storage) {
    if (width <= 0 || height <= 0 || !GlContext::has_current()) {
        return nullptr;
    }
    std::shared_ptr<Texture> t(new Texture());
    t->id_ = make_texture(filter, false);
    t->filter_ = filter;
    t->width_ = width;
    t->height_ = height;
    if (storage == Storage::LikeWindow) {
        // An unsized format lets the driver keep the bytes as the layout names them.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                     nullptr);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    }
    ++t->version_;
    return t;
}

Texture::~Texture() {
    if (id_ != 0 && GlContext::has_current()) {
        GLuint id = id_;
        glDeleteTextures(1, &id);
    }
}

void Texture::update(const Image& image) {
    if (image.empty() || id_ == 0) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, id_);
    specify(image);
    source_ = nullptr;
    released_ = false;
    width_ = image.width();
    height_ = image.height();
    opaque_white_ = all_opaque_white(image);
    ++version_;
}

bool Texture::update_region(int x, int y, const Image& image) {
    if (image.empty() || id_ == 0 || x < 0 || y < 0 || x + image.width() > width_ ||
        y + image.height() > height_) {
        return false;
    }
    // A released texture has storage of 1 x 1, so copy_id() must restore it before a part can be
    // written, and before source_ is cleared. Unlike id(), it leaves bound_ alone.
    glBindTexture(GL_TEXTURE_2D, copy_id());
    source_ = nullptr;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width(), image.height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, image.data());
    // This can only turn false: white parts that come to cover a darker picture leave it false,
    // which costs sampling but draws the same.
    opaque_white_ = opaque_white_ && all_opaque_white(image);
    ++version_;
    return true;
}

unsigned Texture::copy_id() const {
    if (!released_ || !GlContext::has_current()) {
        return id_;
    }
    released_ = false;
    std::optional<Image> image = source_ ? source_() : std::nullopt;
    glBindTexture(GL_TEXTURE_2D, id_);
    // Atlas places were made for the old size, so a picture of another size cannot stand in.
    // version_ is left alone, as bringing back the same pixels makes no copy stale.
    if (image && image->width() == width_ && image->height() == height_) {
        specify(*image);
        return id_;
    }
    // Gone or changed on disk: drawn as nothing from now on, and kept so.
    log_warning("Texture: its picture could not be read again; it is drawn empty");
    source_ = nullptr;
    specify(Image(width_, height_));
    return id_;
}

bool Texture::release_pixels() const {
    if (!source_ || bound_ || released_ || id_ == 0 || !GlContext::has_current()) {
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, id_);
    // One pixel of storage takes the picture's place: for 1024 x 1024 that is 4 bytes instead of 4
    // MiB. width_ and height_ keep the picture's size, which copy_id() checks against.
    specify(Image(1, 1));
    released_ = true;
    return true;
}

}  // namespace engine
