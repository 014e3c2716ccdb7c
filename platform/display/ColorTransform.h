#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Per-channel multipliers and offsets: c' = c * multiplier + offset, offsets in 0..255 units.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    // this applied first, then the parent's transform `outer`.
    ColorTransform then(const ColorTransform& outer) const {
        ColorTransform r;
        r.redMultiplier = redMultiplier * outer.redMultiplier;
        r.greenMultiplier = greenMultiplier * outer.greenMultiplier;
        r.blueMultiplier = blueMultiplier * outer.blueMultiplier;
        r.alphaMultiplier = alphaMultiplier * outer.alphaMultiplier;
        r.redOffset = redOffset * outer.redMultiplier + outer.redOffset;
        r.greenOffset = greenOffset * outer.greenMultiplier + outer.greenOffset;
        r.blueOffset = blueOffset * outer.blueMultiplier + outer.blueOffset;
        r.alphaOffset = alphaOffset * outer.alphaMultiplier + outer.alphaOffset;
        return r;
    }
    bool operator==(const ColorTransform& o) const {
        return redMultiplier == o.redMultiplier && greenMultiplier == o.greenMultiplier &&
               blueMultiplier == o.blueMultiplier && alphaMultiplier == o.alphaMultiplier &&
               redOffset == o.redOffset && greenOffset == o.greenOffset && blueOffset == o.blueOffset &&
               alphaOffset == o.alphaOffset;
    }
};

// A glow around (or, with `inner`, inside) the drawn pixels of an object.
struct GlowFilter {
    std::uint32_t color = 0xFF0000;  // 0xRRGGBB
    double alpha = 1;
    double blurX = 6, blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;  // draw only the glow, not the object
};

using FilterList = std::vector<GlowFilter>;

}  // namespace platform
