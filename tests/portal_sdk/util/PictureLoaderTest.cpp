#include <gtest/gtest.h>

#include "platform/time/FrameClock.h"
#include "portal_sdk/util/PictureLoader.h"
#include "tests/portal_sdk/PngFixture.h"

// These cases also run in the browser, where another decoder stands in for libpng: every build
// decodes the same pictures to the same pixels and refuses the same bytes.

using portal_sdk::Bytes;
using portal_sdk::PictureLoader;
using sdk_test::PngSpec;

TEST(PictureLoader, DecodesEveryKindOfPngToItsPixels) {
    struct Case {
        const char* what;
        PngSpec png;
        std::vector<std::uint32_t> pixels;  // row by row, 0xAARRGGBB
    } cases[] = {
        {"RGBA",
         {2, 1, 8, 6, false, {0, 0x11, 0x22, 0x33, 0x80, 0xFF, 0, 0, 0xFF}, {}, {}},
         {0x80112233, 0xFFFF0000}},
        // The second row repeats the first through the "up" filter.
        {"RGB, filtered", {1, 2, 8, 2, false, {0, 1, 2, 3, 2, 0, 0, 0}, {}, {}}, {0xFF010203, 0xFF010203}},
        {"RGB with a transparent colour",
         {2, 1, 8, 2, false, {0, 0, 0, 0xFF, 1, 2, 3}, {}, {0, 0, 0, 0, 0, 0xFF}},
         {0x000000FF, 0xFF010203}},
        {"2-bit palette with alpha",
         {3, 1, 2, 3, false, {0, 0x18}, {0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF}, {0x40}},
         {0x40FF0000, 0xFF00FF00, 0xFF0000FF}},
        {"16-bit grey", {2, 1, 16, 0, false, {0, 0x12, 0x34, 0xFF, 0xFF}, {}, {}}, {0xFF121212, 0xFFFFFFFF}},
        {"1-bit grey", {3, 1, 1, 0, false, {0, 0xA0}, {}, {}}, {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}},
        {"grey and alpha", {1, 1, 8, 4, false, {0, 0x80, 0x40}, {}, {}}, {0x40808080}},
        // Of a 2 by 2 picture, pass 1 holds the top left, pass 6 the top right, pass 7 the lower row.
        {"interlaced",
         {2, 2, 8, 2, true, {0, 1, 1, 1, 0, 2, 2, 2, 0, 3, 3, 3, 4, 4, 4}, {}, {}},
         {0xFF010101, 0xFF020202, 0xFF030303, 0xFF040404}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto picture = PictureLoader::decode(sdk_test::pngFile(c.png));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width(), static_cast<int>(c.png.width));
        EXPECT_EQ(picture->pixels(), c.pixels);
    }
}

namespace {
// One grey row of w pixels, or h rows of one.
PngSpec grey(std::uint32_t w, std::uint32_t h) {
    PngSpec s{w, h, 8, 0, false, {}, {}, {}};
    s.scanlines.assign(static_cast<std::size_t>(w + 1) * h, 0x40);
    for (std::uint32_t y = 0; y < h; ++y) s.scanlines[y * (w + 1)] = 0;
    return s;
}
}  // namespace

TEST(PictureLoader, RefusesWhatIsNoPictureAndPicturesOverTheSizeCap) {
    const Bytes whole = sdk_test::pngOf(4, 3, 0xFF336699);
    ASSERT_NE(PictureLoader::decode(whole), nullptr);
    const Bytes signature(whole.begin(), whole.begin() + 8);
    const Bytes cutShort(whole.begin(), whole.begin() + 60);  // the download ended inside the pixels
    for (const Bytes& bytes : {Bytes{}, Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9}, signature, cutShort})
        EXPECT_EQ(PictureLoader::decode(bytes), nullptr) << bytes.size() << " bytes";

    const int side = PictureLoader::MAX_SIDE;
    EXPECT_NE(PictureLoader::decode(sdk_test::pngFile(grey(side, 1))), nullptr);
    EXPECT_NE(PictureLoader::decode(sdk_test::pngFile(grey(1, side))), nullptr);
    EXPECT_EQ(PictureLoader::decode(sdk_test::pngFile(grey(side + 1, 1))), nullptr);
    EXPECT_EQ(PictureLoader::decode(sdk_test::pngFile(grey(1, side + 1))), nullptr);
}

// The loader shows what it decoded and says so later; bytes that are no picture end in an error.
TEST(PictureLoader, ShowsThePictureOrReportsTheFailure) {
    platform::FrameClock clock{1000};
    for (bool picture : {true, false}) {
        SCOPED_TRACE(picture);
        auto loader = std::make_shared<PictureLoader>();
        std::vector<std::string> heard;
        for (const char* type : {platform::Event::COMPLETE, platform::TextEvent::IO_ERROR})
            loader->on(type, [&heard](platform::Event& e) { heard.push_back(e.type()); });
        loader->loadBytes(
            std::make_shared<const Bytes>(picture ? sdk_test::pngOf(5, 4, 0xFFABCDEF) : Bytes{7, 7}));
        EXPECT_TRUE(heard.empty());
        clock.advance(10);
        EXPECT_EQ(heard, std::vector<std::string>{picture ? platform::Event::COMPLETE
                                                          : platform::TextEvent::IO_ERROR});
        if (picture) {
            ASSERT_NE(loader->content(), nullptr);
            EXPECT_EQ(loader->content()->bitmapData()->getPixel32(4, 3), 0xFFABCDEFu);
            EXPECT_EQ(loader->numChildren(), 1);
        } else {
            EXPECT_EQ(loader->content(), nullptr);
        }
    }
}
