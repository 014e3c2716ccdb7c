#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/ContentVersion.h"
#include "platform/display/Geometry.h"

namespace platform {

class DisplayObject;

// A grid of 32-bit pixels, 0xAARRGGBB, not premultiplied. An opaque bitmap keeps every pixel's
// alpha at 0xFF. Reads outside the grid (or of a disposed bitmap) give 0; writes there do nothing.
class BitmapData {
  public:
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    Rectangle rect() const { return {0, 0, double(width_), double(height_)}; }

    std::uint32_t getPixel32(int x, int y) const;
    std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    void setPixel32(int x, int y, std::uint32_t argb);
    void setPixel(int x, int y, std::uint32_t rgb);
    // The rectangle's edges are rounded to whole pixels.
    void fillRect(const Rectangle& r, std::uint32_t argb);
    // The smallest rectangle holding every pixel for which (pixel & mask) == color (or, with
    // findColor false, != color). Empty at (0, 0) when none does.
    Rectangle getColorBoundsRect(std::uint32_t mask, std::uint32_t color, bool findColor = true) const;

    // Draws source's content (its drawing and its visible children, not its own transform,
    // opacity or visibility) through the matrix onto these pixels.
    void draw(const DisplayObject& source, const Matrix& matrix = Matrix(),
              const ColorTransform* colorTransform = nullptr, bool smoothing = false);
    // The same, always through the portable rasteriser.
    void drawPortable(const DisplayObject& source, const Matrix& matrix = Matrix(),
                      const ColorTransform* colorTransform = nullptr, bool smoothing = false);

    std::shared_ptr<BitmapData> clone() const { return std::make_shared<BitmapData>(*this); }
    // Frees the pixels; the bitmap then measures 0 x 0.
    void dispose();

    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    std::vector<std::uint32_t>& pixels() { return pixels_; }
    // Changes whenever the pixels change (for caches of drawing backends); unique for the run,
    // and a clone has a number of its own. Whoever writes pixels() directly calls touch().
    std::uint64_t version() const { return version_.value(); }
    void touch() { version_.bump(); }

    // A drawing backend may take over draw() (what the player sees, such as a snapshot of the
    // screen). It returns false to leave a call to the portable rasteriser. Gameplay decisions
    // (visible bounds, overlap) never come through here.
    using DrawHook = std::function<bool(BitmapData& target, const DisplayObject& source, const Matrix& matrix,
                                        const ColorTransform* colorTransform, bool smoothing)>;
    static void setDrawHook(DrawHook hook);

  private:
    int width_, height_;
    bool transparent_;
    std::vector<std::uint32_t> pixels_;
    ContentVersion version_;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace platform
