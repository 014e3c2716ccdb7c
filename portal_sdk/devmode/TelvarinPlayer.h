/*
 * Declares a player service whose only state is a shared storage object handed over at
 * construction. Everything about the login is fixed, so user details are null for the object's
 * whole life.
 */
#pragma once

#include <memory>

#include "portal_sdk/contract/GamePlayer.h"

namespace portal_sdk {

// The development-mode player service: nobody is ever logged in.
class TelvarinPlayer : public SdkDispatcher, public GamePlayer {
  public:
    // Takes a share in the storage by moving the pointer in. Without an argument it stays null,
    // and storage() then returns null.
    explicit TelvarinPlayer(std::shared_ptr<GameStorage> storage = nullptr) : storage_(std::move(storage)) {}

    std::shared_ptr<GameStorage> storage() const override { return storage_; }
    // Returns its answer directly, while isLoggedIn returns void and answers by event.
    bool isAlreadyLoggedIn() override;
    void logout() override;
    std::shared_ptr<LoginBoxScreen> login(bool a = false, bool b = true, bool c = true,
                                          std::optional<LoginScreens> screen = std::nullopt,
                                          std::optional<platform::Point> at = std::nullopt) override;
    void getUserDetails(bool flag = true) override;
    void getAvatarSelection(std::uint32_t playerId) override;
    void isLoggedIn(bool flag = true) override;
    std::shared_ptr<UserDetails> userDetails() const override { return nullptr; }
    void editPimu(bool a = true, bool b = false, std::optional<platform::Point> at = std::nullopt);

  private:
    std::shared_ptr<GameStorage> storage_;
};

}  // namespace portal_sdk
