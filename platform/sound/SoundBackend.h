#pragma once

#include <memory>
#include <string>

#include "platform/sound/SoundSample.h"

namespace platform {

// What the sound manager asks of an audio output (SDL2_mixer natively, Web Audio in a page, a
// recorder in tests). Channels are numbered by the backend and never reused while alive.
class SoundBackend {
  public:
    using ChannelId = int;  // negative: nothing plays

    struct Play {
        std::shared_ptr<const SoundSample> sample;
        double volume = 1;   // gain; above 1 is louder than the sample
        int plays = 1;       // how many times it plays through; 0 plays without end
        double startMs = 0;  // where each play through starts in the sample
        std::string label;   // the sound's name, for records and messages
    };

    virtual ~SoundBackend() = default;
    // False when the device could not be opened: sound is off, and every call does nothing.
    virtual bool available() const = 0;
    virtual ChannelId play(const Play& play) = 0;
    virtual void stop(ChannelId channel) = 0;
    virtual void setVolume(ChannelId channel, double volume) = 0;
    virtual void pause(ChannelId channel) = 0;
    virtual void resume(ChannelId channel) = 0;
    // True until the channel has played to its end or was stopped (a paused channel is alive).
    virtual bool alive(ChannelId channel) const = 0;
    // The runtime's global output volume, 0 to 1, over every channel.
    virtual void setMasterVolume(double volume) = 0;
    // Gets a sample ready for its first play (converted for the device, say). Called by the sound
    // manager's worker thread, so it must be safe beside every other call.
    virtual void prepare(const std::shared_ptr<const SoundSample>& /*sample*/) {}
};

}  // namespace platform
