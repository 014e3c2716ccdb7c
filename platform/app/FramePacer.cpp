#include "platform/app/FramePacer.h"

#include <algorithm>

namespace platform {

FramePacer::FramePacer(double fps) : frameMs_(1000.0 / (fps > 0 ? fps : 30)) {}

void FramePacer::setFrameRate(double fps) {
    frameMs_ = 1000.0 / (fps > 0 ? fps : 30);
}

bool FramePacer::due(double nowMs) {
    if (!started_) {
        started_ = true;
        nextMs_ = nowMs + frameMs_;
        return true;
    }
    if (nowMs < nextMs_) return false;
    nextMs_ += frameMs_;
    if (nowMs - nextMs_ >= frameMs_) {  // stalled: start afresh from now
        // Every frame due since the one that runs now is dropped.
        dropped_ += 1 + static_cast<std::uint64_t>((nowMs - nextMs_) / frameMs_);
        nextMs_ = nowMs + frameMs_;
    }
    return true;
}

double FramePacer::waitMs(double nowMs) const {
    return started_ ? std::max(0.0, nextMs_ - nowMs) : 0.0;
}

}  // namespace platform
