#include "platform/display/DisplayObject.h"

#include <cmath>

#include "platform/display/Container.h"
#include "platform/display/Stage.h"

namespace platform {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    if (mask_) mask_->maskedObject_ = nullptr;
    if (maskedObject_) maskedObject_->mask_.reset();
}

void DisplayObject::setRotation(double degrees) {
    if (!std::isfinite(degrees)) return;
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    rotation_ = r;
}

void DisplayObject::setMatrix(const Matrix& m) {
    x_ = m.tx;
    y_ = m.ty;
    double sx = std::hypot(m.a, m.b);
    double sy = std::hypot(m.c, m.d);
    if (m.determinant() < 0) sx = -sx;  // keep mirroring on the x axis
    double rot = std::atan2(m.b, m.a) * 180.0 / M_PI;
    if (sx < 0) rot = std::atan2(-m.b, -m.a) * 180.0 / M_PI;
    scaleX_ = sx;
    scaleY_ = sy;
    setRotation(rot);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
    if (m.get() == this) return;
    if (mask_) mask_->maskedObject_ = nullptr;
    // An object masks one object at a time: it leaves the one it masked before.
    if (m && m->maskedObject_ && m->maskedObject_ != this) m->maskedObject_->mask_.reset();
    mask_ = std::move(m);
    if (mask_) mask_->maskedObject_ = this;
}

double DisplayObject::width() const {
    return boundsUnder(matrix()).width;
}
double DisplayObject::height() const {
    return boundsUnder(matrix()).height;
}

void DisplayObject::setWidth(double w) {
    Rectangle local = boundsUnder(Matrix::rotationDegrees(rotation_));
    if (local.width <= 0 || !std::isfinite(w)) return;
    double sign = scaleX_ < 0 ? -1 : 1;
    scaleX_ = sign * w / local.width;
}

void DisplayObject::setHeight(double h) {
    Rectangle local = boundsUnder(Matrix::rotationDegrees(rotation_));
    if (local.height <= 0 || !std::isfinite(h)) return;
    double sign = scaleY_ < 0 ? -1 : 1;
    scaleY_ = sign * h / local.height;
}

std::shared_ptr<Container> DisplayObject::parentShared() const {
    if (!parent_) return nullptr;
    return std::static_pointer_cast<Container>(parent_->shared_from_this());
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

DisplayObject* DisplayObject::root() {
    DisplayObject* node = this;
    while (node->parent_ && !dynamic_cast<Stage*>(node->parent_)) node = node->parent_;
    return node;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    if (dynamic_cast<const Stage*>(this)) m = Matrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) {
        if (dynamic_cast<const Stage*>(p)) break;
        m = m.then(p->matrix());
    }
    return m;
}

ColorTransform DisplayObject::concatenatedColorTransform() const {
    ColorTransform ct = colorTransform_;
    for (const DisplayObject* p = parent_; p; p = p->parent_) {
        if (dynamic_cast<const Stage*>(p)) break;
        ct = ct.then(p->colorTransform_);
    }
    return ct;
}

Point DisplayObject::localToGlobal(const Point& p) const {
    return concatenatedMatrix().apply(p);
}
Point DisplayObject::globalToLocal(const Point& p) const {
    return concatenatedMatrix().inverted().apply(p);
}

Point DisplayObject::localToLocal(const Point& p, const DisplayObject& target) const {
    return target.globalToLocal(localToGlobal(p));
}

Matrix DisplayObject::transformTo(const DisplayObject* target) const {
    if (!target || target == this) return Matrix();
    return concatenatedMatrix().then(target->concatenatedMatrix().inverted());
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return boundsUnder(transformTo(targetSpace));
}

Rectangle DisplayObject::boundsUnder(const Matrix& m) const {
    return ownBoundsUnder(m);
}

bool DisplayObject::hitShapeLocal(const Point& local) const {
    return ownHitLocal(local);
}

bool DisplayObject::hitTestPoint(double gx, double gy, bool shapeFlag) const {
    if (!shapeFlag) return boundsUnder(concatenatedMatrix()).contains(gx, gy);
    if (!maskAllows({gx, gy})) return false;
    return hitShapeLocal(globalToLocal({gx, gy}));
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return boundsUnder(concatenatedMatrix()).intersects(other.boundsUnder(other.concatenatedMatrix()));
}

bool DisplayObject::maskAllows(const Point& global) const {
    for (const DisplayObject* n = this; n; n = n->parent_) {
        if (n->mask_ && !n->mask_->hitShapeLocal(n->mask_->globalToLocal(global))) return false;
    }
    return true;
}

DisplayObject* DisplayObject::pick(const Point& global) {
    if (!visible_ || isMask()) return nullptr;
    if (mask_ && !mask_->hitShapeLocal(mask_->globalToLocal(global))) return nullptr;
    if (isInteractive() && !mouseEnabled_) return nullptr;
    // A hit on a non-interactive leaf is returned too; its container makes itself the target.
    if (ownHitLocal(globalToLocal(global))) return this;
    return nullptr;
}

double DisplayObject::mouseX() const {
    Stage* s = stage();
    return globalToLocal({s ? s->pointerX() : 0, s ? s->pointerY() : 0}).x;
}

double DisplayObject::mouseY() const {
    Stage* s = stage();
    return globalToLocal({s ? s->pointerX() : 0, s ? s->pointerY() : 0}).y;
}

EventDispatcher* DisplayObject::eventParent() const {
    return parent_;
}

std::shared_ptr<const void> DisplayObject::retainForDispatch() const {
    return weak_from_this().lock();
}

}  // namespace platform
