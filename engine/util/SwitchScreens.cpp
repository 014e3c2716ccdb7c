/*
 * Changes a container's screen with the help of a temporary object: a sliding snapshot, a fading
 * black rectangle or a shrinking circular mask. Each function sets that object up, starts a tween
 * and returns; the remaining steps run in the tween's completion. The completions hold the
 * temporary object by shared pointer, while the two-stage changes hold the container only weakly,
 * so it may go away in between. The snapshot and circle changes swap the screens through
 * replaceScreen; the fade leaves the swap to its callback.
 */
#include "engine/util/SwitchScreens.h"

#include <cmath>

#include "engine/util/Common.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/time/Tween.h"

namespace engine {

using platform::Container;
using platform::DisplayObject;
using platform::Ease;
using platform::Prop;
using platform::Tween;
using platform::TweenOptions;

namespace {

// The new screen takes the old one's place among the container's children, so that what lay above
// the old screen (a dialog that is still open, a message) stays above the new one.
void replaceScreen(Container& container, const std::shared_ptr<DisplayObject>& newScreen,
                   const std::shared_ptr<DisplayObject>& oldScreen) {
    // The index must be read before the removal. Without an old screen it stays -1 and the new
    // screen goes on top of the other children.
    const int place = oldScreen ? container.getChildIndex(oldScreen.get()) : -1;
    if (oldScreen) container.removeChild(oldScreen);
    if (!newScreen) return;
    if (place >= 0)
        container.addChildAt(newScreen, place);
    else
        container.addChild(newScreen);
}

}  // namespace

void SwitchScreens::doSwitch(const std::shared_ptr<Container>& container, double width, double height,
                             const std::shared_ptr<DisplayObject>& newScreen,
                             const std::shared_ptr<DisplayObject>& oldScreen, double time) {
    if (!container) return;
    // A zero scale counts as 1 because both factors are divisors below.
    double sx = container->scaleX() != 0 ? container->scaleX() : 1;
    double sy = container->scaleY() != 0 ? container->scaleY() : 1;
    // The bitmap is opaque and starts white, so areas the old screen does not cover slide away as
    // white.
    auto pixels = std::make_shared<platform::BitmapData>(static_cast<int>(width), static_cast<int>(height),
                                                         false, 0xFFFFFFFF);
    if (oldScreen) {
        // The matrix carries the container's own scale and offset, so the old screen is drawn in
        // stage pixels.
        pixels->draw(*oldScreen, platform::Matrix(sx, 0, 0, sy, container->x(), container->y()));
    }
    // The snapshot covers exactly the stage from its top-left corner; its holder takes no pointer
    // input, so taps reach the new screen beneath it.
    auto snapshot = std::make_shared<Container>();
    snapshot->addChild(std::make_shared<platform::Bitmap>(pixels));
    snapshot->setMouseEnabled(false);
    snapshot->setMouseChildren(false);
    // Undoes the container's transform. With x = 100 and scale 2 the snapshot sits at -50 with
    // scale 0.5, so its left edge falls at 100 + 2 * -50 = 0 and one bitmap pixel covers one stage
    // pixel.
    snapshot->setPosition(-container->x() / sx, -container->y() / sy);
    snapshot->setScaleX(1 / sx);
    snapshot->setScaleY(1 / sy);

    replaceScreen(*container, newScreen, oldScreen);
    // Added after the swap, so that the snapshot lies above the new screen and hides it until it
    // slides away.
    container->addChild(snapshot);
    // The target is in container units, hence the division: 600 stage pixels at scale 2 are 300
    // units.
    Tween::to(snapshot, time, {{Prop::Y, -height / sy}},
              TweenOptions().ease(Ease::BackIn).onComplete([snapshot, pixels] {
                  pixels->dispose();
                  Common::remove(snapshot);
              }));
}

void SwitchScreens::doSwitch2(const std::shared_ptr<Container>& container, double width, double height,
                              std::function<void()> switchOver, double time) {
    if (!container) return;
    auto fade = std::make_shared<Container>();
    fade->graphics().beginFill(0x000000);
    fade->graphics().drawRect(0, 0, width, height);
    fade->graphics().endFill();
    fade->setAlpha(0);
    fade->setMouseEnabled(false);
    container->addChild(fade);
    std::weak_ptr<Container> weakContainer = container;

    // The completions hold the rectangle, so it lives exactly as long as its tweens.
    Tween::to(fade, time / 2, {{Prop::Alpha, 1}},
              TweenOptions().onComplete([fade, weakContainer, switchOver = std::move(switchOver), time] {
                  if (switchOver) switchOver();
                  // switchOver may have added a screen above the rectangle, so the rectangle is
                  // put back on top before it fades out.
                  if (auto c = weakContainer.lock()) c->addChild(fade);
                  Tween::to(fade, time / 2, {{Prop::Alpha, 0}}, TweenOptions().onComplete([fade] {
                      fade->graphics().clear();
                      Common::remove(fade);
                  }));
              }));
}

void SwitchScreens::doSwitch3(const std::shared_ptr<Container>& container, double width, double height,
                              const std::shared_ptr<DisplayObject>& newScreen,
                              const std::shared_ptr<DisplayObject>& oldScreen, double time, double centreX,
                              double centreY, std::function<void()> switchOver) {
    if (!container) return;
    auto circle = std::make_shared<Container>();
    circle->graphics().beginFill(0x000000);
    // The diagonal as radius reaches every corner from any centre inside the area: for 800 by 600
    // it is 1000, so the mask hides nothing at full scale.
    circle->graphics().drawCircle(0, 0, std::sqrt(width * width + height * height));
    circle->graphics().endFill();
    circle->setPosition(centreX, centreY);
    container->addChild(circle);
    // The circle is a child as well as the mask, so centreX and centreY are in the container's
    // coordinates.
    container->setMask(circle);
    std::weak_ptr<Container> weakContainer = container;

    auto swap = [circle, weakContainer, newScreen, oldScreen, switchOver = std::move(switchOver), time] {
        if (switchOver) switchOver();
        // Locked only after switchOver has run, because that callback may itself release the
        // container.
        auto c = weakContainer.lock();
        if (!c) return;
        replaceScreen(*c, newScreen, oldScreen);
        c->addChild(circle);
        Tween::to(circle, time / 2, {{Prop::ScaleX, 1}, {Prop::ScaleY, 1}},
                  TweenOptions().ease(Ease::Linear).onComplete([circle, weakContainer] {
                      circle->graphics().clear();
                      // The mask is cleared only while it is still this circle. If another change
                      // has set its own mask in the meantime, that one stays in force.
                      if (auto owner = weakContainer.lock(); owner && owner->mask() == circle)
                          owner->setMask(nullptr);
                      Common::remove(circle);
                  }));
    };
    Tween::to(circle, time / 2, {{Prop::ScaleX, 0}, {Prop::ScaleY, 0}},
              TweenOptions().ease(Ease::BounceOut).onComplete(std::move(swap)));
}

}  // namespace engine
