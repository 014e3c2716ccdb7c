/*
 * Checks what the rasteriser draws and the decisions taken from its pixels: visible bounds,
 * overlap, bitmap drawing, glow, text and complete pictures. The tests build small trees of
 * display objects, or take clips from a fixture library, and then either ask Raster directly or
 * draw into a BitmapData and read pixels back. Colours are written as alpha, red, green, blue from
 * the top byte down, with red, green and blue not multiplied by alpha. The last test hashes one
 * large scene under three matrices, so a change to that scene alters its expected numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/assets/SymbolLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Raster.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "tests/support/FixtureLibrary.h"

using namespace platform;

namespace {

// Compares the four numbers one by one, so a failure tells which side is off and, through the text
// passed in, in which case.
void expectRect(const Rectangle& r, double x, double y, double w, double h, const std::string& what) {
    EXPECT_NEAR(r.x, x, 1e-9) << what;
    EXPECT_NEAR(r.y, y, 1e-9) << what;
    EXPECT_NEAR(r.width, w, 1e-9) << what;
    EXPECT_NEAR(r.height, h, 1e-9) << what;
}

// The rectangle is drawn at x and y while the shape itself stays at its origin, so these are also
// its coordinates in a parent.
std::shared_ptr<Shape> rectShape(double x, double y, double w, double h, std::uint32_t color = 0xFF0000) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

}  // namespace

// The bounds of what is drawn, not of the transparent margins around it; in the object's own
// coordinates whatever its scale, mirroring or visibility; masks cut them.
TEST(Raster, VisibleBoundsLeaveTransparentMarginsOut) {
    auto lib = fixtureLibrary();
    struct Case {
        const char* what;
        const char* symbol;
        std::function<void(Clip&)> change;
        Rectangle expected;
    };
    const Case cases[] = {
        {"plain", "Margin_Drawing", [](Clip&) {}, {10, -20, 40, 20}},
        {"scaled", "Margin_Drawing", [](Clip& c) { c.setScale(2); }, {10, -20, 40, 20}},
        {"mirrored", "Margin_Drawing", [](Clip& c) { c.setScaleX(-1); }, {10, -20, 40, 20}},
        {"hidden", "Margin_Drawing", [](Clip& c) { c.setVisible(false); }, {10, -20, 40, 20}},
        {"own alpha 0", "Margin_Drawing", [](Clip& c) { c.setAlpha(0); }, {10, -20, 40, 20}},
        {"masked", "Window_Masked", [](Clip&) {}, {25, 25, 50, 50}},
        {"drawing hidden",
         "Margin_Drawing",
         [](Clip& c) { c.getChildAt(0)->setVisible(false); },
         {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // A fresh clip for each case, so a scale or a hidden child does not carry over into the
        // next.
        auto clip = lib->create(c.symbol);
        c.change(*clip);
        // Measured in the clip's own coordinates, as the visible bounds are, so the two widths can
        // be compared. This one counts the transparent margin, which is what makes it wider in the
        // plain case.
        Rectangle all = clip->getBounds(clip.get());
        Rectangle seen = Raster::visibleBounds(*clip);
        expectRect(seen, c.expected.x, c.expected.y, c.expected.width, c.expected.height, c.what);
        if (std::string(c.what) == "plain") {
            EXPECT_GT(all.width, seen.width);
        }
    }
    // A stroke counts with its width; so does a circle's round edge, to the pixel.
    auto ring = std::make_shared<Shape>();
    ring->graphics().lineStyle(4, 0x000000);
    ring->graphics().drawRect(10, 10, 20, 20);
    // Half of the width of 4 lies outside the path: the left edge moves from 10 to 8 and the size
    // grows from 20 to 24.
    expectRect(Raster::visibleBounds(*ring), 8, 8, 24, 24, "stroke");
}

// Overlap on the stage grid: two discs whose boxes overlap only in their empty corners do not
// touch; opacity and visibility do not matter, transforms do.
TEST(Raster, OverlapIsPixelExact) {
    auto lib = fixtureLibrary();
    struct Case {
        const char* what;
        double bx, by;
        std::function<void(Clip& b, Container& holder)> change;
        bool boxes, pixels;
    };
    // The numbers fit a disc about 100 across whose box starts at its origin. Shifted by 90 and 90
    // the centres are some 127 apart, more than two radii, though the boxes still share a corner.
    // Shifted by 60 and 60 they are some 85 apart and the discs meet. At 100 and 0 the boxes only
    // touch along an edge, which counts as no overlap.
    const Case cases[] = {
        {"corners only", 90, 90, [](Clip&, Container&) {}, true, false},
        {"discs overlap", 60, 60, [](Clip&, Container&) {}, true, true},
        {"far apart", 200, 0, [](Clip&, Container&) {}, false, false},
        {"half transparent", 60, 60, [](Clip& b, Container&) { b.setAlpha(0.5); }, true, true},
        {"hidden", 60, 60, [](Clip& b, Container&) { b.setVisible(false); }, true, true},
        {"transparent by colour", 60, 60,
         [](Clip& b, Container&) {
             ColorTransform ct;
             ct.alphaMultiplier = 0;
             b.setColorTransform(ct);
         },
         true, true},
        {"beside", 100, 0, [](Clip&, Container&) {}, false, false},
        {"holder mirrors it onto it", 100, 0, [](Clip&, Container& h) { h.setScaleX(-1); }, true, true},
        {"holder turns it back onto it", 90, 90, [](Clip&, Container& h) { h.setRotation(180); }, true, true},
    };
    for (const auto& c : cases) {
        auto stage = std::make_shared<Stage>();
        auto a = lib->create("Corner_Disc");
        auto holder = std::make_shared<Container>();
        auto b = lib->create("Corner_Disc");
        stage->addChild(a);
        stage->addChild(holder);
        // The shift is on the holder and not on b, so mirroring or turning the holder swings b
        // about that point. Mirrored at x 100, b comes back over a. This also makes the test cover
        // transforms inherited from a parent.
        holder->setPosition(c.bx, c.by);
        holder->addChild(b);
        c.change(*b, *holder);
        EXPECT_EQ(a->hitTestObject(*b), c.boxes) << c.what;
        EXPECT_EQ(Raster::overlap(*a, *b), c.pixels) << c.what;
        // Asked both ways round, since the answer must not depend on which object is taken first.
        EXPECT_EQ(Raster::overlap(*b, *a), c.pixels) << c.what;
    }
}

TEST(Raster, BitmapDataPixelsAndDraw) {
    BitmapData white(20, 10, false, 0xFFFFFF);
    EXPECT_EQ(white.getPixel32(0, 0), 0xFFFFFFFFu) << "opaque bitmaps keep full alpha";
    // Columns run from 0 to 19, so 20 is the first one outside. Reading outside gives 0 even from
    // an opaque bitmap, whose own pixels have full alpha.
    EXPECT_EQ(white.getPixel32(20, 0), 0u);
    EXPECT_EQ(white.getPixel32(-1, 3), 0u);

    auto holder = std::make_shared<Container>();
    // The width of 5.5 is deliberate: drawn two to the right, it ends at 7.5 and covers just half
    // of pixel column 7.
    auto red = rectShape(0, 0, 5.5, 10);
    holder->addChild(red);
    auto hidden = rectShape(10, 0, 10, 10, 0x0000FF);
    hidden->setVisible(false);
    holder->addChild(hidden);
    holder->setAlpha(0);
    holder->setVisible(false);  // the source's own visibility and opacity are left out
    // White and red mixed half and half leave green and blue at 127.5, rounded up to 0x80. Pixel 1
    // lies left of the shifted rectangle and stays white.
    white.draw(*holder, Matrix::translation(2, 0));
    EXPECT_EQ(white.getPixel32(1, 5), 0xFFFFFFFFu);
    EXPECT_EQ(white.getPixel32(3, 5), 0xFFFF0000u);
    EXPECT_EQ(white.getPixel32(7, 5), 0xFFFF8080u) << "half covered: blended half way";
    EXPECT_EQ(white.getPixel32(12, 5), 0xFFFFFFFFu) << "hidden children are not drawn";

    BitmapData clear(10, 10, true, 0);
    // Red has full alpha and no green. Half of 255 rounds to 0x80 for alpha, and the offset lifts
    // green from 0 to 255, which makes the red a half transparent yellow.
    ColorTransform ct;
    ct.alphaMultiplier = 0.5;
    ct.greenOffset = 255;
    clear.draw(*red, Matrix(), &ct);
    EXPECT_EQ(clear.getPixel32(2, 2), 0x80FFFF00u);
    // Asks for the box around the pixels that are not 0. A partly covered pixel counts in full, so
    // a width of 5.5 gives 6 columns.
    expectRect(clear.getColorBoundsRect(0xFFFFFFFF, 0, false), 0, 0, 6, 10, "drawn area");

    auto copy = clear.clone();
    copy->fillRect({0, 0, 10, 10}, 0);
    EXPECT_EQ(clear.getPixel32(2, 2), 0x80FFFF00u) << "a copy has its own pixels";
    EXPECT_TRUE(copy->getColorBoundsRect(0xFFFFFFFF, 0, false).isEmpty());
    // After this the bitmap has no size, and reading a pixel gives 0 as it does for a point
    // outside.
    copy->dispose();
    EXPECT_EQ(copy->width(), 0);
    EXPECT_EQ(copy->getPixel32(0, 0), 0u);
}

// A bitmap shows its pixels through its transform, is hit over its whole rectangle and is not a
// pointer target of its own.
TEST(Raster, BitmapsDrawAndPickByRectangle) {
    auto data = std::make_shared<BitmapData>(2, 2, true, 0);
    data->setPixel32(0, 0, 0xFF00FF00);
    data->setPixel32(1, 1, 0xFF0000FF);
    auto bitmap = std::make_shared<Bitmap>(data);
    // Each source pixel becomes a square of 10 by 10, so 5, 5 falls in the green one, 15, 15 in
    // the blue one and 15, 5 in one that was never set.
    bitmap->setScale(10);
    auto holder = std::make_shared<Container>();
    holder->addChild(bitmap);
    BitmapData out(20, 20, true, 0);
    out.draw(*holder);
    EXPECT_EQ(out.getPixel32(5, 5), 0xFF00FF00u);
    EXPECT_EQ(out.getPixel32(15, 15), 0xFF0000FFu);
    EXPECT_EQ(out.getPixel32(15, 5), 0u);

    auto stage = std::make_shared<Stage>();
    stage->addChild(holder);
    EXPECT_EQ(stage->targetAt(15, 5), holder.get()) << "a transparent pixel of the rectangle still hits";
    EXPECT_TRUE(bitmap->hitTestPoint(15, 5, true));
}

TEST(Raster, GlowSpreadsAroundTheDrawing) {
    struct Case {
        bool knockout;
        bool centreDrawn;
    };
    // With knockout the drawing is cut out of its own glow and leaves a hole, so the centre must
    // be empty. Without it the black square is still there, and its alpha alone makes the pixel
    // differ from 0.
    for (auto c : {Case{false, true}, Case{true, false}}) {
        auto holder = std::make_shared<Container>();
        auto square = rectShape(10, 10, 10, 10, 0x000000);
        GlowFilter glow;
        glow.color = 0xFFFFFF;
        glow.blurX = glow.blurY = 6;
        glow.strength = 2;
        glow.knockout = c.knockout;
        square->setFilters({glow});
        holder->addChild(square);
        BitmapData out(30, 30, true, 0);
        out.draw(*holder);
        EXPECT_EQ(out.getPixel32(15, 15) != 0, c.centreDrawn) << "knockout " << c.knockout;
        // Holds in both cases, as black and empty pixels alike have no colour bits. It would fail
        // if the white glow were painted over the square.
        EXPECT_EQ(out.getPixel32(15, 15) & 0xFFFFFF, 0u) << "the drawing itself is black";
        // Two pixels left of the square, which starts at 10, and so within reach of the blur.
        std::uint32_t beside = out.getPixel32(8, 15);
        EXPECT_GT(beside >> 24, 0u) << "the glow shows just outside";
        // The colour must be full white although the alpha here may be low.
        EXPECT_EQ(beside & 0xFFFFFF, 0xFFFFFFu) << "in its own colour";
        EXPECT_EQ(out.getPixel32(1, 1), 0u) << "and fades out";
    }
}

TEST(Raster, TextIsDrawnInsideItsBox) {
    auto field = std::make_shared<TextField>();
    field->setSize(20);
    field->setTextColor(0x0000FF);
    field->setText("Hello Hello Hello");
    // At this size one Hello is about 51 wide, so the three need well over 150 and the text has to
    // be cut at the box.
    field->setBoxSize(60, 30);  // the line runs past the box
    Rectangle seen = Raster::visibleBounds(*field);
    EXPECT_GT(seen.width, 40);
    EXPECT_LE(seen.right(), 60);
    // The text starts after the gutter of 2 that a field keeps inside its box.
    EXPECT_GE(seen.x, 2);
    EXPECT_GT(seen.y, 2) << "capital letters start below the line's top";
    // The baseline is measured from the top of the line, which itself lies 2 below the top of the
    // box. No letter of this text reaches below it.
    EXPECT_LT(seen.bottom(), 2 + field->layout().lines[0].baseline);
    BitmapData out(60, 30, true, 0);
    out.draw(*field);
    // Holds the greatest alpha found in the picture; 255 means that at least one pixel is covered
    // completely.
    std::uint32_t darkest = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) darkest = std::max(darkest, out.getPixel32(x, y) >> 24);
    EXPECT_EQ(darkest, 255u) << "stems are solid";
}

namespace {

// The 64-bit FNV-1a hash over all pixels in order. The bytes are taken by shifting, lowest first,
// so the result is the same on machines of either byte order. The size of the bitmap does not
// enter into it.
std::uint64_t pixelHash(const BitmapData& b) {
    std::uint64_t h = 14695981039346656037ull;
    for (std::uint32_t p : b.pixels())
        for (int k = 0; k < 4; ++k) h = (h ^ ((p >> (8 * k)) & 0xFF)) * 1099511628211ull;
    return h;
}

// One of everything the rasteriser draws: both fill rules, strokes of each join and width, curves,
// a drawing beyond the picture and one across its edge, a mask over a drawing and a text, a
// glowing text that starts left of the picture, a turned and smoothed bitmap with see-through
// pixels, a faded and recoloured drawing.
std::shared_ptr<Container> everything() {
    // The order of the children and every number below go into the expected hashes. Adding, moving
    // or reordering anything that shows changes them, so a new feature is better drawn in a scene
    // of its own.
    auto root = std::make_shared<Container>();
    root->addChild(rectShape(-5, -5, 250, 170, 0x336699));
    auto star = std::make_shared<Shape>();
    // The sides cross one another, so the even-odd rule leaves the middle of this star empty. The
    // non-zero rule is switched on only for the small triangles at its points.
    const std::vector<Point> points = {{60, 5}, {75, 55}, {20, 22}, {100, 22}, {45, 55}};
    star->graphics().beginFill(0xFFCC00);
    star->graphics().drawPolygon(points);
    star->graphics().endFill();
    star->graphics().setNonZeroFill(true);
    star->graphics().beginFill(0xCC2200, 0.7);
    for (const Point& p : points) star->graphics().drawPolygon({p, p + Point(9, 3), p + Point(2, 11)});
    star->graphics().endFill();
    root->addChild(star);
    auto strokes = std::make_shared<Shape>();
    strokes->graphics().lineStyle(7, 0x22AA44);
    strokes->graphics().moveTo(10, 70);
    strokes->graphics().curveTo(60, 30, 110, 80);
    strokes->graphics().cubicCurveTo(130, 110, 90, 140, 150, 150);
    strokes->graphics().lineStyle(3, 0x000000, 0.8, false, false);
    strokes->graphics().moveTo(120, 10);
    strokes->graphics().lineTo(170, 40);
    strokes->graphics().lineTo(130, 60);
    strokes->graphics().lineTo(260, 90);  // across the right edge
    strokes->graphics().lineStyle(0.4, 0xFFFFFF);
    strokes->graphics().drawCircle(200, 120, 30);
    strokes->graphics().lineStyle(0);
    strokes->graphics().beginFill(0xFF00FF);
    strokes->graphics().drawRect(20, -80, 50, 40);  // wholly above
    strokes->graphics().drawEllipse(180, 140, 90, 50);
    // Sides that start on the picture's last sub-scanline.
    strokes->graphics().drawRect(100, 159.96875, 30, 10);
    root->addChild(strokes);
    auto overflow = std::make_shared<TextField>();
    overflow->setSize(16);
    overflow->setText("Wider than its box");
    // The fractions matter: with the position below, the box ends at 232 across and 21.25 down, so
    // the clipping at the bottom falls inside a pixel row.
    overflow->setBoxSize(71.5, 18.25);
    overflow->setPosition(160.5, 3);
    root->addChild(overflow);

    auto masked = std::make_shared<Container>();
    masked->setPosition(150, 60);
    masked->addChild(rectShape(0, 0, 80, 50, 0x99FF99));
    auto label = std::make_shared<TextField>();
    label->setSize(14);
    label->setText("Mask & type");
    label->setBoxSize(80, 20);
    label->setPosition(2, 20);
    masked->addChild(label);
    auto hole = std::make_shared<Shape>();
    hole->graphics().beginFill(0);
    hole->graphics().drawCircle(40, 25, 28);
    masked->addChild(hole);
    // The mask is a child of the very object it masks, so it moves with it. Its circle spans 12 to
    // 68 across and -3 to 53 down, and so rounds off the left and right ends of the rectangle,
    // which is 80 by 50.
    masked->setMask(hole);
    root->addChild(masked);

    auto bubble = std::make_shared<Container>();
    bubble->setPosition(-12.3, 96.6);
    auto bubbleBack = rectShape(0, 0, 90, 36, 0xFFFFFF);
    bubble->addChild(bubbleBack);
    auto line = std::make_shared<TextField>();
    line->setSize(12);
    line->setBold(true);
    line->setTextColor(0x202020);
    line->setText("Left of the edge, yes.");
    line->setBoxSize(86, 32);
    line->setWordWrap(true);
    line->setMultiline(true);
    line->setPosition(2, 2);
    bubble->addChild(line);
    GlowFilter glow;
    glow.color = 0x333333;
    glow.blurX = glow.blurY = 7;
    glow.strength = 5;
    // Set on the container, so the glow follows the outline of background and text together. The
    // fractional position puts those edges between pixels, and part of the glow falls outside the
    // picture.
    bubble->setFilters({glow});
    root->addChild(bubble);

    auto texture = std::make_shared<BitmapData>(9, 7, true, 0);
    // The alpha wraps at 256, as at x 8 and y 0, where 296 becomes 40, so neighbouring pixels can
    // differ sharply. Red reaches at most 224 and green 216, so neither spills into the byte above
    // it.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            texture->setPixel32(
                x, y,
                (std::uint32_t((x * 37 + y * 11) % 256) << 24) | (x * 28u << 16) | (y * 36u << 8) | 0x40u);
    auto picture = std::make_shared<Bitmap>(texture, true);
    picture->setPosition(95, 95);
    picture->setScaleX(4.3);
    picture->setScaleY(3.1);
    picture->setRotation(17);
    root->addChild(picture);

    auto faded = rectShape(30, 120, 60, 30, 0x884422);
    faded->setAlpha(0.45);
    // Takes the red of the drawing from 136 to 176 and halves the blue from 34 to 17.
    ColorTransform warm;
    warm.redOffset = 40;
    warm.blueMultiplier = 0.5;
    faded->setColorTransform(warm);
    root->addChild(faded);
    return root;
}

}  // namespace

// Speed-ups of the rasteriser must leave every pixel as it was: the game's overlap and bounds
// decisions and the headless player's screenshots come from these numbers. The hashes are those
// of the pictures as the straightforward rasteriser drew them.
TEST(Raster, PicturesKeepEveryPixel) {
    auto root = everything();
    auto stage = std::make_shared<Stage>(240, 160);
    stage->addChild(root);
    struct Case {
        const char* what;
        bool transparent;
        Matrix matrix;
        std::uint64_t hash;
    };
    ColorTransform tint;
    tint.greenMultiplier = 0.8;
    tint.alphaMultiplier = 0.9;
    // The matrices bring out different work: none at all, a turn with a fractional shift, and a
    // mirroring that sends x 0 to 200.25 and x 240 to 53.85. The tint is applied only in the
    // see-through case.
    const Case cases[] = {
        {"opaque, as it stands", false, Matrix(), 13614463159443451236ull},
        {"see-through over a ramp, turned, shifted by a fraction", true,
         Matrix::rotationDegrees(-8).then(Matrix(0.93, 0, 0, 0.93, 11.37, 6.81)), 559625886917700262ull},
        {"scaled down and mirrored", false, Matrix(-0.61, 0, 0, 0.58, 200.25, 12.5), 4638286584105768211ull},
    };
    for (const Case& c : cases) {
        BitmapData out(240, 160, c.transparent, 0xFF102030);
        // Gives the background every alpha from 0 to 255, since x plus y runs up to 398 and wraps.
        // Blending is thereby checked over empty, partly filled and solid pixels in a single
        // picture.
        if (c.transparent)
            for (int y = 0; y < 160; ++y)
                for (int x = 0; x < 240; ++x)
                    out.setPixel32(x, y, (std::uint32_t(x + y) % 256 << 24) | 0x8040C0u);
        out.drawPortable(*root, c.matrix, c.transparent ? &tint : nullptr, c.transparent);
        // A hash tells only that some pixel differs, not which one. Even a change of one step in
        // one channel is meant to fail here.
        EXPECT_EQ(pixelHash(out), c.hash) << c.what;
    }
}
