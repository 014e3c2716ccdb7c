#include "platform/display/Container.h"

#include <algorithm>

#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/host/DebugOutput.h"

namespace platform {

Container::Container() {
    isContainer_ = true;
}

namespace {
// Tearing down a very deep branch would recurse once per level. Below this depth the children of
// a dying container wait in a list that the outermost teardown empties, level after level.
constexpr int TEARDOWN_DEPTH = 128;
int teardownDepth = 0;
std::vector<DisplayObjectPtr>* deferredChildren = nullptr;
}  // namespace

Container::~Container() {
    if (!children_) return;
    // Children outlive us only if someone else holds them; they must not point back here.
    for (auto& c : *children_) c->parent_ = nullptr;
    ++transformCount_;
    if (children_.use_count() > 1) return;  // someone still going through them holds the list
    ChildList& kids = *children_;
    if (deferredChildren && teardownDepth >= TEARDOWN_DEPTH) {
        for (auto& c : kids) deferredChildren->push_back(std::move(c));
        return;
    }
    std::vector<DisplayObjectPtr> later;
    const bool outermost = deferredChildren == nullptr;
    if (outermost) deferredChildren = &later;
    ++teardownDepth;
    kids.clear();
    while (outermost && !later.empty()) {
        std::vector<DisplayObjectPtr> batch = std::move(later);
        later.clear();
        batch.clear();  // may defer grandchildren into `later` again
    }
    --teardownDepth;
    if (outermost) deferredChildren = nullptr;
}

const Container::ChildList& Container::noChildren() {
    static const ChildList none;
    return none;
}

Container::ChildList& Container::editChildren() {
    if (!children_) {
        children_ = std::make_shared<ChildList>();
    } else if (children_.use_count() > 1) {
        children_ = std::make_shared<ChildList>(*children_);
    }
    return *children_;
}

void Container::childListChanged() {
    ++transformCount_;  // the newcomer's (or the leaver's) way to the stage changed
    extentChanged();
}

void Container::setHitArea(std::shared_ptr<DisplayObject> area) {
    hitArea_ = std::move(area);
    extentChanged();
}

Graphics& Container::graphics() {
    if (!graphics_) {
        graphics_ = std::make_unique<Graphics>();
        graphics_->setOwner(this);
    }
    return *graphics_;
}

void Container::dispatchToBranch(DisplayObject& node, const char* type) {
    Event e(type);
    node.dispatchEvent(e);
    if (node.isContainer_) {
        auto* c = static_cast<Container*>(&node);
        // Listeners may change the child list while the event travels down: this list stays as it is.
        std::shared_ptr<const ChildList> kids = c->children_;
        if (!kids) return;
        for (auto& k : *kids)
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
    ChildList& kids = editChildren();
    kids.insert(kids.begin() + index, child);
    child->parent_ = this;
    childListChanged();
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
    ChildList& kids = editChildren();
    auto it =
        std::find_if(kids.begin(), kids.end(), [&](const DisplayObjectPtr& c) { return c.get() == child; });
    if (it != kids.end()) kids.erase(it);
    child->parent_ = nullptr;
    childListChanged();
    onChildListChanged();
    return keep;
}

DisplayObjectPtr Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    return removeChild(children()[index].get());
}

void Container::removeChildren() {
    while (numChildren() > 0) {
        auto before = numChildren();
        removeChild(children().back().get());
        if (numChildren() == before) break;  // a listener keeps re-adding it
    }
}

DisplayObjectPtr Container::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children()[index];
}

DisplayObjectPtr Container::getChildByName(const std::string& name) const {
    for (auto& c : children())
        if (c->name() == name) return c;
    return nullptr;
}

int Container::getChildIndex(const DisplayObject* child) const {
    const ChildList& kids = children();
    for (int i = 0; i < numChildren(); ++i)
        if (kids[i].get() == child) return i;
    return -1;
}

bool Container::setChildIndex(const DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) return false;
    index = std::clamp(index, 0, numChildren() - 1);
    if (from == index) return true;
    ChildList& kids = editChildren();
    DisplayObjectPtr c = kids[from];
    kids.erase(kids.begin() + from);
    kids.insert(kids.begin() + index, c);
    onChildListChanged();
    return true;
}

void Container::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) return;
    ChildList& kids = editChildren();
    std::swap(kids[ia], kids[ib]);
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

bool Container::ownHitBox(Box& box) const {
    return graphics_ && graphics_->hitBox(box);
}

Rectangle Container::boundsUnder(const Matrix& m) const {
    Rectangle r = ownBoundsUnder(m);
    for (auto& c : children()) {
        if (!c->visible() || c->isMask()) continue;
        r = r.unite(c->boundsUnder(c->matrix().then(m)));
    }
    return r;
}

void Container::buildExtent(Extent& e) const {
    DisplayObject::buildExtent(e);
    if (hitArea_) e.unbounded = true;  // it may lie anywhere
    for (const auto& child : children()) {
        child->boxInParentBounded_ = false;
        if (child->visible() && !child->isMask()) addChildExtent(e, *child);
    }
}

bool Container::hitShapeLocal(const Point& local) const {
    if (!extent().mayHold(local, 0)) return false;
    if (ownHitLocal(local)) return true;
    for (auto& c : children()) {
        if (!c->visible() || c->isMask()) continue;
        if (c->boxInParentBounded_ && !c->boxInParent_.mayHold(local, 0)) continue;
        Point inChild = c->inverseMatrix().apply(local);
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
    const Point local = globalToLocal(global);
    if (!mouseChildren_) {
        // Everything drawn inside counts as this container.
        return mouseEnabled() && hitShapeLocal(local) ? this : nullptr;
    }
    // A child whose box misses the point holds nothing under it. Each child works out its own point
    // from the stage's, so the boxes are trusted only where rounding cannot tell the two apart.
    const bool byBox = concatenatedMatrixIsRegular();
    double slack = 0;
    if (byBox) {
        extent();
        slack = pickSlack(global, local);
    }
    const ChildList& kids = children();
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* c = kids[static_cast<std::size_t>(i)].get();
        if (c == hitArea_.get()) continue;
        if (byBox && c->boxInParentBounded_ && c->visible() && !c->isMask() &&
            !c->boxInParent_.mayHold(local, slack))
            continue;
        DisplayObject* r = c->pick(global);
        if (!r) continue;
        if (r->isInteractive()) return r;
        // A shape or bitmap child: the hit is a hit on this container, or passes through it.
        if (mouseEnabled()) return this;
    }
    if (mouseEnabled() && ownHitLocal(local)) return this;
    return nullptr;
}

void Container::forEachDescendant(const std::function<void(DisplayObject&)>& fn) {
    // fn may change the child list; this level goes on through the list as it was.
    std::shared_ptr<const ChildList> kids = children_;
    if (!kids) return;
    for (auto& k : *kids) {
        fn(*k);
        if (k->isContainer_) static_cast<Container*>(k.get())->forEachDescendant(fn);
    }
}

}  // namespace platform
