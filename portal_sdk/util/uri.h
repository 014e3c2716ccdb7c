#pragma once

#include <cstdint>
#include <string>

namespace portal_sdk {

// One address split into its parts, and built back into text. Parsing never fails: a text that
// fits none of the forms leaves every part empty. Nothing is decoded or normalised.
class uri {
  public:
    explicit uri(const std::string& text = "");

    // User information and "@", the host, and ":" with the port when there is a host and a port.
    std::string authority() const;
    const std::string& fragment() const { return _fragment; }
    void setFragment(const std::string& v) { _fragment = v; }
    const std::string& host() const { return _host; }
    void setHost(const std::string& v) { _host = v; }
    const std::string& path() const { return _path; }
    void setPath(const std::string& v) { _path = v; }
    std::int32_t port() const { return _port; }
    void setPort(std::int32_t v) { _port = v; }
    const std::string& scheme() const { return _scheme; }
    void setScheme(const std::string& v) { _scheme = v; }
    const std::string& source() const { return _source; }
    // "" without a user name; otherwise the name, ":" and the password.
    std::string userinfo() const;
    const std::string& query() const { return _query; }
    void setQuery(const std::string& v) { _query = v; }

    std::string toString() const;
    std::string valueOf() const { return toString(); }

  private:
    void _parseUnixAbsoluteFilePath(const std::string& text);
    void _parseWindowsUNC(const std::string& text);
    void _parseWindowsAbsoluteFilePath(const std::string& text);
    void parseGeneric(const std::string& text);
    void parseAuthority(const std::string& authority);

    std::string _source;
    std::string _scheme;
    std::string _host;
    std::string _username;
    std::string _password;
    std::int32_t _port = -1;
    std::string _path;
    std::string _query;
    std::string _fragment;
};

// The text with the password of every address's user information replaced by "***", for writing
// addresses where people may read them (the debug output, error texts).
std::string maskPasswords(const std::string& text);

}  // namespace portal_sdk
