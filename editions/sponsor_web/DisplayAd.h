#pragma once

#include <string>

#include "platform/display/Container.h"

namespace sponsor_web {

// The display ad of the preloader, made for the ad network's content spot. This build loads
// nothing from the network: it shows the house ad of the art library (`Ad_HouseAd`, 300 by 250).
class DisplayAd : public platform::Container {
  public:
    static constexpr const char* HOUSE_AD_SYMBOL = "Ad_HouseAd";

    explicit DisplayAd(std::string contentSpot);
    const std::string& contentSpot() const { return contentSpot_; }

  private:
    std::string contentSpot_;
};

}  // namespace sponsor_web
