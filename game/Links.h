#pragma once

namespace game {

// Where the game's link buttons lead: settings of the build. Addresses without a scheme get the
// link utility's default one.
struct Links {
    static constexpr const char* MAKER_HOME = "www.qx-games.example";
    static constexpr const char* MAKER_FACEBOOK = "www.qx-games.example/social/facebook";
    static constexpr const char* MAKER_TWITTER = "www.qx-games.example/social/twitter";
    static constexpr const char* WALKTHROUGH = "www.qx-games.example/vandrosk/walkthrough";

    // The maker's other games, in the device's store: App Store pages on Apple devices, store
    // listings by package name elsewhere.
    struct OtherGame {
        const char* button;
        const char* appStorePage;
        const char* storeListing;
    };
    static constexpr OtherGame OTHER_GAMES[] = {
        {"btnOstrevane", "https://apps.apple.example/app/ostrevane/id100000001",
         "market://details?id=com.example.ostrevane"},
        {"btnDrabbleton", "https://apps.apple.example/app/drabbleton/id100000002",
         "market://details?id=com.example.drabbleton"},
        {"btnZipplet", "https://apps.apple.example/app/zipplet/id100000003",
         "market://details?id=com.example.zipplet"},
    };
};

}  // namespace game
