/*
 * Checks that frames composed from rasters kept between frames look the same as a stage drawn
 * straight through cairo, and that rasters are made, reused and dropped when they should be. A
 * test builds a stage, renders it, changes it and renders again, then reads the counters of
 * lastFrame() and compares pixels with a picture drawn without any kept state. The renderer
 * carries that state from frame to frame, so the number and order of frames in a test are part of
 * what it checks. Checks that do not depend on cairo come from render_checks and receive the two
 * helpers below as their ways to draw.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Font.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/DebugOutput.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/cairo/CairoBackend.h"
#include "platform/render/cairo/StagePicture.h"
#include "tests/platform/render/RendererChecks.h"
#include "tests/support/MissingPath.h"

using namespace platform;
using namespace render_checks;

namespace {

// The backend made here ends with the call, so whatever lasts from one frame to the next is held
// by the renderer that the caller passes in. Calling this repeatedly with one renderer is what
// ages its rasters.
LayerPtr cachedFrame(DisplayRenderer& renderer, const Stage& stage) {
    CairoBackend backend;
    return canvasFrame(backend, renderer, stage);
}

// The reference for the comparisons: it takes no renderer, so nothing left from an earlier frame
// can influence it.
LayerPtr picture(const Stage& stage) {
    return StagePicture::draw(stage);
}

}  // namespace

TEST(DisplayRenderer, StraightDrawingFollowsTheRuntimeRules) {
    checkStraightDrawingFollowsTheRuntimeRules(picture);
}

TEST(DisplayRenderer, KeptRastersShowTheSameAsStraightDrawing) {
    CairoBackend backend;
    checkKeptRastersShowTheSameAsStraightDrawing(backend, cachedFrame, picture);
}

// Each change must reach the picture, and only changes of looks may draw rasters again (one
// raster per drawing here: still branches have a test of their own).
TEST(DisplayRenderer, RastersAreDrawnAgainOnlyWhenWhatTheyShowChanges) {
    Scene scene;
    CairoBackend backend;
    DisplayRenderer renderer(backend);
    renderer.setKeepBranches(false);
    // The first frame has to make the rasters, and the second, of an untouched scene, has to find
    // them all. Without this pair, the zeros expected below could come from a renderer that never
    // counts.
    cachedFrame(renderer, *scene.stage);
    EXPECT_GT(renderer.lastFrame().rastersMade, 0);
    cachedFrame(renderer, *scene.stage);
    EXPECT_EQ(renderer.lastFrame().rastersMade, 0) << "nothing changed";

    // The changes pile up on one scene and one renderer, so each count is relative to the frame
    // before it, and reordering the rows can alter the counts.
    struct Change {
        const char* what;
        std::function<void(Scene&)> apply;
        int rasters;  // drawn again
    };
    // Position, opacity and rotation are applied when a raster is composed, so they cost none.
    // Scaling costs two because the mirrored object consists of two drawings. Showing the hidden
    // object costs one, since it had not been drawn until then.
    const Change changes[] = {
        {"moved", [](Scene& s) { s.plain->setX(3.5); }, 0},
        {"faded", [](Scene& s) { s.faded->setAlpha(0.8); }, 0},
        {"turned further", [](Scene& s) { s.turned->setRotation(45); }, 0},
        {"redrawn",
         [](Scene& s) {
             s.plain->graphics().clear();
             s.plain->graphics().beginFill(0x00FFFF);
             s.plain->graphics().drawCircle(25, 25, 12);
         },
         1},
        {"new text", [](Scene& s) { s.label->setText("Goodbye"); }, 1},
        {"tinted",
         [](Scene& s) {
             ColorTransform ct;
             ct.greenMultiplier = 0.5;
             s.faded->setColorTransform(ct);
         },
         1},
        {"scaled", [](Scene& s) { s.mirrored->setScaleY(2); }, 2},
        {"inside a glowing object", [](Scene& s) { s.glowing->getChildAt(0)->setX(2); }, 1},
        {"mask moved", [](Scene& s) { s.masked->mask()->setX(4); }, 1},
        {"shown again", [](Scene& s) { s.hidden->setVisible(true); }, 1},
    };
    for (const auto& c : changes) {
        c.apply(scene);
        // Exactly one frame per change: a second one would reset the counter to that of an
        // unchanged scene.
        auto frame = cachedFrame(renderer, *scene.stage);
        EXPECT_EQ(renderer.lastFrame().rastersMade, c.rasters) << c.what;
        // The count alone would let a stale raster pass wherever 0 is expected; the comparison
        // with the straight drawing catches it.
        EXPECT_LT(differingShare(*frame, *StagePicture::draw(*scene.stage)), 0.002) << c.what;
    }
}

// A still container becomes one raster, which follows it as it moves and turns; a change inside
// shows at once.
TEST(DisplayRenderer, StillBranchesBecomeOneRaster) {
    Scene scene;
    CairoBackend backend;
    DisplayRenderer renderer(backend);
    auto frame = cachedFrame(renderer, *scene.stage);
    // Taken from the first frame, before any branch has stood still long enough to be merged, so
    // it counts every drawing as its own layer.
    const int drawings = renderer.lastFrame().layersDrawn;
    // Starts at 1 because the frame above was already the first still one. With a limit of 10,
    // say, this makes ten frames in all, and the next one is where the branches are merged.
    for (int i = 1; i < DisplayRenderer::STILL_FRAMES; ++i) cachedFrame(renderer, *scene.stage);
    frame = cachedFrame(renderer, *scene.stage);
    // The mirrored and the turned flag (two drawings each) and the tinted square; the branch of
    // half opacity stays one raster per drawing.
    EXPECT_EQ(renderer.lastFrame().rastersMade, 3);
    // Each flag goes from two layers to one, which saves two in all; the tinted square was one
    // layer before and stays one.
    EXPECT_EQ(renderer.lastFrame().layersDrawn, drawings - 2);
    EXPECT_LT(differingShare(*frame, *StagePicture::draw(*scene.stage)), 0.002);

    struct Step {
        const char* what;
        std::function<void(Scene&)> apply;
        int rasters;
    };
    // The last two steps break up a merged branch and still expect 0: the rasters of the single
    // drawings must outlive the merge, ready to be used again.
    const Step steps[] = {
        {"moved and turned", [](Scene& s) { s.mirrored->setPosition(150.5, 90), s.turned->setRotation(200); },
         0},
        {"a part moved: the drawings' own rasters again",
         [](Scene& s) { s.mirrored->getChildAt(1)->setY(-3); }, 0},
        {"faded: one raster per drawing", [](Scene& s) { s.turned->setAlpha(0.5); }, 0},
    };
    for (const auto& step : steps) {
        step.apply(scene);
        frame = cachedFrame(renderer, *scene.stage);
        EXPECT_EQ(renderer.lastFrame().rastersMade, step.rasters) << step.what;
        EXPECT_LT(differingShare(*frame, *StagePicture::draw(*scene.stage)), 0.002) << step.what;
    }
}

// On a screen that keeps its picture, only what changed is composed, and the picture is the
// whole frame's to the last bit, whatever changed.
TEST(DisplayRenderer, FramesOfWhatChangedAreTheWholeFrames) {
    Scene scene;
    // The two squares overlap from (170, 70) to (190, 90), so raising the lower one later changes
    // the picture in that area.
    auto under = rect(150, 50, 40, 40, 0xFF8000), over = rect(170, 70, 40, 40, 0x0080FF, 0.7);
    scene.stage->addChild(under);
    scene.stage->addChild(over);
    // An opaque picture shown pixel for pixel (as a snapshot of the screen is).
    auto photo = std::make_shared<BitmapData>(24, 16, false, 0xFF336699);
    auto shown = std::make_shared<Bitmap>(photo);
    shown->setPosition(60, 95);
    scene.stage->addChild(shown);
    CairoBackend backend;
    // Both renderers see the same scene, but only the first draws to a screen that persists; the
    // second fills a new frame each time and so gives the picture to match.
    DisplayRenderer incremental(backend), whole(backend);
    // One layer serves all the frames. What an earlier frame left in it is the ground for the
    // next, so an area wrongly taken as unchanged shows up as old pixels.
    CairoLayer kept(320, 120);
    CanvasScreen keptScreen(kept.canvas(), true);
    // Rows are compared one at a time because the two layers may differ in stride. The stride
    // counts 32-bit pixels while memcmp counts bytes, hence 320 * 4, which leaves out padding at
    // the row's end. A failed ASSERT leaves only this lambda, so the checks after the call still
    // run.
    auto same = [&](const char* what) {
        incremental.renderFrame(*scene.stage, keptScreen);
        auto full = cachedFrame(whole, *scene.stage);
        for (int y = 0; y < 120; ++y)
            ASSERT_EQ(
                std::memcmp(kept.pixels() + y * kept.stride(), full->pixels() + y * full->stride(), 320 * 4),
                0)
                << what << ", row " << y;
    };
    same("the first frame");
    EXPECT_EQ(incremental.lastFrame().regions, 0) << "composed whole";
    // Stage pixel (70, 100) is pixel (10, 5) of the picture placed at (60, 95).
    EXPECT_EQ(kept.pixels()[100 * kept.stride() + 70], 0xFF336699u) << "the picture, pixel for pixel";

    struct Step {
        const char* what;
        std::function<void(Scene&)> apply;
        bool composes;
    };
    const Step steps[] = {
        {"nothing", [](Scene&) {}, false},
        {"moved by a fraction", [](Scene& s) { s.plain->setX(3.4); }, true},
        {"faded", [](Scene& s) { s.faded->setAlpha(0.3); }, true},
        {"hidden", [](Scene& s) { s.label->setVisible(false); }, true},
        {"shown", [](Scene& s) { s.label->setVisible(true); }, true},
        {"raised over its neighbour",
         [&](Scene& s) { s.stage->setChildIndex(under.get(), s.stage->numChildren() - 1); }, true},
        {"redrawn",
         [](Scene& s) {
             s.plain->graphics().clear();
             s.plain->graphics().beginFill(0x00FFFF);
             s.plain->graphics().drawCircle(25, 25, 12);
         },
         true},
        {"recoloured",
         [](Scene& s) {
             ColorTransform ct;
             ct.blueMultiplier = 0.2;
             s.tinted->setColorTransform(ct);
         },
         true},
        {"turned", [](Scene& s) { s.turned->setRotation(33); }, true},
        {"scaled", [](Scene& s) { s.mirrored->setScale(1.3); }, true},
        {"scaled again", [](Scene& s) { s.mirrored->setScale(1.2); }, true},
        {"scaled once more", [](Scene& s) { s.mirrored->setScale(1.25); }, true},
        {"inside a glowing object", [](Scene& s) { s.glowing->getChildAt(0)->setY(3); }, true},
        {"a picture's pixels",
         [&](Scene&) {
             // The fill covers columns and rows 4 to 11, so it includes pixel (10, 5), which is
             // probed again after this step.
             photo->fillRect({4, 4, 8, 8}, 0xFFFFCC00), photo->touch();
         },
         true},
        {"taken away", [](Scene& s) { s.stage->removeChild(s.knocked); }, true},
        {"a new background", [](Scene& s) { s.stage->setColor(0x202020); }, true},
        {"nothing again", [](Scene&) {}, false},
    };
    for (const auto& step : steps) {
        step.apply(scene);
        same(step.what);
        // The names are C strings, so they are wrapped in std::string to compare the text and not
        // the pointers.
        if (std::string(step.what) == "a picture's pixels") {
            EXPECT_EQ(kept.pixels()[100 * kept.stride() + 70], 0xFFFFCC00u) << step.what;
        }
        EXPECT_EQ(incremental.lastFrame().composed, step.composes) << step.what;
        // A new background changes the whole stage, so the limit on the composed share cannot hold
        // for that step.
        if (step.composes && std::string(step.what) != "a new background") {
            EXPECT_LT(incremental.lastFrame().composedShare, 0.6)
                << step.what << ": only the change is composed";
        }
    }
}

TEST(DisplayRenderer, RastersOfObjectsThatLeftAreLetGo) {
    Scene scene;
    CairoBackend backend;
    DisplayRenderer renderer(backend);
    renderer.setKeepBranches(false);
    cachedFrame(renderer, *scene.stage);
    const std::size_t kept = renderer.lastFrame().rastersKept;
    scene.stage->removeChild(scene.glowing);
    // The scene holds a reference of its own, so taking the object off the stage does not end it;
    // this does. Its raster must then go within 30 frames.
    scene.glowing.reset();
    for (int i = 0; i < 30; ++i) cachedFrame(renderer, *scene.stage);
    EXPECT_EQ(renderer.lastFrame().rastersKept, kept - 1);
    // This object stays alive and is merely not drawn, so its raster goes through disuse, after
    // KEEP_UNUSED_FRAMES; the 30 further frames are leeway.
    scene.plain->setVisible(false);
    for (int i = 0; i < DisplayRenderer::KEEP_UNUSED_FRAMES + 30; ++i) cachedFrame(renderer, *scene.stage);
    EXPECT_EQ(renderer.lastFrame().rastersKept, kept - 2);
}

// Rasters are held for what the screen shows: a scene forty screens wide is drawn only in the tiles
// near the view as it scrolls by, and a scene that was replaced lets its pixels go.
TEST(DisplayRenderer, RastersAreKeptOnlyNearTheScreen) {
    auto stage = std::make_shared<Stage>(320, 120);
    CairoBackend backend;
    DisplayRenderer renderer(backend);
    CairoLayer frame(320, 120);
    CanvasScreen screen(frame.canvas(), true);
    const double screenBytes = 320.0 * 120 * 4;
    auto wide = std::make_shared<Container>();
    // Each rectangle is 330 wide at a spacing of 320, so neighbours overlap by 10 and leave no
    // gap.
    for (int i = 0; i < 40; ++i) wide->addChild(rect(i * 320, 0, 330, 120, i % 2 ? 0x3060C0 : 0xC06030));
    // A single drawing 12800 pixels wide. Kept whole, it would take 12800 * 20 * 4 = 1024000
    // bytes, more than the 921600 that six screens allow, so the test fails unless it is split.
    wide->graphics().beginFill(0x000000, 0.5);
    wide->graphics().drawRect(0, 100, 40 * 320, 20);
    stage->addChild(wide);
    double most = 0;
    // A step of 97 does not divide 320, so the edges of the view keep falling at different places
    // in the rectangles.
    for (int x = 0; x > -39 * 320; x -= 97) {
        wide->setX(x);
        renderer.renderFrame(*stage, screen);
        // The peak matters here: the last frame alone would hide a pile-up halfway that was
        // released later.
        most = std::max(most, double(renderer.lastFrame().rasterBytes));
    }
    EXPECT_GT(most, 0);
    EXPECT_LT(most, 6 * screenBytes) << "scrolling forty screens holds a few";

    stage->removeChild(wide);
    auto small = rect(10, 10, 40, 40, 0x00FF00);
    stage->addChild(small);
    // The wide container is still held by its local pointer, so its rasters must go because they
    // are unused, not because their object ended. The small square needs only about 40 * 40 * 4 =
    // 6400 bytes of the 153600 allowed.
    for (int i = 0; i < DisplayRenderer::KEEP_UNUSED_FRAMES + 15; ++i) renderer.renderFrame(*stage, screen);
    EXPECT_LT(double(renderer.lastFrame().rasterBytes), screenBytes) << "the wide scene left";
}

// Extreme transforms must neither break the drawing nor make huge rasters.
TEST(DisplayRenderer, DegenerateAndHugeTransformsAreSafe) {
    CairoBackend backend;
    checkDegenerateAndHugeTransformsAreSafe(backend, cachedFrame, picture);
}

// Text is drawn where the platform laid it out: lines break as measured and end at the measured width.
TEST(DisplayRenderer, TextLiesWhereItWasLaidOut) {
    checkTextLiesWhereItWasLaidOut(picture);
}

TEST(DisplayRenderer, TextOutsideItsBoxIsCut) {
    checkTextOutsideItsBoxIsCut(picture);
}

TEST(DisplayRenderer, TextOfOneFontDrawsAlikeTwice) {
    checkTextOfOneFontDrawsAlikeTwice(picture);
}

// A face that stands in for one that cannot be used is the one cairo draws with, so that text lies
// where it was measured (the other weight here, for a bold face that is a folder).
TEST(DisplayRenderer, TextIsDrawnWithTheFaceThatStandsIn) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::string folder = ::testing::TempDir() + "/stand-in-fonts-" + std::to_string(::getpid());
    fs::remove_all(folder);
    fs::create_directories(folder / fs::path("DejaVuSans-Bold.ttf"));
    // Must come before setFolder, as Font::folder() is still the source of the real face here.
    fs::copy_file(Font::folder() + "/DejaVuSans.ttf", folder + "/DejaVuSans.ttf");
    Font::setFolder(folder);
    DebugCapture capture;
    auto stage = std::make_shared<Stage>(300, 60);
    stage->setColor(0xFFFFFF);
    auto t = std::make_shared<TextField>();
    t->setBold(true);
    t->setSize(20);
    t->setText("Still here");
    t->setPosition(10, 10);
    stage->addChild(t);
    auto shown = picture(*stage);
    // Start values outside the picture: if no ink is found, the extent becomes -1 - 300 + 1 = -300
    // and fails the lower bound below.
    int left = 300, right = -1;
    // The ground is white, so a red value under 200 marks ink, and the faintest edge pixels are
    // left out.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 300; ++x)
            if (at(*shown, x, y).r < 200) left = std::min(left, x), right = std::max(right, x);
    // The ink lies within the measured advance, the first and last glyphs' bearings aside.
    const double width = t->layout().lines.at(0).width;
    // For a measured width of 100, the ink must span 86 to 101 columns.
    EXPECT_GT(right - left + 1, width * 0.85);
    EXPECT_LT(right - left + 1, width + 2);
    EXPECT_TRUE(capture.contains(folder + "/DejaVuSans.ttf stands in"));
    fs::remove_all(folder);
}

TEST(DisplayRenderer, ContentDrawsWithoutTheSourcesOwnTransformAndVisibility) {
    Scene scene;
    scene.mirrored->setVisible(false);
    CairoLayer target(40, 20);
    CairoBackend backend;
    // The matrix alone places the content: target pixel (10, 10) is content point (5, 5), and (28,
    // 10) is (23, 5). Were the object's own mirroring applied, the knob would not be on the right.
    DisplayRenderer(backend).drawContent(*scene.mirrored, target.canvas(), Matrix::translation(5, 5));
    // Alpha is the top byte of each 32-bit pixel.
    auto alphaAt = [&](int x, int y) { return int(target.pixels()[y * target.stride() + x] >> 24); };
    EXPECT_EQ(alphaAt(10, 10), 255) << "bar, unmirrored";
    EXPECT_EQ(alphaAt(28, 10), 255) << "knob on the right";
    EXPECT_EQ(alphaAt(2, 2), 0);
}

// The snapshot of a screen, drawn by cairo.
TEST(DisplayRenderer, CairoDrawsSnapshotsIntoBitmaps) {
    checkBackendDrawsSnapshotsIntoBitmaps(std::make_shared<CairoBackend>());
}

TEST(DisplayRenderer, ScreenshotsAreWrittenAsPng) {
    Scene scene;
    const std::string path = ::testing::TempDir() + "/render-screenshot.png";
    // An ASSERT, because everything up to the removal of the file needs it to have been written.
    ASSERT_TRUE(StagePicture::writePng(*scene.stage, path));
    auto back = CairoLayer::readPng(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 320);
    EXPECT_EQ(back->height(), 120);
    expectProbes(*back);
    std::remove(path.c_str());

    // A write that fails must return false and also name the path in the debug output, while
    // reading a missing file yields an empty result.
    DebugCapture debug;
    EXPECT_FALSE(StagePicture::writePng(*scene.stage, test_support::missingPath("shot.png")));
    EXPECT_TRUE(debug.contains(test_support::missingPath("shot.png")));
    EXPECT_FALSE(CairoLayer::readPng(test_support::missingPath("shot.png")));
}
