#pragma once

#include <cstdint>
#include <vector>

#include "portal_sdk/events/EventListener.h"
#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

// The chat word service.
class GameChat : public virtual IEventDispatcher {
  public:
    virtual void init() = 0;
    virtual std::vector<Text> getWordsBeginning(const Text& text) = 0;
    virtual Text getFirstWordBeginning(const Text& text) = 0;
    virtual bool checkPhraseAcceptable(const Text& phrase) = 0;
    virtual void submitBadPhrase(std::int32_t number, const Value& list) = 0;
};

// The social network service.
class GameSocialAPI : public virtual IEventDispatcher {
  public:
    virtual void submitAward(const Value& awards, const Text& text = std::string()) = 0;
    virtual void challengeFriend(const Text& text = std::string()) = 0;
    virtual void submitScore(double score, const Text& text = std::string()) = 0;
    virtual void inviteFriend(const Text& text = std::string()) = 0;
    virtual void postMessage(const Text& message, const Text& text = std::string()) = 0;
    virtual void saveFriend(std::int32_t id) = 0;
    virtual void listUsersFriended(std::int32_t id) = 0;
    virtual void listUsersFriending(std::int32_t id) = 0;
    virtual void getFriendship(std::int32_t a, std::int32_t b) = 0;
    virtual void deleteFriend(std::int32_t id) = 0;
};

// The leaderboard and events service.
class GameLeaderboards : public virtual IEventDispatcher {
  public:
    virtual void submitScore(double score, std::int32_t board) = 0;
    virtual void registerUser(std::int32_t id) = 0;
    virtual void listActiveEvents() = 0;
    virtual void getEvent(std::int32_t id) = 0;
};

}  // namespace portal_sdk
