/*
 * Fires timers from a per-clock queue that is hooked into the Timers phase. start() computes a due
 * time and puts the timer's raw pointer in the queue; update() fires what is due, and stop() or
 * the timer's destructor takes the pointer out again. The timer holds the queue weakly, so either
 * may be destroyed first.
 */
#include "platform/time/Timer.h"

#include <algorithm>
#include <cmath>

#include "platform/host/DebugOutput.h"
#include "platform/time/FrameClock.h"

namespace platform {
namespace {
// Shorter delays would fire dozens of times a frame for nothing.
constexpr double MIN_DELAY_MS = 1;
// Absorbs rounding in the summed frame times, so a 100 ms timer at 30 fps fires on the third frame
// even if the clock reads a hair under 100.
constexpr double EPSILON_MS = 1e-6;

double clampDelay(double ms) {
    return std::isfinite(ms) && ms > MIN_DELAY_MS ? ms : MIN_DELAY_MS;
}
}  // namespace

Timer::Timer(double delayMs, int repeatCount)
    : delayMs_(clampDelay(delayMs)), repeatCount_(repeatCount > 0 ? repeatCount : 0) {}

Timer::~Timer() {
    if (auto q = queue_.lock()) q->remove(this);
}

void Timer::setDelay(double ms) {
    delayMs_ = clampDelay(ms);
}

void Timer::start() {
    if (running_ || (repeatCount_ > 0 && count_ >= repeatCount_)) return;
    FrameClock* clock = FrameClock::current();
    if (!clock) {
        DebugOutput::reportOnce("timer-without-clock", "a timer was started with no frame clock");
        return;
    }
    auto& queue = clock->service<TimerQueue>();
    running_ = true;
    dueMs_ = clock->now() + delayMs_;
    startFrame_ = clock->frameCount();
    queue_ = queue.weak_from_this();
    queue.add(this);
}

void Timer::stop() {
    if (!running_) return;
    running_ = false;
    if (auto q = queue_.lock()) q->remove(this);
}

void Timer::reset() {
    stop();
    count_ = 0;
}

TimerQueue::TimerQueue(FrameClock& clock) : clock_(clock) {
    hook_ = clock_.addHook(FrameClock::Phase::Timers, [this] { update(); });
}

TimerQueue::~TimerQueue() {
    clock_.removeHook(hook_);
    for (Timer* t : running_) t->running_ = false;
}

void TimerQueue::add(Timer* t) {
    if (!holds(t)) running_.push_back(t);
}

void TimerQueue::remove(Timer* t) {
    running_.erase(std::remove(running_.begin(), running_.end(), t), running_.end());
}

bool TimerQueue::holds(Timer* t) const {
    return std::find(running_.begin(), running_.end(), t) != running_.end();
}

void TimerQueue::update() {
    const double now = clock_.now();
    const auto frame = clock_.frameCount();
    const auto snapshot = running_;
    for (Timer* t : snapshot) {
        // A listener may have stopped or destroyed any timer of the list by now.
        if (!holds(t) || t->startFrame_ >= frame) continue;
        // Holds a shared timer through its own listeners; a timer with no shared owner gives null
        // here, and alive_ tells whether it was destroyed.
        auto keep = t->weak_from_this().lock();
        const std::weak_ptr<char> alive = t->alive_;
        while (holds(t) && t->running_ && t->dueMs_ <= now + EPSILON_MS) {
            ++t->count_;
            // Steps from the old due time, not from now, so no time is lost: for a 10 ms timer
            // started at 0 and a 33.3 ms frame, the ticks due at 10, 20 and 30 all fire and 40
            // waits.
            t->dueMs_ += t->delayMs_;
            const bool last = t->repeatCount_ > 0 && t->count_ >= t->repeatCount_;
            // Stopped before the event, so a listener sees running() as false and may reset and
            // start the timer.
            if (last) t->stop();
            t->dispatchEvent(TimerEvent(TimerEvent::TIMER));
            // Gone, or dropped by its owners (only `keep` still holds it).
            if (alive.expired() || (keep && keep.use_count() == 1)) break;
            if (last) {
                t->dispatchEvent(TimerEvent(TimerEvent::TIMER_COMPLETE));
                break;
            }
            // A listener that stopped and restarted the timer began a new count of the delay.
            if (holds(t) && t->startFrame_ >= frame) break;
        }
    }
}

}  // namespace platform
