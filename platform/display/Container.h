#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

class Graphics;

// A display object with children and an optional vector drawing of its own (drawn below the
// children). The plain container of the runtime ("sprite").
//
// Tree events:
// - ADDED (bubbles) goes to a child when it joins a container; when the container is on the
//   stage, ADDED_TO_STAGE then goes to the child and to every descendant, parents first.
// - REMOVED (bubbles) and REMOVED_FROM_STAGE go out before the child leaves.
// - addChild() of a child that is already here only moves it to the top; setChildIndex() moves
//   it. Neither sends events.
class Container : public DisplayObject {
  public:
    Container();
    ~Container() override;

    const DisplayObjectPtr& addChild(const DisplayObjectPtr& child);
    const DisplayObjectPtr& addChildAt(const DisplayObjectPtr& child, int index);
    // Returns the removed child (null when it was not a child).
    DisplayObjectPtr removeChild(const DisplayObjectPtr& child);
    DisplayObjectPtr removeChild(DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return children_ ? static_cast<int>(children_->size()) : 0; }
    DisplayObjectPtr getChildAt(int index) const;
    // The first child with this instance name, in child order.
    DisplayObjectPtr getChildByName(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> getChild(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    int getChildIndex(const DisplayObject* child) const;
    // Moves the child to the index, shifting the children between the two positions.
    bool setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    // True for this object and for every descendant.
    bool contains(const DisplayObject* other) const;
    const std::vector<DisplayObjectPtr>& children() const { return children_ ? *children_ : noChildren(); }

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    // The container's own drawing; created on first use.
    Graphics& graphics();
    const Graphics* graphicsIfAny() const { return graphics_.get(); }

    // A separate shape that takes the pointer for this container (it need not be drawn).
    void setHitArea(std::shared_ptr<DisplayObject> area);
    const std::shared_ptr<DisplayObject>& hitArea() const { return hitArea_; }

    Rectangle boundsUnder(const Matrix& m) const override;
    bool hitShapeLocal(const Point& local) const override;
    Rectangle ownBoundsUnder(const Matrix& m) const override;
    bool ownHitLocal(const Point& local) const override;
    bool ownHitBox(Box& box) const override;
    DisplayObject* pick(const Point& global) override;

    // Depth-first, parents before children. Each level goes through its children as they stood
    // when it started; children that fn adds are not visited, children that it removes still are.
    void forEachDescendant(const std::function<void(DisplayObject&)>& fn);

  protected:
    // Called by timeline clips when a frame brings or takes away children.
    virtual void onChildListChanged() {}
    void buildExtent(Extent& e) const override;

  private:
    using ChildList = std::vector<DisplayObjectPtr>;
    static const ChildList& noChildren();
    // The list for a change: whoever goes through the children holds on to the list it started
    // with (see forEachDescendant), and a change made meanwhile works on a copy.
    ChildList& editChildren();
    // Something joined or left this container.
    void childListChanged();
    void dispatchToBranch(DisplayObject& node, const char* type);
    std::shared_ptr<ChildList> children_;
    std::unique_ptr<Graphics> graphics_;
    std::shared_ptr<DisplayObject> hitArea_;
    bool mouseChildren_ = true;
};

// The runtime's plain container, under the name the game's design uses for it.
using Sprite = Container;
using ContainerPtr = std::shared_ptr<Container>;

}  // namespace platform
