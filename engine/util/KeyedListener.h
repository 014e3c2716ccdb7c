#pragma once

#include <cstdint>

#include "platform/events/EventDispatcher.h"

namespace engine {

// Options of a listener that its owner removes later by owner and member
// (removeEventListener(type, {owner, memberKey<&Owner::handler>()})).
inline platform::ListenerOptions keyedListener(const void* owner, std::uintptr_t member) {
    platform::ListenerOptions options;
    options.key = {owner, member};
    return options;
}

}  // namespace engine
