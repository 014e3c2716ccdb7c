#pragma once

#include <memory>
#include <string>

#include "portal_sdk/gui/SharedGUI.h"
#include "portal_sdk/util/ClassDomain.h"

namespace portal_sdk {

// The registry object: fills the class-wide registry when it is made and builds buttons on request.
// It is a button itself that is never built or shown.
class GameSharedGUI : public SharedGUI {
  public:
    explicit GameSharedGUI(ClassDomain& domain);

    // A new button built from the registry entry of the id, or null when there is none.
    std::shared_ptr<SharedGUI> getAsset(const std::string& id);

  protected:
    // Registers the logo and the more-games button, each with three blank skins and no callbacks.
    virtual void mapStates(ClassDomain& domain);
};

}  // namespace portal_sdk
