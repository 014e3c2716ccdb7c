#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/sound/SoundBackend.h"

namespace platform {

// A silent backend that records every call, for tests and headless runs. Channels end when
// their sample has played through on the current frame clock's time (paused time not counted).
class RecordingSoundBackend : public SoundBackend {
  public:
    struct Call {
        std::string op;  // "play", "stop", "volume", "pause", "resume", "master"
        ChannelId channel = -1;
        std::string label;
        double volume = 0;
        int plays = 0;
        double startMs = 0;
    };

    bool available() const override { return true; }
    ChannelId play(const Play& play) override;
    void stop(ChannelId channel) override;
    void setVolume(ChannelId channel, double volume) override;
    void pause(ChannelId channel) override;
    void resume(ChannelId channel) override;
    bool alive(ChannelId channel) const override;
    void setMasterVolume(double volume) override;

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> callsOf(const std::string& op) const;
    void clear() { calls_.clear(); }
    double masterVolume() const { return master_; }
    // The volume a channel plays at now (0 once it ended), and what is audible now by label.
    double channelVolume(ChannelId channel) const;
    std::vector<std::string> audible() const;

  private:
    struct Channel {
        std::string label;
        double volume;
        double lengthMs;  // 0: endless
        double startedAt;
        double pausedAt = -1;
        double pausedFor = 0;
        bool stopped = false;
    };
    static double now();
    std::vector<Call> calls_;
    std::map<ChannelId, Channel> channels_;
    ChannelId next_ = 1;
    double master_ = 1;
};

}  // namespace platform
