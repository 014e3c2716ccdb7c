/*
 * Keeps a row-by-row grid of packed ARGB pixels, edits it directly and composites display objects
 * onto it. A draw goes first to the one hook shared by all bitmaps; if there is none or it
 * declines, the pixels are expanded to premultiplied floats, drawn over by the rasteriser and
 * packed back. Writes that take effect bump the version, so caches keyed on it notice the change.
 */
#include "platform/display/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/display/Raster.h"

namespace platform {
namespace {

BitmapData::DrawHook& drawHook() {
    // Built on first use, so a hook can be installed even while other statics are being
    // initialised.
    static BitmapData::DrawHook h;
    return h;
}

// std::lround, without the library call for the values a channel takes: below 256 the sum in
// double precision is exact, so truncating it rounds halves away from zero as lround does.
long roundChannel(float v) {
    if (v >= 0.0f && v < 256.0f) return static_cast<long>(double(v) + 0.5);
    return std::lround(v);
}

// Undoes the premultiplication: red 0.25 at alpha 0.5 gives 0.5, then 127.5, stored as 128. For an
// opaque target only the stored alpha is forced to 255; the colour is still divided by the real
// alpha.
std::uint32_t toPixel(const float* p, bool transparent) {
    float a = std::clamp(p[3], 0.0f, 1.0f);
    int a8 = Raster::alpha8(a);
    if (!transparent) a8 = 255;
    if (a8 == 0) return 0;
    auto unmul = [&](float c) {
        // Alpha can be 0 here when the target is opaque; the pixel then becomes black instead of
        // dividing by zero.
        float v = a > 0 ? c / a : 0;
        // The clamp keeps a colour larger than its alpha from spilling into the neighbouring
        // channel's bits.
        return static_cast<std::uint32_t>(std::clamp(roundChannel(v * 255.0f), 0L, 255L));
    };
    return (std::uint32_t(a8) << 24) | (unmul(p[0]) << 16) | (unmul(p[1]) << 8) | unmul(p[2]);
}

// Channel values 0..255 as fractions, as the division gives them.
struct Fractions {
    float of[256];
    Fractions() {
        for (int i = 0; i < 256; ++i) of[i] = i / 255.0f;
    }
};

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : width_(std::max(0, width)), height_(std::max(0, height)), transparent_(transparent) {
    if (!transparent_) fillColor |= 0xFF000000u;
    pixels_.assign(std::size_t(width_) * std::size_t(height_), fillColor);
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (!transparent_) argb |= 0xFF000000u;
    pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = argb;
    version_.bump();
}

void BitmapData::setPixel(int x, int y, std::uint32_t rgb) {
    // The old alpha stays, so colouring a fully transparent pixel leaves it invisible.
    setPixel32(x, y, (getPixel32(x, y) & 0xFF000000u) | (rgb & 0xFFFFFF));
}

void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb) {
    if (!transparent_) argb |= 0xFF000000u;
    // Left and top are inclusive, right and bottom exclusive: x 1.5 with width 2 rounds to 2 and
    // 4, filling columns 2 and 3.
    int l = std::max(0, static_cast<int>(std::lround(r.x))),
        t = std::max(0, static_cast<int>(std::lround(r.y)));
    int rr = std::min(width_, static_cast<int>(std::lround(r.right())));
    int b = std::min(height_, static_cast<int>(std::lround(r.bottom())));
    for (int y = t; y < b; ++y)
        std::fill_n(pixels_.begin() + std::ptrdiff_t(y) * width_ + l, std::max(0, rr - l), argb);
    version_.bump();
}

Rectangle BitmapData::getColorBoundsRect(std::uint32_t mask, std::uint32_t color, bool findColor) const {
    // Starts inside out, so r is still -1 after the scan exactly when no pixel counted.
    int l = width_, t = height_, r = -1, b = -1;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // Only the pixel is masked: a color with bits outside the mask equals no pixel.
            bool match = (pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] & mask) == color;
            if (match != findColor) continue;
            l = std::min(l, x), r = std::max(r, x);
            t = std::min(t, y), b = std::max(b, y);
        }
    if (r < 0) return {};
    return {double(l), double(t), double(r - l + 1), double(b - t + 1)};
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, const ColorTransform* ct,
                      bool smoothing) {
    if (drawHook() && drawHook()(*this, source, matrix, ct, smoothing)) {
        // The hook may have written through pixels(), which bumps nothing itself.
        version_.bump();
        return;
    }
    drawPortable(source, matrix, ct, smoothing);
}

void BitmapData::drawPortable(const DisplayObject& source, const Matrix& matrix, const ColorTransform* ct,
                              bool smoothing) {
    if (width_ == 0 || height_ == 0) return;
    RasterSurface s(0, 0, width_, height_);
    // Pictures are mostly runs of one colour: each pixel that repeats the one before takes its
    // numbers, both ways.
    static const Fractions fraction;
    float* out = s.rgba.data();
    std::uint32_t last = 0;
    float lastRgba[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < pixels_.size(); ++i, out += 4) {
        const std::uint32_t p = pixels_[i];
        if (i == 0 || p != last) {
            const float a = fraction.of[(p >> 24) & 0xFF];
            // The rasteriser's surface is premultiplied: 0x80FF0000 becomes red and alpha of about
            // 0.502.
            lastRgba[0] = fraction.of[(p >> 16) & 0xFF] * a;
            lastRgba[1] = fraction.of[(p >> 8) & 0xFF] * a;
            lastRgba[2] = fraction.of[p & 0xFF] * a;
            lastRgba[3] = a;
            last = p;
        }
        std::memcpy(out, lastRgba, sizeof lastRgba);
    }
    Raster::draw(s, source, matrix, ct ? *ct : ColorTransform(), smoothing);
    const float* in = s.rgba.data();
    std::uint32_t lastPixel = 0;
    for (std::size_t i = 0; i < pixels_.size(); ++i, in += 4) {
        // The first pixel has no predecessor to compare with, so it is converted unconditionally.
        if (i == 0 || std::memcmp(in, in - 4, 4 * sizeof(float)) != 0) lastPixel = toPixel(in, transparent_);
        pixels_[i] = lastPixel;
    }
    version_.bump();
}

void BitmapData::dispose() {
    pixels_.clear();
    pixels_.shrink_to_fit();
    // With zero sizes the bounds checks turn away every later read and write of the emptied
    // vector.
    width_ = height_ = 0;
    version_.bump();
}

void BitmapData::setDrawHook(DrawHook hook) {
    // An empty function removes the hook, since draw() tests it before calling.
    drawHook() = std::move(hook);
}

}  // namespace platform
