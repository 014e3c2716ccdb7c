/*
 * Stores images as rows of 32-bit pixels and composites one onto another through a matrix. Drawing
 * walks the destination, maps each pixel back into the source, samples it there and blends the
 * result over what is present. The display object at the end takes its bounds and hit area from
 * the image's size.
 */
#include "portal_sdk/util/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace portal_sdk {
namespace {
struct Rgba {
    double a, r, g, b;
};
// Alpha is scaled to 0..1 while colours stay 0..255: 0x80FF0000 gives a = 128/255, about 0.502,
// and r = 255.
Rgba unpack(std::uint32_t p) {
    return {double(p >> 24) / 255, double((p >> 16) & 255), double((p >> 8) & 255), double(p & 255)};
}
std::uint32_t pack(const Rgba& c) {
    auto byte = [](double v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
    return byte(c.a * 255) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}
}  // namespace

// Sides are clamped to 0..MAX_SIDE, so a negative one gives an empty image. The pixel count uses
// the clamped members, which must stay declared before pixels_.
BitmapData::BitmapData(int width, int height, std::uint32_t fill)
    : width_(std::clamp(width, 0, MAX_SIDE)),
      height_(std::clamp(height, 0, MAX_SIDE)),
      pixels_(static_cast<size_t>(width_) * height_, fill) {}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = argb;
}

// The source should be a different image, because pixels are overwritten while later ones are
// still being sampled.
void BitmapData::draw(const BitmapData& source, const platform::Matrix& transform, bool smoothing) {
    platform::Matrix inv = transform.inverted();
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            platform::Point s = inv.apply({x + 0.5, y + 0.5});
            Rgba src;
            if (smoothing) {
                // Shifts from pixel edges to pixel centres. At double scale, destination x = 1 has
                // its centre at 1.5 and maps to 0.75, so fx = 0.25: three quarters of source pixel
                // 0 and one quarter of pixel 1.
                double fx = s.x - 0.5, fy = s.y - 0.5;
                int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
                double tx = fx - x0, ty = fy - y0;
                if (s.x < 0 || s.y < 0 || s.x >= source.width() || s.y >= source.height()) continue;
                // Clamping repeats the border pixel when a neighbour falls outside the source.
                auto at = [&](int px, int py) {
                    return unpack(source.getPixel32(std::clamp(px, 0, source.width() - 1),
                                                    std::clamp(py, 0, source.height() - 1)));
                };
                Rgba c00 = at(x0, y0), c10 = at(x0 + 1, y0), c01 = at(x0, y0 + 1), c11 = at(x0 + 1, y0 + 1);
                auto mix = [&](double Rgba::*f) {
                    return (c00.*f * (1 - tx) + c10.*f * tx) * (1 - ty) +
                           (c01.*f * (1 - tx) + c11.*f * tx) * ty;
                };
                src = {mix(&Rgba::a), mix(&Rgba::r), mix(&Rgba::g), mix(&Rgba::b)};
            } else {
                int sx = static_cast<int>(std::floor(s.x)), sy = static_cast<int>(std::floor(s.y));
                if (sx < 0 || sy < 0 || sx >= source.width() || sy >= source.height()) continue;
                src = unpack(source.getPixel32(sx, sy));
            }
            if (src.a <= 0) continue;
            Rgba dst = unpack(pixels_[static_cast<size_t>(y) * width_ + x]);
            // Source-over blending with straight alpha. Half-transparent red 255 over opaque red 0
            // gives a = 1 and red 127.5. Dividing by a undoes the weighting.
            double a = src.a + dst.a * (1 - src.a);
            auto over = [&](double s, double d) {
                return a > 0 ? (s * src.a + d * dst.a * (1 - src.a)) / a : 0;
            };
            pixels_[static_cast<size_t>(y) * width_ + x] =
                pack({a, over(src.r, dst.r), over(src.g, dst.g), over(src.b, dst.b)});
        }
    }
}

platform::Rectangle Bitmap::ownBoundsUnder(const platform::Matrix& m) const {
    if (!data_) return {};
    return m.transformRect({0, 0, double(data_->width()), double(data_->height())});
}

// The right and bottom edges are excluded. Pixel alpha isn't consulted, so transparent areas count
// as hits.
bool Bitmap::ownHitLocal(const platform::Point& p) const {
    return data_ && p.x >= 0 && p.y >= 0 && p.x < data_->width() && p.y < data_->height();
}

}  // namespace portal_sdk
