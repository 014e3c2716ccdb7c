#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editions/sponsor_web/Branding.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"
#include "platform/events/EventDispatcher.h"
#include "platform/host/HostInfo.h"

namespace sponsor_web {

class DisplayAd;

// The sponsor web edition's top-level display object. While the game's file loads it shows its
// screen with a display ad and the progress, for at least five seconds and until the file is all
// there; then Continue makes the driver by its class name, hands it the branding, takes the screen
// down and holds the driver for the rest of the run.
//
// Art `Screen_Preloader`: `container` (the ad goes in), `btnVandrosk` (the maker's page),
// `btnContinue` (hidden until ready), `preloader` (100 frames, frame n shows n per cent).
class Preloader : public platform::Container {
  public:
    static constexpr const char* SCREEN_SYMBOL = "Screen_Preloader";
    static constexpr const char* MAIN_BRANDING_STRING = "Pellmark";
    static constexpr double MINIMUM_MS = 5000;
    static constexpr const char* LOAD_FAILED_TEXT =
        "The game could not be loaded completely. Please check your connection and reload the page.";
    static constexpr const char* NO_DRIVER_TEXT = "The game cannot start. Please reload the page.";

    // The loading progress is the platform's (natively and headless the file is all there).
    Preloader();
    ~Preloader() override;

    // The name under which the driver's class is looked up.
    std::string mainClass;
    // Null after the hand-over.
    platform::ClipPtr preloaderScreen;
    // The platform's millisecond clock when the minimum time began.
    double startTime = 0;

    const Branding* branding() const { return branding_.get(); }
    const std::shared_ptr<DisplayAd>& displayAd() const { return ad_; }
    // The driver once Continue has made it, else null.
    const std::shared_ptr<platform::DisplayObject>& driver() const { return driver_; }
    // Loading and the minimum time are done and Continue shows.
    bool ready() const { return ready_; }

  private:
    void createCustomDisplay();
    void loading();
    void startGame();
    // Where the page was loaded from, and its start-up parameters.
    static const platform::HostInfo& getMainLoaderInfo();
    // A message over the screen, for what the player can only mend by reloading.
    void showProblem(const std::string& text);
    static double now();

    std::unique_ptr<Branding> branding_;
    std::shared_ptr<DisplayAd> ad_;
    std::shared_ptr<platform::DisplayObject> driver_;
    platform::ListenerId addedListener_ = 0, loadingListener_ = 0, continueListener_ = 0;
    int shownFrame_ = 1;
    bool ready_ = false;
};

}  // namespace sponsor_web
