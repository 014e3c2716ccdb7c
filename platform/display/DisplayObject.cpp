/*
 * Holds a display node's placement, mask link and pointer tests, and answers where the node lies,
 * how large it is and what a point hits. Setters store plain fields and then mark caches stale;
 * matrices and extents are rebuilt when next read. Own matrices and extents have valid flags,
 * while the matrices to the top of the tree are compared with one counter shared by all nodes.
 * Extents are built from the children up and invalidated from the changed node upwards. Picks turn
 * a stage point into local coordinates and test it there, using the extents to skip branches.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>

#include "platform/display/Container.h"
#include "platform/display/Stage.h"

namespace platform {

// Starts at 1 while each object's stamps start at 0, so the concatenated caches of a new object
// count as stale.
std::uint64_t DisplayObject::transformCount_ = 1;

namespace {

// The margin of a box, relative to the size of the numbers: far more than rounding can move a
// point, far less than anything drawn.
constexpr double BOX_MARGIN = 1e-6;
// How lopsided or how small a transform may be before boxes are not trusted across it.
constexpr double MAX_SKEW = 100;
constexpr double MIN_SCALE = 1e-3;
constexpr double MAX_SCALE = 1e3;

bool finite(const Matrix& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}

}  // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // The mask may have other owners and live on, so its raw pointer back to this object must be
    // cleared.
    if (mask_) {
        mask_->maskedObject_ = nullptr;
        mask_->parentExtentChanged();  // it counts in its parent's content again
    }
    if (maskedObject_) maskedObject_->mask_.reset();
}

// The object's own extent stays valid because it is in local coordinates; only the containers
// above have to measure again. Raising the counter makes the concatenated matrices of all objects
// stale, which covers every descendant without visiting it.
void DisplayObject::transformChanged() {
    matrixValid_ = inverseValid_ = false;
    ++transformCount_;
    parentExtentChanged();
}

void DisplayObject::drawingChanged() {
    extentChanged();
}

void DisplayObject::extentChanged() {
    // Every container above an invalid extent is invalid too, so the walk stops at the first one.
    for (const DisplayObject* n = this; n && n->extentValid_; n = n->parent_) n->extentValid_ = false;
}

void DisplayObject::parentExtentChanged() {
    if (parent_) parent_->extentChanged();
}

void DisplayObject::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    parentExtentChanged();
}

void DisplayObject::updateMatrix() const {
    matrix_ = Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_);
    matrixValid_ = true;
}

Matrix DisplayObject::inverseMatrix() const {
    if (!inverseValid_) {
        inverse_ = matrix().inverted();
        inverseValid_ = true;
    }
    return inverse_;
}

// A NaN or infinite angle leaves the old rotation. Otherwise 270 becomes -90, 540 becomes 180 and
// -180 becomes 180.
void DisplayObject::setRotation(double degrees) {
    if (!std::isfinite(degrees)) return;
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    rotation_ = r;
    transformChanged();
}

// Splits the matrix into position, scales and one angle; shear has no field and is lost. With a =
// -1, d = 1 and b = c = 0 the determinant is negative, so scaleX is -1, and negating a and b
// before atan2 gives rotation 0, not 180.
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
    // Needed although setRotation() does the same: that returns early on a non-finite angle, and
    // the new position and scales would then leave stale caches.
    transformChanged();
    setRotation(rot);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
    if (m.get() == this) return;
    // A mask does not count in its parent's content; the objects that stop or start being masks
    // change their parents' content.
    if (mask_) {
        mask_->maskedObject_ = nullptr;
        mask_->parentExtentChanged();
    }
    // An object masks one object at a time: it leaves the one it masked before.
    if (m && m->maskedObject_ && m->maskedObject_ != this) m->maskedObject_->mask_.reset();
    // The old links are undone before this point, so at most one object points to a mask and the
    // mask points back to it.
    mask_ = std::move(m);
    if (mask_) {
        mask_->maskedObject_ = this;
        mask_->parentExtentChanged();
    }
}

double DisplayObject::width() const {
    return boundsUnder(matrix()).width;
}
double DisplayObject::height() const {
    return boundsUnder(matrix()).height;
}

// Measures with the rotation but without the scale, so a scale of 0 can still be replaced.
// Unrotated content 50 wide set to 100 gets scaleX 2, or -2 if it was mirrored. Empty content
// keeps its scale.
void DisplayObject::setWidth(double w) {
    Rectangle local = boundsUnder(Matrix::rotationDegrees(rotation_));
    if (local.width <= 0 || !std::isfinite(w)) return;
    double sign = scaleX_ < 0 ? -1 : 1;
    scaleX_ = sign * w / local.width;
    transformChanged();
}

void DisplayObject::setHeight(double h) {
    Rectangle local = boundsUnder(Matrix::rotationDegrees(rotation_));
    if (local.height <= 0 || !std::isfinite(h)) return;
    double sign = scaleY_ < 0 ? -1 : 1;
    scaleY_ = sign * h / local.height;
    transformChanged();
}

std::shared_ptr<Container> DisplayObject::parentShared() const {
    if (!parent_) return nullptr;
    return std::static_pointer_cast<Container>(parent_->shared_from_this());
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return top->isStage_ ? static_cast<Stage*>(const_cast<DisplayObject*>(top)) : nullptr;
}

DisplayObject* DisplayObject::root() {
    DisplayObject* node = this;
    while (node->parent_ && !node->parent_->isStage_) node = node->parent_;
    return node;
}

void DisplayObject::updateConcatenated() const {
    // Multiplied from this object up, always in this order, so that the numbers never depend on
    // what was worked out before.
    Matrix m = isStage_ ? Matrix() : matrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) {
        if (p->isStage_) break;
        m = m.then(p->matrix());
    }
    concatenated_ = m;
    const double det = std::abs(m.determinant());
    const double sum = m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d;  // >= det * (skew + 1 / skew)
    // For scales s and t without shear, sum / det is s/t + t/s. Scales 1 and 0.05 give 1.0025
    // against 100 * 0.05 = 5 and pass; 1 and 0.005 give about 1 against 0.5 and fail.
    concatenatedRegular_ = finite(m) && det >= MIN_SCALE * MIN_SCALE * 100 && sum <= MAX_SCALE * MAX_SCALE &&
                           sum <= MAX_SKEW * det;
    concatenatedAt_ = transformCount_;
}

Matrix DisplayObject::concatenatedMatrix() const {
    if (concatenatedAt_ != transformCount_) updateConcatenated();
    return concatenated_;
}

bool DisplayObject::concatenatedMatrixIsRegular() const {
    if (concatenatedAt_ != transformCount_) updateConcatenated();
    return concatenatedRegular_;
}

// Worked out anew on each call; alpha_ takes no part. A multiplier of 0.5 with offset 10 under a
// parent's 2 and 5 gives multiplier 1 and offset 10 * 2 + 5 = 25.
ColorTransform DisplayObject::concatenatedColorTransform() const {
    ColorTransform ct = colorTransform_;
    for (const DisplayObject* p = parent_; p; p = p->parent_) {
        if (p->isStage_) break;
        ct = ct.then(p->colorTransform_);
    }
    return ct;
}

Point DisplayObject::localToGlobal(const Point& p) const {
    return concatenatedMatrix().apply(p);
}
// Returns a reference to the cache, whose value is overwritten by the first call after a transform
// changes. Copy it to keep it longer.
const Matrix& DisplayObject::concatenatedInverse() const {
    if (concatenatedInverseAt_ != transformCount_) {
        concatenatedInverse_ = concatenatedMatrix().inverted();
        concatenatedInverseAt_ = transformCount_;
    }
    return concatenatedInverse_;
}

Point DisplayObject::globalToLocal(const Point& p) const {
    return concatenatedInverse().apply(p);
}

Point DisplayObject::localToLocal(const Point& p, const DisplayObject& target) const {
    return target.globalToLocal(localToGlobal(p));
}

Matrix DisplayObject::transformTo(const DisplayObject* target) const {
    if (!target || target == this) return Matrix();
    return concatenatedMatrix().then(target->concatenatedInverse());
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

const DisplayObject::Extent& DisplayObject::extent() const {
    if (!extentValid_) {
        Extent e;
        buildExtent(e);
        if (!e.unbounded && !e.box.isEmpty()) {
            e.reach = std::max(e.reach, e.box.reach());
            // The margin grows with the numbers involved: a reach of 999 gives 1e-6 * 1000 =
            // 0.001.
            e.box.inflate(BOX_MARGIN * (1 + e.reach));
        }
        extent_ = e;
        extentValid_ = true;
    }
    return extent_;
}

void DisplayObject::buildExtent(Extent& e) const {
    Box own;
    if (!ownHitBox(own)) return;
    if (!(std::isfinite(own.l) && std::isfinite(own.t) && std::isfinite(own.r) && std::isfinite(own.b))) {
        // No usable box exists, so mayHold() must accept every point and leave the decision to the
        // exact hit test.
        e.unbounded = true;
        return;
    }
    e.box.unite(own);
}

void DisplayObject::addChildExtent(Extent& e, const DisplayObject& c) {
    const Extent& ce = c.extent();
    const Matrix m = c.matrix();
    const double sx = std::abs(c.scaleX_), sy = std::abs(c.scaleY_);
    const double lo = std::min(sx, sy), hi = std::max(sx, sy);
    // Scales multiply on the way down: a child scaled 2 by 0.5 with skew 3 inside counts as 4 * 3
    // = 12. A scale of 0 makes minScale 0, which fails the test below whatever the division
    // yields.
    const double minScale = lo * ce.minScale, maxScale = hi * ce.maxScale, skew = hi / lo * ce.skew;
    // A transform that nearly collapses maps points to places no box tells; one that is huge or
    // lopsided makes rounding too large to trust.
    const bool regular = finite(m) && minScale >= MIN_SCALE && maxScale <= MAX_SCALE && skew <= MAX_SKEW;
    if (ce.unbounded || !regular) {
        // boxInParentBounded_ stays false here, as Container::buildExtent() cleared it beforehand,
        // so picks still visit this child.
        e.unbounded = true;
        return;
    }
    e.minScale = std::min(e.minScale, minScale);
    e.maxScale = std::max(e.maxScale, maxScale);
    e.skew = std::max(e.skew, skew);
    Box b = m.transformBox(ce.box);
    const double reach = std::max(std::abs(m.tx), std::abs(m.ty)) + hi * ce.reach;
    if (!b.isEmpty()) b.inflate(BOX_MARGIN * (1 + std::max(reach, b.reach())));
    // Kept on the child but owned by the parent's extent: callers must bring that up to date with
    // extent() before reading the box.
    c.boxInParent_ = b;
    c.boxInParentBounded_ = true;
    e.box.unite(b);
    e.reach = std::max(e.reach, reach);
}

// inverseSize bounds how much an error in stage units grows in local units. At scale 0.5 without
// translation it is 2; stage point (100, 50) is local (200, 100), so the slack is 1e-6 * (1 + 300
// + 2 * 150) = 0.000601.
double DisplayObject::pickSlack(const Point& global, const Point& local) const {
    const Matrix& inv = concatenatedInverse();
    const Matrix m = concatenatedMatrix();
    const double inverseSize = std::max(std::abs(inv.a) + std::abs(inv.c), std::abs(inv.b) + std::abs(inv.d));
    const double size = std::abs(global.x) + std::abs(global.y) + std::abs(m.tx) + std::abs(m.ty);
    return BOX_MARGIN * (1 + std::abs(local.x) + std::abs(local.y) + inverseSize * size);
}

// The box test ignores masks; the shape test also asks the masks of this object and its ancestors.
bool DisplayObject::hitTestPoint(double gx, double gy, bool shapeFlag) const {
    if (!shapeFlag) return boundsUnder(concatenatedMatrix()).contains(gx, gy);
    return hitShapeLocal(globalToLocal({gx, gy})) && maskAllows({gx, gy});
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
    // A disabled interactive object gives null, so the container goes on to the siblings below it.
    // Ancestors' masks need no check here, since Container::pick() tests its own before
    // descending.
    if (isInteractive() && !mouseEnabled_) return nullptr;
    // A hit on a non-interactive leaf is returned too; its container makes itself the target.
    if (ownHitLocal(globalToLocal(global))) return this;
    return nullptr;
}

// Off the stage the pointer counts as global (0, 0), which is still converted: a detached,
// unscaled object at x = 30 answers -30.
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
    // Gives null when no shared pointer owns the object, where shared_from_this() would throw.
    return weak_from_this().lock();
}

}  // namespace platform
