#pragma once

#include "portal_sdk/events/EventListener.h"

namespace portal_sdk {

// The portal's virtual currencies service.
class GameCurrencies : public virtual IEventDispatcher {};

}  // namespace portal_sdk
