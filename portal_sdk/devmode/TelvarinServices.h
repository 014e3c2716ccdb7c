#pragma once

#include "portal_sdk/contract/GameServices.h"

namespace portal_sdk {

// The development-mode core services: every call is logged through the hub; an award is answered
// with a locally built AwardData, everything else with fixed values. No state.
class TelvarinServices : public SdkDispatcher, public GameServices {
  public:
    void showHighscores(std::uint32_t number = 0, const Text& text = std::string()) override;
    void saveHighscore(double score, std::uint32_t number = 0, const Text& text = std::string()) override;
    void giveAward(std::uint32_t id) override;
    void hasAward(std::uint32_t id, std::uint32_t number = 0) override;
    void trackAds(const Text& trackerId) override;
    void getUserDetails(bool flag = true) override;
    void isLoggedIn(bool flag = true) override;
    void showAlert(const Text& text = std::string("Alert!"), const Text& label = std::string("OK")) override;
    void trackData(const Text& tag, const Text& group = std::string(), const Value& object = Value(),
                   bool flag = false) override;
    void trackError(const Text& errorCode) override;
    void trackMappedError(const Text& errorCode) override;
    bool highscoresVisible() const override { return false; }
    Text datacenterID() const override { return std::string(); }
    Text encrypt(const Text& text) override;
    Text decrypt(const Text& text) override;
    Value userDetails() const override { return nullptr; }

    void getUserAwards();
};

}  // namespace portal_sdk
