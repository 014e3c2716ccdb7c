#pragma once

// What every drawing backend must draw alike: a scene with the runtime's drawing rules at known
// spots, and checks that take the backend's ways of drawing a stage. The tests of each backend run
// them (cairo natively, the canvas in the browser).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/BackendPictures.h"
#include "platform/render/DisplayRenderer.h"

namespace render_checks {

using namespace platform;

struct Rgb {
    int r, g, b;
};

inline Rgb at(const Layer& layer, int x, int y) {
    const std::uint32_t p = layer.pixels()[y * layer.stride() + x];  // opaque frames: straight = stored
    return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
}

inline ::testing::AssertionResult near(Rgb got, Rgb want, int tolerance = 12) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << ") want ("
                                         << want.r << "," << want.g << "," << want.b << ")";
}

inline ShapePtr rect(double x, double y, double w, double h, std::uint32_t rgb, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

// A 20 x 10 bar with a 6 x 6 knob on its right end: shows mirroring and turning.
inline ContainerPtr flag() {
    auto c = std::make_shared<Container>();
    c->addChild(rect(0, 0, 20, 10, 0x0000FF));
    c->addChild(rect(20, 2, 6, 6, 0xFFFF00));
    return c;
}

// Everything the renderer must get right, each at its own spot of a 320 x 120 stage on grey.
struct Scene {
    StagePtr stage = std::make_shared<Stage>(320, 120);
    ShapePtr plain, hidden, faded;
    ContainerPtr masked, tinted, mirrored, turned, glowing, knocked, nested;
    TextFieldPtr label;
    BitmapPtr picture;

    Scene() {
        stage->setColor(0x808080);
        plain = rect(10, 10, 30, 30, 0xFF0000);
        hidden = rect(10, 10, 30, 30, 0x00FF00);
        hidden->setVisible(false);
        faded = rect(50, 10, 30, 30, 0xFFFFFF);
        faded->setAlpha(0.5);

        // A blue square seen through a small circle; the circle itself (black) never shows.
        masked = std::make_shared<Container>();
        masked->addChild(rect(90, 10, 30, 30, 0x0000FF));
        auto hole = std::make_shared<Shape>();
        hole->graphics().beginFill(0x000000);
        hole->graphics().drawCircle(105, 25, 8);
        masked->addChild(hole);
        masked->setMask(hole);

        tinted = std::make_shared<Container>();
        tinted->addChild(rect(130, 10, 30, 30, 0xFFFFFF));
        ColorTransform ct;
        ct.redMultiplier = 0;
        ct.blueOffset = -255;
        tinted->setColorTransform(ct);  // white becomes green

        mirrored = flag();
        mirrored->setPosition(200, 20);
        mirrored->setScaleX(-1);
        turned = flag();
        turned->setPosition(230, 10);
        turned->setRotation(90);

        glowing = std::make_shared<Container>();
        glowing->addChild(rect(260, 15, 20, 20, 0x000000));
        GlowFilter g;
        g.color = 0xFF0000;
        g.blurX = g.blurY = 8;
        g.strength = 2;
        glowing->setFilters({g});
        knocked = std::make_shared<Container>();
        knocked->addChild(rect(290, 15, 20, 20, 0x000000));
        g.knockout = true;
        knocked->setFilters({g});

        // Opacity of a parent reaches the drawing; a hidden parent hides its whole branch.
        nested = std::make_shared<Container>();
        auto inner = std::make_shared<Container>();
        inner->addChild(rect(10, 60, 30, 30, 0xFFFFFF));
        nested->addChild(inner);
        nested->setAlpha(0.5);
        auto gone = std::make_shared<Container>();
        gone->addChild(rect(50, 60, 30, 30, 0x00FF00));
        gone->setVisible(false);

        label = std::make_shared<TextField>();
        label->setText("Hello");
        label->setSize(20);
        label->setTextColor(0x000000);
        label->setPosition(100, 60);
        label->setBoxSize(120, 40);

        // A 4 x 2 bitmap, yellow on the left and half-transparent blue on the right, 8 times
        // enlarged without smoothing, its green taken out by a colour transform.
        auto data = std::make_shared<BitmapData>(4, 2, true, 0xFFFFFF00);
        for (int y = 0; y < 2; ++y)
            for (int x = 2; x < 4; ++x) data->setPixel32(x, y, 0x800000FF);
        picture = std::make_shared<Bitmap>(data);
        picture->setPosition(240, 60);
        picture->setScale(8);
        ColorTransform noGreen;
        noGreen.greenMultiplier = 0;
        picture->setColorTransform(noGreen);

        for (const DisplayObjectPtr& o :
             std::initializer_list<DisplayObjectPtr>{plain, hidden, faded, masked, tinted, mirrored, turned,
                                                     glowing, knocked, nested, gone, label, picture})
            stage->addChild(o);
    }
};

struct Probe {
    const char* what;
    int x, y;
    Rgb want;
};

inline const Probe PROBES[] = {
    {"filled rectangle", 25, 25, {255, 0, 0}},
    {"outside any drawing", 5, 5, {128, 128, 128}},
    {"half-transparent white on grey", 65, 25, {192, 192, 192}},
    {"inside the mask", 105, 25, {0, 0, 255}},
    {"outside the mask", 92, 12, {128, 128, 128}},
    {"colour transform", 145, 25, {0, 255, 0}},
    {"mirrored knob lies left of the origin", 177, 25, {255, 255, 0}},
    {"mirrored bar", 190, 25, {0, 0, 255}},
    {"turned knob lies below the origin", 225, 33, {255, 255, 0}},
    {"glow just outside the drawing", 259, 25, {255, 0, 0}},
    {"the drawing under its glow", 270, 25, {0, 0, 0}},
    {"far from the glow", 257, 50, {128, 128, 128}},
    {"knockout leaves the drawing out", 300, 25, {128, 128, 128}},
    {"knockout keeps the glow", 289, 25, {255, 0, 0}},
    {"parent's opacity", 25, 75, {192, 192, 192}},
    {"hidden branch", 65, 75, {128, 128, 128}},
    {"bitmap pixel, tinted", 250, 68, {255, 0, 0}},
    {"bitmap pixel, half transparent", 270, 68, {64, 64, 191}},
};

inline void expectProbes(const Layer& picture) {
    for (const auto& p : PROBES) EXPECT_TRUE(near(at(picture, p.x, p.y), p.want, 40)) << p.what;
}

// Share of pixels that differ by more than a little (resampled edges differ slightly).
inline double differingShare(const Layer& a, const Layer& b) {
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!near(at(a, x, y), at(b, x, y), 40)) ++differ;
    return double(differ) / (a.width() * a.height());
}

// The stage drawn straight (no kept rasters), and a frame of kept rasters composed on a screen.
using Picture = std::function<LayerPtr(const Stage&)>;
using Frame = std::function<LayerPtr(DisplayRenderer&, const Stage&)>;

inline LayerPtr straightPicture(RenderBackend& backend, const Stage& stage) {
    LayerPtr picture = backend.createLayer(stage.stageWidth(), stage.stageHeight());
    DisplayRenderer(backend).drawStage(stage, picture->canvas());
    return picture;
}

inline LayerPtr canvasFrame(RenderBackend& backend, DisplayRenderer& renderer, const Stage& stage) {
    LayerPtr frame = backend.createLayer(stage.stageWidth(), stage.stageHeight());
    CanvasScreen screen(frame->canvas());
    renderer.renderFrame(stage, screen);
    return frame;
}

inline void checkStraightDrawingFollowsTheRuntimeRules(const Picture& draw) {
    Scene scene;
    expectProbes(*draw(*scene.stage));
}

inline void checkKeptRastersShowTheSameAsStraightDrawing(RenderBackend& backend, const Frame& cachedFrame,
                                                         const Picture& draw) {
    Scene scene;
    DisplayRenderer renderer(backend);
    auto frame = cachedFrame(renderer, *scene.stage);
    expectProbes(*frame);
    EXPECT_LT(differingShare(*frame, *draw(*scene.stage)), 0.002);
}

// Extreme transforms must neither break the drawing nor make huge rasters.
inline void checkDegenerateAndHugeTransformsAreSafe(RenderBackend& backend, const Frame& cachedFrame,
                                                    const Picture& draw) {
    Scene scene;
    auto huge = rect(0, 0, 1, 1, 0xFFFFFF, 0.5);
    huge->setPosition(-1000, -1000);
    huge->setScale(5000);
    scene.stage->addChildAt(huge, 0);
    scene.plain->setScale(0);
    scene.glowing->setScaleY(0);
    DisplayRenderer renderer(backend);
    auto frame = cachedFrame(renderer, *scene.stage);
    EXPECT_TRUE(near(at(*frame, 5, 5), {192, 192, 192}, 2)) << "the huge square covers the stage";
    EXPECT_TRUE(near(at(*frame, 25, 25), {192, 192, 192}, 2)) << "the zero-scale square is gone";
    EXPECT_TRUE(near(at(*frame, 270, 25), {192, 192, 192}, 2)) << "so is the flattened glowing one";
    EXPECT_LT(differingShare(*frame, *draw(*scene.stage)), 0.002);
    scene.plain->setScale(1);
    EXPECT_TRUE(near(at(*cachedFrame(renderer, *scene.stage), 25, 25), {255, 0, 0}, 2));
}

// Text is drawn where the platform laid it out: lines break as measured and end at the measured width.
inline void checkTextLiesWhereItWasLaidOut(const Picture& draw) {
    const TextAlign aligns[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    for (TextAlign align : aligns) {
        auto stage = std::make_shared<Stage>(300, 200);
        stage->setColor(0xFFFFFF);
        auto t = std::make_shared<TextField>();
        t->setText("The quick brown fox jumps over the lazy dog");
        t->setSize(18);
        t->setWordWrap(true);
        t->setAlign(align);
        t->setBoxSize(200, 160);
        t->setPosition(40, 20);
        stage->addChild(t);
        const auto& layout = t->layout();
        ASSERT_GE(layout.lines.size(), 2u);

        auto picture = draw(*stage);
        for (const auto& line : layout.lines) {
            // The ink of each line spans its measured extent within a pixel or two.
            int left = 1000, right = -1;
            const int top = int(20 + line.baseline - 14), bottom = int(20 + line.baseline + 3);
            for (int y = top; y <= bottom; ++y)
                for (int x = 0; x < 300; ++x)
                    if (at(*picture, x, y).r < 128) left = std::min(left, x), right = std::max(right, x);
            EXPECT_NEAR(left, 40 + line.x, 3) << line.text;
            EXPECT_NEAR(right, 40 + line.x + line.width, 3) << line.text;
        }
        // Nothing below the last line.
        const int below = int(20 + layout.lines.back().baseline + 6);
        for (int y = below; y < 200; ++y)
            for (int x = 0; x < 300; ++x) ASSERT_GT(at(*picture, x, y).r, 200) << x << "," << y;
    }
}

inline void checkTextOutsideItsBoxIsCut(const Picture& draw) {
    auto stage = std::make_shared<Stage>(200, 60);
    stage->setColor(0xFFFFFF);
    auto t = std::make_shared<TextField>();
    t->setText("WWWWWWWWWWWW");
    t->setSize(24);
    t->setBoxSize(60, 40);
    stage->addChild(t);
    auto picture = draw(*stage);
    int ink = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) ink += at(*picture, x, y).r < 128;
    EXPECT_GT(ink, 100);
    for (int y = 0; y < 60; ++y)
        for (int x = 62; x < 200; ++x) ASSERT_GT(at(*picture, x, y).r, 250) << x << "," << y;
}

// A label and its drop shadow: two fields of one font, one after the other, draw alike (a backend
// that keeps the font it set last must forget it when a cut ends).
inline void checkTextOfOneFontDrawsAlikeTwice(const Picture& draw) {
    auto stage = std::make_shared<Stage>(300, 100);
    stage->setColor(0xFFFFFF);
    for (double y : {10.0, 55.0}) {
        auto t = std::make_shared<TextField>();
        t->setText("Ahoy there");
        t->setSize(24);
        t->setBold(true);
        t->setBoxSize(280, 40);
        t->setPosition(10, y);
        stage->addChild(t);
    }
    auto picture = draw(*stage);
    auto inkWidth = [&](int top, int bottom) {
        int left = 1000, right = -1;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < 300; ++x)
                if (at(*picture, x, y).r < 128) left = std::min(left, x), right = std::max(right, x);
        return right - left;
    };
    const int first = inkWidth(10, 50), second = inkWidth(55, 95);
    EXPECT_GT(first, 100);
    EXPECT_NEAR(second, first, 2);
}

// The snapshot of a screen: a branch drawn into an opaque white bitmap through a matrix, by the backend.
inline void checkBackendDrawsSnapshotsIntoBitmaps(std::shared_ptr<RenderBackend> backend) {
    Scene scene;
    BackendPictures::install(std::move(backend));
    auto snapshot = std::make_shared<BitmapData>(160, 60, false);
    scene.mirrored->setVisible(false);  // the source's own visibility does not count
    snapshot->draw(*scene.mirrored, Matrix::translation(50, 20));
    const std::uint64_t version = snapshot->version();
    snapshot->draw(*scene.plain, Matrix::scaling(0.5, 0.5));
    BackendPictures::uninstall();
    EXPECT_GT(snapshot->version(), version);
    const struct {
        int x, y;
        std::uint32_t argb;
    } probes[] = {{60, 25, 0xFF0000FF}, {72, 25, 0xFFFFFF00}, {40, 25, 0xFFFFFFFF}, {12, 12, 0xFFFF0000}};
    for (const auto& p : probes) EXPECT_EQ(snapshot->getPixel32(p.x, p.y), p.argb) << p.x << "," << p.y;
}

}  // namespace render_checks
