/*
 * Ties a stage to a frame clock through four hooks, one in each of four phases; the clock's ticks
 * drive all the work, and the loop only registers and removes them.
 */
#include "platform/app/StageLoop.h"

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"

namespace platform {

StageLoop::StageLoop(FrameClock& clock, std::shared_ptr<Stage> stage)
    : clock_(clock), stage_(std::move(stage)) {
    enterFrame_ =
        clock_.addHook(FrameClock::Phase::EnterFrame, [] { EventDispatcher::broadcast(Event::ENTER_FRAME); });
    timelines_ = clock_.addHook(FrameClock::Phase::Timelines, [this] { Clip::advanceTimelines(*stage_); });
    scripts_ = clock_.addHook(FrameClock::Phase::FrameScripts, [] { Clip::runFrameScripts(); });
    // Before the host's drawing, which is added after the loop.
    hover_ = clock_.addHook(FrameClock::Phase::Render, [this] { stage_->refreshHover(); });
}

// Two of the hooks capture this, so leaving them on the clock would call into a destroyed loop.
// The clock is held by reference and must outlive it.
StageLoop::~StageLoop() {
    clock_.removeHook(enterFrame_);
    clock_.removeHook(timelines_);
    clock_.removeHook(scripts_);
    clock_.removeHook(hover_);
}

}  // namespace platform
