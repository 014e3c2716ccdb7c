#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/rules/InteractionResult.h"
#include "engine/util/AnalyticsTracker.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayObject.h"

namespace engine {

// Static utilities shared by the engine, the driver and the editions. Holds no state.
class Common {
  public:
    Common() = delete;

    // The straight-line distance between two points.
    static double getDist(double x1, double y1, double x2, double y2);

    // Makes the target a link: a click opens the address in a new window, after sending
    // ("Click Link", address) to the tracker when one is given. The address is completed once, when
    // the link is made (completeLink).
    static void createLink(platform::DisplayObject& target, const std::string& url,
                           std::shared_ptr<AnalyticsTracker> tracker = nullptr);
    static void openLink(const std::string& url);
    // The address as a link opens it: unchanged when it starts with a scheme ("https:", "market:",
    // "mailto:" ...), else with "http://" in front. Looking for "://" anywhere would leave an
    // address whose query holds another address without a scheme. A host with a port
    // ("localhost:8080") is no scheme.
    static std::string completeLink(const std::string& url);
    static bool hasScheme(const std::string& url);

    // Every whole number from min to max, both included, equally likely (held in a real).
    static double randomNumber(int min, int max);

    // Plays the sound symbol once as an effect at its volume, unless the stored switch `effectsMuted`
    // is set (read on every call). A sound the library lacks is skipped and reported once.
    static void playSound(const SoundInfo& info);
    // The sound manager's global mute: effects, ambient loops and music.
    static void muteAll();
    static void unmuteAll();

    // A new instance of the library symbol; a symbol the library lacks gives an empty clip and is
    // reported once.
    static platform::ClipPtr getClipFromName(const std::string& name);

    // Calls back once the clip stands on its last frame, tested on each of its frame events from the
    // next one on; with removeSelf the clip leaves its parent first. The clip is neither stopped nor
    // started.
    static void waitForEnd(const platform::ClipPtr& clip, bool removeSelf = false,
                           std::function<void()> callback = nullptr);

    // The bounds of the object's drawn (not fully transparent) pixels in its own coordinates.
    static platform::Rectangle getVisibleBounds(const platform::DisplayObject& object);
    // Whether the two objects' drawn pixels overlap on the stage, each drawn at full opacity;
    // visibility is not tested.
    static bool detectIntersection(const platform::DisplayObject& first,
                                   const platform::DisplayObject& second);

    // Takes the object out of its parent; nothing when it is null or has no parent.
    static void remove(const std::shared_ptr<platform::DisplayObject>& object);
    static void remove(platform::DisplayObject* object);

    // Replaces the clip's filters with one outer glow of full opacity and quality 1.
    static void addGlow(platform::DisplayObject& clip, int strength = 1, int blur = 5,
                        std::uint32_t color = 0xFFFFFF, bool knockout = false);

    // Adds `offset` to the red, green and blue channels, every multiplier 1; 0 restores the colours.
    static void updateBrightness(int offset, platform::DisplayObject& object);

    // Keeps the object above the container's other children whenever anything is added anywhere
    // inside the container, for the container's life. The object must be a child of the container.
    static void keepOnTop(const std::shared_ptr<platform::DisplayObject>& object,
                          platform::Container& container);
};

}  // namespace engine
