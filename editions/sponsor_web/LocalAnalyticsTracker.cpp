/*
 * Records events in call order. The constructor ignores the display object and the last flag, and
 * the stored mode does not change how an event is handled.
 */
#include "editions/sponsor_web/LocalAnalyticsTracker.h"

#include "platform/host/DebugOutput.h"

namespace sponsor_web {

LocalAnalyticsTracker::LocalAnalyticsTracker(const platform::DisplayObject*, std::string propertyId,
                                             Mode mode, bool)
    : propertyId_(std::move(propertyId)), mode_(mode) {}

void LocalAnalyticsTracker::trackEvent(const std::string& category, const std::string& action,
                                       const std::string& label) {
    events.push_back({category, action, label});
    // An empty label drops its separator too, so the line ends with the action.
    platform::DebugOutput::write("analytics " + propertyId_ + ": " + category + " / " + action +
                                 (label.empty() ? "" : " / " + label));
}

}  // namespace sponsor_web
