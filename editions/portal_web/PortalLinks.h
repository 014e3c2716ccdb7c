#pragma once

#include "game/Links.h"

namespace portal_web {

// Where the portal web edition's buttons lead: settings of the build.
struct PortalLinks {
    // The portal's home page, without a scheme: the link utility puts one in front.
    static constexpr const char* PORTAL_HOME = "www.telvarin.example/games";
    // The credits' maker button: a full address, opened as it stands.
    static constexpr const char* MAKER_HOME_FULL = "http://www.qx-games.example/";
};

}  // namespace portal_web
