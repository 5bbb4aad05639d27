#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/SkylinePacker.h"
#include "engine/render/Texture.h"

namespace engine {

// Copies of small pictures packed into a few large textures, so items with
// different pictures still share one draw call. A copy is made on first use
// and again when the picture changes; edge pixels are repeated around each
// copy, so filtering at its border matches a clamped texture. A page starts
// lower than it is wide and grows when it fills; when the pages are full, or a
// new screen shows, they are emptied, shrunk back and refilled from the
// pictures in use. Pictures that repeat, are filtered nearest or are large
// are not packed.
class TextureAtlas final {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kFirstPageHeight = 768;
    static constexpr int kMaxSide = 512;
    static constexpr int kMaxPages = 2;
    static constexpr int kPadding = 1;

    // Where a picture's copy lies: the page and its 0..1 picture coordinate
    // mapped to the page as offset + uv * scale.
    struct Place {
        const Texture* texture = nullptr;
        float u0 = 0, v0 = 0, su = 1, sv = 1;
    };

    TextureAtlas() = default;
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // The copy of `texture`, or the texture itself where it is not packed.
    Place place(const Texture& texture);
    // Grows or empties full pages between frames (never inside one, whose
    // vertices already point into them).
    void begin_frame();
    // Empties the pages at the next frame: the pictures of a screen that is
    // gone would otherwise hold their room until the pages are full.
    void empty_at_next_frame() { empty_ = true; }
    int page_count() const { return static_cast<int>(pages_.size()); }
    // Makes the first page ahead of the first copy; false when none can be made.
    bool make_page();

private:
    struct Page {
        std::shared_ptr<Texture> texture;
        SkylinePacker packer{kPageSize};
    };
    bool packable(const Texture& t) const;
    bool current(const AtlasCopy& copy, int width, int height) const;
    Place at(const AtlasCopy& copy, int width, int height) const;
    bool allocate(int w, int h, int& page, int& x, int& y);
    bool add_page();
    bool grow(Page& page);
    // Framebuffers that read `from` and draw into `to`; returns the draw
    // framebuffer `unbind` puts back.
    int bind(unsigned from, unsigned to);
    void unbind(int previous);
    void copy(const Texture& source, const AtlasCopy& where);
    void reset();

    std::vector<Page> pages_;
    std::uint64_t generation_ = 1;
    // What the next frame does first: grow the last page, or empty them all.
    bool grow_ = false;
    bool empty_ = false;
    unsigned read_fbo_ = 0;
    unsigned draw_fbo_ = 0;
};

}  // namespace engine
