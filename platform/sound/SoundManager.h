#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/SoundBackend.h"
#include "platform/sound/SoundSample.h"

namespace platform {

// Sounds by name, played, paused, faded and muted as a whole; and, separately, the runtime's
// global output volume. The host makes one with its backend; game code reaches it through
// current().
//
// - Registering a name again replaces the sound that later plays use; channels already playing
//   (of the old or the new sound) stay under the name and play on to their end.
// - A name's operations (pause, resume, fade, stop, volume) act on every channel of that name.
// - Playing a name drops its paused channels: a paused sound played again starts afresh.
// - The global mute silences every channel, playing or started later, without stopping any;
//   the output volume is the runtime's master and independent of the mute.
class SoundManager {
  public:
    static constexpr int LOOP_FOREVER = 2147483647;
    static constexpr double DEFAULT_FADE_SECONDS = 1.0;

    struct PlayOptions {
        double volume = 1;  // above 1 is louder than the sound
        double startMs = 0;
        // How many times the sound plays through (0 and 1: once); LOOP_FOREVER: without end.
        int loops = 0;
        // Start another channel while one of this name plays; otherwise that one restarts.
        bool allowMultiple = false;
        // Do nothing while a channel of this name plays.
        bool noRestart = false;
    };

    explicit SoundManager(std::shared_ptr<SoundBackend> backend);
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // The newest live manager, or a silent recording one when the host made none.
    static SoundManager& current();

    void addSound(const std::string& name, std::shared_ptr<const SoundSample> sound);
    // A sound whose samples are made when it is first played, or earlier by makeAhead(): a start
    // need not wait for every sound of the game. The maker must not fail.
    void addSound(const std::string& name, std::function<SoundSample()> make);
    bool hasSound(const std::string& name) const;
    // Makes the sounds added so far that are not made yet on a worker thread, the named ones first.
    // A play of a sound that the worker has not reached makes it at once, and one it is making is
    // waited for. A page has no threads: there nothing is made ahead, and every sound is made when
    // it is first played.
    void makeAhead(const std::vector<std::string>& first = {});

    // An unknown name is reported once and plays nothing.
    void play(const std::string& name, const PlayOptions& options);
    void play(const std::string& name, double volume = 1) { play(name, PlayOptions{volume}); }
    void stop(const std::string& name);
    void stopAll();
    void pause(const std::string& name);
    void resume(const std::string& name);
    void setVolume(const std::string& name, double volume);
    // Every channel of the name goes to this volume over the time; a fade to 0 stops them at its end.
    void fade(const std::string& name, double volume, double seconds = DEFAULT_FADE_SECONDS);
    bool isPlaying(const std::string& name) const;  // some channel of it is alive and not paused

    void muteAll();
    void unmuteAll();
    bool muted() const { return muted_; }

    // The runtime's global output volume, 0 to 1.
    void setOutputVolume(double volume);
    double outputVolume() const { return outputVolume_; }

    SoundBackend& backend() { return *backend_; }

  private:
    struct Channel {
        SoundBackend::ChannelId id;
        double volume;
        bool paused = false;
    };
    struct Pending;
    struct Worker;
    struct Entry {
        std::shared_ptr<const SoundSample> sound;
        std::shared_ptr<Pending> pending;  // samples not made yet
        std::vector<std::shared_ptr<Channel>> channels;
    };
    void prune(Entry& e) const;
    void apply(const Channel& c);
    void applyAll();
    Entry* find(const std::string& name);

    std::shared_ptr<SoundBackend> backend_;
    std::map<std::string, Entry> sounds_;
    std::unique_ptr<Worker> worker_;
    bool muted_ = false;
    double outputVolume_ = 1;
};

}  // namespace platform
