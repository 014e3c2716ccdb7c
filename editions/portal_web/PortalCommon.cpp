#include "editions/portal_web/PortalCommon.h"

#include <cctype>

#include "engine/util/Common.h"
#include "platform/display/DisplayObject.h"
#include "platform/events/PointerEvent.h"

namespace portal_web {

bool PortalCommon::hasScheme(const std::string& address) {
    // scheme = letter *( letter / digit / "+" / "-" / "." ) ":"
    if (address.empty() || !std::isalpha(static_cast<unsigned char>(address[0]))) return false;
    for (std::size_t i = 1; i < address.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(address[i]);
        if (c == ':')
            return i + 1 >= address.size() || !std::isdigit(static_cast<unsigned char>(address[i + 1]));
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

std::string PortalCommon::completeAddress(const std::string& address) {
    return hasScheme(address) ? address : DEFAULT_SCHEME + address;
}

void PortalCommon::createLink(platform::DisplayObject& target, const std::string& address) {
    const std::string completed = completeAddress(address);
    target.setButtonMode(true);
    target.addEventListener(platform::PointerEvent::CLICK,
                            [completed](platform::Event&) { engine::Common::openLink(completed); });
}

}  // namespace portal_web
