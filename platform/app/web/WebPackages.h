#pragma once

#include "platform/host/LoadProgress.h"

namespace platform {

// The packages of files that the page loads into the module's file system: those preloaded
// before main() runs, and the late ones that arrive while the game already runs (an app's late
// assets), whose files appear once the whole package is in. Their bytes are the loading progress
// of the game's file.
struct WebPackages {
    // Starts loading the late packages that the module was built with (the host does this).
    static void start();
    // Preloaded packages count whole; a late package counts what has arrived, and counts whole
    // only once its files are in place.
    static LoadProgress progress();
};

}  // namespace platform
