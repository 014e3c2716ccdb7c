#include "platform/time/FrameClock.h"

#include <exception>
#include <string>

#include "platform/host/DebugOutput.h"

namespace platform {
namespace {
FrameClock*& currentClock() {
    static FrameClock* c = nullptr;
    return c;
}
}  // namespace

FrameClock::FrameClock(double fps) : fps_(fps > 0 ? fps : 30), hooks_(static_cast<int>(Phase::Count)) {
    previous_ = currentClock();
    currentClock() = this;
}

FrameClock::~FrameClock() {
    if (currentClock() == this) currentClock() = previous_;
}

FrameClock* FrameClock::current() { return currentClock(); }

void FrameClock::setFrameRate(double fps) {
    if (fps > 0) fps_ = fps;
}

void FrameClock::tick() {
    ++frames_;
    nowMs_ += frameMs();
    for (auto& phase : hooks_) {
        auto snapshot = phase;  // hooks added now run from the next frame on
        for (auto& h : snapshot) {
            if (h->removed) continue;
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
    auto e = std::make_shared<Entry>(Entry{nextId_++, std::move(hook)});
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
