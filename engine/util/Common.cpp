/*
 * Gathers small helpers for sound, art, links, chance and display objects that the rest of the
 * engine calls. They keep no state of their own: each passes its work to the platform's current
 * service or to the object it is given. Some leave a listener behind that acts later, and what
 * that listener captures decides how long objects live.
 */
#include "engine/util/Common.h"

#include <cctype>

#include <cmath>

#include "engine/util/Save.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Raster.h"
#include "platform/events/Event.h"
#include "platform/events/PointerEvent.h"
#include "platform/host/DebugOutput.h"
#include "platform/host/LinkOpener.h"
#include "platform/sound/SoundManager.h"
#include "platform/time/Random.h"

namespace engine {

double Common::getDist(double x1, double y1, double x2, double y2) {
    double dx = x1 - x2, dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

void Common::playSound(const SoundInfo& info) {
    // The setting is read at each play, so a change applies from the next effect on.
    if (Save::flag("effectsMuted")) return;
    // Several plays of one effect overlap rather than cut each other off; a name the host did not
    // load is reported once by the manager and plays nothing.
    platform::SoundManager::PlayOptions options;
    options.volume = info.volume;
    options.allowMultiple = true;
    platform::SoundManager::current().play(info.sound, options);
}

void Common::muteAll() {
    platform::SoundManager::current().muteAll();
}

void Common::unmuteAll() {
    platform::SoundManager::current().unmuteAll();
}

platform::ClipPtr Common::getClipFromName(const std::string& name) {
    if (auto library = platform::SymbolLibrary::current()) return library->create(name);
    platform::DebugOutput::reportOnce("symbol:" + name,
                                      "no art library is loaded: symbol \"" + name + "\" is empty");
    // Callers get an empty clip rather than null, so they can go on using it when no library is
    // loaded.
    return std::make_shared<platform::Clip>();
}

void Common::createLink(platform::DisplayObject& target, const std::string& url,
                        std::shared_ptr<AnalyticsTracker> tracker) {
    // Completed once, so the tracker and the opener get the same address. The listener holds its
    // own copy and a share of the tracker.
    std::string address = completeLink(url);
    target.setButtonMode(true);
    target.addEventListener(platform::PointerEvent::CLICK, [address, tracker](platform::Event&) {
        if (tracker) tracker->trackEvent("Click Link", address);
        openLink(address);
    });
}

bool Common::hasScheme(const std::string& url) {
    // scheme = letter *( letter / digit / "+" / "-" / "." ) ":"
    if (url.empty() || !std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (std::size_t i = 1; i < url.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        // A digit after the colon is read as a port: "localhost:8080" has no scheme, while
        // "mailto:someone" has one. A colon at the very end counts as a scheme.
        if (c == ':') return i + 1 >= url.size() || !std::isdigit(static_cast<unsigned char>(url[i + 1]));
        // Another character ends the search, so the slash in "example.com/a:b" is met before the
        // colon and the answer is no.
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

std::string Common::completeLink(const std::string& url) {
    return hasScheme(url) ? url : "http://" + url;
}

void Common::openLink(const std::string& url) {
    platform::LinkOpener::current().open(url);
}

double Common::randomNumber(int min, int max) {
    // Both ends can come up. For 1 to 6, a draw of 0.5 gives floor(3.0) + 1 = 4. Starting the sum
    // with 1.0 keeps it in floating point, so a wide range cannot overflow an int.
    return std::floor(platform::Random::current().next() * (1.0 + max - min)) + min;
}

void Common::waitForEnd(const platform::ClipPtr& clip, bool removeSelf, std::function<void()> callback) {
    if (!clip) return;
    // The listener needs its own number to remove itself, but the number is known only after it
    // has been added; the shared box is filled then.
    auto id = std::make_shared<platform::ListenerId>(0);
    // A plain pointer, because a shared one held by the clip's own listener would keep the clip
    // alive for ever.
    platform::Clip* raw = clip.get();
    *id = clip->addEventListener(platform::Event::ENTER_FRAME,
                                 [raw, id, removeSelf, callback](platform::Event&) {
                                     if (raw->currentFrame() != raw->totalFrames()) return;
                                     // Holds the clip until the callback has returned, since
                                     // taking it off its parent may drop the last other reference.
                                     auto keep = raw->self();
                                     // Removed before the callback runs, so the callback comes
                                     // once even if the clip stays on its last frame.
                                     raw->removeEventListener(*id);
                                     if (removeSelf) remove(raw);
                                     if (callback) callback();
                                 });
}

platform::Rectangle Common::getVisibleBounds(const platform::DisplayObject& object) {
    return platform::Raster::visibleBounds(object);
}

bool Common::detectIntersection(const platform::DisplayObject& first, const platform::DisplayObject& second) {
    return platform::Raster::overlap(first, second);
}

void Common::remove(const std::shared_ptr<platform::DisplayObject>& object) {
    remove(object.get());
}

void Common::remove(platform::DisplayObject* object) {
    // Null and an object without a parent are both accepted, so removing twice does no harm.
    if (object && object->parent()) object->parent()->removeChild(object);
}

void Common::addGlow(platform::DisplayObject& clip, int strength, int blur, std::uint32_t color,
                     bool knockout) {
    platform::GlowFilter glow;
    glow.color = color;
    glow.alpha = 1;
    glow.blurX = glow.blurY = blur;
    glow.strength = strength;
    glow.quality = 1;
    glow.inner = false;
    glow.knockout = knockout;
    clip.setFilters({glow});
}

void Common::updateBrightness(int offset, platform::DisplayObject& object) {
    platform::ColorTransform ct;
    // The same offset on all three channels: above 0 lightens, below 0 darkens, and 0 leaves the
    // colours as they are.
    ct.redOffset = ct.greenOffset = ct.blueOffset = offset;
    object.setColorTransform(ct);
}

void Common::keepOnTop(const std::shared_ptr<platform::DisplayObject>& object,
                       platform::Container& container) {
    // Held weakly, so the container's listener does not keep the object alive.
    std::weak_ptr<platform::DisplayObject> weakObject = object;
    platform::Container* owner = &container;
    container.addEventListener(platform::Event::ADDED, [weakObject, owner](platform::Event&) {
        auto kept = weakObject.lock();
        // Once the object is gone or sits in another container, the listener does nothing.
        if (!kept || kept->parent() != owner) return;
        // The highest index is drawn last and so lies on top: with 5 children that is 4.
        owner->setChildIndex(kept.get(), owner->numChildren() - 1);
    });
}

}  // namespace engine
