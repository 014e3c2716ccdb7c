/*
 * Turns what the browser knows about the page into a HostInfo. A JavaScript function packs the
 * address, query, user agent and language into one JSON string, which fromPage() unpacks and hands
 * to fromParts(). That second step touches no browser object, so its rules for parameters, system
 * name and language work on plain strings.
 */
#include "platform/host/web/WebHostInfo.h"

#include <emscripten.h>

#include <cctype>
#include <cstdlib>
#include <memory>

#include <nlohmann/json.hpp>

// clang-format off
EM_JS(char*, vhostinfo_page, (), {
    const loc = typeof location !== "undefined" ? location : { href: "", search: "" };
    const nav = typeof navigator !== "undefined" ? navigator : {};
    const query = [];
    try {
        // If URLSearchParams is missing, the catch leaves the query empty and the other fields are
        // still reported.
        new URLSearchParams(loc.search).forEach(function(value, name) { query.push([name, value]); });
    } catch (e) {}
    const text = JSON.stringify({ address: String(loc.href || ""), query: query,
                                  userAgent: String(nav.userAgent || ""), language: String(nav.language || "") });
    const len = lengthBytesUTF8(text) + 1;
    const p = _malloc(len);
    stringToUTF8(text, p, len);
    return p;
});
// clang-format on

namespace platform {

HostInfo WebHostInfo::fromPage() {
    // The JavaScript side allocated this text with _malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> text(vhostinfo_page(), &std::free);
    // With exceptions off, malformed text gives a discarded value; is_object() is then false and
    // every field comes out empty.
    const nlohmann::json page = nlohmann::json::parse(text ? text.get() : "", nullptr, false);
    auto field = [&](const char* name) {
        return page.is_object() && page.contains(name) && page[name].is_string()
                   ? page[name].get<std::string>()
                   : std::string();
    };
    Query query;
    if (page.is_object() && page.contains("query") && page["query"].is_array())
        for (const auto& pair : page["query"])
            if (pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string())
                query.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
    return fromParts(field("address"), query, field("userAgent"), field("language"));
}

HostInfo WebHostInfo::fromParts(const std::string& address, const Query& query, const std::string& userAgent,
                                const std::string& languageTag) {
    HostInfo h;
    h.loaderUrl = address;
    for (const auto& [name, value] : query)
        if (!name.empty()) h.parameters.emplace(name, value);  // the first value stays
    h.osName = osNameFromUserAgent(userAgent);
    std::string code;
    // Takes the letters before the first separator, in lower case: "pt-BR" gives "pt". An empty
    // tag or a longer word such as "english" ends up as "en" below.
    for (char c : languageTag) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    h.language = code.size() >= 2 && code.size() <= 3 ? code : "en";
    return h;
}

std::string WebHostInfo::osNameFromUserAgent(const std::string& ua) {
    auto has = [&](const char* s) { return ua.find(s) != std::string::npos; };
    // Most specific first: phones name the desktop systems they derive from.
    if (has("iPhone") || has("iPad") || has("iPod")) return "iOS";
    if (has("Android")) return "Android";
    // Chrome OS agents also contain "X11", so this test must come before the Linux one.
    if (has("CrOS")) return "Chrome OS";
    if (has("Windows")) return "Windows";
    if (has("Macintosh") || has("Mac OS X")) return "macOS";
    if (has("Linux") || has("X11")) return "Linux";
    return "Unknown";
}

}  // namespace platform
