#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Container.h"
#include "portal_sdk/events/EventListener.h"
#include "portal_sdk/util/URLLoader.h"

namespace portal_sdk {

// How a module is loaded: into definitions of its own (the only form this build uses), with the
// cross-domain policy checked.
struct LoadingContext {
    bool checkPolicyFile = true;
};

// Modules are never downloaded code: only in-process modules registered under an address can be
// "loaded" from it. A host or a test registers them.
class ModuleRegistry {
  public:
    using Factory = std::function<std::shared_ptr<platform::DisplayObject>()>;
    static void registerModule(const std::string& url, Factory factory);
    static void unregisterModule(const std::string& url);
    static Factory find(const std::string& url);
};

// Loads a module from an address and shows its root as its only child. Signals, later and on the
// frame clock, as the loaded module would: OPEN, PROGRESS, HTTP_STATUS, then INIT once `content` is
// accessible and COMPLETE; for an address without a registered module OPEN, HTTP_STATUS and
// IO_ERROR. UNLOAD when loaded content is removed.
class ModuleLoader : public Dispatcher<platform::Container> {
  public:
    void load(const URLRequest& request, std::optional<LoadingContext> context = std::nullopt);
    const std::shared_ptr<platform::DisplayObject>& content() const { return content_; }
    const URLRequest& request() const { return request_; }
    const std::optional<LoadingContext>& context() const { return context_; }
    // Removes the content and stops whatever it plays.
    void unloadAndStop();

  private:
    void deliver(std::uint64_t generation);
    URLRequest request_;
    std::optional<LoadingContext> context_;
    std::shared_ptr<platform::DisplayObject> content_;
    std::uint64_t generation_ = 0;
};

}  // namespace portal_sdk
