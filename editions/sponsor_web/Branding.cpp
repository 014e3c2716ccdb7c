/*
 * Picks the sponsor from the loader's address and wires clips to open that sponsor's page. The
 * constructor settles siteString, sponsorUrl and the flags; the button methods later read
 * siteString to choose a frame or to leave a clip without a link, and their clicks all end in
 * onClickSponsor. The listeners hold a raw this, so the object has to live as long as the wired
 * clips can be clicked.
 */
#include "editions/sponsor_web/Branding.h"

#include "engine/util/Common.h"
#include "engine/util/HostMatch.h"
#include "engine/util/Orvanel.h"
#include "platform/display/Clip.h"
#include "platform/events/PointerEvent.h"

namespace sponsor_web {

const std::vector<std::string>& Branding::sponsorUrls() {
    // A flat list of pairs, key first and address right after it, which is why the lookups step by
    // two and test i + 1.
    static const std::vector<std::string> urls = {
        VELBRIC,      "http://www.velbric.example/arcade/",
        "Orskel",     "http://www.orskel.example/",
        PELLMARK,     "http://www.pellmark.example/more-games/",
        "Pindlecove", "http://www.pindlecove.example/",
        "Frasketon",  "http://www.frasketon.example/?ref=qxgames",
        ORVANEL,      "http://www.orvanel.example/",
        "Lumbergast", "http://www.lumbergast.example/",
        YARVO,        "http://www.yarvo.example/",
    };
    return urls;
}

Branding::Branding(std::string defaultKey, const std::vector<HostRule>& hostRules,
                   const platform::HostInfo& loaderInfo)
    : siteString(defaultKey), params(loaderInfo.parameters), defaultKey_(std::move(defaultKey)) {
    for (const auto& rule : hostRules) {
        if (!engine::HostMatch::matches(loaderInfo.loaderUrl, rule.host)) continue;
        siteString = rule.key;
        showAds = false;
        // This key does not stay in siteString: the default key comes back with ads on, and the
        // tests below then see the default key.
        if (rule.key == QUILLHATCH) {
            siteString = defaultKey_;
            showAds = true;
            showAdsQh = true;
        }
        // An ORVANEL site keeps the default branding and link; only toConnectToOrva records where
        // the game runs.
        if (siteString == ORVANEL) {
            showAds = false;
            siteString = defaultKey_;
            toConnectToOrva = true;
        } else if (siteString == PELLMARK) {
            toConnectToPell = true;
        }
        // The first matching rule wins, so the order of hostRules matters when several hosts
        // match.
        break;
    }
    const auto& urls = sponsorUrls();
    for (std::size_t i = 0; i + 1 < urls.size(); i += 2)
        if (urls[i] == siteString) sponsorUrl = urls[i + 1];
    // A key without a row of its own (only a host rule could bring one) leads to the sponsor's page.
    if (sponsorUrl.empty())
        for (std::size_t i = 0; i + 1 < urls.size(); i += 2)
            if (urls[i] == PELLMARK) sponsorUrl = urls[i + 1];
}

void Branding::showSplash(platform::Stage*, std::function<void()>, const std::vector<std::string>&) {}

void Branding::setAsSponsorButton(platform::Clip& clip, bool showFrame) {
    // Done before the YARVO test, so that sponsor still gets its frame, but no click and no hand
    // cursor.
    if (showFrame) clip.gotoAndStop(siteString);
    if (siteString == YARVO) return;
    clip.addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) { clickSponsor(e); });
    setAsButton(clip);
}

// Adds only the click; unlike setAsSponsorButton, it leaves button mode as it was.
void Branding::setAsNameButton(platform::DisplayObject& button) {
    if (siteString == YARVO) return;
    button.addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) { clickMoreGames(e); });
}

void Branding::setAsMoreGamesButton(platform::Clip& clip) {
    if (siteString == YARVO) {
        clip.setVisible(false);
        return;
    }
    if (siteString == VELBRIC)
        clip.gotoAndStop(VELBRIC);
    else
        clip.gotoAndStop(1);
    clip.addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) { clickMoreGames(e); });
}

void Branding::setAsButton(platform::DisplayObject& clip) {
    // Button mode is the hand cursor over the clip and the automatic one off it.
    clip.setButtonMode(true);
}

void Branding::clickSponsor(platform::Event&) {
    onClickSponsor();
}

void Branding::clickMoreGames(platform::Event&) {
    onClickSponsor();
}

void Branding::onClickSponsor() {
    // sponsorUrl is read at the click, not when the button was wired.
    engine::Common::openLink(sponsorUrl);
}

void Branding::submitOrvaStat(const std::string& name, double value) {
    // Needs both the connected flag and the object; otherwise the value is dropped, not kept for
    // later.
    if (orvaConnected && orvanel) orvanel->submit(name, value);
}

}  // namespace sponsor_web
