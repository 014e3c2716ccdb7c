/*
 * Moves the root display object to random offsets for a few frames, then puts it back at 0,0. A
 * frame script starts this, an ENTER_FRAME listener carries it on, and the listener's id doubles
 * as the running flag.
 */
#include "editions/sponsor_web/SplashShake.h"

#include "engine/util/Common.h"

namespace sponsor_web {

SplashShake::SplashShake(platform::TimelinePtr timeline) : Clip(std::move(timeline)) {
    // A timeline of fewer than 41 frames gets no script and so never shakes.
    if (totalFrames() >= SHAKE_FRAME) addFrameScript(SHAKE_FRAME, [this]() { startShake(); });
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { stopShake(); });
}

SplashShake::~SplashShake() {
    if (updating_ != 0) stopShake();
}

void SplashShake::startShake() {
    shakeAmount = SHAKE_AMOUNT;
    framesFor = SHAKE_STEPS;
    // The root as it is now: once the splash leaves the stage it has no way back to it.
    if (auto* root = this->root(); root && root != this) shaken_ = root->self();
    // Starting again during a shake refills the count but keeps the one listener, so a frame never
    // takes two steps.
    if (updating_ == 0)
        updating_ = addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { update(); });
}

void SplashShake::update() {
    auto root = shaken_.lock();
    // From 10, ten updates move the root and the eleventh finds 0 and stops.
    if (framesFor == 0) {
        stopShake();
        return;
    }
    if (root)
        root->setPosition(engine::Common::randomNumber(-shakeAmount, shakeAmount),
                          engine::Common::randomNumber(-shakeAmount, shakeAmount));
    --framesFor;
}

void SplashShake::stopShake() {
    if (auto root = shaken_.lock()) root->setPosition(0, 0);
    shaken_.reset();
    if (updating_ != 0) removeEventListener(updating_);
    updating_ = 0;
    framesFor = 0;
}

void SplashShake::bind(platform::SymbolLibrary& library) {
    library.bindClass(SYMBOL, [](platform::TimelinePtr timeline) -> platform::ClipPtr {
        return std::make_shared<SplashShake>(std::move(timeline));
    });
}

}  // namespace sponsor_web
