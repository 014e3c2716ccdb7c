#pragma once

#include <cstdint>
#include <string>

#include "portal_sdk/events/EventListener.h"
#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

// The portal's core services: high scores, awards, tracking, an alert box, the user's details and
// two cipher hooks. Results arrive as events dispatched on the services object itself.
class GameServices : public virtual IEventDispatcher {
  public:
    virtual void showHighscores(std::uint32_t number = 0, const Text& text = std::string()) = 0;
    virtual void saveHighscore(double score, std::uint32_t number = 0, const Text& text = std::string()) = 0;
    virtual void giveAward(std::uint32_t id) = 0;
    virtual void hasAward(std::uint32_t id, std::uint32_t number = 0) = 0;
    virtual void trackAds(const Text& trackerId) = 0;
    virtual void getUserDetails(bool flag = true) = 0;
    virtual void isLoggedIn(bool flag = true) = 0;
    virtual void showAlert(const Text& text = std::string("Alert!"),
                           const Text& label = std::string("OK")) = 0;
    virtual void trackData(const Text& tag, const Text& group = std::string(), const Value& object = Value(),
                           bool flag = false) = 0;
    virtual void trackError(const Text& errorCode) = 0;
    virtual void trackMappedError(const Text& errorCode) = 0;
    virtual bool highscoresVisible() const = 0;
    virtual Text datacenterID() const = 0;
    virtual Text encrypt(const Text& text) = 0;
    virtual Text decrypt(const Text& text) = 0;
    virtual Value userDetails() const = 0;
};

}  // namespace portal_sdk
