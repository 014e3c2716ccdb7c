/*
 * Plays named sounds through a backend and keeps, per name, the sample and a record of each
 * channel it started. A sound may come as a maker function: its Pending makes the sample once, on
 * the worker thread or inside play(), whichever gets there first. play(), fade() and their like
 * look a name up through find(), which first drops the channels that the backend reports as ended.
 * The records hold the volumes as if unmuted, and apply() sends them, or 0, to the backend, so a
 * mute can be undone.
 */
#include "platform/sound/SoundManager.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/host/DebugOutput.h"
#include "platform/sound/RecordingSoundBackend.h"
#include "platform/time/FrameClock.h"
#include "platform/time/Tween.h"

namespace platform {

// The samples of a sound, made once: by the first play, or ahead of it by the worker.
struct SoundManager::Pending {
    std::mutex mutex;
    std::condition_variable made;
    std::function<SoundSample()> make;
    std::shared_ptr<const SoundSample> sample;
    bool making = false;

    // Makes the samples unless they are made or being made; then waits until they are there.
    std::shared_ptr<const SoundSample> get() {
        std::unique_lock<std::mutex> lock(mutex);
        if (!sample && !making) makeNow(lock);
        // The condition also covers a sample made before this wait begins, for which no
        // notification would come any more.
        made.wait(lock, [this] { return sample != nullptr; });
        return sample;
    }
    // The samples when this call made them; null when they were made or being made already.
    std::shared_ptr<const SoundSample> makeUnlessStarted() {
        std::unique_lock<std::mutex> lock(mutex);
        if (sample || making) return nullptr;
        makeNow(lock);
        return sample;
    }

  private:
    void makeNow(std::unique_lock<std::mutex>& lock) {
        // Set before the lock is let go, so that a thread arriving meanwhile waits or passes on
        // instead of running the maker a second time.
        making = true;
        auto f = std::move(make);
        lock.unlock();
        // Runs without the lock, so makeUnlessStarted() on another thread can return at once. The
        // maker must not throw: `making` would stay set and later callers of get() would wait
        // without end.
        auto s = std::make_shared<const SoundSample>(f());
        lock.lock();
        sample = std::move(s);
        making = false;
        made.notify_all();
    }
};

struct SoundManager::Worker {
    std::atomic<bool> stop{false};
    std::thread thread;

    Worker(std::vector<std::shared_ptr<Pending>> order, std::shared_ptr<SoundBackend> backend) {
#ifndef __EMSCRIPTEN__
        // The thread holds its own references to the Pending records and the backend, so a sound
        // that addSound() replaces meanwhile stays valid here and its result just goes unused.
        thread = std::thread([this, order = std::move(order), backend = std::move(backend)] {
            for (const auto& p : order) {
                if (stop) break;
                // Ready for the device too, so that the first play has nothing left to do.
                if (auto made = p->makeUnlessStarted()) backend->prepare(made);
            }
        });
#else
        (void)order, (void)backend;
#endif
    }
    ~Worker() {
        stop = true;
        // On a page no thread was started, so there is nothing to join.
        if (thread.joinable()) thread.join();
    }
};

namespace {

std::vector<SoundManager*>& liveManagers() {
    static std::vector<SoundManager*> m;
    return m;
}

// NaN, infinities and negative values become 0; there is no upper limit, since a gain above 1 is
// allowed.
double gain(double v) {
    return std::isfinite(v) && v > 0 ? v : 0;
}

}  // namespace

SoundManager::SoundManager(std::shared_ptr<SoundBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_shared<RecordingSoundBackend>()) {
    liveManagers().push_back(this);
}

SoundManager::~SoundManager() {
    worker_.reset();  // waits for the sound it is making, at most
    auto& m = liveManagers();
    m.erase(std::remove(m.begin(), m.end(), this), m.end());
    stopAll();
}

SoundManager& SoundManager::current() {
    if (!liveManagers().empty()) return *liveManagers().back();
    // The list was built by the call above, so it is destroyed after this object, whose destructor
    // still uses it.
    static SoundManager silent(std::make_shared<RecordingSoundBackend>());
    // Made once; it registered itself, so later calls find it in the list.
    return silent;
}

void SoundManager::addSound(const std::string& name, std::shared_ptr<const SoundSample> sound) {
    Entry& e = sounds_[name];
    e.sound = std::move(sound);
    e.pending.reset();
}

void SoundManager::addSound(const std::string& name, std::function<SoundSample()> make) {
    Entry& e = sounds_[name];
    e.sound.reset();
    e.pending.reset();
    if (!make) return;
    e.pending = std::make_shared<Pending>();
    e.pending->make = std::move(make);
}

bool SoundManager::hasSound(const std::string& name) const {
    auto it = sounds_.find(name);
    return it != sounds_.end() && (it->second.sound || it->second.pending);
}

void SoundManager::makeAhead(const std::vector<std::string>& first) {
    std::vector<std::shared_ptr<Pending>> order;
    for (const auto& name : first) {
        auto it = sounds_.find(name);
        if (it != sounds_.end() && it->second.pending) order.push_back(it->second.pending);
    }
    for (const auto& [name, e] : sounds_)
        if (e.pending && std::find(first.begin(), first.end(), name) == first.end())
            order.push_back(e.pending);
    // Joins the old worker before the new one starts; the assignment alone would start the new
    // thread first. What the old one has made is passed over, since makeUnlessStarted() returns
    // null for it.
    worker_.reset();
    worker_ = std::make_unique<Worker>(std::move(order), backend_);
}

SoundManager::Entry* SoundManager::find(const std::string& name) {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) return nullptr;
    prune(it->second);
    return &it->second;
}

void SoundManager::prune(Entry& e) const {
    auto& ch = e.channels;
    ch.erase(std::remove_if(ch.begin(), ch.end(), [&](const auto& c) { return !backend_->alive(c->id); }),
             ch.end());
}

void SoundManager::apply(const Channel& c) {
    backend_->setVolume(c.id, muted_ ? 0 : c.volume);
}

void SoundManager::play(const std::string& name, const PlayOptions& o) {
    Entry* e = find(name);
    if (e && !e->sound && e->pending) {
        // Waits if the worker is in the middle of this sound, and otherwise makes the sample here
        // or takes the one already made.
        e->sound = e->pending->get();
        e->pending.reset();
    }
    if (!e || !e->sound) {
        DebugOutput::reportOnce("sound:" + name, "no sound named \"" + name + "\"");
        return;
    }
    const bool playing =
        std::any_of(e->channels.begin(), e->channels.end(), [](const auto& c) { return !c->paused; });
    if (playing && o.noRestart) return;
    // Paused channels are stopped in either case, playing ones only without allowMultiple. With
    // one of each and allowMultiple set, the paused one goes and the playing one carries on beside
    // the new one.
    for (auto& c : e->channels)
        if (c->paused || !o.allowMultiple) backend_->stop(c->id);
    prune(*e);

    SoundBackend::Play p;
    p.sample = e->sound;
    p.volume = muted_ ? 0 : gain(o.volume);
    // 0, 1 and negative counts give one play, 3 gives 3, and LOOP_FOREVER becomes 0, which is
    // endless to the backend.
    p.plays = o.loops >= LOOP_FOREVER ? 0 : std::max(1, o.loops);
    p.startMs = std::isfinite(o.startMs) && o.startMs > 0 ? o.startMs : 0;
    p.label = name;
    const auto id = backend_->play(p);
    // The record keeps the volume asked for even while muted, because unmuting reads it back from
    // here. A negative id means that nothing plays, so there is no channel to track.
    if (id >= 0) e->channels.push_back(std::make_shared<Channel>(Channel{id, gain(o.volume)}));
}

void SoundManager::stop(const std::string& name) {
    if (Entry* e = find(name)) {
        for (auto& c : e->channels) backend_->stop(c->id);
        e->channels.clear();
    }
}

void SoundManager::stopAll() {
    for (auto& [name, e] : sounds_) {
        for (auto& c : e.channels) backend_->stop(c->id);
        e.channels.clear();
    }
}

void SoundManager::pause(const std::string& name) {
    if (Entry* e = find(name))
        for (auto& c : e->channels)
            if (!c->paused) c->paused = true, backend_->pause(c->id);
}

void SoundManager::resume(const std::string& name) {
    if (Entry* e = find(name))
        for (auto& c : e->channels)
            if (c->paused) c->paused = false, backend_->resume(c->id);
}

void SoundManager::setVolume(const std::string& name, double volume) {
    if (Entry* e = find(name))
        for (auto& c : e->channels) {
            // Without this a running fade would go on writing its own values over the new volume.
            Tween::killTweensOf(c.get());
            c->volume = gain(volume);
            apply(*c);
        }
}

void SoundManager::fade(const std::string& name, double volume, double seconds) {
    Entry* e = find(name);
    if (!e) return;
    const double to = gain(volume);
    if (!FrameClock::current()) {  // nothing to fade on: go there at once
        for (auto& c : e->channels) {
            c->volume = to;
            apply(*c);
            // The stopped channel stays listed until the next prune(); erasing it here would upset
            // the loop.
            if (to <= 0) backend_->stop(c->id);
        }
        return;
    }
    for (auto& c : e->channels) {
        Channel* raw = c.get();
        // Weak, because a shared pointer inside the tween would keep the record alive, and the
        // fade is meant to end with the record.
        std::weak_ptr<Channel> weak = c;
        TweenChannel v{"volume", to, [raw] { return raw->volume; },
                       [this, raw](double x) {
                           raw->volume = x;
                           apply(*raw);
                       }};
        TweenOptions opt;
        opt.ease(Ease::Linear);
        if (to <= 0)
            opt.onComplete([this, weak] {
                if (auto ch = weak.lock()) backend_->stop(ch->id);
            });
        // The channel record is the tween's life: a channel that ends or is dropped ends its fade.
        Tween::to(raw, seconds, {std::move(v)}, std::move(opt), std::weak_ptr<const void>(c));
    }
}

bool SoundManager::isPlaying(const std::string& name) const {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) return false;
    // This method is const and cannot prune the list, so it asks the backend about the channels
    // itself.
    return std::any_of(it->second.channels.begin(), it->second.channels.end(),
                       [&](const auto& c) { return !c->paused && backend_->alive(c->id); });
}

void SoundManager::muteAll() {
    muted_ = true;
    applyAll();
}

void SoundManager::unmuteAll() {
    muted_ = false;
    applyAll();
}

void SoundManager::applyAll() {
    for (auto& [name, e] : sounds_) {
        prune(e);
        for (auto& c : e.channels) apply(*c);
    }
}

void SoundManager::setOutputVolume(double volume) {
    // Non-finite values are replaced before the clamp, which would let NaN through: 1.5 becomes 1
    // and NaN becomes 0.
    outputVolume_ = std::clamp(std::isfinite(volume) ? volume : 0.0, 0.0, 1.0);
    backend_->setMasterVolume(outputVolume_);
}

}  // namespace platform
