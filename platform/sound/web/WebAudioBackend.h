#pragma once

#include <map>
#include <memory>
#include <utility>

#include "platform/sound/SoundBackend.h"

namespace platform {

// Sound through the page's Web Audio: each sample becomes an AudioBuffer once, each channel a
// buffer source through its own gain (above 1 included) into one master gain, the runtime's
// output volume. Loops loop inside the buffer, without a seam. Pausing stops the source and
// remembers where it was; resuming starts a new one there.
//
// Browsers keep audio silent until the player touches the page: the context starts suspended
// and resumes on the first press or key. Sounds started before that play from then on. A page
// without Web Audio means sound is off (reported once), never a failure of the game.
class WebAudioBackend : public SoundBackend {
  public:
    WebAudioBackend();
    ~WebAudioBackend() override;
    WebAudioBackend(const WebAudioBackend&) = delete;
    WebAudioBackend& operator=(const WebAudioBackend&) = delete;

    bool available() const override { return open_; }
    ChannelId play(const Play& play) override;
    void stop(ChannelId channel) override;
    void setVolume(ChannelId channel, double volume) override;
    void pause(ChannelId channel) override;
    void resume(ChannelId channel) override;
    bool alive(ChannelId channel) const override;
    void setMasterVolume(double volume) override;

    // The page lets the sound out (the context runs).
    bool running() const;

  private:
    int bufferFor(const std::shared_ptr<const SoundSample>& sample);
    int mixer_;  // the page's mixer of this backend, -1 without Web Audio
    bool open_ = false;
    // The page's buffers by sample; a buffer goes when its sample has gone.
    std::map<const SoundSample*, std::pair<std::weak_ptr<const SoundSample>, int>> buffers_;
};

}  // namespace platform
