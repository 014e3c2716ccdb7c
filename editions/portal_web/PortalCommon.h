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

    // The target opens the completed address in a new window on every click. Each call adds one
    // more listener.
    static void createLink(platform::DisplayObject& target, const std::string& address);
    // The address as it is opened: the engine's completeLink rule, which every edition shares.
    static std::string completeAddress(const std::string& address);
};

}  // namespace portal_web
