#pragma once

#include <memory>

#include "platform/time/FrameClock.h"

namespace platform {

class Stage;

// Runs a stage on a frame clock, the same way for every host: in each tick ENTER_FRAME goes to
// every listener (on the stage or not), then the playing clips on the stage move one frame, then
// the scripts of the frames they arrived on run. At the start of the Render phase the stage looks
// again at what lies under a resting pointer; the host adds its own drawing after that. The hooks
// go when the loop goes.
class StageLoop {
  public:
    StageLoop(FrameClock& clock, std::shared_ptr<Stage> stage);
    ~StageLoop();
    StageLoop(const StageLoop&) = delete;
    StageLoop& operator=(const StageLoop&) = delete;

  private:
    FrameClock& clock_;
    std::shared_ptr<Stage> stage_;
    FrameClock::HookId enterFrame_, timelines_, scripts_, hover_;
};

}  // namespace platform
