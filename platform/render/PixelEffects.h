#pragma once

#include <cstdint>

#include "platform/display/ColorTransform.h"

namespace platform {

// A view of premultiplied 0xAARRGGBB pixels (a layer's), rows `stride` words apart.
struct PixelView {
    std::uint32_t* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    std::uint32_t* row(int y) const { return data + static_cast<long>(y) * stride; }
};

// Pixel operations that no drawing call expresses; every backend runs them on its layers' pixels.
struct PixelEffects {
    // Applied to each pixel's straight colour: c' = c * multiplier + offset.
    static void colorTransform(const PixelView& pixels, const ColorTransform& ct);
    // A glow of the pixels' coverage (a box blur of blurX by blurY, `quality` times, scaled by
    // strength): outside the drawn pixels, or inside them when inner; knockout keeps only the glow.
    // The glow reaches at most glowReach() pixels beyond the drawing, which the layer must leave.
    static void glow(const PixelView& pixels, const GlowFilter& filter);
    static int glowReach(const GlowFilter& filter);

    static std::uint32_t premultiply(std::uint32_t argb);
    static std::uint32_t unpremultiply(std::uint32_t premultiplied);
};

}  // namespace platform
