/*
 * Holds pixels as rows from the top, four bytes each in the order red, green, blue, alpha, with no
 * padding between rows. The constructors take on a size only together with a matching buffer, and
 * the other methods rely on that when they index. Reads, writes and copies are clipped to the
 * bounds first.
 */
#include "engine/image/Image.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Guards the multiplication against sizes a broken file might claim.
constexpr long long kMaxPixels = 1LL << 28;

bool valid_size(int width, int height) {
    // Widening before the multiplication avoids int overflow. 16384 by 16384 is exactly the limit
    // and passes.
    return width > 0 && height > 0 && static_cast<long long>(width) * height <= kMaxPixels;
}

}  // namespace

Image::Image(int width, int height, Pixel fill_pixel) {
    if (!valid_size(width, height)) {
        return;
    }
    width_ = width;
    height_ = height;
    pixels_.resize(static_cast<std::size_t>(width) * height * 4);
    fill(fill_pixel);
}

Image::Image(int width, int height, std::vector<std::uint8_t> rgba) {
    // The buffer must match exactly: 2 by 3 pixels need 24 bytes, and any other length leaves the
    // size and pixels unset.
    if (!valid_size(width, height) || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        return;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
}

Pixel Image::get_pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {};
    }
    // In a 10 wide image, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::set_pixel(int x, int y, Pixel pixel) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = pixel.r;
    p[1] = pixel.g;
    p[2] = pixel.b;
    p[3] = pixel.a;
}

void Image::fill(Pixel pixel) {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = pixel.r;
        pixels_[i + 1] = pixel.g;
        pixels_[i + 2] = pixel.b;
        pixels_[i + 3] = pixel.a;
    }
}

Image Image::region(int x, int y, int width, int height) const {
    // The rectangle is cut to the image, so the result can be smaller than asked: x = -2 with
    // width 5 gives columns 0 to 2, 3 wide. No overlap gives an empty image.
    const int x0 = std::max(x, 0);
    const int y0 = std::max(y, 0);
    const int x1 = std::min(x + std::max(width, 0), width_);
    const int y1 = std::min(y + std::max(height, 0), height_);
    if (x1 <= x0 || y1 <= y0) {
        return {};
    }
    Image out(x1 - x0, y1 - y0);
    const std::size_t row_bytes = static_cast<std::size_t>(out.width_) * 4;
    for (int row = 0; row < out.height_; ++row) {
        std::memcpy(&out.pixels_[row * row_bytes],
                    &pixels_[(static_cast<std::size_t>(y0 + row) * width_ + x0) * 4], row_bytes);
    }
    return out;
}

void Image::blit(const Image& src, int x, int y) {
    // These bounds are in source coordinates. An 8 wide source placed at x = -3 in a 10 wide image
    // gives 3 to 8, so its columns 3 to 7 land in columns 0 to 4.
    const int sx0 = std::max(0, -x);
    const int sy0 = std::max(0, -y);
    const int sx1 = std::min(src.width_, width_ - x);
    const int sy1 = std::min(src.height_, height_ - y);
    if (sx1 <= sx0 || sy1 <= sy0) {
        return;
    }
    const std::size_t row_bytes = static_cast<std::size_t>(sx1 - sx0) * 4;
    for (int row = sy0; row < sy1; ++row) {
        // Whole rows are copied with their alpha, replacing what was there without blending.
        std::memcpy(&pixels_[(static_cast<std::size_t>(y + row) * width_ + x + sx0) * 4],
                    &src.pixels_[(static_cast<std::size_t>(row) * src.width_ + sx0) * 4],
                    row_bytes);
    }
}

void Image::premultiply_alpha() {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        const unsigned a = pixels_[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            // Adding 127 rounds to the nearest value: 150 at alpha 129 is 75.88 and becomes 76,
            // where plain division would give 75. Nothing records that this was done, so a second
            // call scales the colours again.
            pixels_[i + c] = static_cast<std::uint8_t>((pixels_[i + c] * a + 127) / 255);
        }
    }
}

Image Image::premultiplied() const {
    Image copy = *this;
    copy.premultiply_alpha();
    return copy;
}

}  // namespace engine
