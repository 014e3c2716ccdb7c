#pragma once

#include <png.h>

#include <cstdint>
#include <vector>

namespace sdk_test {

// A w by h PNG of one colour (0xAARRGGBB), made in memory.
inline std::vector<std::uint8_t> pngOf(int w, int h, std::uint32_t argb) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* v = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
            v->insert(v->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<size_t>(w) * 4);
    for (int x = 0; x < w; ++x) {
        row[x * 4] = (argb >> 16) & 255;
        row[x * 4 + 1] = (argb >> 8) & 255;
        row[x * 4 + 2] = argb & 255;
        row[x * 4 + 3] = argb >> 24;
    }
    for (int y = 0; y < h; ++y) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace sdk_test
