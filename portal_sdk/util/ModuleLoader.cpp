/*
 * Keeps a process-wide table of module factories by address and plays a load out as a timed run of
 * events. A load stores the request and schedules one delayed call; that call finds the factory,
 * signals progress and shows the content it builds. Loading and unloading both raise a shared
 * generation number, so the latest of them cancels a delivery still pending.
 */
#include "portal_sdk/util/ModuleLoader.h"

#include <map>

#include "platform/events/Event.h"
#include "platform/time/Tween.h"

namespace portal_sdk {
namespace {
// Being local to the function, the table exists by its first use, even when a static initialiser
// elsewhere registers a module.
std::map<std::string, ModuleRegistry::Factory>& modules() {
    static std::map<std::string, ModuleRegistry::Factory> m;
    return m;
}
}  // namespace

void ModuleRegistry::registerModule(const std::string& url, Factory factory) {
    modules()[url] = std::move(factory);
}
void ModuleRegistry::unregisterModule(const std::string& url) {
    modules().erase(url);
}
ModuleRegistry::Factory ModuleRegistry::find(const std::string& url) {
    auto it = modules().find(url);
    return it == modules().end() ? nullptr : it->second;
}

void ModuleLoader::load(const URLRequest& request, std::optional<LoadingContext> context) {
    request_ = request;
    context_ = context;
    std::uint64_t generation = ++generation_;
    // The loader must already be owned by a shared_ptr. Only a weak pointer goes into the delayed
    // call, so a pending load does not keep the loader alive.
    std::weak_ptr<ModuleLoader> self = std::static_pointer_cast<ModuleLoader>(shared_from_this());
    platform::Tween::delayedCall(
        0,
        [self, generation] {
            if (auto loader = self.lock()) loader->deliver(generation);
        },
        self);
}

void ModuleLoader::deliver(std::uint64_t generation) {
    if (generation != generation_) return;
    // Looked up at delivery, so a module registered after load() but before this call is still
    // found.
    auto factory = ModuleRegistry::find(request_.url);
    dispatchEvent(platform::Event(platform::Event::OPEN));
    // A listener may load again or unload while an event is being sent, hence the fresh check
    // after each dispatch that has more work behind it.
    if (generation != generation_) return;
    if (!factory) {
        dispatchEvent(platform::TextEvent(platform::TextEvent::HTTP_STATUS, "404"));
        if (generation != generation_) return;
        dispatchEvent(
            platform::TextEvent(platform::TextEvent::IO_ERROR, "no module at " + request_.toString()));
        return;
    }
    dispatchEvent(platform::ProgressEvent(platform::ProgressEvent::PROGRESS, 1, 1));
    if (generation != generation_) return;
    dispatchEvent(platform::TextEvent(platform::TextEvent::HTTP_STATUS, "200"));
    if (generation != generation_) return;
    content_ = factory();
    if (content_) addChild(content_);
    dispatchEvent(platform::Event(platform::Event::INIT));
    if (generation != generation_) return;
    dispatchEvent(platform::Event(platform::Event::COMPLETE));
}

void ModuleLoader::unloadAndStop() {
    // Raised even when nothing is shown, since a load may still be pending.
    ++generation_;
    if (!content_) return;
    removeChild(content_);
    content_.reset();
    dispatchEvent(platform::Event(platform::Event::UNLOAD));
}

}  // namespace portal_sdk
