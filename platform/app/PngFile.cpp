#include "platform/app/PngFile.h"

#include <cstdint>
#include <vector>

#include "platform/display/BitmapData.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace platform {

bool writePng(const BitmapData& bitmap, const std::string& path) {
    const int w = bitmap.width(), h = bitmap.height();
    if (w <= 0 || h <= 0) return false;
    const int channels = bitmap.transparent() ? 4 : 3;
    std::vector<unsigned char> bytes(std::size_t(w) * std::size_t(h) * std::size_t(channels));
    std::size_t k = 0;
    for (std::uint32_t p : bitmap.pixels()) {
        bytes[k++] = static_cast<unsigned char>(p >> 16);
        bytes[k++] = static_cast<unsigned char>(p >> 8);
        bytes[k++] = static_cast<unsigned char>(p);
        if (channels == 4) bytes[k++] = static_cast<unsigned char>(p >> 24);
    }
    return stbi_write_png(path.c_str(), w, h, channels, bytes.data(), w * channels) != 0;
}

}  // namespace platform
