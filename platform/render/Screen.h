#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/ContentVersion.h"
#include "platform/render/Canvas.h"

namespace platform {

// A rectangle of whole pixels.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    // The part that lies within a picture of this size (empty when none does).
    PixelBox clippedTo(int width, int height) const {
        const int x0 = x > 0 ? x : 0, y0 = y > 0 ? y : 0;
        const int x1 = right() < width ? right() : width, y1 = bottom() < height ? bottom() : height;
        if (x1 <= x0 || y1 <= y0) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    bool operator==(const PixelBox& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
    bool operator!=(const PixelBox& o) const { return !(*this == o); }
};

// Where a frame is put together from rasters: the window's textures natively, a canvas in tests
// and for pictures. A layer is drawn through a matrix from its pixels to screen pixels; the
// display renderer only sends matrices that rotate, mirror and scale uniformly (no shear), which
// every screen can do without drawing the layer again.
//
// Most frames of the game change a few small regions. A screen that still shows the last frame
// composed on it says so through pixelsId(): the renderer then composes nothing at all when
// nothing changed, and, where the screen composesRegions(), only the regions that changed.
class Screen {
  public:
    virtual ~Screen() = default;
    // A whole frame.
    virtual void beginFrame(int width, int height, std::uint32_t backgroundRgb) = 0;
    // A frame of which only the regions are composed (every layer drawn until endFrame is cut to
    // them); the rest of the picture stays as the last frame left it. Only called on screens that
    // compose regions and still show the last frame.
    virtual void beginRegions(int width, int height, std::uint32_t backgroundRgb,
                              const std::vector<PixelBox>& regions) {
        (void)regions;
        beginFrame(width, height, backgroundRgb);
    }
    virtual void drawLayer(const LayerPtr& layer, const Matrix& m, double alpha) = 0;
    virtual void endFrame() = 0;
    // The largest layer side the screen takes.
    virtual int maxLayerSize() const { return 8192; }

    // A number that stays the same while what the screen shows is the last frame composed on it
    // (unique for the run), and 0 for a screen that starts every frame blank. It changes when the
    // shown picture is lost (a resize, a lost device).
    virtual std::uint64_t pixelsId() const { return 0; }
    virtual bool composesRegions() const { return false; }
    // A screen that turns and scales layers itself at no cost (a GPU) takes every layer through
    // its own matrix; every other screen is given layers that it only moves by whole pixels (the
    // renderer resamples the others onto the screen's pixel grid first, and keeps that).
    virtual bool transformsLayers() const { return false; }
};

// A screen that composes on a canvas (the cairo image of a headless run, a test's picture). By
// default every frame is composed whole, as on a fresh canvas; a screen that keeps its canvas
// from frame to frame (the window's picture) composes only what changed.
class CanvasScreen : public Screen {
  public:
    explicit CanvasScreen(Canvas& canvas, bool keepsPixels = false) : canvas_(canvas), keeps_(keepsPixels) {}

    void beginFrame(int, int, std::uint32_t backgroundRgb) override {
        canvas_.clear(Rgba::fromRgb(backgroundRgb));
    }
    void beginRegions(int, int, std::uint32_t backgroundRgb, const std::vector<PixelBox>& regions) override {
        canvas_.save();
        canvas_.setTransform(Matrix());
        canvas_.beginPath();
        for (const PixelBox& r : regions) canvas_.rect(r.x, r.y, r.w, r.h);
        // The background is opaque: filling replaces what the regions showed.
        canvas_.fill(Rgba::fromRgb(backgroundRgb), FillRule::NonZero);
        canvas_.clip(FillRule::NonZero);
        clipped_ = true;
    }
    void drawLayer(const LayerPtr& layer, const Matrix& m, double alpha) override {
        canvas_.save();
        canvas_.setTransform(m);
        canvas_.setImageSmoothing(true);
        canvas_.drawLayer(*layer, alpha);
        canvas_.restore();
    }
    void endFrame() override {
        if (clipped_) canvas_.restore();
        clipped_ = false;
    }
    std::uint64_t pixelsId() const override { return keeps_ ? id_.value() : 0; }
    bool composesRegions() const override { return keeps_; }

  private:
    Canvas& canvas_;
    bool keeps_;
    bool clipped_ = false;
    ContentVersion id_;
};

}  // namespace platform
