// Shows the runtime at work with no window: builds a little scene from its own asset library,
// plays it on the virtual clock, taps a button, measures and tests pixels, and writes a picture.
//   platform-demo [--library DIR] [--screenshot FILE.png] [--frames N]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/app/HeadlessHost.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/display/Raster.h"
#include "platform/display/TextField.h"
#include "platform/events/PointerEvent.h"

using namespace platform;

namespace {

// The text is cut to the buffer if the numbers are very long; snprintf does not write past it.
std::string describe(const Rectangle& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f) %.1f x %.1f", r.x, r.y, r.width, r.height);
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    std::string libraryDir = DEMO_LIBRARY;
    std::string shot = "shots/platform-demo.png";
    int frames = 45;
    // Each option takes the next argument as its value and steps over it. An option left last
    // without a value falls through to the usage text, so "--frames" alone exits with 2, while
    // "--help" exits with 0.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--library" && i + 1 < argc) {
            libraryDir = argv[++i];
        } else if (a == "--screenshot" && i + 1 < argc) {
            shot = argv[++i];
        } else if (a == "--frames" && i + 1 < argc) {
            // atoi turns text that is not a number into 0, and negative counts are raised to 0;
            // both run no frames.
            frames = std::max(0, std::atoi(argv[++i]));
        } else {
            std::printf("usage: platform-demo [--library DIR] [--screenshot FILE.png] [--frames N]\n");
            return a == "--help" ? 0 : 2;
        }
    }

    auto library = SymbolLibrary::make();
    // A false result does not stop the run: whatever did load is used, and the summary line
    // mentions the problems.
    bool clean = library->loadFolder(libraryDir);
    SymbolLibrary::setCurrent(library);
    std::printf("library: %zu symbols from %s at %.0f frames per second%s\n", library->symbolNames().size(),
                libraryDir.c_str(), library->frameRate(), clean ? "" : " (with problems, see above)");

    // The bee's class counts its wing beats with a script on its last frame.
    int beats = 0;
    // Must be bound before Demo_Scene is created below, since that is when the bee inside it is
    // made.
    library->bindClass("Demo_Bee", [&beats](TimelinePtr t) {
        auto bee = std::make_shared<Clip>(std::move(t));
        bee->addFrameScript(bee->totalFrames(), [&beats] { ++beats; });
        return bee;
    });

    // The virtual clock steps at the library's rate, so the time printed later follows from the
    // frame count: at 30 frames per second, 45 frames are 1500 ms.
    HeadlessHost host(640, 400, library->frameRate());
    host.stage().setColor(0x000000);
    auto scene = library->create("Demo_Scene");
    host.stage().addChild(scene);
    auto bee = scene->getChild<Clip>("bee");
    auto button = scene->getChild<Clip>("btnGo");
    auto caption = scene->getChild<TextField>("caption");
    auto flower = scene->getChildByName("flower");
    if (!bee || !button || !caption || !flower) {
        std::printf("the demo scene lacks a bee, a button, a caption or a flower\n");
        return 1;
    }

    // The bee drifts towards the flower on every frame, bobbing as it goes.
    const double startX = bee->x(), startY = bee->y();
    // A plain pointer, because the listener is stored in the bee itself and a shared pointer there
    // would be a cycle that never frees it. The place is computed from the start, not added up: at
    // frame count 40 the bee is 180 units to the right of startX.
    bee->on(Event::ENTER_FRAME, [raw = bee.get(), startX, startY, &host](Event&) {
        double t = double(host.clock().frameCount());
        raw->setPosition(startX + 4.5 * t, startY + 12 * std::sin(t / 4));
    });
    int clicks = 0;
    button->on(PointerEvent::CLICK, [&](Event&) {
        ++clicks;
        button->gotoAndStop("down");
        caption->setText("Tapped! The button went to its \"down\" frame, and this text was laid out again.");
    });

    host.runFrames(frames);
    std::printf(
        "ran %d frames (%.0f ms on the virtual clock): the bee's wings beat %d times, now on frame %d "
        "(\"%s\")\n",
        frames, host.clock().now(), beats, bee->currentFrame(), bee->currentLabel().c_str());

    // The point is given in the button's own coordinates and converted to the stage's, where taps
    // are aimed, so it stays on the button wherever the scene puts it.
    Point centre = button->localToGlobal({55, 20});
    // The click listener changes the count, the button's frame and the caption, so the reports
    // below must come after the tap.
    host.tap(centre.x, centre.y);
    std::printf("tapped the button at (%.0f, %.0f): %d click, button on \"%s\"\n", centre.x, centre.y, clicks,
                button->currentLabel().c_str());
    std::printf("caption in %.0f x %.0f px: %zu lines, text %.1f x %.1f\n", caption->boxWidth(),
                caption->boxHeight(), caption->layout().lines.size(), caption->textWidth(),
                caption->textHeight());
    for (const auto& line : caption->layout().lines)
        std::printf("  at (%.1f, %.1f) %6.1f wide: %s\n", line.x, line.baseline, line.width,
                    line.text.c_str());

    // Two measures side by side, the bounds of the flower's box in its own coordinates and the
    // extent of the pixels that actually show.
    std::printf("flower bounds %s, visible pixels %s\n", describe(flower->getBounds(flower.get())).c_str(),
                describe(Raster::visibleBounds(*flower)).c_str());
    // The bee lands: first where only the empty corners of the two boxes meet, then on the petals.
    bee->removeEventListeners(Event::ENTER_FRAME);
    for (Point offset : {Point(-58, -50), Point(-30, -22)}) {
        bee->setPosition(flower->x() + offset.x, flower->y() + offset.y);
        std::printf("bee at (%.0f, %.0f): boxes %s, pixels %s\n", bee->x(), bee->y(),
                    bee->hitTestObject(*flower) ? "overlap" : "apart",
                    Raster::overlap(*bee, *flower) ? "touch" : "do not touch");
    }

    std::filesystem::path out(shot);
    // A bare file name such as "a.png" has no parent folder to make. This form of
    // create_directories throws when a folder cannot be created, so such a failure does not reach
    // the message below.
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path());
    if (!host.screenshot(shot)) {
        std::printf("could not write %s\n", shot.c_str());
        return 1;
    }
    std::printf("picture of the stage: %s\n", shot.c_str());
    return 0;
}
