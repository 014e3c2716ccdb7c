/*
 * Carries one lobby's settings as a bundle that is filled once by the constructor and then only
 * read, since there are no setters.
 */
#pragma once

#include <cstdint>

#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

// A lobby's settings, as given; nothing checks them.
class LobbyConfig {
  public:
    // Text and extra values are taken by value and moved in, so temporaries are not copied.
    // Leaving out extra stores a default Value.
    LobbyConfig(Text name, Text zone, Text server, std::int32_t minplayer, std::int32_t maxplayer,
                std::int32_t port, Value extra = Value())
        : _name(std::move(name)),
          _zone(std::move(zone)),
          _server(std::move(server)),
          _minplayer(minplayer),
          _maxplayer(maxplayer),
          _port(port),
          _extra(std::move(extra)) {}

    // The returned references point into this object and must not outlive it.
    const Text& name() const { return _name; }
    const Text& zone() const { return _zone; }
    const Text& server() const { return _server; }
    std::int32_t minplayer() const { return _minplayer; }
    std::int32_t maxplayer() const { return _maxplayer; }
    std::int32_t port() const { return _port; }
    const Value& extra() const { return _extra; }

  private:
    Text _name;
    Text _zone;
    Text _server;
    std::int32_t _minplayer;
    std::int32_t _maxplayer;
    std::int32_t _port;
    Value _extra;
};

}  // namespace portal_sdk
