/*
 * Compares web addresses by host: both sides go through hostOf, which cuts the host out of the
 * text and lower-cases it, and matches then accepts equality or a suffix that follows a dot. An
 * address that cannot be read gives an empty host, which matches nothing.
 */
#include "engine/util/HostMatch.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool HostMatch::matches(const std::string& address, const std::string& host) {
    std::string found = hostOf(address);
    // The bare host gets a dummy scheme so that the same code normalises both sides.
    std::string wanted = hostOf("x://" + host);
    if (found.empty() || wanted.empty()) return false;
    if (found == wanted) return true;
    // With "a.example.com" (13 characters) and "example.com" (11), index 13 - 11 - 1 = 1 must hold
    // the dot. "notexample.com" has a "t" there and fails.
    return found.size() > wanted.size() &&
           found.compare(found.size() - wanted.size(), wanted.size(), wanted) == 0 &&
           found[found.size() - wanted.size() - 1] == '.';
}

std::string HostMatch::hostOf(const std::string& address) {
    auto schemeEnd = address.find("://");
    if (schemeEnd == std::string::npos || schemeEnd == 0) return "";
    for (std::size_t i = 0; i < schemeEnd; ++i) {
        char c = address[i];
        bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
        if (!ok || (i == 0 && !std::isalpha(static_cast<unsigned char>(c)))) return "";
    }
    std::size_t start = schemeEnd + 3;
    std::size_t end = address.find_first_of("/?#\\", start);
    std::string authority = address.substr(start, end == std::string::npos ? std::string::npos : end - start);
    auto at = authority.rfind('@');
    if (at != std::string::npos) authority = authority.substr(at + 1);
    std::string host;
    // An IPv6 literal has colons of its own, so it is cut at its bracket and not at the first
    // colon.
    if (!authority.empty() && authority[0] == '[') {
        auto close = authority.find(']');
        if (close == std::string::npos) return "";
        host = authority.substr(0, close + 1);
    } else {
        host = authority.substr(0, authority.find(':'));
    }
    if (!host.empty() && host.back() == '.') host.pop_back();
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return host;
}

}  // namespace engine
