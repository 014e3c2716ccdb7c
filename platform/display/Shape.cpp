#include "platform/display/Shape.h"

namespace platform {

Shape::Shape() : graphics_(std::make_shared<Graphics>()) {
    graphics_->setOwner(this);
}

Shape::Shape(std::shared_ptr<Graphics> drawing)
    : graphics_(drawing ? std::move(drawing) : std::make_shared<Graphics>()) {}

Shape::~Shape() = default;

Graphics& Shape::graphics() {
    if (graphics_.use_count() > 1) graphics_ = std::make_shared<Graphics>(*graphics_);
    graphics_->setOwner(this);  // changes to it are this shape's from now on
    return *graphics_;
}

}  // namespace platform
