#pragma once

#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform {

// Shows a BitmapData at its origin, one unit per pixel. Like a shape it is not a pointer target
// itself; it is hit over its whole rectangle, transparent pixels included.
class Bitmap : public DisplayObject {
  public:
    explicit Bitmap(BitmapDataPtr data = nullptr, bool smoothing = false);
    ~Bitmap() override;

    const BitmapDataPtr& bitmapData() const { return data_; }
    void setBitmapData(BitmapDataPtr data) {
        data_ = std::move(data);
        drawingChanged();
    }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool s) { smoothing_ = s; }

    bool isInteractive() const override { return false; }
    Rectangle ownBoundsUnder(const Matrix& m) const override;
    bool ownHitLocal(const Point& local) const override;
    bool ownHitBox(Box& box) const override;

  private:
    BitmapDataPtr data_;
    bool smoothing_;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace platform
