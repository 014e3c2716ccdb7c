#include "platform/display/Container.h"

#include <algorithm>

#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/host/DebugOutput.h"

namespace platform {

Container::Container() = default;

namespace {
// Tearing down a very deep branch would recurse once per level. Below this depth the children of
// a dying container wait in a list that the outermost teardown empties, level after level.
constexpr int TEARDOWN_DEPTH = 128;
int teardownDepth = 0;
std::vector<DisplayObjectPtr>* deferredChildren = nullptr;
}  // namespace

Container::~Container() {
    // Children outlive us only if someone else holds them; they must not point back here.
    for (auto& c : children_) c->parent_ = nullptr;
    if (deferredChildren && teardownDepth >= TEARDOWN_DEPTH) {
        for (auto& c : children_) deferredChildren->push_back(std::move(c));
        return;
    }
    std::vector<DisplayObjectPtr> later;
    const bool outermost = deferredChildren == nullptr;
    if (outermost) deferredChildren = &later;
    ++teardownDepth;
    children_.clear();
    while (outermost && !later.empty()) {
        std::vector<DisplayObjectPtr> batch = std::move(later);
        later.clear();
        batch.clear();  // may defer grandchildren into `later` again
    }
    --teardownDepth;
    if (outermost) deferredChildren = nullptr;
}

Graphics& Container::graphics() {
    if (!graphics_) graphics_ = std::make_unique<Graphics>();
    return *graphics_;
}

void Container::dispatchToBranch(DisplayObject& node, const char* type) {
    Event e(type);
    node.dispatchEvent(e);
    if (auto* c = dynamic_cast<Container*>(&node)) {
        // Copy: listeners may change the child list while the event travels down.
        std::vector<DisplayObjectPtr> kids = c->children_;
        for (auto& k : kids)
            if (k->parent_ == c) dispatchToBranch(*k, type);
    }
}

const DisplayObjectPtr& Container::addChild(const DisplayObjectPtr& child) {
    return addChildAt(child, numChildren() - (child && child->parent_ == this ? 1 : 0));
}

const DisplayObjectPtr& Container::addChildAt(const DisplayObjectPtr& child, int index) {
    if (!child) return child;
    if (child.get() == this ||
        (dynamic_cast<Container*>(child.get()) && static_cast<Container*>(child.get())->contains(this))) {
        DebugOutput::write("addChild: an object cannot be added to itself or to one of its descendants");
        return child;
    }
    if (dynamic_cast<Stage*>(child.get())) {
        DebugOutput::write("addChild: the stage cannot be a child");
        return child;
    }
    if (child->parent_ == this) {
        setChildIndex(child.get(), index);
        return child;
    }
    DisplayObjectPtr keep = child;  // removal from the old parent may drop its last owner
    if (child->parent_) child->parent_->removeChild(child.get());
    if (child->parent_) return child;  // a listener put it somewhere else meanwhile
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    onChildListChanged();
    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    if (child->parent_ == this && stage()) dispatchToBranch(*child, Event::ADDED_TO_STAGE);
    return child;
}

DisplayObjectPtr Container::removeChild(const DisplayObjectPtr& child) {
    return removeChild(child.get());
}

DisplayObjectPtr Container::removeChild(DisplayObject* child) {
    if (!child || child->parent_ != this) return nullptr;
    DisplayObjectPtr keep = child->shared_from_this();
    Event removed(Event::REMOVED, true);
    child->dispatchEvent(removed);
    if (child->parent_ == this && stage()) dispatchToBranch(*child, Event::REMOVED_FROM_STAGE);
    if (child->parent_ != this) return keep;  // a listener already moved it
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const DisplayObjectPtr& c) { return c.get() == child; });
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
    onChildListChanged();
    return keep;
}

DisplayObjectPtr Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    return removeChild(children_[index].get());
}

void Container::removeChildren() {
    while (!children_.empty()) {
        auto before = children_.size();
        removeChild(children_.back().get());
        if (children_.size() == before) break;  // a listener keeps re-adding it
    }
}

DisplayObjectPtr Container::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

DisplayObjectPtr Container::getChildByName(const std::string& name) const {
    for (auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

int Container::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

bool Container::setChildIndex(const DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) return false;
    index = std::clamp(index, 0, numChildren() - 1);
    if (from == index) return true;
    DisplayObjectPtr c = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, c);
    onChildListChanged();
    return true;
}

void Container::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) return;
    std::swap(children_[ia], children_[ib]);
    onChildListChanged();
}

bool Container::contains(const DisplayObject* other) const {
    for (const DisplayObject* n = other; n; n = n->parent_)
        if (n == this) return true;
    return false;
}

Rectangle Container::ownBoundsUnder(const Matrix& m) const {
    return graphics_ ? graphics_->boundsUnder(m) : Rectangle();
}

bool Container::ownHitLocal(const Point& local) const {
    return graphics_ && graphics_->hitTest(local);
}

Rectangle Container::boundsUnder(const Matrix& m) const {
    Rectangle r = ownBoundsUnder(m);
    for (auto& c : children_) {
        if (!c->visible() || c->isMask()) continue;
        r = r.unite(c->boundsUnder(c->matrix().then(m)));
    }
    return r;
}

bool Container::hitShapeLocal(const Point& local) const {
    if (ownHitLocal(local)) return true;
    for (auto& c : children_) {
        if (!c->visible() || c->isMask()) continue;
        Point inChild = c->matrix().inverted().apply(local);
        if (c->mask() && !c->mask()->hitShapeLocal(c->mask()->globalToLocal(localToGlobal(local)))) continue;
        if (c->hitShapeLocal(inChild)) return true;
    }
    return false;
}

DisplayObject* Container::pick(const Point& global) {
    if (!visible() || isMask()) return nullptr;
    if (mask() && !mask()->hitShapeLocal(mask()->globalToLocal(global))) return nullptr;
    if (hitArea_) {
        if (mouseEnabled() && hitArea_->hitShapeLocal(hitArea_->globalToLocal(global))) return this;
    }
    if (!mouseChildren_) {
        // Everything drawn inside counts as this container.
        return mouseEnabled() && hitShapeLocal(globalToLocal(global)) ? this : nullptr;
    }
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* c = children_[i].get();
        if (c == hitArea_.get()) continue;
        DisplayObject* r = c->pick(global);
        if (!r) continue;
        if (r->isInteractive()) return r;
        // A shape or bitmap child: the hit is a hit on this container, or passes through it.
        if (mouseEnabled()) return this;
    }
    if (mouseEnabled() && ownHitLocal(globalToLocal(global))) return this;
    return nullptr;
}

void Container::forEachDescendant(const std::function<void(DisplayObject&)>& fn) {
    std::vector<DisplayObjectPtr> kids = children_;
    for (auto& k : kids) {
        fn(*k);
        if (auto* c = dynamic_cast<Container*>(k.get())) c->forEachDescendant(fn);
    }
}

}  // namespace platform
