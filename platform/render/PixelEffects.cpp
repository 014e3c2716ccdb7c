/*
 * Recolours premultiplied pixels in place and adds a glow made from their alpha. The colour
 * transform takes a pixel to straight colour, clamps the channels and premultiplies again. The
 * glow copies the coverage into a float grid, blurs it there by repeated row and column passes,
 * and then blends the glow colour with pixels that are still the original ones.
 */
#include "platform/render/PixelEffects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

int clampByte(double v) {
    return static_cast<int>(std::clamp(std::lround(v), 0L, 255L));
}

// One box-blur pass along rows (step 1) or columns (step = width) of a w x h grid. Cells beyond
// the grid count as `outside`.
void boxPass(std::vector<float>& v, int w, int h, int window, bool alongRows, float outside) {
    if (window <= 1) return;
    // An even window has no middle cell, so the spare one goes after: a window of 4 takes 1 cell
    // before and 2 after.
    const int before = (window - 1) / 2, after = window - 1 - before;
    const int lines = alongRows ? h : w, length = alongRows ? w : h;
    const long step = alongRows ? 1 : w;
    std::vector<float> line(static_cast<std::size_t>(length));
    const float scale = 1.0f / static_cast<float>(window);
    for (int l = 0; l < lines; ++l) {
        float* start = v.data() + (alongRows ? static_cast<long>(l) * w : l);
        // The line is copied because results overwrite the grid while the sliding sum still has to
        // subtract the old values.
        for (int i = 0; i < length; ++i) line[static_cast<std::size_t>(i)] = start[i * step];
        auto at = [&](int i) { return i < 0 || i >= length ? outside : line[static_cast<std::size_t>(i)]; };
        float sum = 0;
        for (int i = -before; i <= after; ++i) sum += at(i);
        for (int i = 0; i < length; ++i) {
            start[i * step] = sum * scale;
            // Moves the window one cell on, so the cost per cell does not grow with the window.
            // For a window of 3 at i = 0, cell 2 enters and cell -1, outside the grid, leaves.
            sum += at(i + after + 1) - at(i - before);
        }
    }
}

}  // namespace

std::uint32_t PixelEffects::premultiply(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    // Adding 127 rounds to the nearest value, and no channel can exceed the alpha: 255 at alpha
    // 128 gives 128.
    auto ch = [&](int shift) { return (((argb >> shift) & 0xFF) * a + 127) / 255; };
    return (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

std::uint32_t PixelEffects::unpremultiply(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    auto ch = [&](int shift) {
        // The trip through premultiplied bytes loses precision: 200 at alpha 128 is stored as 100
        // and comes back as 199. The minimum holds channels larger than their alpha within a byte.
        return std::min<std::uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a);
    };
    return (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

void PixelEffects::colorTransform(const PixelView& px, const ColorTransform& ct) {
    if (ct.isIdentity()) return;
    for (int y = 0; y < px.height; ++y) {
        std::uint32_t* row = px.row(y);
        for (int x = 0; x < px.width; ++x) {
            // A fully transparent pixel arrives as zero in all channels, so a positive alphaOffset
            // makes it show the colour offsets alone.
            const std::uint32_t s = unpremultiply(row[x]);
            const int a = clampByte(((s >> 24) & 0xFF) * ct.alphaMultiplier + ct.alphaOffset);
            const int r = clampByte(((s >> 16) & 0xFF) * ct.redMultiplier + ct.redOffset);
            const int g = clampByte(((s >> 8) & 0xFF) * ct.greenMultiplier + ct.greenOffset);
            const int b = clampByte((s & 0xFF) * ct.blueMultiplier + ct.blueOffset);
            row[x] = premultiply((std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) |
                                 (std::uint32_t(g) << 8) | std::uint32_t(b));
        }
    }
}

int PixelEffects::glowReach(const GlowFilter& f) {
    const int passes = std::clamp(f.quality, 1, 15);
    // The larger blur sets one margin for both axes: quality 3 with blurs of 6 and 4 gives 9 + 1 =
    // 10 pixels. The quality is clamped as in glow(), so the two must change together.
    return static_cast<int>(std::ceil(passes * std::max(f.blurX, f.blurY) / 2.0)) + 1;
}

void PixelEffects::glow(const PixelView& px, const GlowFilter& f) {
    const int w = px.width, h = px.height;
    if (w <= 0 || h <= 0) return;
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    // The inner glow spreads the uncovered area (the outside counts as uncovered) into the drawing.
    std::vector<float> cover(n);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float a = (px.row(y)[x] >> 24) / 255.0f;
            cover[static_cast<std::size_t>(y) * w + x] = f.inner ? 1.0f - a : a;
        }
    const float outside = f.inner ? 1.0f : 0.0f;
    const int passes = std::clamp(f.quality, 1, 15);
    // A blur that rounds to 0 becomes a window of 1, which boxPass() skips, leaving that axis
    // sharp.
    const int windowX = std::max(1, static_cast<int>(std::lround(f.blurX)));
    const int windowY = std::max(1, static_cast<int>(std::lround(f.blurY)));
    for (int p = 0; p < passes; ++p) {
        boxPass(cover, w, h, windowX, true, outside);
        boxPass(cover, w, h, windowY, false, outside);
    }

    const float gr = ((f.color >> 16) & 0xFF) / 255.0f, gg = ((f.color >> 8) & 0xFF) / 255.0f,
                gb = (f.color & 0xFF) / 255.0f;
    const float strength = static_cast<float>(std::max(0.0, f.strength));
    const float glowAlpha = static_cast<float>(std::clamp(f.alpha, 0.0, 1.0));
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = px.row(y);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t o = row[x];
            const float oa = (o >> 24) / 255.0f, orr = ((o >> 16) & 0xFF) / 255.0f,
                        og = ((o >> 8) & 0xFF) / 255.0f, ob = (o & 0xFF) / 255.0f;
            // Strength is capped before alpha applies: coverage 0.3 at strength 4 gives 1.2, cut
            // to 1, and alpha 0.5 then makes it 0.5.
            const float g = std::min(1.0f, cover[static_cast<std::size_t>(y) * w + x] * strength) * glowAlpha;
            float ra, rr, rg, rb;
            if (!f.inner) {  // under the drawing
                // The glow fills just the part the drawing leaves open, so the alpha sum stays
                // within 1: a pixel of alpha 0.25 under a glow of 0.8 gets k = 0.6 and ends at
                // 0.85, or at 0.6 with knockout.
                const float k = g * (1 - oa);
                const float keep = f.knockout ? 0.0f : 1.0f;
                ra = oa * keep + k;
                rr = orr * keep + gr * k;
                rg = og * keep + gg * k;
                rb = ob * keep + gb * k;
            } else if (!f.knockout) {  // on the drawing, inside its coverage
                // The drawing's alpha stays and its colour fades towards the glow's. The glow
                // colour is multiplied by oa because the pixels are premultiplied.
                ra = oa;
                rr = gr * g * oa + orr * (1 - g);
                rg = gg * g * oa + og * (1 - g);
                rb = gb * g * oa + ob * (1 - g);
            } else {
                ra = g * oa;
                rr = gr * ra;
                rg = gg * ra;
                rb = gb * ra;
            }
            auto byte = [](float v) {
                // The added half makes the cast round to nearest; full 1.0 becomes 255.5 and is
                // clamped to 255.
                return static_cast<std::uint32_t>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f));
            };
            row[x] = (byte(ra) << 24) | (byte(rr) << 16) | (byte(rg) << 8) | byte(rb);
        }
    }
}

}  // namespace platform
