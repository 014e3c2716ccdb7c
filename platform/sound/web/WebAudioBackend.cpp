/*
 * Plays samples through the browser's Web Audio. The JavaScript functions keep one context and a
 * list of mixers on the Module object, and the C++ class passes them its index in that list. A
 * sample is copied into a page buffer when first played and found again by address; each play
 * makes a voice whose own gain feeds the mixer's master gain. A source node can start only once,
 * so pausing records the position and the time left, and resuming builds a new source from them.
 */
#include "platform/sound/web/WebAudioBackend.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/host/DebugOutput.h"

// clang-format off
// One audio context for the page, and a mixer (master gain, voices, buffers) per backend.
EM_JS(int, vaudio_open, (), {
    if (!Module.vaudio) {
        const AC = typeof window !== "undefined" && (window.AudioContext || window.webkitAudioContext);
        // Stored before the checks, so that after a failure a later backend finds ctx null and
        // gets -1 without another attempt.
        const A = Module.vaudio = { ctx: null, mixers: [] };
        if (!AC) return -1;
        try {
            A.ctx = new AC();
        } catch (e) {
            return -1;
        }
        // Browsers let a context run only once the player has touched the page.
        const events = ["pointerdown", "mousedown", "touchend", "keydown"];
        const unlock = function() { if (A.ctx.state !== "running") A.ctx.resume(); };
        events.forEach(function(e) { document.addEventListener(e, unlock, true); });
        A.ctx.addEventListener("statechange", function() {
            if (A.ctx.state === "running")
                events.forEach(function(e) { document.removeEventListener(e, unlock, true); });
        });
        // Starts a new source at offset seconds into the buffer, to run for `remaining` seconds;
        // Infinity sets no stop time. The values saved on the voice are what pausing and the alive
        // check calculate from.
        A.start = function(v, offset, remaining) {
            const src = A.ctx.createBufferSource();
            src.buffer = v.buffer;
            // Repeats go back to the voice's start position, not to the start of the buffer. The
            // loop itself is endless; the stop time below limits the number of plays.
            if (v.plays !== 1) {
                src.loop = true;
                src.loopStart = v.from;
                src.loopEnd = v.buffer.duration;
            }
            src.connect(v.gain);
            // After a pause and resume the voice has another source, and a late event from the old
            // one must not end it.
            src.onended = function() { if (v.src === src) v.ended = true; };
            src.start(0, offset);
            if (isFinite(remaining)) src.stop(A.ctx.currentTime + remaining);
            v.src = src;
            v.at = A.ctx.currentTime;
            v.offset = offset;
            v.remaining = remaining;
        };
        A.halt = function(v) {
            const s = v.src;
            v.src = null;
            if (!s) return;
            // Stopping a source also fires its end event. Without the handler removed, a pause
            // would mark the voice as ended.
            s.onended = null;
            try { s.stop(); } catch (e) {}
            s.disconnect();
        };
        // Measured on the context's clock, which stands still while the context is suspended, so a
        // sound waiting for the first touch does not run out.
        A.played = function(v) { return A.ctx.currentTime - v.at; };
    }
    const A = Module.vaudio;
    if (!A.ctx) return -1;
    const master = A.ctx.createGain();
    master.connect(A.ctx.destination);
    A.mixers.push({ master: master, voices: new Map(), buffers: new Map(), next: 1 });
    return A.mixers.length - 1;
});

// The slot is emptied rather than removed, because the other backends' indices must keep their
// meaning.
EM_JS(void, vaudio_close, (int mixer), {
    const A = Module.vaudio;
    const m = A.mixers[mixer];
    m.voices.forEach(function(v) { A.halt(v); v.gain.disconnect(); });
    m.master.disconnect();
    A.mixers[mixer] = null;
});

EM_JS(int, vaudio_running, (), {
    return Module.vaudio && Module.vaudio.ctx && Module.vaudio.ctx.state === "running" ? 1 : 0;
});

// Copies interleaved floats from the program's memory into one array per channel, so the caller's
// data is not needed afterwards. The address counts bytes, and shifting it by 2 gives the index of
// a float.
EM_JS(int, vaudio_buffer, (int mixer, const float* data, int frames, int channels, int rate), {
    const A = Module.vaudio;
    const m = A.mixers[mixer];
    let b;
    try {
        // Throws for a sample rate the browser does not support; the caller gets -1 and remembers
        // it.
        b = A.ctx.createBuffer(channels, frames, rate);
    } catch (e) {
        return -1;
    }
    const f = HEAPF32.subarray(data >> 2, (data >> 2) + frames * channels);
    for (let c = 0; c < channels; ++c) {
        const d = b.getChannelData(c);
        // With stereo, frame 3 takes f[6] for the left and f[7] for the right.
        for (let i = 0; i < frames; ++i) d[i] = f[i * channels + c];
    }
    const id = m.next++;
    m.buffers.set(id, b);
    return id;
});

// A playing voice holds its own reference to the buffer, so removing it here does not cut the
// sound.
EM_JS(void, vaudio_free_buffer, (int mixer, int buffer), { Module.vaudio.mixers[mixer].buffers.delete(buffer); });

// Here 0 plays means endless. Otherwise the running time is counted from the start position: a 2 s
// buffer from 0.5 s played 3 times lasts 3 * 1.5 = 4.5 s. A start at or past the end gives -1.
EM_JS(int, vaudio_play, (int mixer, int buffer, double volume, int plays, double from), {
    const A = Module.vaudio;
    const m = A.mixers[mixer];
    const b = m.buffers.get(buffer);
    if (!b || !(from < b.duration)) return -1;
    const v = { buffer: b, plays: plays, from: Math.max(0, from), gain: A.ctx.createGain(), ended: false,
                pausedAt: -1, left: 0, src: null };
    v.gain.gain.value = volume;
    v.gain.connect(m.master);
    A.start(v, v.from, plays === 0 ? Infinity : plays * (b.duration - v.from));
    // Channels are never reused while alive; sweeping ended ones keeps the map small.
    m.voices.forEach(function(o, id) { if (o.ended) { o.gain.disconnect(); m.voices.delete(id); } });
    const id = m.next++;
    m.voices.set(id, v);
    return id;
});

EM_JS(void, vaudio_stop, (int mixer, int channel), {
    const A = Module.vaudio;
    const m = A.mixers[mixer];
    const v = m.voices.get(channel);
    if (!v) return;
    A.halt(v);
    v.gain.disconnect();
    m.voices.delete(channel);
});

EM_JS(void, vaudio_volume, (int mixer, int channel, double volume), {
    const v = Module.vaudio.mixers[mixer].voices.get(channel);
    if (v) v.gain.gain.value = volume;
});

EM_JS(void, vaudio_pause, (int mixer, int channel), {
    const A = Module.vaudio;
    const v = A.mixers[mixer].voices.get(channel);
    if (!v || v.ended || !v.src) return;
    const e = A.played(v);
    let pos = v.offset + e;
    if (v.plays !== 1) {
        // Folds the position back into the loop. With a 2 s buffer, a start at 0.5 and 2 s played,
        // the raw position 2.5 becomes 0.5 + (2 % 1.5) = 1. Time left is counted separately, so
        // completed repeats are not played again.
        const len = v.buffer.duration - v.from;
        pos = v.from + ((pos - v.from) % len);
    }
    v.left = v.remaining - e;
    v.pausedAt = pos;
    A.halt(v);
    if (!(v.left > 0)) v.ended = true;
});

// Only a paused voice passes the guard: a second resume finds a source already set and does
// nothing, where it would otherwise start the sound twice.
EM_JS(void, vaudio_resume, (int mixer, int channel), {
    const A = Module.vaudio;
    const v = A.mixers[mixer].voices.get(channel);
    if (!v || v.ended || v.src || v.pausedAt < 0) return;
    A.start(v, v.pausedAt, v.left);
    v.pausedAt = -1;
});

// A paused voice has no source and counts as alive however long the pause lasts.
EM_JS(int, vaudio_alive, (int mixer, int channel), {
    const A = Module.vaudio;
    const v = A.mixers[mixer].voices.get(channel);
    if (!v || v.ended) return 0;
    // The end event may still be on its way.
    if (v.src && isFinite(v.remaining) && A.played(v) >= v.remaining) v.ended = true;
    return v.ended ? 0 : 1;
});

EM_JS(void, vaudio_master, (int mixer, double volume), { Module.vaudio.mixers[mixer].master.gain.value = volume; });
// clang-format on

namespace platform {
namespace {
// Gains the page can take: no negative or broken numbers.
double gain(double v) {
    // Assigning NaN or infinity to a page gain throws, so both become 0. Values above 1 pass
    // through and amplify.
    return std::isfinite(v) ? std::max(0.0, v) : 0.0;
}
}  // namespace

WebAudioBackend::WebAudioBackend() : mixer_(vaudio_open()) {
    open_ = mixer_ >= 0;
    if (!open_) DebugOutput::reportOnce("sound-off", "sound off: this page has no Web Audio");
}

WebAudioBackend::~WebAudioBackend() {
    if (open_) vaudio_close(mixer_);
}

bool WebAudioBackend::running() const {
    // An open backend can still be silent, as the context may be waiting for the player's first
    // touch or key.
    return open_ && vaudio_running();
}

int WebAudioBackend::bufferFor(const std::shared_ptr<const SoundSample>& s) {
    // Expired entries must go before the lookup: a new sample can get a freed one's address and
    // would play its buffer.
    for (auto it = buffers_.begin(); it != buffers_.end();) {  // forget samples nobody holds any more
        if (!it->second.first.expired()) {
            ++it;
            continue;
        }
        // Samples that failed are stored as -1 and have no page buffer to free.
        if (it->second.second > 0) vaudio_free_buffer(mixer_, it->second.second);
        it = buffers_.erase(it);
    }
    auto hit = buffers_.find(s.get());
    if (hit != buffers_.end()) return hit->second.second;
    int id = -1;
    if (s->channels >= 1 && s->channels <= 2 && s->rate > 0 && s->frames() > 0) {
        id = vaudio_buffer(mixer_, s->data.data(), static_cast<int>(s->frames()), s->channels, s->rate);
        if (id < 0)
            DebugOutput::reportOnce(
                "sound-rate:" + std::to_string(s->rate),
                "sound: the page cannot play samples at " + std::to_string(s->rate) + " Hz");
    }
    // Failures are stored as well, so an unplayable sample is not tried again at each play.
    buffers_[s.get()] = {s, id};
    return id;
}

SoundBackend::ChannelId WebAudioBackend::play(const Play& p) {
    if (!open_ || !p.sample) return -1;
    const int buffer = bufferFor(p.sample);
    if (buffer < 0) return -1;
    // Negative counts become 0, the page's endless value. The start time also goes through gain(),
    // so -5 ms starts at 0, and is then turned into seconds.
    return vaudio_play(mixer_, buffer, gain(p.volume), std::max(0, p.plays), gain(p.startMs) / 1000.0);
}

void WebAudioBackend::stop(ChannelId channel) {
    if (open_) vaudio_stop(mixer_, channel);
}

void WebAudioBackend::setVolume(ChannelId channel, double volume) {
    if (open_) vaudio_volume(mixer_, channel, gain(volume));
}

void WebAudioBackend::pause(ChannelId channel) {
    if (open_) vaudio_pause(mixer_, channel);
}

void WebAudioBackend::resume(ChannelId channel) {
    if (open_) vaudio_resume(mixer_, channel);
}

bool WebAudioBackend::alive(ChannelId channel) const {
    return open_ && vaudio_alive(mixer_, channel);
}

void WebAudioBackend::setMasterVolume(double volume) {
    // Unlike the gain of a single voice, the master is capped at 1.
    if (open_) vaudio_master(mixer_, std::clamp(gain(volume), 0.0, 1.0));
}

}  // namespace platform
