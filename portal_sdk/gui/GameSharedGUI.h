#pragma once

#include "platform/display/Container.h"
#include "portal_sdk/events/EventListener.h"
#include "portal_sdk/util/ClassDomain.h"

namespace portal_sdk {

class GameSharedGUI : public Dispatcher<platform::Container> {
  public:
    explicit GameSharedGUI(ClassDomain& domain);
};

}  // namespace portal_sdk
