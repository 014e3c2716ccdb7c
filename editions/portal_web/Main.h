#pragma once

#include <memory>

#include "game/Main.h"
#include "platform/time/Tween.h"

namespace portal_sdk {
class GameManagerEvent;
}

namespace portal_web {

// The driver of the portal web edition: the touch edition's driver, started through the portal's
// game manager (the screens are built when it reports "gamemanager_game_ready"), with no splash, no
// donations, no statistics, awards by number instead, portal and maker buttons, sound that goes on
// when the page loses focus, and the portal's bubble rules.
class Main : public game::Main {
  public:
    // When the game manager has not reported ready by then, the game starts without it and says so.
    static constexpr double READY_TIMEOUT_SECONDS = 15;
    static constexpr const char* NO_PORTAL_MESSAGE =
        "The portal is not answering. You can play, but your awards may not be recorded.";

    explicit Main(std::unique_ptr<game::ContentTables> content = nullptr);
    ~Main() override;

    void handleGameManagerReady(portal_sdk::GameManagerEvent& event);
    // True from start-up until the ready event (or the time-out) has come.
    bool waitingForPortal() const { return waiting_; }

  protected:
    void activate(platform::Event* event) override;
    void deactivate(platform::Event* event) override;
    // In place of the splash: the portal's start-up.
    void showSplash() override;
    void afterSplash() override {}
    void setupPurchases() override {}
    void wireTitleExtras() override;
    void wireCreditsExtras() override;
    void wireSettingsExtras() override;
    void showOutOfGameButtons(bool show) override;
    void makeLink(platform::DisplayObject& target, const std::string& url) override;
    std::shared_ptr<engine::Inventory> makeInventory() override;
    std::shared_ptr<engine::SpeechManager> makeSpeechManager() override;
    void reportAfterLoad() override {}
    void reportCompletion() override;

  private:
    void readyTimedOut();
    void stopWaiting();

    bool waiting_ = false;
    platform::DelayedCall readyTimeout_;
};

}  // namespace portal_web
