#pragma once

#include <memory>
#include <string>
#include <utility>

#include "portal_sdk/gui/SharedGUI.h"
#include "portal_sdk/util/ClassDomain.h"

namespace portal_sdk {

// The registry object: fills the class-wide registry when it is made and builds buttons on request.
// It is a button itself that is never built or shown.
class GameSharedGUI : public SharedGUI {
  public:
    // Makes the registry object, then fills the registry through the most derived mapStates, which
    // the constructor could not reach: create(domain), or create<MyRegistry>(domain, more...) for a
    // subclass whose constructor takes the domain first.
    template <class T = GameSharedGUI, class... Args>
    static std::shared_ptr<T> create(ClassDomain& domain, Args&&... args) {
        std::shared_ptr<T> gui(new T(domain, std::forward<Args>(args)...));
        static_cast<GameSharedGUI&>(*gui).mapStates(domain);
        return gui;
    }

    // A new button built from the registry entry of the id, or null when there is none.
    std::shared_ptr<SharedGUI> getAsset(const std::string& id);

  protected:
    // Writes "SharedGuiManager"; the registry is filled by create.
    explicit GameSharedGUI(ClassDomain& domain);

    // Registers the logo and the more-games button, each with three blank skins and no callbacks.
    virtual void mapStates(ClassDomain& domain);
};

}  // namespace portal_sdk
