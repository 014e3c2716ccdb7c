#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/ColorTransform.h"
#include "platform/display/Geometry.h"
#include "platform/events/EventDispatcher.h"

namespace platform {

class Container;
class Stage;

// A node of the display list. Nodes are shared: a parent owns its children through shared
// pointers and a child knows its parent without owning it. Create nodes with std::make_shared.
//
// Visibility: an object's own `visible` flag hides it from drawing and pointer picking, but the
// object itself still measures (width, height, getBounds), hit-tests when asked directly and can
// be drawn into a bitmap. Hidden descendants are left out of all of these.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
  public:
    DisplayObject();
    ~DisplayObject() override;

    // --- transform in the parent ---
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { x_ = v, transformChanged(); }
    void setY(double v) { y_ = v, transformChanged(); }
    void setPosition(double px, double py) { x_ = px, y_ = py, transformChanged(); }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    virtual void setScaleX(double v) { scaleX_ = v, transformChanged(); }
    virtual void setScaleY(double v) { scaleY_ = v, transformChanged(); }
    void setScale(double s) { setScaleX(s), setScaleY(s); }
    // Degrees, kept in (-180, 180]: setting 360 reads back as 0.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    double alpha() const { return alpha_; }
    void setAlpha(double v) { alpha_ = v; }
    bool visible() const { return visible_; }
    void setVisible(bool v);
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // Width and height in the parent's coordinates (own scale and rotation included).
    // Setting them changes the scale. Objects with a size of their own may answer otherwise.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    Matrix matrix() const {
        if (!matrixValid_) updateMatrix();
        return matrix_;
    }
    void setMatrix(const Matrix& m);

    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct) { colorTransform_ = ct; }
    const FilterList& filters() const { return filters_; }
    void setFilters(FilterList f) { filters_ = std::move(f); }
    // Only what lies inside the mask's drawn shape shows (and takes the pointer).
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> m);
    bool isMask() const { return maskedObject_ != nullptr; }

    // --- pointer ---
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }
    // Shapes, bitmaps and plain drawings are not pointer targets themselves: a hit on them
    // targets their nearest interactive ancestor.
    virtual bool isInteractive() const { return true; }
    // The pointer position in this object's coordinates.
    double mouseX() const;
    double mouseY() const;

    // --- tree ---
    Container* parent() const { return parent_; }
    std::shared_ptr<Container> parentShared() const;
    // The stage when this object is on it, else null.
    Stage* stage() const;
    // The topmost object below the stage on the stage, or the topmost ancestor off it.
    DisplayObject* root();
    std::shared_ptr<DisplayObject> self() { return shared_from_this(); }

    // --- coordinates ---
    // Local to the coordinates of the topmost ancestor (the stage when on it). Works for detached
    // branches through their detached ancestors.
    Matrix concatenatedMatrix() const;
    // Own colour transform, then each ancestor's, up to (not including) the stage.
    ColorTransform concatenatedColorTransform() const;
    Point localToGlobal(const Point& p) const;
    Point globalToLocal(const Point& p) const;
    // A point of this object's space in the target's space (both through the global space).
    Point localToLocal(const Point& p, const DisplayObject& target) const;
    // The transform from this object's space to the target's; null target means this object.
    Matrix transformTo(const DisplayObject* target) const;

    // --- measurement ---
    // Bounds of the content in the target's space (null: own space).
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    // Bounds of the content under a transform (own content plus visible children).
    virtual Rectangle boundsUnder(const Matrix& m) const;
    // Stage-point hit test: by bounding box, or by the drawn shape when shapeFlag is set.
    bool hitTestPoint(double globalX, double globalY, bool shapeFlag = false) const;
    // Bounding-box overlap in global coordinates.
    bool hitTestObject(const DisplayObject& other) const;
    // Does the drawn content (own and visible children) cover this local point?
    virtual bool hitShapeLocal(const Point& local) const;

    // Own drawn content only (not children), for measurement and hit tests. Leaves override.
    virtual Rectangle ownBoundsUnder(const Matrix&) const { return {}; }
    virtual bool ownHitLocal(const Point&) const { return false; }
    // A box in local coordinates outside which ownHitLocal is never true; false when nothing can be
    // hit. Whoever overrides ownHitLocal overrides this too: picks skip what lies outside the box.
    virtual bool ownHitBox(Box&) const { return false; }

    // The deepest pointer target under a global point, or null. `this` must be visible.
    virtual DisplayObject* pick(const Point& global);

    // --- events ---
    EventDispatcher* eventParent() const override;

    // --- changes ---
    // Every change of what an object shows comes through one of these two, so that whatever is
    // kept about it (the cached matrices, the boxes that picks skip by) is dropped in one place.
    // The object moved, turned or was scaled in its parent.
    void transformChanged();
    // What the object itself draws changed: its drawing, its bitmap, its box.
    void drawingChanged();

  protected:
    std::shared_ptr<const void> retainForDispatch() const override;
    bool maskAllows(const Point& global) const;
    // The inverse of matrix(), kept like it.
    Matrix inverseMatrix() const;

    // What a pick or a shape hit test can hit in this branch, in local coordinates: this object's
    // own content and that of its visible children, a little larger than drawn so that rounding
    // never skips a hit. Unbounded when something could be hit anywhere (a hit area, a transform
    // that is about to collapse) or the transforms are too lopsided to trust the box.
    struct Extent {
        Box box;
        bool unbounded = false;
        // The size of the numbers involved, for the margin of the box.
        double reach = 0;
        // The least and the largest scale from this object's space down to any object inside,
        // and the most that one way down stretches one axis against the other.
        double minScale = 1, maxScale = 1, skew = 1;
        bool mayHold(const Point& p, double slack) const { return unbounded || box.mayHold(p, slack); }
    };
    const Extent& extent() const;
    // Adds this object's own content and, in containers, that of the children.
    virtual void buildExtent(Extent& e) const;
    // Adds a child's extent to its parent's and keeps the child's box in the parent.
    static void addChildExtent(Extent& e, const DisplayObject& child);
    // How far outside a child's box a pick must still look at it: a point that each object works
    // out from the stage's point may differ from the one worked out through the parent by rounding.
    double pickSlack(const Point& global, const Point& local) const;
    // The inverse of concatenatedMatrix(), kept while no transform changes.
    const Matrix& concatenatedInverse() const;
    // A pick may skip the children whose box misses the point when this holds: the transform
    // to the stage is regular enough that rounding cannot move a point across a box's margin.
    bool concatenatedMatrixIsRegular() const;

  private:
    friend class Container;
    friend class Stage;
    friend class Clip;
    void updateMatrix() const;
    void updateConcatenated() const;
    // The parent's extent no longer holds (this object came, went, showed, hid or moved).
    void parentExtentChanged();
    void extentChanged();

    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
    std::string name_;
    ColorTransform colorTransform_;
    FilterList filters_;
    std::shared_ptr<DisplayObject> mask_;
    DisplayObject* maskedObject_ = nullptr;
    Container* parent_ = nullptr;
    bool isStage_ = false;
    bool isContainer_ = false;
    bool isClip_ = false;

    // Caches. The matrix is dropped by this object's own changes; the concatenated ones by any
    // change of a transform or of the tree anywhere (one counter for all).
    mutable Matrix matrix_, inverse_, concatenated_, concatenatedInverse_;
    mutable bool matrixValid_ = false, inverseValid_ = false;
    mutable bool concatenatedRegular_ = false;
    mutable std::uint64_t concatenatedAt_ = 0, concatenatedInverseAt_ = 0;
    static std::uint64_t transformCount_;
    mutable Extent extent_;
    mutable bool extentValid_ = false;
    // The box of extent() in the parent's coordinates, as the parent last worked it out (only
    // while the parent's extent is valid and this object counts in it).
    mutable Box boxInParent_;
    mutable bool boxInParentBounded_ = false;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace platform
