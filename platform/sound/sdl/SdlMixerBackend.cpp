/*
 * Plays samples on SDL_mixer channels. A sample is converted to the device format and cached by
 * its address; playing wraps a stretch of those bytes in a chunk, picks a free mixing channel and
 * records a voice under a fresh id. Later calls look up that id, and one whose voice is gone has
 * no effect. The cache is shared with a worker thread under a mutex, while the gains are atomics
 * that the audio thread reads. Finished voices are cleared when another sound is about to start.
 */
#include "platform/sound/sdl/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/host/DebugOutput.h"

namespace platform {

namespace {
constexpr int RATE = 44100;
constexpr int FRAME_BYTES = 4;  // 16-bit stereo

// Runs on SDL's audio thread: scales the channel's 16-bit stereo stream by its gain, clipping.
void applyGain(int, void* stream, int len, void* udata) {
    // The pointer is the channel's slot in gains_, so a volume change reaches a running sound at
    // its next block. Relaxed order is enough because no other data depends on this number.
    const float g = static_cast<std::atomic<float>*>(udata)->load(std::memory_order_relaxed);
    if (g == 1.0f) return;
    auto* s = static_cast<std::int16_t*>(stream);
    for (int i = 0; i < len / 2; ++i) {
        const float v = s[i] * g;
        // Without the clamp loud samples would wrap: 30000 at gain 2 is 60000, stored as 32767.
        s[i] = static_cast<std::int16_t>(std::clamp(v, -32768.0f, 32767.0f));
    }
}
}  // namespace

struct SdlMixerBackend::Converted {
    std::vector<Uint8> bytes;
};

SdlMixerBackend::SdlMixerBackend() {
    for (auto& g : gains_) g.store(1.0f);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        DebugOutput::reportOnce("sound-off", std::string("sound off: ") + SDL_GetError());
        return;
    }
    // allowed_changes 0: SDL converts to exactly this format, which the gain effect relies on.
    if (Mix_OpenAudioDevice(RATE, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        DebugOutput::reportOnce("sound-off", std::string("sound off: ") + Mix_GetError());
        // open_ stays false and the destructor then returns at once, so the subsystem has to be
        // given back here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(CHANNELS);
    open_ = true;
}

SdlMixerBackend::~SdlMixerBackend() {
    if (!open_) return;
    // Halting comes first because playing channels still read the chunks and converted bytes
    // released below.
    Mix_HaltChannel(-1);
    for (auto& [id, v] : voices_) release(v);
    voices_.clear();
    cache_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SdlMixerBackend::Converted> SdlMixerBackend::converted(const SoundSample& s) {
    auto out = std::make_shared<Converted>();
    if (s.channels >= 1 && s.channels <= 2 && s.rate > 0 && !s.data.empty()) {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(s.channels), s.rate, AUDIO_S16SYS, 2,
                              RATE) >= 0) {
            const int len = static_cast<int>(s.data.size() * sizeof(float));
            // SDL converts in place, so the buffer must hold len_mult times the input. 1000 mono
            // float frames at 22050 Hz are 4000 bytes and end as about 8000.
            std::vector<Uint8> buf(static_cast<std::size_t>(len) * std::max(1, cvt.len_mult));
            std::memcpy(buf.data(), s.data.data(), len);
            cvt.buf = buf.data();
            cvt.len = len;
            if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) {
                buf.resize(cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : len);
                buf.shrink_to_fit();  // the conversion needed room to spare; the sound does not
                out->bytes = std::move(buf);
            }
        }
    }
    // A failed conversion leaves the bytes empty. That result is cached too, and play() returns -1
    // for it because even offset 0 is past the end.
    return out;
}

std::shared_ptr<SdlMixerBackend::Converted> SdlMixerBackend::convert(
    const std::shared_ptr<const SoundSample>& s) {
    {
        std::lock_guard<std::mutex> lock(cacheMutex_);
        // The key is a bare address, which a new sample may get after an old one is freed.
        // Dropping expired entries before the lookup keeps the new sample from receiving the old
        // one's bytes.
        for (auto it = cache_.begin(); it != cache_.end();)  // forget samples nobody holds any more
            it = it->second.first.expired() ? cache_.erase(it) : std::next(it);
        auto hit = cache_.find(s.get());
        if (hit != cache_.end()) return hit->second.second;
    }
    auto out = converted(*s);  // unlocked: the worker may convert another sample meanwhile
    std::lock_guard<std::mutex> lock(cacheMutex_);
    auto& slot = cache_[s.get()];
    // Two threads may have converted the same sample at once; the first result stored is kept and
    // both share it.
    if (!slot.second || slot.first.expired()) slot = {s, out};
    return slot.second;
}

void SdlMixerBackend::prepare(const std::shared_ptr<const SoundSample>& sample) {
    if (open_ && sample) convert(sample);
}

SoundBackend::ChannelId SdlMixerBackend::play(const Play& p) {
    if (!open_ || !p.sample) return -1;
    // A voice blocks its channel until it is removed, so finished ones must go before the search
    // below.
    reap();
    auto sound = convert(p.sample);
    // Rounding to whole frames before multiplying keeps left and right aligned: 500 ms is 22050
    // frames, or 88200 bytes.
    std::size_t offset = static_cast<std::size_t>(p.startMs / 1000.0 * RATE) * FRAME_BYTES;
    if (offset >= sound->bytes.size()) return -1;
    int mix = -1;
    // A sound can end after reap() has looked at it. Its channel is then idle but still belongs to
    // the old id, which would control the new sound if the channel were taken.
    for (int c = 0; c < CHANNELS && mix < 0; ++c)
        if (!Mix_Playing(c) && std::none_of(voices_.begin(), voices_.end(),
                                            [c](const auto& v) { return v.second.mixChannel == c; }))
            mix = c;
    if (mix < 0) {
        DebugOutput::reportOnce("sound-channels", "sound: every mixing channel is busy; a sound was skipped");
        return -1;
    }
    Mix_Chunk* chunk =
        Mix_QuickLoad_RAW(sound->bytes.data() + offset, static_cast<Uint32>(sound->bytes.size() - offset));
    if (!chunk) return -1;
    // Set before playback starts, so that the first block already has the right gain.
    gains_[mix].store(static_cast<float>(std::max(0.0, p.volume)));
    Mix_UnregisterAllEffects(mix);
    Mix_RegisterEffect(mix, applyGain, nullptr, &gains_[mix]);
    // The mixer's own volume stays at full because applyGain does the scaling, and this scale
    // cannot exceed 1.
    Mix_Volume(mix, MIX_MAX_VOLUME);
    // SDL_mixer counts the repeats after the first pass: 3 plays become 2 loops, and 0 or less
    // becomes -1, endless.
    if (Mix_PlayChannel(mix, chunk, p.plays <= 0 ? -1 : p.plays - 1) < 0) {
        Mix_FreeChunk(chunk);
        return -1;
    }
    const ChannelId id = next_++;
    // The voice shares ownership of the bytes, since the cache may drop its entry while the chunk
    // is still playing.
    voices_[id] = Voice{mix, std::move(sound), chunk};
    return id;
}

int SdlMixerBackend::mixChannelOf(ChannelId id) const {
    auto it = voices_.find(id);
    return it == voices_.end() ? -1 : it->second.mixChannel;
}

void SdlMixerBackend::release(Voice& v) {
    if (v.chunk) Mix_FreeChunk(v.chunk);  // a view: the buffer stays with the converted sample
    v.chunk = nullptr;
}

void SdlMixerBackend::reap() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (Mix_Playing(it->second.mixChannel) || Mix_Paused(it->second.mixChannel)) {
            ++it;
            continue;
        }
        release(it->second);
        it = voices_.erase(it);
    }
}

void SdlMixerBackend::stop(ChannelId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    // The channel must stop reading the chunk before it is freed.
    Mix_HaltChannel(it->second.mixChannel);
    release(it->second);
    voices_.erase(it);
}

void SdlMixerBackend::setVolume(ChannelId id, double volume) {
    const int c = mixChannelOf(id);
    if (c >= 0) gains_[c].store(static_cast<float>(std::max(0.0, volume)));
}

void SdlMixerBackend::pause(ChannelId id) {
    const int c = mixChannelOf(id);
    if (c >= 0) Mix_Pause(c);
}

void SdlMixerBackend::resume(ChannelId id) {
    const int c = mixChannelOf(id);
    if (c >= 0) Mix_Resume(c);
}

bool SdlMixerBackend::alive(ChannelId id) const {
    // A finished voice stays in the map until the next reap(), so the mixer is asked as well. The
    // answer concerns this voice, as its channel is not given to another while the voice exists.
    const int c = mixChannelOf(id);
    return c >= 0 && (Mix_Playing(c) || Mix_Paused(c));
}

void SdlMixerBackend::setMasterVolume(double volume) {
    if (open_) Mix_MasterVolume(static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

}  // namespace platform
