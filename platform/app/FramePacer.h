#pragma once

#include <cstdint>

namespace platform {

// When the next frame is due in real time. Frames keep to the rate on average; after a stall of
// more than a frame the missed frames are dropped, never run in a burst.
class FramePacer {
  public:
    explicit FramePacer(double framesPerSecond = 30);

    double frameRate() const { return 1000.0 / frameMs_; }
    void setFrameRate(double framesPerSecond);
    // True when a frame is due at this moment (milliseconds on any steady clock); it then counts
    // as run.
    bool due(double nowMs);
    // Milliseconds until the next frame is due (0 when it is).
    double waitMs(double nowMs) const;
    // Frames that were due but never ran, dropped after stalls, since the start.
    std::uint64_t dropped() const { return dropped_; }

  private:
    double frameMs_;
    double nextMs_ = 0;
    bool started_ = false;
    std::uint64_t dropped_ = 0;
};

}  // namespace platform
