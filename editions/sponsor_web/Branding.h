#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/HostInfo.h"

namespace engine {
class OrvanelModule;
}
namespace platform {
class Clip;
class DisplayObject;
class Event;
class Stage;
}  // namespace platform

namespace sponsor_web {

// Decides for the page the game runs on: the sponsor key, whether display ads may be shown, and the
// sponsor's link; and turns art buttons into sponsor, name and more-games buttons. The preloader
// builds one with the default key and no host rules, so in this edition it always ends on the
// default key with ads on; nothing reads it afterwards.
class Branding {
  public:
    // A host rule: when the game was loaded from this host (or one of its subdomains), the key
    // decides. Hosts are compared on the parsed address, never as text anywhere in it.
    struct HostRule {
        std::string host;
        std::string key;
    };

    static constexpr const char* QUILLHATCH = "Quillhatch";
    static constexpr const char* ORVANEL = "Orvanel";
    static constexpr const char* PELLMARK = "Pellmark";
    static constexpr const char* VELBRIC = "Velbric";
    static constexpr const char* YARVO = "Yarvo";
    // Eight pairs of a key and its link (settings).
    static const std::vector<std::string>& sponsorUrls();

    Branding(std::string defaultKey, const std::vector<HostRule>& hostRules,
             const platform::HostInfo& loaderInfo);

    void showSplash(platform::Stage* stage, std::function<void()> callback,
                    const std::vector<std::string>& parameters = {});
    bool getShowAds() const { return showAds; }
    bool getShowAdsQh() const { return showAdsQh; }
    const std::string& getSponsorUrl() const { return sponsorUrl; }
    const std::string& getSponsorString() const { return siteString; }

    void setAsSponsorButton(platform::Clip& clip, bool showFrame = true);
    void setAsNameButton(platform::DisplayObject& button);
    void setAsMoreGamesButton(platform::Clip& clip);
    void setAsButton(platform::DisplayObject& clip);
    // Opens the sponsor's link as it stands, in a new window, with no analytics event.
    void onClickSponsor();
    // The clicks of the sponsor, name and more-games buttons: both open the sponsor's link.
    void clickSponsor(platform::Event& e);
    void clickMoreGames(platform::Event& e);
    // Only while connected to the statistics portal, which nothing in this edition does.
    void submitOrvaStat(const std::string& name, double value);

    std::string siteString;
    std::string sponsorUrl;
    bool showAds = true;
    bool showAdsQh = false;
    std::map<std::string, std::string> params;
    bool onOrva = false;
    bool toConnectToOrva = false;
    bool orvaConnected = false;
    std::shared_ptr<engine::OrvanelModule> orvanel;
    bool onPell = false;
    bool toConnectToPell = false;
    bool pellConnected = false;
    // The sponsor portal's interface object: nothing in this edition makes one.
    std::shared_ptr<void> pmi;

  private:
    // The sponsor's own splash clip: this edition never shows one.
    std::shared_ptr<platform::Clip> splash;
    std::string defaultKey_;
};

}  // namespace sponsor_web
