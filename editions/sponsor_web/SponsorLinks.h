#pragma once

#include "game/Links.h"

namespace sponsor_web {

// Settings of the sponsor web edition: where its buttons lead and who it reports to. Addresses
// without a scheme get the link utility's default one.
struct SponsorLinks {
    // The maker's home page, as the splash, the settings and the preloader link it.
    static constexpr const char* MAKER_HOME = game::Links::MAKER_HOME;
    // The credits' maker button takes the full address.
    static constexpr const char* MAKER_HOME_FULL = "http://www.qx-games.example/";
    static constexpr const char* APP_STORE_PAGE = "https://apps.apple.example/app/vandrosk/id100000010";
    static constexpr const char* GOOGLE_PLAY_LISTING =
        "https://play.google.example/store/apps/details?id=com.example.vandrosk";

    // The analytics property the tracker reports to, and the ad network's content spot of the
    // preloader's display ad (14 capital letters and digits).
    static constexpr const char* ANALYTICS_PROPERTY = "VA-20481-SPNSR";
    static constexpr const char* AD_CONTENT_SPOT = "VNDRSK7PRELOAD";
};

}  // namespace sponsor_web
