#pragma once

#include "portal_sdk/events/EventListener.h"

namespace portal_sdk {

// The portal's credits service.
class GameCredits : public virtual IEventDispatcher {};

}  // namespace portal_sdk
