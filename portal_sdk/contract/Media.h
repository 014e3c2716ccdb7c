#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Container.h"
#include "portal_sdk/events/EventListener.h"
#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

// A media player as a mid-roll service hands it to a game. Nothing in this build implements it.
class ITelvarinMediaPlayer : public virtual IEventDispatcher {
  public:
    virtual void destroy() = 0;
    virtual void playMedia() = 0;
    virtual void pauseMedia() = 0;
    virtual void stopMedia() = 0;
    virtual void muteOn() = 0;
    virtual void muteOff() = 0;
    virtual Text muteStatus() const = 0;
    virtual double mediaDuration() const = 0;
    virtual double mediaTime() const = 0;
    virtual std::int32_t mediaProgress() const = 0;
    virtual bool contentReady() const = 0;
    virtual Text playbackType() const = 0;
    virtual Text contentType() const = 0;
    virtual std::shared_ptr<platform::Container> container() const = 0;
};

// The mid-roll service: a base that a real service derives from; this class offers no video.
class GameMidroll : public SdkDispatcher {
  public:
    GameMidroll() = default;
    virtual std::shared_ptr<ITelvarinMediaPlayer> requestVideo(const std::shared_ptr<platform::Container>&) {
        return nullptr;
    }
    virtual Text infoText() const { return std::string(); }
};

// The sponsorship service: one record of sponsorship data.
class GameSponsorship {
  public:
    virtual ~GameSponsorship() = default;
    virtual Value completeData() const = 0;
};

}  // namespace portal_sdk
