#pragma once

#include <memory>

#include "game/Main.h"

namespace sponsor_web {

class LocalAnalyticsTracker;

// The driver of the sponsor web edition: the touch edition's driver with an analytics tracker made
// at start-up, this game's store buttons on the title, maker buttons on the credits and in the
// settings, no donations, sound that goes on when the page loses focus, and a wider keep-out corner
// for speech bubbles. The preloader makes it by its class name "Main".
class Main : public game::Main {
  public:
    // The class name under which the preloader finds the driver.
    static constexpr const char* CLASS_NAME = "Main";

    explicit Main(std::unique_ptr<game::ContentTables> content = nullptr);

    // The tracker as this edition made it (null before start-up).
    std::shared_ptr<LocalAnalyticsTracker> analytics() const;

    // Makes the class registry hand out this driver under CLASS_NAME, made with the tables that
    // `content` makes (the game's own without it), after `beforeMaking` has run.
    static void registerClass(std::function<std::unique_ptr<game::ContentTables>()> content = nullptr,
                              std::function<void()> beforeMaking = nullptr);

  protected:
    void activate(platform::Event* event) override;
    void deactivate(platform::Event* event) override;
    void beforeSplash() override;
    void setupPurchases() override;
    void wireTitleExtras() override;
    void wireCreditsExtras() override;
    void wireSettingsExtras() override;
    std::shared_ptr<engine::SpeechManager> makeSpeechManager() override;
};

}  // namespace sponsor_web
