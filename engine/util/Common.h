#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Container.h"
#include "platform/display/DisplayObject.h"

namespace engine {

// Static utilities shared by the engine, the driver and the editions. Holds no state.
class Common {
  public:
    Common() = delete;

    // The straight-line distance between two points.
    static double getDist(double x1, double y1, double x2, double y2);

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
