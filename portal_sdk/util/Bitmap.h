#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"

namespace portal_sdk {

// Pixels, 32 bits each as 0xAARRGGBB (not premultiplied).
class BitmapData {
  public:
    // The largest side the SDK makes or decodes.
    static constexpr int MAX_SIDE = 8192;

    BitmapData(int width, int height, std::uint32_t fill = 0x00FFFFFF);
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);
    std::shared_ptr<BitmapData> clone() const { return std::make_shared<BitmapData>(*this); }
    // Draws the source through the transform (source space to this image's space), blending over
    // what is here; with smoothing the source is sampled bilinearly.
    void draw(const BitmapData& source, const platform::Matrix& transform, bool smoothing);
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }

  private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

// A display object that shows a BitmapData at its own size.
class Bitmap : public platform::DisplayObject {
  public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr) : data_(std::move(data)) {}
    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> data) { data_ = std::move(data); }
    bool smoothing = false;

    bool isInteractive() const override { return false; }
    platform::Rectangle ownBoundsUnder(const platform::Matrix& m) const override;
    bool ownHitLocal(const platform::Point& p) const override;

  private:
    std::shared_ptr<BitmapData> data_;
};

}  // namespace portal_sdk
