#pragma once

#include "portal_sdk/events/EventListener.h"

namespace portal_sdk {

// The avatar service.
class GameAvatars : public virtual IEventDispatcher {};

}  // namespace portal_sdk
