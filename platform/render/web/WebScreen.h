#pragma once

#include "platform/render/Screen.h"
#include "platform/render/web/WebCanvas.h"

namespace platform {

// Composes a frame on the page's canvas: each layer's offscreen canvas drawn through its matrix,
// one call to the page per layer. The browser turns and scales the layers; nothing is redrawn.
// The page's canvas keeps its pixels from frame to frame, so a frame of a few changed regions
// draws only inside them (through a clip).
class WebScreen : public Screen {
  public:
    explicit WebScreen(WebCanvas& canvas) : canvas_(canvas) {}

    void beginFrame(int width, int height, std::uint32_t backgroundRgb) override;
    void beginRegions(int width, int height, std::uint32_t backgroundRgb,
                      const std::vector<PixelBox>& regions) override;
    void drawLayer(const LayerPtr& layer, const Matrix& m, double alpha) override;
    void endFrame() override;
    // A canvas that was resized has lost its picture.
    std::uint64_t pixelsId() const override;
    bool composesRegions() const override { return true; }

  private:
    WebCanvas& canvas_;
    // Composes on the page's canvas, which keeps its pixels: clips frames of regions, and its
    // pixelsId stands for the canvas's picture while the canvas keeps its size.
    CanvasScreen regions_{canvas_, true};
    int width_ = -1, height_ = -1;  // of the canvas the last frame was composed on
};

}  // namespace platform
