/*
 * Draws on small web layers and reads single pixels back to check fills, clearing, composite
 * operations, unusual settings, layer copies and smoothing. Each drawing case gets a new layer, so
 * settings and pixels don't carry over from one to the next. Colours are compared as 32-bit words
 * with alpha in the top byte and colour premultiplied by it. The last test looks at the page's own
 * font list and needs the fonts loaded beforehand.
 */
#include <emscripten.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <utility>

#include "platform/render/web/WebFonts.h"
#include "platform/render/web/WebLayer.h"

using namespace platform;

namespace {

// The stride counts words, not bytes.
std::uint32_t pixel(const Layer& layer, int x, int y) {
    return layer.pixels()[y * layer.stride() + x];
}

::testing::AssertionResult nearWord(std::uint32_t got, std::uint32_t want, int tolerance) {
    // Compares the four bytes one by one, so a small difference in one channel can't carry into
    // its neighbour as it would in a subtraction of whole words.
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int(got >> shift & 0xFF) - int(want >> shift & 0xFF)) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "got " << got << " want " << want;
    return ::testing::AssertionSuccess();
}

// Adds to the current path without beginning a new one, so that two squares can share a path and
// form a hole.
void square(Canvas& c, double x, double y, double side) {
    c.moveTo(x, y);
    c.lineTo(x + side, y);
    c.lineTo(x + side, y + side);
    c.lineTo(x, y + side);
    c.closePath();
}

void fillSquare(Canvas& c, double x, double y, double side, std::uint32_t rgb) {
    c.beginPath();
    square(c, x, y, side);
    c.fill(Rgba::fromRgb(rgb), FillRule::NonZero);
}

constexpr std::uint32_t RED = 0xFFFF0000, BLUE = 0xFF0000FF;

}  // namespace

// A square inside a square, both drawn the same way round.
TEST(WebCanvas, FillRulesDecideAboutHoles) {
    // Pixel 20,20 lies inside both squares. Their windings add up to 2, which NonZero fills, while
    // EvenOdd sees an even count and leaves it transparent.
    const std::pair<FillRule, std::uint32_t> cases[] = {{FillRule::NonZero, RED}, {FillRule::EvenOdd, 0}};
    for (const auto& [rule, hole] : cases) {
        WebLayer layer(40, 40);
        Canvas& c = layer.canvas();
        c.beginPath();
        square(c, 0, 0, 40);
        square(c, 10, 10, 20);
        c.fill(Rgba::fromRgb(0xFF0000), rule);
        EXPECT_EQ(pixel(layer, 5, 5), RED);
        EXPECT_EQ(pixel(layer, 20, 20), hole);
    }
}

// Clearing reaches every pixel, whatever the transform, clip, opacity and composite operation.
TEST(WebCanvas, ClearIgnoresTransformClipOpacityAndComposite) {
    // Each setup would spoil an ordinary fill of the layer: the transform shrinks it to a tenth,
    // the clip leaves 2 by 2 pixels, and DestinationOut would erase instead of painting blue.
    const std::pair<const char*, std::function<void(Canvas&)>> cases[] = {
        {"plain", [](Canvas&) {}},
        {"transformed", [](Canvas& c) { c.setTransform(Matrix(0.1, 0, 0, 0.1, 30, 20)); }},
        {"clipped",
         [](Canvas& c) {
             c.beginPath();
             c.rect(0, 0, 2, 2);
             c.clip(FillRule::NonZero);
         }},
        {"faded and cutting",
         [](Canvas& c) {
             c.setGlobalAlpha(0.2);
             c.setCompositeOperation(CompositeOp::DestinationOut);
         }},
    };
    for (const auto& [what, setUp] : cases) {
        WebLayer layer(40, 30);
        Canvas& c = layer.canvas();
        // Green underneath makes a pixel that the clear missed or only partly covered differ from
        // blue.
        fillSquare(c, 0, 0, 40, 0x00FF00);
        c.save();
        setUp(c);
        c.clear(Rgba::fromRgb(0x0000FF));
        c.restore();
        for (auto [x, y] : {std::pair(0, 0), {39, 0}, {0, 29}, {39, 29}, {20, 15}})
            EXPECT_EQ(pixel(layer, x, y), BLUE) << what << " at " << x << "," << y;
    }
}

TEST(WebCanvas, CompositeOperationsKeepOrCutWhatIsThere) {
    struct Case {
        CompositeOp op;
        std::uint32_t left, right;  // under the new drawing, and beside it
    };
    // Blue is drawn over the left half of a red layer. DestinationIn must also clear the right
    // half, which the path doesn't touch, while DestinationOut clears only the left.
    const Case cases[] = {{CompositeOp::SourceOver, BLUE, RED},
                          {CompositeOp::DestinationIn, RED, 0},
                          {CompositeOp::DestinationOut, 0, RED}};
    for (const auto& k : cases) {
        WebLayer layer(40, 20);
        Canvas& c = layer.canvas();
        c.clear(Rgba::fromRgb(0xFF0000));
        c.setCompositeOperation(k.op);
        c.beginPath();
        c.rect(0, 0, 20, 20);
        c.fill(Rgba::fromRgb(0x0000FF), FillRule::NonZero);
        EXPECT_EQ(pixel(layer, 5, 10), k.left) << int(k.op);
        EXPECT_EQ(pixel(layer, 35, 10), k.right) << int(k.op);
    }
}

// Values that a 2D context would ignore, and so draw with the previous setting, draw as the
// interface says instead.
TEST(WebCanvas, ValuesThePageWouldIgnoreAreNotLeftToIt) {
    struct Case {
        const char* what;
        std::function<void(Canvas&)> draw;
        int x, y;
        std::uint32_t want;
    };
    const Case cases[] = {
        {"a stroke of width 0 after a wide one strokes nothing",
         [](Canvas& c) {
             StrokeStyle wide;
             wide.width = 12;
             c.beginPath();
             c.moveTo(0, 35);
             c.lineTo(40, 35);
             c.stroke(wide);
             StrokeStyle none;
             // Were this ignored, the width of 12 would still hold and the line at y 10 would
             // cover y 4 to 16, including the tested pixel at y 13. The wide line itself starts at
             // y 29 and doesn't reach it.
             none.width = 0;
             c.beginPath();
             c.moveTo(0, 10);
             c.lineTo(40, 10);
             c.stroke(none);
         },
         20, 13, 0},
        {"opacity above 1 is full opacity",
         [](Canvas& c) {
             c.setGlobalAlpha(0.5);
             // The 0.5 set before shows whether this value counts: if it were ignored, the square
             // would come out half transparent.
             c.setGlobalAlpha(1.5);
             fillSquare(c, 0, 0, 40, 0xFF0000);
         },
         20, 20, RED},
        {"a broken transform after a move draws nowhere",
         [](Canvas& c) {
             c.setTransform(Matrix::translation(20, 20));
             // With the earlier move still in force the square would cover 20 to 30 in both
             // directions, and so the tested pixel 25,25.
             c.setTransform(Matrix(1, 0, 0, 1, NAN, 0));
             fillSquare(c, 0, 0, 10, 0xFF0000);
         },
         25, 25, 0},
        {"a flattening transform draws nothing",
         [](Canvas& c) {
             // Scales y to 0, so the whole square falls onto the line y 0, where the pixel is
             // tested.
             c.setTransform(Matrix(1, 0, 0, 0, 0, 0));
             fillSquare(c, 0, 0, 40, 0xFF0000);
         },
         20, 0, 0},
    };
    for (const auto& k : cases) {
        WebLayer layer(40, 40);
        k.draw(layer.canvas());
        EXPECT_EQ(pixel(layer, k.x, k.y), k.want) << k.what;
    }
}

// Effects write premultiplied words; the page holds straight colours.
TEST(WebLayer, PixelsGoToThePageAndComeBack) {
    // The second word is full green at half opacity, the third has a quarter opacity. In straight
    // form the red of the third is 16 * 255 / 64, or 63.75, so the way there and back rounds and
    // the comparison allows 3 per channel.
    const std::uint32_t words[] = {RED, 0x80008000, 0x40102030, 0};
    WebLayer source(4, 1);
    std::copy(std::begin(words), std::end(words), source.pixels());
    // Announces the words written directly into the buffer, which the canvas has to take over
    // before the layer is drawn.
    source.pixelsChanged();
    WebLayer copy(4, 1);
    copy.canvas().drawLayer(source, 1);
    for (int x = 0; x < 4; ++x) EXPECT_TRUE(nearWord(pixel(copy, x, 0), words[x], 3)) << x;

    // A drawing on the canvas is what the pixels show next.
    source.canvas().clear(Rgba::fromRgb(0x0000FF));
    // This pixel held 0x80008000 before the clear, so blue shows that the words are read anew
    // after a drawing.
    EXPECT_EQ(pixel(source, 1, 0), BLUE);
}

TEST(WebLayer, SmoothingDecidesHowLayersAreEnlarged) {
    WebLayer two(2, 1);
    two.pixels()[0] = RED;
    two.pixels()[1] = BLUE;
    two.pixelsChanged();
    for (bool smooth : {false, true}) {
        WebLayer big(16, 8);
        Canvas& c = big.canvas();
        // Each source pixel becomes 8 wide, so red ends at x 7 and blue begins at x 8. With linear
        // smoothing pixel 7 is about 56 percent red and 44 percent blue, well above the 0x20 asked
        // of both.
        c.setTransform(Matrix::scaling(8, 8));
        c.setImageSmoothing(smooth);
        c.drawLayer(two, 1);
        // Beside the middle: the nearest pixel, or a blend of both.
        const std::uint32_t p = pixel(big, 7, 4);
        if (smooth)
            EXPECT_TRUE((p & 0xFF) > 0x20 && (p >> 16 & 0xFF) > 0x20) << std::hex << p;
        else
            EXPECT_EQ(p, RED);
    }
}

// clang-format off
EM_JS(int, vtest_bundled_faces_loaded, (), {
    let faces = 0;
    document.fonts.forEach(function(f) {
        // Matches part of the family name, as a browser may report it in quotes. A face that is
        // declared but not loaded doesn't count.
        if (f.family.indexOf("BundledSans") >= 0 && f.status === "loaded") ++faces;
    });
    return faces;
});
// clang-format on

TEST(WebFonts, BothBundledFacesAreThePagesFonts) {
    ASSERT_TRUE(WebFonts::ready());
    EXPECT_EQ(vtest_bundled_faces_loaded(), 2);
}
