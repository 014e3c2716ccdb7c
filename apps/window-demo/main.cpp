// Shows one symbol of an asset library in the native window. Clicking a clip with several frames
// (a button) moves it to its next frame; every click is written to the standard output.
//
//   window-demo [--library DIR] [--symbol NAME] [--size WxH] [--fullscreen]
//                 [--frames N] [--screenshot FILE.png]

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/app/sdl/SdlHost.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/display/Clip.h"
#include "platform/events/PointerEvent.h"

using namespace platform;

namespace {

// What parse() fills in from the command line. An option that is not given keeps its default here,
// and one given twice keeps the later value.
struct Options {
    std::string library = std::string(VANDROSK_SOURCE_DIR) + "/tests/fixtures/render";
    std::string symbol = "Fixture_Scene";
    SdlHostOptions window;
    long frames = 0;  // 0: until the window is closed
    // Empty: no picture is saved.
    std::string screenshot;
};

const char* USAGE =
    "usage: window-demo [--library DIR] [--symbol NAME] [--size WxH] [--fullscreen] [--frames N] "
    "[--screenshot FILE.png]\n";

// Fills `o` from left to right and returns true when the whole line was read. False has two
// meanings, told apart by `problem`: a message there is a usage error, while an empty one means
// that help was asked for. On false, `o` may be half filled.
bool parse(int argc, char** argv, Options& o, std::string& problem) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Steps `i` on to the value, so the loop does not read it again as an option. At the end
        // of the line it gives null and leaves `i` alone.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--fullscreen") {
            o.window.fullscreen = true;
        } else if (arg == "--help" || arg == "-h") {
            problem.clear();
            return false;
        } else if (arg == "--library" || arg == "--symbol" || arg == "--size" || arg == "--frames" ||
                   arg == "--screenshot") {
            const char* v = value();
            if (!v) {
                problem = arg + " needs a value";
                return false;
            }
            if (arg == "--library") o.library = v;
            if (arg == "--symbol") o.symbol = v;
            if (arg == "--screenshot") o.screenshot = v;
            if (arg == "--frames") {
                char* end = nullptr;
                o.frames = std::strtol(v, &end, 10);
                // `end` stops at the first character that is not part of the number: "12x" leaves
                // it at "x" and is refused.
                if (*end || o.frames < 0) {
                    problem = "--frames needs a whole number, not " + std::string(v);
                    return false;
                }
            }
            if (arg == "--size") {
                int w = 0, h = 0;
                char tail = 0;
                // The %c catches anything after the height: "800x600" fills two fields and passes,
                // "800x600p" fills three and is refused, as is "800", which fills one.
                if (std::sscanf(v, "%dx%d%c", &w, &h, &tail) != 2 || w < 16 || h < 16 || w > 16384 ||
                    h > 16384) {
                    problem = "--size needs WIDTHxHEIGHT between 16 and 16384, not " + std::string(v);
                    return false;
                }
                o.window.width = w;
                o.window.height = h;
            }
        } else {
            problem = "unknown option " + arg;
            return false;
        }
    }
    return true;
}

// The clip with several frames that a click on this object presses, if any.
Clip* pressable(DisplayObject* target) {
    // Climbs from the clicked object through its parents, so a click on a shape inside a button
    // finds the button. Playing clips are passed over, and a null target gives null.
    for (DisplayObject* n = target; n; n = n->parent())
        if (auto* clip = dynamic_cast<Clip*>(n); clip && clip->totalFrames() > 1 && !clip->isPlaying())
            return clip;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    options.window.title = "Window demo";
    std::string problem;
    if (!parse(argc, argv, options, problem)) {
        if (!problem.empty()) std::fprintf(stderr, "window-demo: %s\n", problem.c_str());
        // Help that was asked for goes to the standard output with exit code 0; after an error the
        // usage follows the message to stderr, with code 2.
        std::fputs(USAGE, problem.empty() ? stdout : stderr);
        return problem.empty() ? 0 : 2;
    }

    SdlHost host(options.window);
    if (!host.ok()) {
        std::fprintf(stderr, "window-demo: %s\n", host.error().c_str());
        return 1;
    }
    Stage& stage = host.stage();
    stage.setScaleMode(StageScaleMode::NoScale);
    stage.setAlign(StageAlign::TopLeft);
    stage.setColor(0x202020);

    auto library = SymbolLibrary::make();
    library->loadFolder(options.library);
    // Must follow loadFolder(): the rate is taken from the loaded library.
    stage.setFrameRate(library->frameRate());
    stage.addChild(library->create(options.symbol));

    stage.addEventListener(PointerEvent::CLICK, [](Event& e) {
        auto& click = static_cast<PointerEvent&>(e);
        auto* target = dynamic_cast<DisplayObject*>(e.target());
        Clip* button = pressable(target);
        const std::string name = button ? button->name() : target ? target->name() : "";
        std::printf("click %s at %d,%d\n", name.empty() ? "(stage)" : name.c_str(), int(click.stageX),
                    int(click.stageY));
        // Into a pipe or a file the output is buffered, so without this a reader would see the
        // clicks late.
        std::fflush(stdout);
        // Frames count from 1 and wrap round: with three frames, 1 goes to 2, 2 to 3, and 3 to 3 %
        // 3 + 1 = 1.
        if (button) button->gotoAndStop(button->currentFrame() % button->totalFrames() + 1);
    });

    long frames = 0;
    const int code = host.run([&] {
        // With --frames 3 the fourth call asks to quit. At 0 the count is not even kept.
        if (options.frames > 0 && ++frames > options.frames) host.requestQuit();
    });
    // Taken once the loop has ended, while the host still exists; a failed save replaces the
    // loop's exit code with 1.
    if (!options.screenshot.empty() && !host.saveScreenshot(options.screenshot)) return 1;
    return code;
}
