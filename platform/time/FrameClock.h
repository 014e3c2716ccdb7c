#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace platform {

// The frame clock: one frame rate for the whole run, and the fixed order of work in a frame.
//
// tick() advances the clock by one frame and then runs, in this order:
//   1. EnterFrame   - ENTER_FRAME to every listener (on the stage or not);
//   2. Timelines    - every playing clip on the stage moves one frame;
//   3. FrameScripts - the scripts of the frames that clips arrived on;
//   4. Tweens       - tweens and delayed calls update;
//   5. Timers       - due timers fire;
//   6. Render       - the host draws the stage.
// Work added during a frame (a hook, a tween, a timer) starts with the next frame.
// The tween engine (time/Tween.h) runs in Tweens and the timer queue (time/Timer.h) in Timers;
// both attach themselves to the current clock on first use, as services of that clock.
//
// Time is virtual: now() is the number of frames run times the frame length, so the game runs the
// same on every machine and in tests. The native host paces tick() in real time.
class FrameClock {
  public:
    enum class Phase { EnterFrame = 0, Timelines, FrameScripts, Tweens, Timers, Render, Count };
    using Hook = std::function<void()>;
    using HookId = std::uint64_t;

    explicit FrameClock(double framesPerSecond = 30);
    ~FrameClock();
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    double frameRate() const { return fps_; }
    void setFrameRate(double fps);
    double frameMs() const { return 1000.0 / fps_; }

    // Milliseconds since start.
    double now() const { return nowMs_; }
    std::uint64_t frameCount() const { return frames_; }

    void tick();
    void runFrames(int n) {
        for (int i = 0; i < n; ++i) tick();
    }
    // Runs frames until at least this many milliseconds have passed.
    void advance(double ms);

    HookId addHook(Phase phase, Hook hook);
    void removeHook(HookId id);

    // The clock of the running game (the last one created that still exists), or null.
    static FrameClock* current();

    // A service that lives as long as this clock (the tween engine, the timer queue), made on
    // first use with T(FrameClock&). Services go before the clock's hooks when the clock ends.
    template <class T>
    T& service() {
        const std::type_index key(typeid(T));
        for (auto& s : services_)
            if (s.first == key) return *static_cast<T*>(s.second.get());
        auto made = std::make_shared<T>(*this);
        services_.emplace_back(key, made);
        return *made;
    }

  private:
    struct Entry {
        HookId id;
        Hook fn;
        std::uint64_t bornFrame;
        bool removed = false;
    };
    double fps_;
    double nowMs_ = 0;
    std::uint64_t frames_ = 0;
    HookId nextId_ = 1;
    std::vector<std::vector<std::shared_ptr<Entry>>> hooks_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
};

}  // namespace platform
