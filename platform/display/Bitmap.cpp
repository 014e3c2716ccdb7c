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

}  // namespace platform
