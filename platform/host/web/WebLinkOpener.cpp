#include "platform/host/web/WebLinkOpener.h"

#include <emscripten.h>

#include "platform/host/DebugOutput.h"

// clang-format off
EM_JS(int, vlink_open, (const char* address), {
    try {
        // With noopener the page gets no handle back, so a refused window cannot be told apart
        // from an opened one; neither is reported.
        window.open(UTF8ToString(address), "_blank", "noopener");
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

namespace platform {

bool WebLinkOpener::open(const std::string& address) {
    if (!isOpenable(address)) {
        DebugOutput::write("link not opened (only http, https and market addresses are): " + address);
        return false;
    }
    return vlink_open(address.c_str()) != 0;
}

}  // namespace platform
