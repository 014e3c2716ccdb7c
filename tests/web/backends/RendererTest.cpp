#include <gtest/gtest.h>

#include "platform/assets/SymbolLibrary.h"
#include "platform/render/web/WebBackend.h"
#include "platform/render/web/WebScreen.h"
#include "tests/platform/render/RendererChecks.h"

using namespace platform;
using namespace render_checks;

namespace {

LayerPtr picture(const Stage& stage) {
    WebBackend backend;
    return straightPicture(backend, stage);
}

// A frame as the web host makes one: kept rasters composed by the web screen.
LayerPtr screenFrame(DisplayRenderer& renderer, const Stage& stage) {
    auto frame = std::make_shared<WebLayer>(stage.stageWidth(), stage.stageHeight());
    WebScreen screen(static_cast<WebCanvas&>(frame->canvas()));
    renderer.renderFrame(stage, screen);
    return frame;
}

}  // namespace

TEST(WebRenderer, StraightDrawingFollowsTheRuntimeRules) {
    checkStraightDrawingFollowsTheRuntimeRules(picture);
}

TEST(WebRenderer, KeptRastersOnTheWebScreenShowTheSameAsStraightDrawing) {
    WebBackend backend;
    checkKeptRastersShowTheSameAsStraightDrawing(backend, screenFrame, picture);
}

TEST(WebRenderer, DegenerateAndHugeTransformsAreSafe) {
    WebBackend backend;
    checkDegenerateAndHugeTransformsAreSafe(backend, screenFrame, picture);
}

TEST(WebRenderer, TextLiesWhereItWasLaidOut) {
    checkTextLiesWhereItWasLaidOut(picture);
}

TEST(WebRenderer, TextOutsideItsBoxIsCut) {
    checkTextOutsideItsBoxIsCut(picture);
}

TEST(WebRenderer, TextOfOneFontDrawsAlikeTwice) {
    checkTextOfOneFontDrawsAlikeTwice(picture);
}

TEST(WebRenderer, CanvasDrawsSnapshotsIntoBitmaps) {
    checkBackendDrawsSnapshotsIntoBitmaps(std::make_shared<WebBackend>());
}

// The page shows what the portable rasteriser, which gameplay decisions come from, computes: a
// whole scene of shapes, strokes, curves, text, opacity, a mask and a glow, nearly alike.
TEST(WebRenderer, PicturesAgreeWithThePortableRasteriser) {
    auto library = SymbolLibrary::make();
    ASSERT_TRUE(library->loadFolder(std::string(VANDROSK_TEST_FIXTURES) + "/render"));
    auto stage = std::make_shared<Stage>(1024, 768);
    stage->setColor(0x202020);
    stage->addChild(library->create("Fixture_Scene"));

    BitmapData portable(1024, 768, false, 0xFF202020);
    portable.drawPortable(*stage);
    WebBackend backend;
    DisplayRenderer renderer(backend);
    const LayerPtr web = screenFrame(renderer, *stage);
    int differ = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            const std::uint32_t p = portable.getPixel32(x, y);
            if (!near(at(*web, x, y), {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)}, 40)) ++differ;
        }
    // Only anti-aliased edges may differ.
    EXPECT_LT(differ / (1024.0 * 768.0), 0.01) << differ << " pixels differ";
}
