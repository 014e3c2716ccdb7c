/*
 * Runs property tweens and delayed calls from one list of records on the current clock. The Tween
 * functions build a record and pass it to the engine's add(), which stamps its start time and
 * frame; update(), hooked into the Tweens phase, then drives it until it is done. Cancelling,
 * losing the last property or losing the owner just sets the record's dead flag, and update()
 * erases dead records at its end. The engine owns the records and handles point to them weakly, so
 * a handle turns inactive once its record is dead or erased.
 */
#include "platform/time/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/display/DisplayObject.h"
#include "platform/host/DebugOutput.h"
#include "platform/time/FrameClock.h"

namespace platform {

// One tween or delayed call; isCall decides which fields count. A call uses `call` and ignores
// channels, target and options, while a tween never uses `call`.
struct TweenRecord {
    struct Channel {
        std::string name;
        double from = 0, to = 0;
        std::function<double()> get;
        std::function<void(double)> set;
    };
    const void* target = nullptr;
    // Tells a record with no owner, which runs regardless, from one whose owner has gone; `life`
    // fails to lock in both cases.
    bool hasLife = false;
    std::weak_ptr<const void> life;
    std::vector<Channel> channels;
    bool isCall = false;
    std::function<void()> call;
    TweenOptions options;
    double startMs = 0, durationMs = 0;
    std::uint64_t bornFrame = 0;
    bool begun = false;
    bool dead = false;
};

namespace {

// Guards against the clock's float sum of frame lengths landing a hair short of a duration.
constexpr double EPSILON_MS = 1e-6;

// A weak pointer that never had an owner orders equal to an empty one, while an expired one still
// differs; expired() would be true for both.
bool hasOwner(const std::weak_ptr<const void>& w) {
    const std::weak_ptr<const void> none;
    return w.owner_before(none) || none.owner_before(w);
}

void guarded(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& e) {
        DebugOutput::write(std::string("error in a ") + what + ": " + e.what());
    } catch (...) {
        DebugOutput::write(std::string("error in a ") + what);
    }
}

const char* propName(Prop p) {
    switch (p) {
        case Prop::X:
            return "x";
        case Prop::Y:
            return "y";
        case Prop::ScaleX:
            return "scaleX";
        case Prop::ScaleY:
            return "scaleY";
        case Prop::Rotation:
            return "rotation";
        case Prop::Alpha:
            return "alpha";
    }
    return "";
}

// The accessors capture a raw pointer, which is valid only because update() locks the target
// before it calls them.
TweenRecord::Channel displayChannel(DisplayObject* o, const PropTo& p) {
    TweenRecord::Channel c;
    c.name = propName(p.prop);
    c.to = p.value;
    switch (p.prop) {
        case Prop::X:
            c.get = [o] { return o->x(); }, c.set = [o](double v) { o->setX(v); };
            break;
        case Prop::Y:
            c.get = [o] { return o->y(); }, c.set = [o](double v) { o->setY(v); };
            break;
        case Prop::ScaleX:
            c.get = [o] { return o->scaleX(); }, c.set = [o](double v) { o->setScaleX(v); };
            break;
        case Prop::ScaleY:
            c.get = [o] { return o->scaleY(); }, c.set = [o](double v) { o->setScaleY(v); };
            break;
        case Prop::Rotation:
            c.get = [o] { return o->rotation(); }, c.set = [o](double v) { o->setRotation(v); };
            break;
        case Prop::Alpha:
            c.get = [o] { return o->alpha(); }, c.set = [o](double v) { o->setAlpha(v); };
            break;
    }
    return c;
}

TweenEngine* engine() {
    FrameClock* clock = FrameClock::current();
    if (!clock) {
        DebugOutput::reportOnce("tween-without-clock",
                                "a tween or delayed call was asked for with no frame clock");
        return nullptr;
    }
    return &clock->service<TweenEngine>();
}

// Zero, negative, NaN and infinite durations become 0, which completes on the first update.
double toMs(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds * 1000.0 : 0.0;
}

}  // namespace

bool TweenHandle::active() const {
    auto r = record_.lock();
    return r && !r->dead;
}

void TweenHandle::kill() {
    if (auto r = record_.lock()) r->dead = true;
}

TweenHandle Tween::to(const std::shared_ptr<DisplayObject>& target, double seconds, std::vector<PropTo> props,
                      TweenOptions options) {
    if (!target) return {};
    auto r = std::make_shared<TweenRecord>();
    r->target = target.get();
    r->hasLife = true;
    r->life = target;
    for (const auto& p : props) r->channels.push_back(displayChannel(target.get(), p));
    r->durationMs = toMs(seconds);
    r->options = std::move(options);
    auto* e = engine();
    return e ? e->add(std::move(r)) : TweenHandle{};
}

TweenHandle Tween::to(const void* target, double seconds, std::vector<TweenChannel> channels,
                      TweenOptions options, std::weak_ptr<const void> life) {
    auto r = std::make_shared<TweenRecord>();
    r->target = target;
    r->hasLife = hasOwner(life);
    r->life = std::move(life);
    for (auto& c : channels) {
        if (!c.get || !c.set) continue;
        r->channels.push_back({std::move(c.name), 0, c.to, std::move(c.get), std::move(c.set)});
    }
    r->durationMs = toMs(seconds);
    r->options = std::move(options);
    auto* e = engine();
    return e ? e->add(std::move(r)) : TweenHandle{};
}

// Converting to the base class first gives the address that to() stored, which a derived pointer
// turned straight into a void pointer might not be.
void Tween::killTweensOf(const DisplayObject* target) {
    killTweensOf(static_cast<const void*>(target));
}

void Tween::killTweensOf(const void* target) {
    if (auto* clock = FrameClock::current()) clock->service<TweenEngine>().killTweensOf(target);
}

bool Tween::isTweening(const DisplayObject* target) {
    return isTweening(static_cast<const void*>(target));
}

bool Tween::isTweening(const void* target) {
    auto* clock = FrameClock::current();
    return clock && clock->service<TweenEngine>().isTweening(target);
}

// The target stays null and isCall keeps killTweensOf() and isTweening() away from the record, so
// only the handle or the owner's end cancels it.
DelayedCall Tween::delayedCall(double seconds, std::function<void()> fn, std::weak_ptr<const void> owner) {
    auto r = std::make_shared<TweenRecord>();
    r->isCall = true;
    r->call = std::move(fn);
    r->hasLife = hasOwner(owner);
    r->life = std::move(owner);
    r->durationMs = toMs(seconds);
    auto* e = engine();
    return e ? e->add(std::move(r)) : DelayedCall{};
}

TweenEngine::TweenEngine(FrameClock& clock) : clock_(clock) {
    hook_ = clock_.addHook(FrameClock::Phase::Tweens, [this] { update(); });
}

TweenEngine::~TweenEngine() {
    clock_.removeHook(hook_);
}

TweenHandle TweenEngine::add(std::shared_ptr<TweenRecord> r) {
    r->startMs = clock_.now();
    r->bornFrame = clock_.frameCount();
    if (!r->isCall) {
        // Take the new tween's properties over from the running tweens of the same target.
        for (auto& old : records_) {
            if (old->dead || old->isCall || old->target != r->target) continue;
            auto& ch = old->channels;
            // Only matching names go: if x and y are running and a new tween takes x, the old one
            // keeps moving y and still completes.
            ch.erase(std::remove_if(ch.begin(), ch.end(),
                                    [&](const TweenRecord::Channel& c) {
                                        return std::any_of(
                                            r->channels.begin(), r->channels.end(),
                                            [&](const TweenRecord::Channel& n) { return n.name == c.name; });
                                    }),
                     ch.end());
            if (ch.empty()) old->dead = true;
        }
    }
    records_.push_back(r);
    return TweenHandle(r);
}

void TweenEngine::killTweensOf(const void* target) {
    // Marks without erasing, so a record that update() has yet to reach in its snapshot is seen as
    // dead and skipped.
    for (auto& r : records_)
        if (!r->isCall && r->target == target) r->dead = true;
}

bool TweenEngine::isTweening(const void* target) const {
    return std::any_of(records_.begin(), records_.end(),
                       [&](const auto& r) { return !r->dead && !r->isCall && r->target == target; });
}

std::size_t TweenEngine::size() const {
    return std::count_if(records_.begin(), records_.end(), [](const auto& r) { return !r->dead; });
}

void TweenEngine::update() {
    const double now = clock_.now();
    const auto frame = clock_.frameCount();
    const auto snapshot = records_;  // callbacks may add and kill tweens
    for (const auto& r : snapshot) {
        if (r->dead || r->bornFrame >= frame) continue;
        // Keeps the target or owner alive until this record's callbacks have returned, even if one
        // drops the last other reference.
        std::shared_ptr<const void> hold;
        if (r->hasLife && !(hold = r->life.lock())) {
            r->dead = true;
            continue;
        }
        const double elapsed = now - r->startMs;
        if (r->isCall) {
            if (elapsed + EPSILON_MS >= r->durationMs) {
                r->dead = true;
                guarded(r->call, "delayed call");
            }
            continue;
        }
        // Start values are read here rather than in add(), so changes made to the target up to the
        // first update count.
        if (!r->begun) {
            r->begun = true;
            for (auto& c : r->channels) c.from = c.get();
        }
        // A 0.1 s tween at 30 fps sees 33.3, 66.7 and 100 ms elapsed and is done on the third
        // update; a zero duration never reaches the division below.
        const bool done = r->durationMs <= 0 || elapsed + EPSILON_MS >= r->durationMs;
        const double eased = done ? 1.0 : applyEase(r->options.easing, elapsed / r->durationMs);
        // Going from 20 to 100 with an eased value of 0.5 writes 60. The last update uses 1.0
        // whatever the easing, so the tween ends on its target value.
        for (auto& c : r->channels) c.set(c.from + (c.to - c.from) * eased);
        guarded(r->options.update, "tween update");
        // The update callback may have killed the tween or had its last property taken over, and
        // then no completion runs.
        if (done && !r->dead) {
            r->dead = true;
            guarded(r->options.complete, "tween completion");
        }
    }
    records_.erase(std::remove_if(records_.begin(), records_.end(), [](const auto& r) { return r->dead; }),
                   records_.end());
}

}  // namespace platform
