#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sdk_test {

// A PNG file made in memory, for every build: the scanlines (each with its filter byte) go into
// stored deflate blocks, so nothing but the file format is needed to write one.
struct PngSpec {
    std::uint32_t width = 1, height = 1;
    std::uint8_t bitDepth = 8;
    std::uint8_t colorType = 6;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    bool interlaced = false;
    std::vector<std::uint8_t> scanlines;
    std::vector<std::uint8_t> palette;       // PLTE: red, green, blue of each entry
    std::vector<std::uint8_t> transparency;  // tRNS, as the file holds it
};

namespace png_detail {
inline std::uint32_t crc32(const std::uint8_t* p, std::size_t n, std::uint32_t crc = 0) {
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}
inline void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}
inline void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32(out.data() + start, out.size() - start));
}
// A zlib stream of stored blocks.
inline std::vector<std::uint8_t> stored(const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> z{0x78, 0x01};
    std::size_t at = 0;
    do {
        const std::size_t n = std::min<std::size_t>(65535, data.size() - at);
        z.push_back(at + n == data.size() ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n));
        z.push_back(static_cast<std::uint8_t>(~n >> 8));
        z.insert(z.end(), data.begin() + at, data.begin() + at + n);
        at += n;
    } while (at < data.size());
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t c : data) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, b << 16 | a);
    return z;
}
}  // namespace png_detail

inline std::vector<std::uint8_t> pngFile(const PngSpec& spec) {
    using namespace png_detail;
    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, spec.width);
    put32(header, spec.height);
    header.insert(header.end(), {spec.bitDepth, spec.colorType, 0, 0, std::uint8_t(spec.interlaced ? 1 : 0)});
    chunk(out, "IHDR", header);
    if (!spec.palette.empty()) chunk(out, "PLTE", spec.palette);
    if (!spec.transparency.empty()) chunk(out, "tRNS", spec.transparency);
    chunk(out, "IDAT", stored(spec.scanlines));
    chunk(out, "IEND", {});
    return out;
}

// A w by h PNG of one colour (0xAARRGGBB).
inline std::vector<std::uint8_t> pngOf(int w, int h, std::uint32_t argb) {
    PngSpec spec;
    spec.width = static_cast<std::uint32_t>(w);
    spec.height = static_cast<std::uint32_t>(h);
    for (int y = 0; y < h; ++y) {
        spec.scanlines.push_back(0);
        for (int x = 0; x < w; ++x)
            spec.scanlines.insert(spec.scanlines.end(), {std::uint8_t(argb >> 16), std::uint8_t(argb >> 8),
                                                         std::uint8_t(argb), std::uint8_t(argb >> 24)});
    }
    return pngFile(spec);
}

}  // namespace sdk_test
