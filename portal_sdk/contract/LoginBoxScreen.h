#pragma once

#include <optional>

#include "platform/display/Geometry.h"
#include "portal_sdk/events/EventListener.h"
#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

// The handle of a login box, in its development-mode form: it keeps nothing, and every member but
// the size warns that it is not there.
class LoginBoxScreen : public SdkDispatcher {
  public:
    explicit LoginBoxScreen(bool a = true, bool b = true, const Value& c = Value(),
                            std::optional<platform::Point> at = std::nullopt, bool d = false, bool e = false);
    void show();
    void close();
    double x() const;
    void setX(double x);
    double y() const;
    void setY(double y);
    double width() const { return 328; }
    double height() const { return 204; }
    bool visible() const;
    bool ready() const;
};

}  // namespace portal_sdk
