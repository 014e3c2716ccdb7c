#pragma once

#include "platform/render/Screen.h"

namespace platform {

class WebCanvas;

// Composes a frame on the page's canvas: each layer's offscreen canvas drawn through its matrix,
// one call to the page per layer. The browser turns and scales the layers; nothing is redrawn.
class WebScreen : public Screen {
  public:
    explicit WebScreen(WebCanvas& canvas) : canvas_(canvas) {}

    void beginFrame(int width, int height, std::uint32_t backgroundRgb) override;
    void drawLayer(const LayerPtr& layer, const Matrix& m, double alpha) override;
    void endFrame() override {}

  private:
    WebCanvas& canvas_;
};

}  // namespace platform
