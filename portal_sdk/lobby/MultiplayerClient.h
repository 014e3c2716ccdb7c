#pragma once

#include <string>

namespace portal_sdk {

// The typed wrapper around a multiplayer server's client object.
class MultiplayerClient {
  public:
    virtual ~MultiplayerClient() = default;
    std::string toString() const { return "[object MultiplayerClient]"; }
};

}  // namespace portal_sdk
