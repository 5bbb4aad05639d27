#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Vec2.h"
#include "engine/image/Image.h"

namespace engine {

// Where a renderer's atlas keeps its copy of a texture. Held by the texture,
// so the copy is known to be stale the moment the texture is gone.
struct AtlasCopy {
    const void* atlas = nullptr;
    std::uint64_t generation = 0;
    int page = -1;
    int x = 0;
    int y = 0;
    // The picture's size when it was placed: a picture that grows needs a new place.
    int width = 0;
    int height = 0;
    unsigned version = 0;
};

// A picture on the GPU: an RGBA8 GL texture with straight alpha. Uploaded
// pictures keep row 0 at the top (v = 0); render targets keep GL's order. Made and
// used on the main thread only; released with the GL context still current.
class Texture final {
public:
    enum class Filter { Linear, Nearest };
    // How an empty picture keeps its bytes. Frames keep the order window
    // framebuffers usually have, so that showing one can be a straight copy.
    enum class Storage { Rgba, LikeWindow };

    // Null when the image is empty or no GL context is current.
    static std::shared_ptr<Texture> from_image(const Image& image, Filter filter = Filter::Linear,
                                               bool repeat = false);
    // Uninitialised pixels, for render targets and screen copies.
    static std::shared_ptr<Texture> create_empty(int width, int height,
                                                 Filter filter = Filter::Linear,
                                                 Storage storage = Storage::Rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The GL name, with the pixels in place again if they were let go. A bind
    // outside the atlas's copying keeps them for good.
    unsigned id() const {
        bound_ = true;
        return copy_id();
    }
    // As id(), for the atlas's copying.
    unsigned copy_id() const;
    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {static_cast<double>(width_), static_cast<double>(height_)}; }

    // Replaces the pixels (and the size, when the image's differs).
    void update(const Image& image);
    // Replaces a part; parts outside the texture are refused.
    bool update_region(int x, int y, const Image& image);
    // Bumped by every upload, so holders of copies (glyph atlases) can tell.
    unsigned version() const { return version_; }
    Filter filter() const { return filter_; }
    bool repeats() const { return repeat_; }
    // Every pixel opaque white, as uploaded: drawing with it is drawing plain
    // colour, which needs no sampling (and no blending when opaque).
    bool opaque_white() const { return opaque_white_; }
    // The renderer's atlas bookkeeping (see AtlasCopy).
    std::shared_ptr<AtlasCopy>& atlas_copy() const { return atlas_copy_; }

    // How a picture read from a file gets its pixels back, so that they may
    // leave the GPU while the renderer's atlas holds a copy. Changing the
    // pixels drops it.
    using Source = std::function<std::optional<Image>()>;
    void set_source(Source source) { source_ = std::move(source); }
    // Lets the pixels on the GPU go when a source can bring them back and
    // nothing but the atlas's copying ever bound the picture; the next bind
    // reads them back. False when they stay.
    bool release_pixels() const;
    bool holds_pixels() const { return !released_; }

private:
    Texture() = default;
    unsigned id_ = 0;
    int width_ = 0;
    int height_ = 0;
    unsigned version_ = 0;
    Filter filter_ = Filter::Linear;
    bool repeat_ = false;
    bool opaque_white_ = false;
    mutable std::shared_ptr<AtlasCopy> atlas_copy_;
    // The GPU's pixels are a copy of the source's: letting them go and
    // reading them back changes nothing a holder can see.
    mutable Source source_;
    mutable bool released_ = false;
    mutable bool bound_ = false;
};

}  // namespace engine
