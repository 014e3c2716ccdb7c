#pragma once

#include <string>

namespace engine {

// Which site an address belongs to, judged by its host alone.
class HostMatch {
  public:
    HostMatch() = delete;

    // True when the host of the address is the given host or one of its subdomains; the path, query,
    // fragment and user part do not count, nor do case and a closing dot.
    static bool matches(const std::string& address, const std::string& host);
    // The lower-cased host of an absolute address ("scheme://[user@]host[:port]/..."), or "".
    static std::string hostOf(const std::string& address);
};

}  // namespace engine
