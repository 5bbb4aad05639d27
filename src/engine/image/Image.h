#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One RGBA8 pixel, straight (not premultiplied) alpha unless a caller says so.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(const Pixel&, const Pixel&) = default;
};

// A picture in CPU memory: RGBA8, rows top to bottom, no padding. Decoding,
// encoding and scaling live in ImageCodec and LanczosScaler; this class only
// owns and edits the pixels. Out-of-range reads give a transparent pixel and
// out-of-range writes are ignored, so callers never corrupt memory.
class Image final {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});
    // Takes `rgba` when it holds exactly width * height * 4 bytes; otherwise
    // the image is empty.
    Image(int width, int height, std::vector<std::uint8_t> rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }

    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    const std::uint8_t* data() const { return pixels_.data(); }

    Pixel get_pixel(int x, int y) const;
    void set_pixel(int x, int y, Pixel p);
    void fill(Pixel p);

    // The part of the image inside the rectangle, clipped to the image.
    Image region(int x, int y, int width, int height) const;
    // Copies `src` with its top-left corner at (x, y), replacing pixels;
    // parts outside this image are clipped.
    void blit(const Image& src, int x, int y);

    // Colour channels multiplied by alpha, as blending with a
    // premultiplied-alpha blend function expects.
    void premultiply_alpha();
    Image premultiplied() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
