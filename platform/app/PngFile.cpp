/*
 * Packs a bitmap's 32-bit pixels into PNG bytes and writes them with libpng when VANDROSK_HAVE_PNG
 * is defined, otherwise with stb_image_write. Both ways share packRow() for the channel order. The
 * libpng way needs a buffer of one row, while the other packs the whole picture in memory first.
 */
#include "platform/app/PngFile.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/display/BitmapData.h"

#ifdef VANDROSK_HAVE_PNG
#include <png.h>
#else
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#endif

namespace platform {
namespace {

// One row of pixels as PNG bytes: RGB, or RGBA when the bitmap is transparent.
void packRow(const std::uint32_t* pixels, int width, int channels, unsigned char* out) {
    for (int x = 0; x < width; ++x) {
        // Alpha sits in the top byte, then red, green and blue: 0xFF336699 gives 33 66 99,
        // followed by FF when there are four channels. Shifting makes this independent of the
        // machine's byte order.
        const std::uint32_t p = pixels[x];
        *out++ = static_cast<unsigned char>(p >> 16);
        *out++ = static_cast<unsigned char>(p >> 8);
        *out++ = static_cast<unsigned char>(p);
        if (channels == 4) *out++ = static_cast<unsigned char>(p >> 24);
    }
}

#ifdef VANDROSK_HAVE_PNG
// Screenshots are flat colours and long runs: rows unfiltered at zlib's level 3 come out smaller
// than with every filter tried, and several times faster.
constexpr int COMPRESSION_LEVEL = 3;

bool writeRows(const BitmapData& bitmap, int channels, std::FILE* file) {
    const int w = bitmap.width(), h = bitmap.height();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // Allocated before the jump point, so it is still released normally when libpng jumps back on
    // an error.
    std::vector<unsigned char> row(std::size_t(w) * std::size_t(channels));
    // libpng reports failure by a jump back here; only plain data lives across it.
    if (!info || setjmp(png_jmpbuf(png))) {
        // Also reached when info is null, which libpng accepts here.
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, COMPRESSION_LEVEL);
    png_write_info(png, info);
    const std::uint32_t* pixels = bitmap.pixels().data();
    for (int y = 0; y < h; ++y) {
        packRow(pixels + std::size_t(y) * std::size_t(w), w, channels, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}
#endif

}  // namespace

bool writePng(const BitmapData& bitmap, const std::string& path) {
    const int w = bitmap.width(), h = bitmap.height();
    // Refused before the file is opened, so an existing file at the path is not emptied.
    if (w <= 0 || h <= 0) return false;
    const int channels = bitmap.transparent() ? 4 : 3;
#ifdef VANDROSK_HAVE_PNG
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = writeRows(bitmap, channels, file);
    // The close comes first in the condition so that it runs even after a failed write. It also
    // flushes buffered bytes, so a full disk may show up only here.
    return std::fclose(file) == 0 && ok;
#else
    // Rows are packed without padding: 5 pixels of RGB take 15 bytes.
    const std::size_t stride = std::size_t(w) * std::size_t(channels);
    std::vector<unsigned char> bytes(stride * std::size_t(h));
    for (int y = 0; y < h; ++y)
        packRow(bitmap.pixels().data() + std::size_t(y) * std::size_t(w), w, channels,
                &bytes[std::size_t(y) * stride]);
    return stbi_write_png(path.c_str(), w, h, channels, bytes.data(), int(stride)) != 0;
#endif
}

}  // namespace platform
