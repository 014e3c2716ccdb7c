#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Stage.h"
#include "platform/time/FrameClock.h"

namespace platform {

class DisplayRenderer;
class SoundManager;
class StageLoop;
class WebCanvas;
class WebScreen;

struct WebHostOptions {
    // The canvas element to draw on: empty for the module's `canvas` (what the page handed to the
    // module's factory), else a CSS selector.
    std::string canvasSelector;
    // Stage pixels per CSS pixel; 0 takes the page's device pixel ratio, for sharp pictures on
    // dense screens.
    double pixelRatio = 0;
    // Where the bundled fonts are in the module's file system.
    std::string fontFolder = "/assets/fonts";
    // The keys of the persistent stores in the page's localStorage start with this.
    std::string storePrefix = "vandrosk:";
};

// The web host, one per page: the page's canvas element is the stage, whose size in pixels
// follows the element's size on the page; the frame clock runs on the browser's animation frames
// at the stage's frame rate; drawing is Canvas 2D, sound Web Audio, stores localStorage, links
// new tabs, and the host information comes from the page's address.
//
// - Pointer input: the mouse (its main button) and one touch at a time both reach the stage as
//   pointer presses, moves and releases in stage pixels, as they happen.
// - The page hidden or left, or its window losing focus, deactivates the stage and runs the flush
//   hook (by default every open persistent store is written); coming back activates it.
// - A page that sets a global `vandroskFrames = {work: [], dropped: 0}` (the test harness) gets the
//   milliseconds of every game frame pushed onto `work` (update and picture, the drawing waited
//   for) and the count of frames dropped after stalls in `dropped`.
// - The host installs the page's services on construction: the sound manager of the run, the
//   store medium, the link opener, the host information, the loading progress of the page's
//   packages and the pictures of display objects drawn by the canvas.
class WebHost {
  public:
    explicit WebHost(const WebHostOptions& options = WebHostOptions());
    ~WebHost();
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    // False when the page gave no canvas; error() then says why and nothing else works.
    bool ok() const { return canvas_ != nullptr; }
    const std::string& error() const { return error_; }

    Stage& stage() { return *stage_; }
    const StagePtr& stagePtr() const { return stage_; }
    FrameClock& clock() { return *clock_; }
    SoundManager& sound();
    // The page lets sound out: browsers keep it silent until the player first touches the page.
    bool soundRunning() const;
    DisplayRenderer& renderer();

    using FrameCallback = std::function<void()>;
    // Hands the frames to the browser: once the fonts have loaded, every animation frame runs one
    // frame when one is due (the per-frame callback, then one clock tick with the picture). The
    // page keeps running after main() so this does not return; it returns 1 at once when there
    // is no canvas.
    int run(FrameCallback perFrame = {});
    // Handles one animation frame by hand (tests); false until the fonts have loaded.
    bool step();

    void setFlushHook(std::function<void()> flush) { flush_ = std::move(flush); }

    // The page's side of the host (called from its event listeners).
    void pointer(int kind, double x, double y, bool mouse, int pointerId);
    void syncSize();
    void setActive(bool active);

  private:
    void render();
    void flush();

    std::string error_;
    struct Parts;
    std::unique_ptr<Parts> parts_;
    StagePtr stage_;
    std::unique_ptr<FrameClock> clock_;
    std::unique_ptr<StageLoop> loop_;
    std::unique_ptr<WebCanvas> canvas_;
    std::unique_ptr<WebScreen> screen_;
    std::unique_ptr<DisplayRenderer> renderer_;
    std::function<void()> flush_;
    FrameCallback perFrame_;
    double pixelRatio_;
    bool mouseDown_ = false;
    int touch_ = -1;  // the page's id of the touch that acts as the pointer
    int touchPoint_ = 0;
};

}  // namespace platform
