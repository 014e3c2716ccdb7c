#pragma once

#include <functional>
#include <memory>

#include "platform/display/Container.h"
#include "platform/display/DisplayObject.h"

namespace engine {

// Animated changes of what a container shows. Each call returns at once and finishes through its
// tweens; the temporary object it draws lives as long as its tweens. A new screen takes the old
// one's place among the container's children: what lay above the old one stays above it.
class SwitchScreens {
  public:
    SwitchScreens() = delete;

    // A snapshot of the old screen as it looked on the stage slides up out of view over `time`,
    // while the new screen, swapped in at once, is live beneath it (the snapshot takes no input).
    // oldScreen must be a child of the container.
    static void doSwitch(const std::shared_ptr<platform::Container>& container, double width, double height,
                         const std::shared_ptr<platform::DisplayObject>& newScreen,
                         const std::shared_ptr<platform::DisplayObject>& oldScreen, double time = 0.5);

    // A black rectangle (width by height, in the container's coordinates) fades in over time / 2,
    // switchOver runs at full black, and the rectangle fades out over time / 2.
    static void doSwitch2(const std::shared_ptr<platform::Container>& container, double width, double height,
                          std::function<void()> switchOver, double time = 0.5);

    // A black circle centred on (centreX, centreY) masks the container and shrinks to nothing over
    // time / 2; there switchOver runs (when given) and the screens are swapped, and the circle grows
    // back over time / 2, after which the container is unmasked.
    static void doSwitch3(const std::shared_ptr<platform::Container>& container, double width, double height,
                          const std::shared_ptr<platform::DisplayObject>& newScreen,
                          const std::shared_ptr<platform::DisplayObject>& oldScreen, double time = 0.5,
                          double centreX = 0, double centreY = 0, std::function<void()> switchOver = nullptr);
};

}  // namespace engine
