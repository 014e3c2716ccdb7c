#pragma once

#include <string>
#include <vector>

#include "platform/display/Container.h"
#include "portal_sdk/events/EventListener.h"
#include "portal_sdk/events/Payload.h"

namespace portal_sdk {

// The root of an avatar module: a display container whose members are looked up by name before
// use. It sends COMPLETE once the avatar is built and an AvatarEvent "error" for a failure. A
// module offers what it overrides; by default it offers nothing.
class AvatarMovie : public Dispatcher<platform::Container> {
  public:
    // "version", the named parts, "skeleton": none when the movie has no such member.
    virtual Payload member(const std::string& name) const {
        (void)name;
        return {};
    }
    // "getExtra", "hide", "show", "setSize", "destroy".
    virtual bool hasFunction(const std::string& name) const {
        (void)name;
        return false;
    }
    virtual Payload call(const std::string& name, const std::vector<Payload>& arguments) {
        (void)name;
        (void)arguments;
        return {};
    }
};

}  // namespace portal_sdk
