#pragma once

#include <memory>
#include <string>

namespace platform {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// The base event. Subclasses add payloads; clone() lets a dispatcher re-send an event that is
// already on its way (the copy shares the payload of the original).
class Event {
public:
    // Display-list life cycle. ADDED and REMOVED bubble; the stage variants reach every node of
    // the branch that joins or leaves the stage and do not bubble.
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    // Sent once per frame to every object that listens for it, on the stage or not.
    static constexpr const char* ENTER_FRAME = "enterFrame";
    // Stage events.
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    // Loaders and services.
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* INIT = "init";
    static constexpr const char* OPEN = "open";
    static constexpr const char* UNLOAD = "unload";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* CLOSE = "close";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }

    // Valid while the event is being dispatched.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    EventPhase eventPhase() const { return phase_; }

    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    void preventDefault() {
        if (cancelable_) prevented_ = true;
    }
    bool isDefaultPrevented() const { return prevented_; }
    bool isPropagationStopped() const { return stopped_; }
    bool isImmediatePropagationStopped() const { return stoppedNow_; }

    // A fresh copy that can be dispatched again; subclasses return their own type.
    virtual std::shared_ptr<Event> clone() const { return std::make_shared<Event>(type_, bubbles_, cancelable_); }

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    EventPhase phase_ = EventPhase::None;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    bool prevented_ = false;
};

// Error and status events of loaders and services.
class TextEvent : public Event {
public:
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* SECURITY_ERROR = "securityError";
    static constexpr const char* ERROR = "error";
    static constexpr const char* HTTP_STATUS = "httpStatus";

    TextEvent(std::string type, std::string text, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), text_(std::move(text)) {}
    const std::string& text() const { return text_; }
    std::shared_ptr<Event> clone() const override {
        return std::make_shared<TextEvent>(type(), text_, bubbles(), cancelable());
    }

private:
    std::string text_;
};

class ProgressEvent : public Event {
public:
    static constexpr const char* PROGRESS = "progress";
    ProgressEvent(std::string type, double loaded, double total)
        : Event(std::move(type)), bytesLoaded(loaded), bytesTotal(total) {}
    double bytesLoaded;
    double bytesTotal;
    std::shared_ptr<Event> clone() const override {
        return std::make_shared<ProgressEvent>(type(), bytesLoaded, bytesTotal);
    }
};

}  // namespace platform
