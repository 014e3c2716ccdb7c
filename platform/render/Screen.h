#pragma once

#include <cstdint>

#include "platform/render/Canvas.h"

namespace platform {

// Where a frame is put together from rasters: the window's textures natively, a canvas in tests
// and for pictures. A layer is drawn through a matrix from its pixels to screen pixels; the
// display renderer only sends matrices that rotate, mirror and scale uniformly (no shear), which
// every screen can do without drawing the layer again.
class Screen {
  public:
    virtual ~Screen() = default;
    virtual void beginFrame(int width, int height, std::uint32_t backgroundRgb) = 0;
    virtual void drawLayer(const LayerPtr& layer, const Matrix& m, double alpha) = 0;
    virtual void endFrame() = 0;
    // The largest layer side the screen takes.
    virtual int maxLayerSize() const { return 8192; }
};

// A screen that composes on a canvas (the cairo image of a headless run, a test's picture).
class CanvasScreen : public Screen {
  public:
    explicit CanvasScreen(Canvas& canvas) : canvas_(canvas) {}

    void beginFrame(int, int, std::uint32_t backgroundRgb) override {
        canvas_.clear(Rgba::fromRgb(backgroundRgb));
    }
    void drawLayer(const LayerPtr& layer, const Matrix& m, double alpha) override {
        canvas_.save();
        canvas_.setTransform(m);
        canvas_.setImageSmoothing(true);
        canvas_.drawLayer(*layer, alpha);
        canvas_.restore();
    }
    void endFrame() override {}

  private:
    Canvas& canvas_;
};

}  // namespace platform
