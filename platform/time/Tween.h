#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/time/Ease.h"

namespace platform {

class DisplayObject;
class FrameClock;
class TweenEngine;
struct TweenRecord;

// The tweened properties of display objects.
enum class Prop { X, Y, ScaleX, ScaleY, Rotation, Alpha };

struct PropTo {
    Prop prop;
    double value;
};

// A tweened value of anything else (a sound channel's volume, say): read when the tween begins,
// written on every update. `name` is its identity on its target for take-over.
struct TweenChannel {
    std::string name;
    double to;
    std::function<double()> get;
    std::function<void(double)> set;
};

struct TweenOptions {
    Ease easing = Ease::QuadOut;
    std::function<void()> update;
    std::function<void()> complete;

    TweenOptions& ease(Ease e) {
        easing = e;
        return *this;
    }
    TweenOptions& onUpdate(std::function<void()> f) {
        update = std::move(f);
        return *this;
    }
    TweenOptions& onComplete(std::function<void()> f) {
        complete = std::move(f);
        return *this;
    }
};

// A weak handle on a tween or a delayed call; it never keeps one alive.
class TweenHandle {
  public:
    TweenHandle() = default;
    // Running (or still waiting for its first update).
    bool active() const;
    // Stops it where it is; its completion never runs.
    void kill();

  private:
    friend class TweenEngine;
    explicit TweenHandle(std::weak_ptr<TweenRecord> r) : record_(std::move(r)) {}
    std::weak_ptr<TweenRecord> record_;
};
using DelayedCall = TweenHandle;

// Property tweens, delayed calls and cancelling, on the current frame clock's Tweens phase.
//
// - Durations are in seconds of the frame clock. A tween made during a frame has its first update
//   in the next frame, one frame into its duration; it reads its start values then.
// - It writes its own interpolated value on every update, so a rotation tween to 360 turns a
//   full turn although rotation reads back within (-180, 180].
// - A new tween of a property takes that property over from any running tween of the same
//   target; a tween left with no property is dropped and its completion never runs.
// - The target is held weakly: once it is gone its tweens are dropped without a callback.
// - Updates and completions run in the order the tweens were made; an exception thrown by a
//   callback is written to the debug output and the other tweens go on.
class Tween {
  public:
    static TweenHandle to(const std::shared_ptr<DisplayObject>& target, double seconds,
                          std::vector<PropTo> props, TweenOptions options = {});
    // A tween of custom values. `target` identifies the object (for take-over and killTweensOf);
    // when `life` is given the tween ends without callbacks once it expires.
    static TweenHandle to(const void* target, double seconds, std::vector<TweenChannel> channels,
                          TweenOptions options = {}, std::weak_ptr<const void> life = {});

    // Stops every tween of the object without completing it.
    static void killTweensOf(const DisplayObject* target);
    static void killTweensOf(const void* target);
    static bool isTweening(const DisplayObject* target);
    static bool isTweening(const void* target);

    // Calls fn once after this many seconds. With an owner, the call is dropped when the owner is
    // gone by then. Cancel it through the handle.
    static DelayedCall delayedCall(double seconds, std::function<void()> fn,
                                   std::weak_ptr<const void> owner = {});
};

// The tweens of one frame clock (a service of the clock; see FrameClock::service).
class TweenEngine {
  public:
    explicit TweenEngine(FrameClock& clock);
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    TweenHandle add(std::shared_ptr<TweenRecord> record);
    void killTweensOf(const void* target);
    bool isTweening(const void* target) const;
    std::size_t size() const;

  private:
    void update();
    FrameClock& clock_;
    std::uint64_t hook_;
    std::vector<std::shared_ptr<TweenRecord>> records_;
};

}  // namespace platform
