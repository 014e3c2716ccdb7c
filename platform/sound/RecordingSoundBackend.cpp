/*
 * Imitates an audio output by bookkeeping alone: play() works out how long a channel would last,
 * and alive() compares that with the frame clock. Accepted calls are appended to calls_, while
 * channels_ holds the state behind alive(), channelVolume() and audible(). Entries stay in
 * channels_ after they end, so a late stop() or setVolume() is still recorded.
 */
#include "platform/sound/RecordingSoundBackend.h"

#include <algorithm>

#include "platform/time/FrameClock.h"

namespace platform {

double RecordingSoundBackend::now() {
    const FrameClock* c = FrameClock::current();
    // While there is no clock, time reads 0.
    return c ? c->now() : 0;
}

SoundBackend::ChannelId RecordingSoundBackend::play(const Play& p) {
    const ChannelId id = next_++;
    double length = 0;
    // A 500 ms sample started at 100 with 3 plays lasts 400 * 3 = 1200 ms. A start past the
    // sample's end gives 0 instead of a negative length.
    if (p.plays > 0 && p.sample) length = std::max(0.0, p.sample->durationMs() - p.startMs) * p.plays;
    // A length of 0 means endless to alive(), hence a tiny positive one.
    if (p.plays > 0 && length <= 0) length = 1e-9;  // nothing to play: ends at once
    channels_[id] = Channel{p.label, p.volume, length, now()};
    calls_.push_back({"play", id, p.label, p.volume, p.plays, p.startMs});
    return id;
}

void RecordingSoundBackend::stop(ChannelId c) {
    auto it = channels_.find(c);
    if (it == channels_.end()) return;
    it->second.stopped = true;
    calls_.push_back({"stop", c, it->second.label});
}

void RecordingSoundBackend::setVolume(ChannelId c, double v) {
    auto it = channels_.find(c);
    if (it == channels_.end()) return;
    it->second.volume = v;
    calls_.push_back({"volume", c, it->second.label, v});
}

void RecordingSoundBackend::pause(ChannelId c) {
    auto it = channels_.find(c);
    if (it == channels_.end() || it->second.pausedAt >= 0) return;
    it->second.pausedAt = now();
    calls_.push_back({"pause", c, it->second.label});
}

void RecordingSoundBackend::resume(ChannelId c) {
    auto it = channels_.find(c);
    if (it == channels_.end() || it->second.pausedAt < 0) return;
    it->second.pausedFor += now() - it->second.pausedAt;
    it->second.pausedAt = -1;
    calls_.push_back({"resume", c, it->second.label});
}

bool RecordingSoundBackend::alive(ChannelId c) const {
    auto it = channels_.find(c);
    if (it == channels_.end() || it->second.stopped) return false;
    const Channel& ch = it->second;
    if (ch.lengthMs <= 0) return true;
    // During a pause the time stands at pausedAt. Started at 0, paused at 300 and resumed at 500,
    // a channel has played 900 - 0 - 200 = 700 ms at time 900.
    const double played = (ch.pausedAt >= 0 ? ch.pausedAt : now()) - ch.startedAt - ch.pausedFor;
    return played < ch.lengthMs;
}

void RecordingSoundBackend::setMasterVolume(double v) {
    master_ = v;
    calls_.push_back({"master", -1, "", v});
}

std::vector<RecordingSoundBackend::Call> RecordingSoundBackend::callsOf(const std::string& op) const {
    std::vector<Call> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
                 [&](const Call& c) { return c.op == op; });
    return out;
}

double RecordingSoundBackend::channelVolume(ChannelId c) const {
    auto it = channels_.find(c);
    return it != channels_.end() && alive(c) ? it->second.volume : 0;
}

std::vector<std::string> RecordingSoundBackend::audible() const {
    std::vector<std::string> out;
    for (const auto& [id, ch] : channels_)
        if (alive(id) && ch.pausedAt < 0 && ch.volume * master_ > 0) out.push_back(ch.label);
    return out;
}

}  // namespace platform
