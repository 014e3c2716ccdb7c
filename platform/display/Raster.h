#pragma once

#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Geometry.h"

namespace platform {

class DisplayObject;

// Premultiplied RGBA (0..1) over the device pixels [left, left + width) x [top, top + height).
struct RasterSurface {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<float> rgba;

    RasterSurface() = default;
    RasterSurface(int l, int t, int w, int h);
    bool contains(int x, int y) const {
        return x >= left && y >= top && x < left + width && y < top + height;
    }
    // 0 outside the surface.
    float alphaAt(int x, int y) const;
    float* pixel(int x, int y) {
        return &rgba[(std::size_t(y - top) * std::size_t(width) + std::size_t(x - left)) * 4];
    }
    const float* pixel(int x, int y) const {
        return &rgba[(std::size_t(y - top) * std::size_t(width) + std::size_t(x - left)) * 4];
    }
};

// The portable coverage rasteriser: the same pixels on every build, for the decisions the game
// makes from pixels and for headless pictures.
//
// What it draws of a subtree: vector drawings (fills with either rule, strokes with round joins
// and caps), text fields (glyph outlines of the bundled fonts), bitmaps, with every transform,
// colour transform, opacity, mask and glow on the way. The source itself is drawn whatever its own
// visibility; hidden descendants and objects serving as masks are left out. Anti-aliased edges
// come from 16 sub-scanlines per pixel row with exact coverage along each.
class Raster {
  public:
    // Draws source's content (its own transform, opacity and visibility left out) through the
    // matrix, from source coordinates to device pixels.
    static void draw(RasterSurface& target, const DisplayObject& source, const Matrix& matrix,
                     const ColorTransform& colorTransform = ColorTransform(), bool smoothing = false);

    // The bounds of the object's drawn pixels in its own coordinates: its content is drawn at its
    // own scale onto a transparent grid laid over its bounds, and the smallest rectangle of
    // pixels that are not fully transparent is mapped back. Empty at (0, 0) when nothing shows.
    static Rectangle visibleBounds(const DisplayObject& object);

    // Pixel-exact overlap on the stage's pixel grid: false unless the two objects' stage bounding
    // boxes intersect; then both are drawn with their whole chain of transforms and colour
    // transforms but at full opacity (visibility is not tested), and the answer is whether some
    // pixel is not fully transparent in both.
    static bool overlap(const DisplayObject& first, const DisplayObject& second);

    // The alpha a pixel stores once written to 8 bits.
    static int alpha8(float a) { return static_cast<int>(a * 255.0f + 0.5f); }
};

}  // namespace platform
