#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Geometry.h"
#include "platform/display/TextLayout.h"

namespace platform {

class Layer;

// A colour with straight (not premultiplied) alpha, every channel 0..1.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;

    static Rgba fromRgb(std::uint32_t rgb, double alpha = 1) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
    }
};

enum class FillRule { EvenOdd, NonZero };

// How drawn pixels combine with those already there (the Canvas 2D operations of the same names).
enum class CompositeOp {
    SourceOver,      // on top
    DestinationIn,   // keeps what is there only where the new pixels are (masks)
    DestinationOut,  // keeps what is there only where the new pixels are not
};

struct StrokeStyle {
    double width = 1;
    Rgba color;
    bool roundCaps = true;   // else butt caps
    bool roundJoins = true;  // else mitre joins
};

// The drawing surface every backend provides, shaped like an HTML canvas's 2D context so that a
// Canvas 2D backend maps onto it call for call: a transform stack, paths, fills and strokes,
// clipping, text of lines already laid out by the platform, and offscreen layers.
//
// Coordinates are user units mapped by the current transform to device pixels. Paths are built in
// user units at the time of each call, as in Canvas 2D.
class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    // Saves and restores the transform, clip, global alpha and composite operation.
    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void setTransform(const Matrix& m) = 0;
    virtual void setGlobalAlpha(double alpha) = 0;
    virtual void setCompositeOperation(CompositeOp op) = 0;
    // Bilinear sampling of drawn layers (else nearest pixel).
    virtual void setImageSmoothing(bool smooth) = 0;

    // Every pixel becomes this colour, whatever the transform and the clip.
    virtual void clear(const Rgba& color) = 0;

    virtual void beginPath() = 0;
    virtual void moveTo(double x, double y) = 0;
    virtual void lineTo(double x, double y) = 0;
    virtual void quadraticCurveTo(double cx, double cy, double x, double y) = 0;
    virtual void bezierCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) = 0;
    virtual void closePath() = 0;
    virtual void rect(double x, double y, double w, double h) = 0;

    // Both keep the path, so one path can be filled and then stroked.
    virtual void fill(const Rgba& color, FillRule rule) = 0;
    virtual void stroke(const StrokeStyle& style) = 0;
    // Narrows the clip to the path.
    virtual void clip(FillRule rule) = 0;

    // One laid-out line: the glyphs from (line.x, line.baseline), each advanced by the platform's
    // own font metrics (advance plus kerning), so lines end where the layout measured them.
    virtual void fillText(const TextLine& line, const TextFormat& format, const Rgba& color) = 0;

    // The layer with its pixel (0, 0) at the user origin, one unit per pixel.
    virtual void drawLayer(const Layer& layer, double alpha = 1) = 0;
};

// An offscreen picture: a canvas of its own and direct access to its pixels, premultiplied
// 0xAARRGGBB words, for effects (glow, colour transforms) and for upload to a screen.
class Layer {
  public:
    virtual ~Layer() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual Canvas& canvas() = 0;

    // Pixels for reading and writing: rows of width() words, stride() words apart. Call
    // pixelsChanged() after writing, before drawing on or with the layer again.
    virtual std::uint32_t* pixels() = 0;
    virtual const std::uint32_t* pixels() const = 0;
    virtual int stride() const = 0;
    virtual void pixelsChanged() = 0;

    // Counts changes of the picture, for screens that keep copies (textures). Whoever draws on a
    // layer calls touch() when done.
    std::uint64_t version() const { return version_; }
    void touch() { ++version_; }

  private:
    std::uint64_t version_ = 0;
};

using LayerPtr = std::shared_ptr<Layer>;

// Makes the layers of one backend.
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    // A transparent layer; sizes below 1 become 1.
    virtual LayerPtr createLayer(int width, int height) = 0;
    // A layer on pixels that the caller owns (premultiplied words, strideBytes apart), or null
    // when the backend cannot draw on memory of its caller. The layer holds `owner` (what holds
    // the pixels) while it lives; without one, the caller keeps the pixels while the layer lives.
    virtual LayerPtr layerOn(std::uint32_t* pixels, int width, int height, int strideBytes,
                             std::shared_ptr<const void> owner = nullptr) {
        (void)pixels, (void)width, (void)height, (void)strideBytes, (void)owner;
        return nullptr;
    }
};

}  // namespace platform
