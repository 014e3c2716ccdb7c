#pragma once

namespace platform {

// Lets cairo draw the pictures that the platform makes of display objects for the player to see:
// BitmapData::draw (the snapshot of a screen that a transition slides away) and so the headless
// host's screenshots. Gameplay decisions from pixels (visible bounds, overlap) stay with the
// portable rasteriser whatever is installed.
struct CairoPictures {
    static void install();
    static void uninstall();
};

}  // namespace platform
