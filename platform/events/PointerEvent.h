#pragma once

#include "platform/events/Event.h"

namespace platform {

// Pointer input in touch-point mode: a mouse and a single touch both arrive as these events.
// A press, then a release (both bubble to the stage), then a click to the deepest object that
// holds both the pressed and the released target, once the release has fully propagated.
class PointerEvent : public Event {
public:
    static constexpr const char* DOWN = "pointerDown";
    static constexpr const char* UP = "pointerUp";
    static constexpr const char* MOVE = "pointerMove";
    static constexpr const char* CLICK = "click";
    static constexpr const char* OVER = "pointerOver";
    static constexpr const char* OUT = "pointerOut";
    static constexpr const char* ROLL_OVER = "rollOver";  // does not bubble
    static constexpr const char* ROLL_OUT = "rollOut";    // does not bubble

    PointerEvent(std::string type, double stageX, double stageY, int pointId = 0, bool bubbles = true)
        : Event(std::move(type), bubbles, false), stageX(stageX), stageY(stageY), touchPointID(pointId) {}

    double stageX;
    double stageY;
    int touchPointID;
    // The position in the current target's coordinates, filled in as the event travels.
    double localX() const;
    double localY() const;

    std::shared_ptr<Event> clone() const override {
        return std::make_shared<PointerEvent>(type(), stageX, stageY, touchPointID, bubbles());
    }
};

}  // namespace platform
