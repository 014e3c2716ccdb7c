/*
 * Declares a social service without state, whose methods all return void. The caller learns
 * nothing from a call, and friendships saved or deleted here leave no record for the later
 * queries.
 */
#pragma once

#include "portal_sdk/contract/GameSocialAPI.h"

namespace portal_sdk {

// Development-mode social service: one debug line per call, nothing else.
class TelvarinSocialAPI : public SdkDispatcher, public GameSocialAPI {
  public:
    // The optional texts default to an engaged empty string, not to nullopt.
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

}  // namespace portal_sdk
