#pragma once

#include <string>
#include <vector>

#include "engine/util/AnalyticsTracker.h"

namespace platform {
class DisplayObject;
}

namespace sponsor_web {

// The edition's analytics tracker. Nothing goes over the network: every event is kept in `events`
// and written as one line to the debug output (the browser's console on the web).
class LocalAnalyticsTracker : public engine::AnalyticsTracker {
  public:
    // Whether the tracker sends its events itself or hands them to the hosting page's own tracker.
    enum class Mode { Standalone, Bridge };

    struct Event {
        std::string category, action, label;
        bool operator==(const Event& o) const {
            return category == o.category && action == o.action && label == o.label;
        }
    };

    LocalAnalyticsTracker(const platform::DisplayObject* display, std::string propertyId, Mode mode,
                          bool visualDebug);

    void trackEvent(const std::string& category, const std::string& action,
                    const std::string& label = "") override;

    const std::string& propertyId() const { return propertyId_; }
    Mode mode() const { return mode_; }
    std::vector<Event> events;

  private:
    std::string propertyId_;
    Mode mode_;
};

}  // namespace sponsor_web
