#include "platform/app/sdl/SdlHost.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>

#include "platform/app/FramePacer.h"
#include "platform/app/StageLoop.h"
#include "platform/app/sdl/SdlScreen.h"
#include "platform/app/sdl/SdlWindowScreen.h"
#include "platform/host/DebugOutput.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/cairo/CairoBackend.h"
#include "platform/render/cairo/CairoPictures.h"
#include "platform/sound/SoundManager.h"
#include "platform/sound/sdl/SdlMixerBackend.h"
#include "platform/store/PersistentStore.h"

namespace platform {

struct SdlHost::Parts {
    CairoBackend backend;
    std::unique_ptr<SoundManager> sound;
    FramePacer pacer;
};

SdlHost::SdlHost(const SdlHostOptions& o)
    : parts_(std::make_unique<Parts>()),
      stage_(std::make_shared<Stage>(std::max(1, o.width), std::max(1, o.height))),
      clock_(std::make_unique<FrameClock>(stage_->frameRate())),
      flush_([] { PersistentStore::flushAll(); }) {
    stage_->setInputMode(InputMode::TouchPoint);
#ifdef __GLIBC__
    // Pictures and sounds of many kilobytes get pages of their own, which go back to the system
    // when they are freed (glibc would otherwise raise this threshold as they come and go, and
    // keep their memory in its heap).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // A touch must not also arrive as a mouse press, nor the mouse as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("no window: ") + SDL_GetError();
        DebugOutput::write(error_);
        return;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               stage_->stageWidth(), stage_->stageHeight(), flags);
    if (window_) chooseComposition(o);
    if (!window_ || !screen_) {
        error_ = std::string("no window: ") + SDL_GetError();
        DebugOutput::write(error_);
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return;
    }
    renderer_ = std::make_unique<DisplayRenderer>(parts_->backend);
    parts_->sound = std::make_unique<SoundManager>(std::make_shared<SdlMixerBackend>());
    parts_->pacer.setFrameRate(stage_->frameRate());
    syncStageSize();

    loop_ = std::make_unique<StageLoop>(*clock_, stage_);
    clock_->addHook(FrameClock::Phase::Render, [this] { render(); });
    // Snapshots of the screen are what the player sees: drawn like the screen.
    CairoPictures::install();
}

namespace {

// The name the GL driver gives itself, with the renderer's context current ("" when unknown).
std::string glRendererName() {
    using GetString = const unsigned char*(SDLCALL*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Whether the machine may have a GPU at all: on Linux every GPU driver makes a device under
// /dev/dri. Without one, loading GL only to learn that it draws on the CPU would cost tens of
// megabytes of driver for nothing.
bool mayHaveGpu() {
#ifdef __linux__
    std::error_code ignored;
    return std::filesystem::exists("/dev/dri", ignored);
#else
    return true;
#endif
}

// Mesa's drivers that draw on the CPU.
bool softwareGl(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (name.find(cpu) != std::string::npos) return true;
    return false;
}

}  // namespace

// Textures for every raster where a GPU composes them; where the renderer draws on the CPU (SDL's
// software renderer, or a GL that is a software rasteriser, which SDL still calls accelerated),
// cairo composes into the window's own picture, only where it changed.
void SdlHost::chooseComposition(const SdlHostOptions& o) {
    const char* env = SDL_getenv("VANDROSK_COMPOSE");
    const std::string forced = env ? env : "";
    const Uint32 vsync = o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (forced == "textures" || (forced != "cairo" && mayHaveGpu())) {
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
        if (!sdlRenderer_ && forced == "textures")
            sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | vsync);
        SDL_RendererInfo info{};
        if (sdlRenderer_ && SDL_GetRendererInfo(sdlRenderer_, &info) == 0) {
            const std::string name = info.name ? info.name : "";
            const std::string gl = name.rfind("opengl", 0) == 0 ? glRendererName() : "";
            const bool cpu = (info.flags & SDL_RENDERER_SOFTWARE) || softwareGl(gl);
            if (cpu && forced != "textures") {
                SDL_DestroyRenderer(sdlRenderer_);
                sdlRenderer_ = nullptr;
            }
        }
    }
    if (sdlRenderer_) {
        textureScreen_ = std::make_unique<SdlScreen>(sdlRenderer_);
        screen_ = textureScreen_.get();
    } else {
        // The window's own picture, not one that SDL would show through a GL texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!SDL_GetWindowSurface(window_)) return;
        windowScreen_ = std::make_unique<SdlWindowScreen>(window_);
        screen_ = windowScreen_.get();
    }
    // Asking what can be made leaves errors behind that are none.
    SDL_ClearError();
}

SdlHost::~SdlHost() {
    // The game hangs below the stage; it goes while the clock and the window still exist.
    stage_->removeChildren();
    if (!window_) return;
    CairoPictures::uninstall();
    loop_.reset();
    // Textures and rasters go before the renderer that holds them, sound before SDL ends.
    renderer_.reset();
    screen_ = nullptr;
    textureScreen_.reset();
    windowScreen_.reset();
    parts_->sound.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

SoundManager& SdlHost::sound() {
    return parts_->sound ? *parts_->sound : SoundManager::current();
}

DisplayRenderer& SdlHost::renderer() {
    return *renderer_;
}

int SdlHost::run(FrameCallback perFrame) {
    if (!ok()) return 1;
    while (step(perFrame)) {
        const double wait = parts_->pacer.waitMs(SDL_GetTicks64());
        SDL_Event e;
        if (wait > 0 && SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(wait)))) handle(e);
    }
    flush();
    return 0;
}

bool SdlHost::step(const FrameCallback& perFrame) {
    if (!ok()) return false;
    SDL_Event e;
    while (!quit_ && SDL_PollEvent(&e)) handle(e);
    if (quit_) return false;
    if (stage_->frameRate() != parts_->pacer.frameRate()) {
        parts_->pacer.setFrameRate(stage_->frameRate());
        clock_->setFrameRate(stage_->frameRate());
    }
    if (parts_->pacer.due(static_cast<double>(SDL_GetTicks64()))) {
        if (perFrame) perFrame();
        clock_->tick();
        giveBackMemory();
    }
    return !quit_;
}

Point SdlHost::toStage(double wx, double wy) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    return {wx * stage_->stageWidth() / std::max(1, ww), wy * stage_->stageHeight() / std::max(1, wh)};
}

void SdlHost::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quit_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            stage_->setActive(false);
            flush();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            stage_->setActive(true);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (windowScreen_) windowScreen_->surfaceLost();
                    syncStageSize();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    stage_->setActive(false);
                    flush();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    stage_->setActive(true);
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    renderer_->invalidate();
                    render();
                    break;
                default:
                    break;
            }
            break;
        case SDL_RENDER_DEVICE_RESET:
        case SDL_RENDER_TARGETS_RESET:
            if (textureScreen_) textureScreen_->forgetTextures();
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && finger_ < 0) {
                const Point p = toStage(e.motion.x, e.motion.y);
                stage_->pointerMove(p.x, p.y, 0);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && finger_ < 0 &&
                !mouseDown_) {
                mouseDown_ = true;
                const Point p = toStage(e.button.x, e.button.y);
                stage_->pointerDown(p.x, p.y, 0);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                const Point p = toStage(e.button.x, e.button.y);
                stage_->pointerUp(p.x, p.y, 0);
            }
            break;
        case SDL_FINGERDOWN:
            // One touch is the pointer; other fingers are ignored until it lifts.
            if (finger_ < 0 && !mouseDown_) {
                finger_ = static_cast<long long>(e.tfinger.fingerId);
                ++touchPoint_;
                stage_->pointerDown(e.tfinger.x * stage_->stageWidth(), e.tfinger.y * stage_->stageHeight(),
                                    touchPoint_);
            }
            break;
        case SDL_FINGERMOTION:
            if (static_cast<long long>(e.tfinger.fingerId) == finger_)
                stage_->pointerMove(e.tfinger.x * stage_->stageWidth(), e.tfinger.y * stage_->stageHeight(),
                                    touchPoint_);
            break;
        case SDL_FINGERUP:
            if (static_cast<long long>(e.tfinger.fingerId) == finger_) {
                finger_ = -1;
                stage_->pointerUp(e.tfinger.x * stage_->stageWidth(), e.tfinger.y * stage_->stageHeight(),
                                  touchPoint_);
            }
            break;
        default:
            break;
    }
}

void SdlHost::syncStageSize() {
    int w = 0, h = 0;
    if (!sdlRenderer_ || SDL_GetRendererOutputSize(sdlRenderer_, &w, &h) != 0 || w <= 0 || h <= 0)
        SDL_GetWindowSizeInPixels(window_, &w, &h);
    stage_->setSize(std::max(1, w), std::max(1, h));
}

void SdlHost::render(const std::string& screenshotPath) {
    if (!ok()) return;
    if (!screenshotPath.empty()) renderer_->invalidate();
    renderer_->renderFrame(*stage_, *screen_);
    // Nothing changed: the window goes on showing the last frame.
    if (!renderer_->lastFrame().composed) return;
    if (windowScreen_) {
        // The screen has put the frame on the window already.
        if (screenshotPath.empty()) return;
        screenshotOk_ = windowScreen_->picture() && windowScreen_->picture()->writePng(screenshotPath);
        if (!screenshotOk_) DebugOutput::write("screenshot not written: " + screenshotPath);
        return;
    }
    if (!screenshotPath.empty()) {
        // Read back before the present: afterwards the back buffer's content is undefined.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
        CairoLayer shot(w, h);
        screenshotOk_ = SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot.pixels(),
                                             shot.stride() * 4) == 0;
        if (screenshotOk_) {
            shot.pixelsChanged();
            screenshotOk_ = shot.writePng(screenshotPath);
        }
        if (!screenshotOk_) DebugOutput::write("screenshot not written: " + screenshotPath);
    }
    SDL_RenderPresent(sdlRenderer_);
}

bool SdlHost::saveScreenshot(const std::string& path) {
    if (!ok() || path.empty()) return false;
    render(path);
    return screenshotOk_;
}

// Pictures of many megabytes come and go (rasters, screen snapshots, a scene's art), and glibc
// keeps what they leave behind in its heap, where it would stay ours for good: every few seconds
// the free part goes back to the system.
void SdlHost::giveBackMemory() {
#ifdef __GLIBC__
    constexpr std::uint64_t EVERY_FRAMES = 150;
    if (clock_->frameCount() % EVERY_FRAMES == 0) malloc_trim(0);
#endif
}

void SdlHost::flush() {
    if (flush_) flush_();
}

void SdlHost::setFullscreen(bool on) {
    if (ok()) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlHost::fullscreen() const {
    return ok() &&
           (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

}  // namespace platform
