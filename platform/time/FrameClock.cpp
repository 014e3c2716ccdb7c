#include "platform/time/FrameClock.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/host/DebugOutput.h"

namespace platform {
namespace {
// Live clocks in the order made; the newest is current. A list rather than a saved "previous"
// pointer, so that clocks may end in any order.
std::vector<FrameClock*>& liveClocks() {
    static std::vector<FrameClock*> clocks;
    return clocks;
}
}  // namespace

FrameClock::FrameClock(double fps) : fps_(fps > 0 ? fps : 30), hooks_(static_cast<int>(Phase::Count)) {
    liveClocks().push_back(this);
}

FrameClock::~FrameClock() {
    // Newest first: a service may still use an older one while it winds down.
    while (!services_.empty()) services_.pop_back();
    auto& clocks = liveClocks();
    clocks.erase(std::remove(clocks.begin(), clocks.end(), this), clocks.end());
}

FrameClock* FrameClock::current() {
    return liveClocks().empty() ? nullptr : liveClocks().back();
}

void FrameClock::setFrameRate(double fps) {
    if (fps > 0) fps_ = fps;
}

void FrameClock::tick() {
    ++frames_;
    nowMs_ += frameMs();
    for (auto& phase : hooks_) {
        auto snapshot = phase;
        for (auto& h : snapshot) {
            if (h->removed || h->bornFrame >= frames_) continue;  // added during this frame
            try {
                h->fn();
            } catch (const std::exception& e) {
                DebugOutput::write(std::string("error in a frame handler: ") + e.what());
            } catch (...) {
                DebugOutput::write("error in a frame handler");
            }
        }
    }
}

void FrameClock::advance(double ms) {
    double until = nowMs_ + ms - 1e-9;
    while (nowMs_ < until) tick();
}

FrameClock::HookId FrameClock::addHook(Phase phase, Hook hook) {
    auto e = std::make_shared<Entry>(Entry{nextId_++, std::move(hook), frames_});
    hooks_[static_cast<int>(phase)].push_back(e);
    return e->id;
}

void FrameClock::removeHook(HookId id) {
    for (auto& phase : hooks_) {
        for (auto it = phase.begin(); it != phase.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                phase.erase(it);
                return;
            }
        }
    }
}

}  // namespace platform
