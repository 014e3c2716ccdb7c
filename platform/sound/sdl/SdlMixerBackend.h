#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "platform/sound/SoundBackend.h"

struct Mix_Chunk;

namespace platform {

// Sound through SDL2_mixer: 44.1 kHz, 16-bit stereo, a fixed set of mixing channels. A device
// that cannot be opened means sound is off (reported once), never a failure of the game.
// Per-channel gain, above 1 included, is applied by a mixer effect with clipping.
class SdlMixerBackend : public SoundBackend {
  public:
    static constexpr int CHANNELS = 32;

    SdlMixerBackend();
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    bool available() const override { return open_; }
    ChannelId play(const Play& play) override;
    void stop(ChannelId channel) override;
    void setVolume(ChannelId channel, double volume) override;
    void pause(ChannelId channel) override;
    void resume(ChannelId channel) override;
    bool alive(ChannelId channel) const override;
    void setMasterVolume(double volume) override;
    void prepare(const std::shared_ptr<const SoundSample>& sample) override;

  private:
    struct Converted;  // a sample in the device's format
    struct Voice {
        int mixChannel;
        std::shared_ptr<Converted> sound;
        Mix_Chunk* chunk;  // a view into the converted buffer, from the start position
    };
    std::shared_ptr<Converted> convert(const std::shared_ptr<const SoundSample>& sample);
    static std::shared_ptr<Converted> converted(const SoundSample& sample);
    int mixChannelOf(ChannelId id) const;
    void reap();
    void release(Voice& v);

    bool open_ = false;
    ChannelId next_ = 1;
    std::map<ChannelId, Voice> voices_;
    std::mutex cacheMutex_;  // prepare() fills the cache from the sound manager's worker
    std::map<const SoundSample*, std::pair<std::weak_ptr<const SoundSample>, std::shared_ptr<Converted>>>
        cache_;
    std::array<std::atomic<float>, CHANNELS> gains_{};
};

}  // namespace platform
