#pragma once

#include <memory>
#include <string>

#include "platform/app/StageLoop.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/time/FrameClock.h"

namespace platform {

// Runs a stage with no window: frames on a virtual clock, pointer input injected at stage pixels,
// pictures of the stage drawn by the portable rasteriser, or by the drawing backend that is installed
// for pictures (cairo: CairoPictures::install()). For tests, tools and the headless player.
class HeadlessHost {
  public:
    explicit HeadlessHost(int width = 1024, int height = 768, double framesPerSecond = 30);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    Stage& stage() { return *stage_; }
    const StagePtr& stagePtr() const { return stage_; }
    FrameClock& clock() { return clock_; }

    void runFrames(int n) { clock_.runFrames(n); }
    // Runs frames until at least this much virtual time has passed.
    void advance(double ms) { clock_.advance(ms); }

    // A press and a release at the same stage pixel: the click follows the release.
    void tap(double x, double y);
    void press(double x, double y) { stage_->pointerDown(x, y); }
    void move(double x, double y) { stage_->pointerMove(x, y); }
    void release(double x, double y) { stage_->pointerUp(x, y); }

    // The stage as the player would see it, over the stage colour.
    BitmapDataPtr renderStage() const;
    bool screenshot(const std::string& pngPath) const;

  private:
    FrameClock clock_;
    StagePtr stage_;
    StageLoop loop_;
};

}  // namespace platform
