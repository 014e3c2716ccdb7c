// Runs the backend tests inside the page, with the page's real canvas, audio and storage. The
// browser test reads the console: it presses the page when asked (browsers keep audio silent until
// then) and waits for the closing line.
#include <emscripten.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/display/Font.h"
#include "platform/host/HostInfo.h"
#include "platform/host/web/WebHostInfo.h"
#include "platform/render/web/WebFonts.h"
#include "platform/sound/web/WebAudioBackend.h"
#include "tests/web/backends/BrowserWait.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // ?gtest_filter=... runs some of them, as on the command line.
    const std::string filter = platform::WebHostInfo::fromPage().parameter("gtest_filter");
    if (!filter.empty()) testing::GTEST_FLAG(filter) = filter;

    platform::Font::setFolder("/assets/fonts");
    platform::WebFonts::load({});
    if (!waitFor([] { return platform::WebFonts::ready(); }, 5000))
        std::printf("web-backend-tests: no fonts\n");

    platform::WebAudioBackend audio;
    std::printf("web-backend-tests: press the page\n");
    std::fflush(stdout);
    if (!waitFor([&] { return audio.running(); }, 5000))
        std::printf("web-backend-tests: audio stays silent\n");

    const int rc = RUN_ALL_TESTS();
    std::printf("web-backend-tests: exit %d\n", rc);
    std::fflush(stdout);
    return rc;
}
