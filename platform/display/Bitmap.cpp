#include "platform/display/Bitmap.h"

namespace platform {

Bitmap::Bitmap(BitmapDataPtr data, bool smoothing) : data_(std::move(data)), smoothing_(smoothing) {}
Bitmap::~Bitmap() = default;

Rectangle Bitmap::ownBoundsUnder(const Matrix& m) const {
    return data_ ? m.transformRect(data_->rect()) : Rectangle();
}

bool Bitmap::ownHitLocal(const Point& p) const {
    return data_ && data_->rect().contains(p.x, p.y);
}

bool Bitmap::ownHitBox(Box& box) const {
    // A disposed bitmap measures 0 x 0 from then on: the box only grows too large, never too small.
    if (!data_) return false;
    box.add({0, 0});
    box.add({double(data_->width()), double(data_->height())});
    return true;
}

}  // namespace platform
