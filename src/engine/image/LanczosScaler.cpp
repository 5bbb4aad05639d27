/*
 * Resamples an image in two passes over float buffers, first across the rows and then down the
 * columns. For each pass a table of source ranges and weights is built once per target column or
 * row and reused for the whole picture. Colours are multiplied by alpha on the way in and divided
 * by it on the way out, with rounding to bytes left to the very end. Scaling to a width only
 * derives the height and then takes the same path.
 */
#include "engine/image/LanczosScaler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

namespace {

// The filter weight at distance x from the centre. Zero is handled apart because the formula would
// be 0/0 there. Weights turn negative between lobes: at x = 1.5 the result is 3 * -1 * 1 / 22.2,
// about -0.135, which sharpens edges but can overshoot.
double lanczos(double x) {
    if (x == 0.0) {
        return 1.0;
    }
    if (x <= -LanczosScaler::kLobes || x >= LanczosScaler::kLobes) {
        return 0.0;
    }
    const double px = std::numbers::pi * x;
    return LanczosScaler::kLobes * std::sin(px) * std::sin(px / LanczosScaler::kLobes) / (px * px);
}

// For each target index, the first source index and the normalised weights
// of the source pixels that contribute to it.
struct Taps {
    // Already clamped to the source, so first + count never runs past its last pixel.
    std::vector<int> first;
    std::vector<int> count;
    // One flat table: the weights of target i begin at i * stride, and slots beyond count[i] stay
    // 0.
    std::vector<float> weights;
    int stride = 0;
};

// Example for 8 pixels down to 4: scale and stretch are 2, support is 6 and stride is 13. Target 0
// has its centre at 1.0, so its range of -5 to 7 is clamped to 0 to 7 and uses 8 taps. When
// enlarging, stretch stays 1 and the support stays 3 source pixels.
Taps make_taps(int source_size, int target_size) {
    const double scale = static_cast<double>(source_size) / target_size;
    const double stretch = std::max(1.0, scale);
    const double support = LanczosScaler::kLobes * stretch;
    Taps taps;
    taps.stride = static_cast<int>(std::ceil(support * 2.0)) + 1;
    taps.first.resize(target_size);
    taps.count.resize(target_size);
    taps.weights.assign(static_cast<std::size_t>(target_size) * taps.stride, 0.0f);
    for (int i = 0; i < target_size; ++i) {
        // Pixel centres sit at half positions, so the 0.5 is added before scaling and again for
        // the source pixels below. Without it the picture would shift.
        const double centre = (i + 0.5) * scale;
        const int lo = std::max(0, static_cast<int>(std::floor(centre - support)));
        const int hi = std::min(source_size - 1, static_cast<int>(std::ceil(centre + support)));
        // Rounding outwards can give one index more than stride. The one cut off lies beyond the
        // support, where its weight is 0 anyway.
        const int n = std::min(hi - lo + 1, taps.stride);
        double sum = 0.0;
        std::vector<double> w(n);
        for (int k = 0; k < n; ++k) {
            w[k] = lanczos((lo + k + 0.5 - centre) / stretch);
            sum += w[k];
        }
        // Keeps the division below defined if all the weights cancel out.
        if (sum == 0.0) {
            sum = 1.0;
        }
        taps.first[i] = lo;
        taps.count[i] = n;
        // Dividing by the sum makes the weights add up to 1, so flat areas keep their brightness,
        // also at the borders where part of the filter is cut away.
        for (int k = 0; k < n; ++k) {
            taps.weights[static_cast<std::size_t>(i) * taps.stride + k] =
                static_cast<float>(w[k] / sum);
        }
    }
    return taps;
}

}  // namespace

Image LanczosScaler::resize(const Image& source, int width, int height) {
    if (source.empty() || width < 1 || height < 1) {
        return {};
    }
    const int sw = source.width();
    const int sh = source.height();

    // Premultiplied floats, so the filtered alpha weights the colours.
    std::vector<float> src(static_cast<std::size_t>(sw) * sh * 4);
    const std::uint8_t* in = source.data();
    for (std::size_t i = 0; i < src.size(); i += 4) {
        // Colour 200 with alpha 128 becomes about 100.4. Alpha itself stays in the range 0 to 255,
        // which the division at the end relies on.
        const float a = in[i + 3] / 255.0f;
        src[i] = in[i] * a;
        src[i + 1] = in[i + 1] * a;
        src[i + 2] = in[i + 2] * a;
        src[i + 3] = in[i + 3];
    }

    const Taps htaps = make_taps(sw, width);
    // Already has the target width but still the source height: going from 8x6 to 4x3 makes this
    // buffer 4x6.
    std::vector<float> mid(static_cast<std::size_t>(width) * sh * 4);
    for (int y = 0; y < sh; ++y) {
        const float* row = &src[static_cast<std::size_t>(y) * sw * 4];
        float* out = &mid[static_cast<std::size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x) {
            const float* w = &htaps.weights[static_cast<std::size_t>(x) * htaps.stride];
            const float* p = row + static_cast<std::size_t>(htaps.first[x]) * 4;
            float acc[4] = {0, 0, 0, 0};
            for (int k = 0; k < htaps.count[x]; ++k, p += 4) {
                for (int c = 0; c < 4; ++c) {
                    acc[c] += p[c] * w[k];
                }
            }
            std::copy(acc, acc + 4, out + static_cast<std::size_t>(x) * 4);
        }
    }

    const Taps vtaps = make_taps(sh, height);
    Image result(width, height);
    std::uint8_t* dst = result.pixels().data();
    const std::size_t mid_stride = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        const float* w = &vtaps.weights[static_cast<std::size_t>(y) * vtaps.stride];
        for (int x = 0; x < width; ++x) {
            // Starts at the first contributing row in column x; adding mid_stride then moves down
            // one row.
            const float* p = &mid[static_cast<std::size_t>(vtaps.first[y]) * mid_stride + x * 4];
            float acc[4] = {0, 0, 0, 0};
            for (int k = 0; k < vtaps.count[y]; ++k, p += mid_stride) {
                for (int c = 0; c < 4; ++c) {
                    acc[c] += p[c] * w[k];
                }
            }
            // Lanczos rings below 0 and above 255; clamp before dividing.
            const float a = std::clamp(acc[3], 0.0f, 255.0f);
            std::uint8_t* o = dst + (static_cast<std::size_t>(y) * width + x) * 4;
            o[3] = static_cast<std::uint8_t>(std::lround(a));
            // Undoes the premultiplication: 100.4 * 255 / 128 is 200 again. A fully transparent
            // result gets colour 0 instead of a division by zero.
            const float unpremul = a > 0.0f ? 255.0f / a : 0.0f;
            for (int c = 0; c < 3; ++c) {
                o[c] = static_cast<std::uint8_t>(
                    std::lround(std::clamp(acc[c] * unpremul, 0.0f, 255.0f)));
            }
        }
    }
    return result;
}

// For example, 1000x750 scaled to width 333 gives 249.75 and so a height of 250. A 1000x1 strip at
// width 100 would round to 0 and is kept at 1.
Image LanczosScaler::resize_to_width(const Image& source, int width) {
    if (source.empty() || width < 1) {
        return {};
    }
    const double height = static_cast<double>(source.height()) * width / source.width();
    return resize(source, width, std::max(1, static_cast<int>(std::lround(height))));
}

}  // namespace engine
