#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/host/HostInfo.h"

namespace platform {

// The host information of a web page: its address, the parameters of its query, the operating
// system named by the browser's user agent and the browser's language.
struct WebHostInfo {
    using Query = std::vector<std::pair<std::string, std::string>>;

    // Read from the running page; the query is decoded by the browser (URLSearchParams).
    static HostInfo fromPage();
    // From the parts of a page: a name given twice in the query keeps its first value (as
    // URLSearchParams.get does); an empty name is no parameter.
    static HostInfo fromParts(const std::string& address, const Query& query, const std::string& userAgent,
                              const std::string& languageTag);
    // "Windows", "macOS", "iOS", "Android", "Chrome OS", "Linux", else "Unknown".
    static std::string osNameFromUserAgent(const std::string& userAgent);
};

}  // namespace platform
