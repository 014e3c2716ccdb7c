#pragma once

#include <memory>

#include "platform/assets/SymbolLibrary.h"
#include "platform/display/Clip.h"
#include "platform/events/EventDispatcher.h"

namespace sponsor_web {

// The clip script of `Anim_Splash_3`, the clip inside the maker's splash: each time it shows its
// 41st frame the whole game image jumps about for ten frames, then comes back to rest. The image is
// the root display object (the preloader, which holds the driver). Taking the splash down ends a
// shake at once, at rest.
class SplashShake : public platform::Clip {
  public:
    static constexpr const char* SYMBOL = "Anim_Splash_3";
    static constexpr int SHAKE_FRAME = 41;
    static constexpr int SHAKE_AMOUNT = 6;
    static constexpr int SHAKE_STEPS = 10;

    explicit SplashShake(platform::TimelinePtr timeline);
    ~SplashShake() override;

    int shakeAmount = 0;
    // The shake steps still to come.
    int framesFor = 0;
    bool shaking() const { return updating_ != 0; }

    // Every instance of the symbol carries the script from now on.
    static void bind(platform::SymbolLibrary& library);

  private:
    void startShake();
    void update();
    void stopShake();

    std::weak_ptr<platform::DisplayObject> shaken_;
    platform::ListenerId updating_ = 0;
};

}  // namespace sponsor_web
