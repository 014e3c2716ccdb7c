#pragma once

#include <string>

namespace platform {
class DisplayObject;
}

namespace portal_web {

// The portal web edition's own link utility: links send no analytics event, and an address that
// names no scheme gets "http://" in front.
class PortalCommon {
  public:
    PortalCommon() = delete;

    static constexpr const char* DEFAULT_SCHEME = "http://";

    // The target opens the completed address in a new window on every click. Each call adds one
    // more listener.
    static void createLink(platform::DisplayObject& target, const std::string& address);
    // The address as it is opened: unchanged when it starts with a scheme ("https:", "market:" ...),
    // else with "http://" in front. A host with a port ("localhost:8080") is no scheme.
    static std::string completeAddress(const std::string& address);
    static bool hasScheme(const std::string& address);
};

}  // namespace portal_web
