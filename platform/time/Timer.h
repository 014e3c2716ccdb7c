#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

namespace platform {

class FrameClock;
class TimerQueue;

class TimerEvent : public Event {
  public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";
    using Event::Event;
    std::shared_ptr<Event> clone() const override {
        return std::make_shared<TimerEvent>(type(), bubbles(), cancelable());
    }
};

// A timer on the frame clock: TIMER every `delay` milliseconds after start(), and after the
// repeat count's last TIMER a TIMER_COMPLETE (a repeat count of 0 repeats until stopped).
//
// Timers fire in the Timers phase of the frame whose time has reached them, in the order they
// were started. A frame longer than the delay fires every tick that fell into it, so the count
// over a stretch of time does not depend on the frame rate. A timer started during a frame fires
// no earlier than the next frame. The timer must outlive its running period or be destroyed:
// destroying a running timer stops it. Owned by a shared pointer, it may be dropped from its own
// listener.
class Timer : public EventDispatcher, public std::enable_shared_from_this<Timer> {
  public:
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    double delay() const { return delayMs_; }
    // Takes effect from the next tick on.
    void setDelay(double ms);
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int n) { repeatCount_ = n > 0 ? n : 0; }
    int currentCount() const { return count_; }
    bool running() const { return running_; }

    // Starts counting the delay from now. Does nothing while running or once complete (reset first).
    void start();
    // Stops; a later start() counts the delay afresh and keeps the count.
    void stop();
    // Stops and sets the count back to 0.
    void reset();

  protected:
    std::shared_ptr<const void> retainForDispatch() const override { return weak_from_this().lock(); }

  private:
    friend class TimerQueue;
    double delayMs_;
    int repeatCount_;
    int count_ = 0;
    bool running_ = false;
    double dueMs_ = 0;
    std::uint64_t startFrame_ = 0;
    std::weak_ptr<TimerQueue> queue_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();  // expires with the timer
};

// The running timers of one frame clock (a service of the clock).
class TimerQueue : public std::enable_shared_from_this<TimerQueue> {
  public:
    explicit TimerQueue(FrameClock& clock);
    ~TimerQueue();
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    FrameClock& clock() { return clock_; }
    void add(Timer* t);
    void remove(Timer* t);

  private:
    void update();
    bool holds(Timer* t) const;
    FrameClock& clock_;
    std::uint64_t hook_;
    std::vector<Timer*> running_;
};

}  // namespace platform
