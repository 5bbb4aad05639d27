/*
 * Turns PNG, JPEG and WebP bytes into straight-alpha RGBA images and writes images back as PNG or
 * JPEG. Decoding starts at the signature check, which picks one decoder; that decoder checks the
 * header's size before it allocates pixels and hands its buffer to Image by move. The JPEG helpers
 * run libjpeg behind a setjmp and report through a shared error record, while their callers own
 * the buffers and do the logging. Saving encodes in memory first and touches the disk only when
 * that gave some bytes.
 */
#include "engine/image/ImageCodec.h"

// clang-format off
#include <cstdio>
#include <csetjmp>
#include <jpeglib.h>
#include <png.h>
// clang-format on

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/image/WebpDecoder.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace engine {

namespace {

// Takes long long so that unsigned 32-bit header sizes arrive without wrapping. The limit is
// inclusive: 4096 passes and 4097 fails, so a decoded picture needs at most 4096 * 4096 * 4 =
// 67,108,864 bytes.
bool acceptable_size(long long width, long long height) {
    return width > 0 && height > 0 && width <= ImageCodec::kMaxSide &&
           height <= ImageCodec::kMaxSide;
}

// libjpeg reports fatal errors through a callback that must not return;
// we jump back to the caller's setjmp and turn the error into nullopt.
struct JpegError {
    // Must stay the first member: libjpeg hands back a pointer to this part, and the callbacks
    // cast it to the whole JpegError.
    jpeg_error_mgr mgr;
    // Filled by setjmp in the decode or encode helper, and valid only while that helper is still
    // running.
    std::jmp_buf jump;
    // Text for the caller's log line; it lives outside the helper's frame, so it is still there
    // after the jump.
    char message[JMSG_LENGTH_MAX];
    // libjpeg only warns about a cut-off or damaged file and fills the rest
    // with grey; for us that is a failed decode.
    bool damaged;
};

// Formats the message before jumping, because the jump lands in code that destroys the libjpeg
// object the text is built from.
void jpeg_fail(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

void jpeg_quiet(j_common_ptr, int) {}

// libjpeg passes -1 for a warning about corrupt data and 0 or more for trace messages, which are
// ignored here. Only the first warning is kept, since later ones are often just consequences of
// it.
void jpeg_note_damage(j_common_ptr info, int level) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    if (level < 0 && !error->damaged) {
        error->damaged = true;
        (*info->err->format_message)(info, error->message);
    }
}

// Everything that outlives the setjmp lives in plain storage declared before
// it, so the jump never skips a destructor.
bool jpeg_decode_into(const std::vector<std::uint8_t>& bytes, std::vector<std::uint8_t>& out,
                      int& width, int& height, JpegError& error) {
    // Zeroed so that jpeg_destroy_decompress finds no memory manager to release if creating the
    // object fails early.
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&error.mgr);
    error.mgr.error_exit = jpeg_fail;
    error.mgr.emit_message = jpeg_note_damage;
    error.message[0] = '\0';
    error.damaged = false;
    // Returns 0 on the direct call and 1 when jpeg_fail jumps back. It has to come before the
    // first libjpeg call that can fail, or the jump would have no valid target.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // The header alone gives the size, so an oversized picture is turned away before the pixel
    // buffer exists. The message is written by hand because libjpeg sees no error here.
    if (!acceptable_size(info.image_width, info.image_height)) {
        std::snprintf(error.message, sizeof error.message, "picture too large (%ux%u)",
                      info.image_width, info.image_height);
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Has to follow jpeg_read_header, which resets the output colour space to its default. This
    // libjpeg-turbo format sets the alpha byte to 255, so the pixels come out opaque.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    out.resize(static_cast<std::size_t>(width) * height * 4);
    // libjpeg advances output_scanline itself with each row it delivers. With a width of 100, row
    // 3 starts at byte 3 * 100 * 4 = 1200. A warning ends the loop early, as the remaining rows
    // would only be filler.
    while (info.output_scanline < info.output_height && !error.damaged) {
        JSAMPROW row = &out[static_cast<std::size_t>(info.output_scanline) * width * 4];
        jpeg_read_scanlines(&info, &row, 1);
    }
    // Finishing is left out on this path because libjpeg treats it as a fatal error when rows are
    // still unread; destroying the object is allowed at any point.
    if (error.damaged) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // Finishing reads on to the end-of-image marker and can raise a warning of its own, so the
    // flag is tested once more.
    return !error.damaged;
}

// On success `buffer` points to memory that libjpeg allocated and `size` holds the used length.
// The caller owns that memory and must release it with std::free.
bool jpeg_encode_into(const Image& image, int quality, unsigned char*& buffer, unsigned long& size,
                      JpegError& error) {
    jpeg_compress_struct info{};
    info.err = jpeg_std_error(&error.mgr);
    error.mgr.error_exit = jpeg_fail;
    error.mgr.emit_message = jpeg_quiet;
    error.message[0] = '\0';
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    // The defaults depend on the input colour space, so that is set first. They also install
    // standard quantisation tables, so the quality has to be set afterwards or it would be
    // overwritten.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(image.width()) * 4;
    while (info.next_scanline < info.image_height) {
        // libjpeg takes non-const rows but only reads them.
        auto* row = const_cast<JSAMPLE*>(image.data() + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

// Looks only at leading bytes, never at a file name. Each length test comes before the bytes are
// read, so empty or very short input falls through to Unknown.
ImageCodec::Format ImageCodec::detect(const std::vector<std::uint8_t>& bytes) {
    static constexpr std::uint8_t png_sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() >= 8 && std::equal(png_sig, png_sig + 8, bytes.begin())) {
        return Format::Png;
    }
    if (bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff) {
        return Format::Jpeg;
    }
    if (WebpDecoder::erkennt(bytes)) {
        return Format::Webp;
    }
    return Format::Unknown;
}

// Empty input matches no signature and therefore ends in the Unknown case, where it gets its own
// message.
std::optional<Image> ImageCodec::decode(const std::vector<std::uint8_t>& bytes) {
    switch (detect(bytes)) {
        case Format::Png:
            return decode_png(bytes);
        case Format::Jpeg:
            return decode_jpeg(bytes);
        case Format::Webp:
            return WebpDecoder::decode(bytes, kMaxSide);
        case Format::Unknown:
            break;
    }
    log_warning(bytes.empty() ? "image: no data to decode"
                              : "image: not a PNG, JPEG or WebP picture");
    return std::nullopt;
}

std::optional<Image> ImageCodec::decode_png(const std::vector<std::uint8_t>& bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // Reads only the header; the pixels follow in png_image_finish_read.
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        log_warning(std::string("image: broken PNG: ") + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    if (!acceptable_size(png.width, png.height)) {
        log_warning("image: PNG too large (" + std::to_string(png.width) + "x" +
                    std::to_string(png.height) + ")");
        // The header was read but the finishing call will not run, so the reader's state has to be
        // released here.
        png_image_free(&png);
        return std::nullopt;
    }
    // Set after the begin call, which stores the file's own format in this field, and before
    // PNG_IMAGE_SIZE, which computes the bytes from it. Palette, grey and 16-bit files are all
    // converted to 8-bit RGBA.
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) {
        log_warning(std::string("image: broken PNG: ") + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    return Image(static_cast<int>(png.width), static_cast<int>(png.height), std::move(rgba));
}

// Empty input never reaches libjpeg. For the rest, error.message carries the fatal error, the
// first damage warning or the size refusal.
std::optional<Image> ImageCodec::decode_jpeg(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
    JpegError error{};
    if (bytes.empty() || !jpeg_decode_into(bytes, rgba, width, height, error)) {
        log_warning(std::string("image: broken JPEG: ") + error.message);
        return std::nullopt;
    }
    return Image(width, height, std::move(rgba));
}

// An undecodable file normally gives two log lines: the decoder names the reason, and this
// function adds the path, which the decoder does not know.
std::optional<Image> ImageCodec::load_file(const std::filesystem::path& path) {
    std::optional<std::vector<std::uint8_t>> bytes = read_bytes(path);
    if (!bytes || bytes->empty()) {
        log_warning("image: cannot read " + path.string());
        return std::nullopt;
    }
    std::optional<Image> image = decode(*bytes);
    if (!image) {
        log_warning("image: cannot decode " + path.string());
    }
    return image;
}

std::vector<std::uint8_t> ImageCodec::encode_png(const Image& image) {
    if (image.empty()) {
        return {};
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only computes the size needed; the second call does the writing.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.data(), 0, nullptr)) {
        log_error(std::string("image: PNG encode failed: ") + png.message);
        return {};
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.data(), 0, nullptr)) {
        log_error(std::string("image: PNG encode failed: ") + png.message);
        return {};
    }
    // The second call updates `size` to the bytes really written, so the vector is cut to match.
    out.resize(size);
    return out;
}

// Rounds first and clamps second: 0.86 gives 86, 0.004 rounds to 0 and becomes 1, and 1.5 gives
// 150 and becomes 100. NaN and both infinities count as 0 and so end at 1.
int ImageCodec::jpeg_quality(double quality) {
    if (!std::isfinite(quality)) {
        quality = 0.0;
    }
    return std::clamp(static_cast<int>(std::lround(quality * 100.0)), 1, 100);
}

std::vector<std::uint8_t> ImageCodec::encode_jpeg(const Image& image, double quality) {
    if (image.empty()) {
        return {};
    }
    // Null tells jpeg_mem_dest to allocate the output itself instead of writing into a buffer of
    // ours.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    JpegError error{};
    std::vector<std::uint8_t> out;
    if (jpeg_encode_into(image, jpeg_quality(quality), buffer, size, error)) {
        out.assign(buffer, buffer + size);
    } else {
        log_error(std::string("image: JPEG encode failed: ") + error.message);
    }
    std::free(buffer);
    return out;
}

// An empty encode result returns before the write, so a file already at `path` is left alone.
bool ImageCodec::save_png(const Image& image, const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes = encode_png(image);
    return !bytes.empty() && write_bytes_atomic(path, bytes);
}

bool ImageCodec::save_jpeg(const Image& image, const std::filesystem::path& path, double quality) {
    std::vector<std::uint8_t> bytes = encode_jpeg(image, quality);
    return !bytes.empty() && write_bytes_atomic(path, bytes);
}

}  // namespace engine
