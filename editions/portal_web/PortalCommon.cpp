/*
 * Makes a display object a link button: the address is completed once, when the link is made, and
 * each click opens that stored copy, so the caller's string need not outlive the call.
 */
#include "editions/portal_web/PortalCommon.h"

#include "engine/util/Common.h"
#include "platform/display/DisplayObject.h"
#include "platform/events/PointerEvent.h"

namespace portal_web {

std::string PortalCommon::completeAddress(const std::string& address) {
    return engine::Common::completeLink(address);
}

void PortalCommon::createLink(platform::DisplayObject& target, const std::string& address) {
    const std::string completed = completeAddress(address);
    target.setButtonMode(true);
    target.addEventListener(platform::PointerEvent::CLICK,
                            [completed](platform::Event&) { engine::Common::openLink(completed); });
}

}  // namespace portal_web
