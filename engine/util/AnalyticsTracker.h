#pragma once

#include <string>

namespace engine {

// An analytics tracker that an edition may create; the link utility sends its clicks through it.
class AnalyticsTracker {
  public:
    virtual ~AnalyticsTracker() = default;
    virtual void trackEvent(const std::string& category, const std::string& action,
                            const std::string& label = "") = 0;
};

}  // namespace engine
