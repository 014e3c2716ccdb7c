/*
 * Saves bitmaps with writePng and decodes the files with stb_image, a separate decoder, so the
 * writer isn't checked against itself. Each pixel read is put together as ARGB and compared with
 * getPixel32 of the same bitmap, not with the number first stored, so whatever the bitmap makes of
 * alpha counts as right. The second test holds writePng to returning false for a path that can't
 * be made and for a bitmap of no size.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/app/PngFile.h"
#include "platform/display/BitmapData.h"
#include "tests/support/MissingPath.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

using namespace platform;

// A PNG holds the bitmap's pixels as they are: every channel in its place, alpha only when the
// bitmap is transparent, and rows of any width.
TEST(PngFile, ReadsBackAsThePixelsThatWereWritten) {
    struct Case {
        int width, height;
        bool transparent;
    };
    for (const Case& c : {Case{37, 5, false}, Case{3, 41, true}, Case{256, 2, true}}) {
        BitmapData bitmap(c.width, c.height, c.transparent, 0);
        // Gives the four channels different patterns, so swapped channels or rows show up: x = 1,
        // y = 2 gives alpha 9, red 1, green 10 and blue 3, which is 0x09010A03.
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                bitmap.setPixel32(x, y,
                                  (std::uint32_t(x * 7 + y) % 256 << 24) | (std::uint32_t(x) % 256 << 16) |
                                      (std::uint32_t(y * 5) % 256 << 8) | std::uint32_t(x ^ y) % 256);
        const std::string path =
            (std::filesystem::temp_directory_path() /
             ("vandrosk-png-" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".png"))
                .string();
        ASSERT_TRUE(writePng(bitmap, path));
        int w = 0, h = 0, channels = 0;
        // The last 0 asks for the file's own channel count, so channels tells whether alpha was
        // stored.
        unsigned char* read = stbi_load(path.c_str(), &w, &h, &channels, 0);
        ASSERT_NE(read, nullptr) << path;
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
        ASSERT_EQ(channels, c.transparent ? 4 : 3);
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const unsigned char* p =
                    read + (std::size_t(y) * std::size_t(w) + std::size_t(x)) * std::size_t(channels);
                std::uint32_t got = (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
                got |= channels == 4 ? std::uint32_t(p[3]) << 24 : 0xFF000000u;
                wrong += got != bitmap.getPixel32(x, y);
            }
        EXPECT_EQ(wrong, 0) << c.width << "x" << c.height;
        stbi_image_free(read);
        std::filesystem::remove(path);
    }
}

TEST(PngFile, FailsWhereNoFileCanBeMade) {
    BitmapData bitmap(4, 4, false, 0xFF00FF00);
    EXPECT_FALSE(writePng(bitmap, test_support::missingPath("shot.png")));
    EXPECT_FALSE(
        writePng(BitmapData(0, 0), (std::filesystem::temp_directory_path() / "vandrosk-empty.png").string()));
}
