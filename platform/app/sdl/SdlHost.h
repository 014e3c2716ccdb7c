#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Stage.h"
#include "platform/time/FrameClock.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace platform {

class DisplayRenderer;
class Screen;
class SoundManager;
class SdlWindowScreen;
class SdlScreen;
class StageLoop;

struct SdlHostOptions {
    std::string title = "Vandrosk";
    int width = 1024;  // window size in pixels (the stage's size)
    int height = 768;
    bool fullscreen = false;  // the desktop's full screen
    bool vsync = false;       // frames are paced by the frame rate either way
};

// The native host: one resizable SDL2 window whose pixel size is the stage's size, the stage and
// its frame clock, sound through SDL2_mixer as the sound manager of the run.
//
// - Every frame: the per-frame callback, then one clock tick (enter frame, timelines, frame
//   scripts, tweens, timers) and the picture, at the stage's frame rate.
// - The mouse and one touch at a time both reach the stage as pointer presses, moves and releases
//   (the stage makes the clicks), in stage pixels.
// - The kept rasters of a frame are composed as textures by the GPU. Where no GPU draws (SDL's
//   renderer is its software one, or the GL is a software rasteriser such as Mesa's llvmpipe),
//   cairo composes them into the window's own picture instead, only where it changed, and only
//   those rectangles go to the display. On Linux without a GPU device (/dev/dri) GL is not even
//   loaded to ask. VANDROSK_COMPOSE=textures or =cairo forces one way.
// - Resizing the window resizes the stage (RESIZE); losing and regaining focus deactivate and
//   activate it. Focus loss and quitting run the flush hook (by default every open persistent
//   store is written), so a player who leaves loses nothing.
class SdlHost {
  public:
    explicit SdlHost(const SdlHostOptions& options = SdlHostOptions());
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // False when no window could be made; error() then says why and nothing else works.
    bool ok() const { return window_ != nullptr; }
    const std::string& error() const { return error_; }

    Stage& stage() { return *stage_; }
    const StagePtr& stagePtr() const { return stage_; }
    FrameClock& clock() { return *clock_; }
    SoundManager& sound();
    DisplayRenderer& renderer();

    using FrameCallback = std::function<void()>;
    // Runs frames until a quit (the window closed, requestQuit()), then flushes. Returns 0, or 1
    // when there was no window.
    int run(FrameCallback perFrame = {});
    // Handles waiting input and runs one frame when one is due; false once a quit was asked for.
    bool step(const FrameCallback& perFrame = {});
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    void setFlushHook(std::function<void()> flush) { flush_ = std::move(flush); }
    void setFullscreen(bool on);
    bool fullscreen() const;

    // Draws the stage now and writes what the window shows as a PNG file.
    bool saveScreenshot(const std::string& path);

    // For what only SDL can do (an icon, a cursor).
    SDL_Window* window() const { return window_; }
    // True when cairo composes each frame into the window's picture (no GPU draws).
    bool composesOnePicture() const { return windowScreen_ != nullptr; }
    // "textures" or "cairo" (empty without a window).
    std::string composition() const { return textureScreen_ ? "textures" : windowScreen_ ? "cairo" : ""; }

  private:
    void chooseComposition(const SdlHostOptions& o);
    void handle(const SDL_Event& e);
    void syncStageSize();
    void render(const std::string& screenshotPath = "");
    void flush();
    void giveBackMemory();
    Point toStage(double windowX, double windowY) const;

    std::string error_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    // One of the two composes the frames; screen_ is that one.
    std::unique_ptr<SdlScreen> textureScreen_;
    std::unique_ptr<SdlWindowScreen> windowScreen_;
    Screen* screen_ = nullptr;
    std::unique_ptr<DisplayRenderer> renderer_;
    struct Parts;
    std::unique_ptr<Parts> parts_;
    StagePtr stage_;
    std::unique_ptr<FrameClock> clock_;
    std::unique_ptr<StageLoop> loop_;
    std::function<void()> flush_;
    bool quit_ = false;
    bool mouseDown_ = false;
    long long finger_ = -1;  // the touch that acts as the pointer
    int touchPoint_ = 0;
    bool screenshotOk_ = false;
};

}  // namespace platform
