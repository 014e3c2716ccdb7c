#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform {

// A plain vector drawing. It is not a pointer target itself: a hit on it targets its nearest
// interactive ancestor. Instances made from one library symbol share their drawing until one of
// them is drawn on (copy on write), so scenes with many shapes stay cheap.
class Shape : public DisplayObject {
  public:
    Shape();
    // Shares the drawing with every other shape made from it, until one of them changes it. Nobody
    // else changes a shared drawing.
    explicit Shape(std::shared_ptr<Graphics> drawing);
    ~Shape() override;

    // The drawing, for changes (a shared drawing is copied first).
    Graphics& graphics();
    const Graphics& drawing() const { return *graphics_; }

    bool isInteractive() const override { return false; }
    Rectangle ownBoundsUnder(const Matrix& m) const override { return graphics_->boundsUnder(m); }
    bool ownHitLocal(const Point& local) const override { return graphics_->hitTest(local); }
    bool ownHitBox(Box& box) const override { return graphics_->hitBox(box); }

  private:
    std::shared_ptr<Graphics> graphics_;
};

using ShapePtr = std::shared_ptr<Shape>;

}  // namespace platform
