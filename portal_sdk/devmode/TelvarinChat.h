#pragma once

#include "portal_sdk/contract/GameChat.h"

namespace portal_sdk {

// Development-mode chat: every phrase is acceptable and every word list is the text itself.
class TelvarinChat : public SdkDispatcher, public GameChat {
  public:
    void init() override;
    std::vector<Text> getWordsBeginning(const Text& text) override { return {text}; }
    Text getFirstWordBeginning(const Text& text) override { return text; }
    bool checkPhraseAcceptable(const Text&) override { return true; }
    void submitBadPhrase(std::int32_t, const Value&) override;
};

// Development-mode social service: one debug line per call, nothing else.
class TelvarinSocialAPI : public SdkDispatcher, public GameSocialAPI {
  public:
    void submitAward(const Value& awards, const Text& text = std::string()) override;
    void challengeFriend(const Text& text = std::string()) override;
    void submitScore(double score, const Text& text = std::string()) override;
    void inviteFriend(const Text& text = std::string()) override;
    void postMessage(const Text& message, const Text& text = std::string()) override;
    void saveFriend(std::int32_t id) override;
    void listUsersFriended(std::int32_t id) override;
    void listUsersFriending(std::int32_t id) override;
    void getFriendship(std::int32_t a, std::int32_t b) override;
    void deleteFriend(std::int32_t id) override;
};

// Development-mode leaderboards: every call is answered with a failure event.
class LeaderboardsMock : public SdkDispatcher, public GameLeaderboards {
  public:
    // The object meant to be named as the events' target. The platform's events always name the
    // dispatching object, so the answers are dispatched here, where their listeners are.
    explicit LeaderboardsMock(platform::EventDispatcher* target = nullptr) : target_(target) {}
    platform::EventDispatcher* eventTarget() const {
        return target_ ? target_ : const_cast<LeaderboardsMock*>(this);
    }
    void submitScore(double score, std::int32_t board) override;
    void registerUser(std::int32_t id) override;
    void listActiveEvents() override;
    void getEvent(std::int32_t id) override;

  private:
    void answer(const char* type);
    platform::EventDispatcher* target_;
};

}  // namespace portal_sdk
