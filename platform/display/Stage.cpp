/*
 * Turns pointer positions into events on the display list and announces changes of size and focus.
 * Each pointer call records the position, picks a target and dispatches to it; down and move first
 * send the hover events through updateHover, while up leaves the hover state as it is. Press and
 * hover targets are stored weakly, so an object freed between two calls reads back as null.
 */
#include "platform/display/Stage.h"

#include <vector>

#include "platform/events/PointerEvent.h"

namespace platform {

// Measured in the object whose listener is running, so one event can give different values as it
// bubbles. A target that is no display object gets the stage coordinate.
double PointerEvent::localX() const {
    auto* d = dynamic_cast<DisplayObject*>(currentTarget() ? currentTarget() : target());
    return d ? d->globalToLocal({stageX, stageY}).x : stageX;
}

double PointerEvent::localY() const {
    auto* d = dynamic_cast<DisplayObject*>(currentTarget() ? currentTarget() : target());
    return d ? d->globalToLocal({stageX, stageY}).y : stageY;
}

Stage::Stage(int width, int height) : width_(width), height_(height) {
    isStage_ = true;
    setName("stage");
}

Stage::~Stage() = default;

void Stage::setSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    Event e(Event::RESIZE);
    dispatchEvent(e);
}

// The result is never null. Callers use shared_from_this() on it, so the stage itself must be
// owned by a shared_ptr.
DisplayObject* Stage::targetAt(double x, double y) {
    DisplayObject* t = pick({x, y});
    return t ? t : this;
}

namespace {

// The chain starts with node itself, so commonAncestor of an object and its own descendant is that
// object.
std::vector<DisplayObject*> ancestry(DisplayObject* node) {
    std::vector<DisplayObject*> chain;
    for (DisplayObject* n = node; n; n = n->parent()) chain.push_back(n);
    return chain;
}

DisplayObject* commonAncestor(DisplayObject* a, DisplayObject* b) {
    if (!a || !b) return nullptr;
    auto chainA = ancestry(a);
    for (DisplayObject* n = b; n; n = n->parent())
        for (DisplayObject* m : chainA)
            if (m == n) return n;
    return nullptr;
}

}  // namespace

// Leaving runs from the inside out, entering from the outside in. Going from C (in B, in A) to D
// (in A), the common ancestor is A: OUT and ROLL_OUT reach C, ROLL_OUT reaches B, then ROLL_OVER
// and OVER reach D. A gets no roll event.
void Stage::updateHover(DisplayObject* target, double x, double y, int pointId) {
    auto old = hoverTarget_.lock();
    if (old.get() == target) return;
    auto keepNew = target ? target->shared_from_this() : nullptr;
    // Stored before anything is sent, so a listener that leads back here is compared with the new
    // target.
    hoverTarget_ = keepNew;
    DisplayObject* common = commonAncestor(old.get(), target);
    if (old) {
        PointerEvent out(PointerEvent::OUT, x, y, pointId);
        old->dispatchEvent(out);
        for (DisplayObject* n = old.get(); n && n != common; n = n->parent()) {
            PointerEvent rollOut(PointerEvent::ROLL_OUT, x, y, pointId, false);
            n->dispatchEvent(rollOut);
        }
    }
    if (target) {
        std::vector<DisplayObject*> entered;
        for (DisplayObject* n = target; n && n != common; n = n->parent()) entered.push_back(n);
        for (auto it = entered.rbegin(); it != entered.rend(); ++it) {
            PointerEvent rollOver(PointerEvent::ROLL_OVER, x, y, pointId, false);
            (*it)->dispatchEvent(rollOver);
        }
        PointerEvent over(PointerEvent::OVER, x, y, pointId);
        target->dispatchEvent(over);
    }
}

void Stage::refreshHover() {
    if (!pointerSeen_) return;
    // Returning here leaves hoverTarget_ untouched; once somebody listens, the next change is
    // measured from that older target.
    if (!anyoneListens(PointerEvent::OVER) && !anyoneListens(PointerEvent::OUT) &&
        !anyoneListens(PointerEvent::ROLL_OVER) && !anyoneListens(PointerEvent::ROLL_OUT))
        return;
    DisplayObject* t = targetAt(pointerX_, pointerY_);
    auto keep = t->shared_from_this();
    updateHover(t, pointerX_, pointerY_, pointId_);
}

void Stage::pointerDown(double x, double y, int pointId) {
    pointerX_ = x;
    pointerY_ = y;
    pointerSeen_ = true;
    pointId_ = pointId;
    pointerDown_ = true;
    DisplayObject* t = targetAt(x, y);
    // Listeners may drop the target from the tree; this reference keeps it alive until the
    // dispatch ends.
    auto keep = t->shared_from_this();
    updateHover(t, x, y, pointId);
    pressTarget_ = keep;
    PointerEvent e(PointerEvent::DOWN, x, y, pointId);
    t->dispatchEvent(e);
}

void Stage::pointerMove(double x, double y, int pointId) {
    pointerX_ = x;
    pointerY_ = y;
    pointerSeen_ = true;
    pointId_ = pointId;
    DisplayObject* t = targetAt(x, y);
    auto keep = t->shared_from_this();
    updateHover(t, x, y, pointId);
    PointerEvent e(PointerEvent::MOVE, x, y, pointId);
    t->dispatchEvent(e);
}

void Stage::pointerUp(double x, double y, int pointId) {
    pointerX_ = x;
    pointerY_ = y;
    pointerSeen_ = true;
    pointId_ = pointId;
    pointerDown_ = false;
    DisplayObject* t = targetAt(x, y);
    auto keep = t->shared_from_this();
    PointerEvent up(PointerEvent::UP, x, y, pointId);
    t->dispatchEvent(up);
    // The click follows once the release has fully propagated, to the deepest object that holds
    // both the pressed and the released target (and is still on the stage).
    auto pressed = pressTarget_.lock();
    // Cleared before CLICK goes out, so one press yields at most one click.
    pressTarget_.reset();
    if (!pressed) return;
    // If an UP listener took the target off the stage, this is null, commonAncestor returns null
    // and no click follows.
    DisplayObject* releasedNow = (t->stage() == this) ? t : nullptr;
    DisplayObject* clickTarget = commonAncestor(pressed.get(), releasedNow);
    if (!clickTarget || clickTarget->stage() != this) return;
    // Press and release on two children of one panel click the panel; if they share only the
    // stage, nothing is clicked. The stage gets a click only when both fell on the stage itself.
    if (clickTarget == this && (pressed.get() != this || releasedNow != this))
        return;  // pressed here, released there
    auto keepClick = clickTarget->shared_from_this();
    PointerEvent click(PointerEvent::CLICK, x, y, pointId);
    clickTarget->dispatchEvent(click);
}

void Stage::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    Event e(active ? Event::ACTIVATE : Event::DEACTIVATE);
    dispatchEvent(e);
}

}  // namespace platform
