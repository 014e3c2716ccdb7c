#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Screen.h"

struct SDL_Window;
struct SDL_Surface;

namespace platform {

class CairoLayer;

// Composes every frame with cairo straight into the window's own picture (its surface in memory,
// which the display shares) and hands the display only the rectangles that changed. Where no GPU
// draws (a software GL, or none), this is the cheapest way to the screen: a frame of a few small
// changes costs a few small copies, and one in which nothing changed costs nothing.
class SdlWindowScreen : public Screen {
  public:
    explicit SdlWindowScreen(SDL_Window* window);
    ~SdlWindowScreen() override;
    SdlWindowScreen(const SdlWindowScreen&) = delete;
    SdlWindowScreen& operator=(const SdlWindowScreen&) = delete;

    void beginFrame(int width, int height, std::uint32_t backgroundRgb) override;
    void beginRegions(int width, int height, std::uint32_t backgroundRgb,
                      const std::vector<PixelBox>& regions) override;
    void drawLayer(const LayerPtr& layer, const Matrix& m, double alpha) override;
    void endFrame() override;
    std::uint64_t pixelsId() const override { return frame_ ? shown_.value() : 0; }
    bool composesRegions() const override { return true; }

    // The window's surface is gone (the window was resized): the next frame takes the new one.
    void surfaceLost();
    // What the window shows (null before the first frame).
    const CairoLayer* picture() const { return frame_.get(); }

  private:
    bool prepare();

    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;
    void* surfacePixels_ = nullptr;
    int surfaceWidth_ = 0, surfaceHeight_ = 0;
    // On the surface's pixels when they are cairo's words, else a picture of our own that is
    // converted into the surface where it changed.
    std::unique_ptr<CairoLayer> frame_;
    bool onSurface_ = false;
    std::unique_ptr<CanvasScreen> canvas_;
    std::vector<PixelBox> regions_;  // empty: the whole frame
    bool drawing_ = false;
    ContentVersion shown_;
};

}  // namespace platform
