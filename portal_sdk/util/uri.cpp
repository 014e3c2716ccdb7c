/*
 * Splits an address into its parts and joins them again. The constructor picks one parser by the
 * place of the first colon and by leading slashes; a part that the parser does not find keeps its
 * starting value, empty or -1 for the port. The generic parser hands what follows "//" to
 * parseAuthority. toString works from the parts and not from the kept source, so a change made
 * through a setter shows in it. maskPasswords stands apart and scans plain text without building a
 * uri.
 */
#include "portal_sdk/util/uri.h"

#include <algorithm>

#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {
namespace {

// True for an empty text as well; parseAuthority relies on this to read "h:" as the host "h" with
// no port.
bool allDigits(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Decimal digits as a 32-bit signed number, wrapping like every other conversion of the SDK;
// never throws, whatever the length.
std::int32_t portValue(const std::string& digits) {
    // Unsigned, because overflow is then defined and wraps: "4294967376" is 2^32 + 80 and comes
    // out as 80.
    std::uint32_t v = 0;
    for (char c : digits) v = v * 10u + static_cast<std::uint32_t>(c - '0');
    return convert::realToInt32(static_cast<double>(v));
}

// The text between the first and the second occurrence of `c` (to the end when there is no second).
std::string betweenFirstAndSecond(const std::string& s, char c) {
    // "a:b:c" with ':' gives "b". Without the character, npos + 1 wraps to 0 and the whole text
    // comes back, so callers look for it first.
    auto first = s.find(c);
    auto second = s.find(c, first + 1);
    return s.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace

uri::uri(const std::string& text) : _source(text) {
    auto colon = text.find(':');
    if (colon == std::string::npos) {
        if (!text.empty() && text[0] == '/')
            _parseUnixAbsoluteFilePath(text);
        else if (text.size() >= 2 && text[0] == '\\' && text[1] == '\\')
            _parseWindowsUNC(text);
        // A relative path such as "img/a.png" ends here with its parts empty; only the source
        // keeps it.
        return;
    }
    // One character before the colon is taken as a drive letter, so a one-letter scheme does not
    // reach the generic parser.
    if (colon == 1) {
        _parseWindowsAbsoluteFilePath(text);
        return;
    }
    parseGeneric(text);
}

void uri::_parseUnixAbsoluteFilePath(const std::string& text) {
    _scheme = "file";
    // Leading slashes are folded into one: "//a/b" becomes "/a/b", and "//" alone becomes "/".
    if (text.compare(0, 2, "//") == 0) {
        auto rest = text.find_first_not_of('/');
        _path = "/" + (rest == std::string::npos ? std::string() : text.substr(rest));
    } else {
        _path = text;
    }
}

void uri::_parseWindowsUNC(const std::string& text) {
    _scheme = "file";
    // "\\srv\share\f.txt" gives the host "srv" and the path "/share/f.txt"; without a further
    // backslash the path stays empty.
    auto start = text.find_first_not_of('\\');
    std::string rest = start == std::string::npos ? "" : text.substr(start);
    auto slash = rest.find('\\');
    if (slash == std::string::npos) {
        _host = rest;
    } else {
        _host = rest.substr(0, slash);
        _path = rest.substr(slash);
        std::replace(_path.begin(), _path.end(), '\\', '/');
    }
}

void uri::_parseWindowsAbsoluteFilePath(const std::string& text) {
    // "C:a" is relative to the drive's current folder and has no absolute form, so it sets
    // nothing. "C:\a" becomes "/C:/a".
    if (text.size() > 2 && text[2] != '\\' && text[2] != '/') return;
    _scheme = "file";
    _path = "/" + text;
    std::replace(_path.begin(), _path.end(), '\\', '/');
}

// The split of the generic syntax, ^(([^:/?#]+):)?(//([^/?#]*))?([^?#]*)(\?([^#]*))?(#(.*))?,
// walked once from left to right.
void uri::parseGeneric(const std::string& text) {
    size_t i = 0, n = text.size();
    size_t schemeEnd = text.find_first_of(":/?#");
    // The colon must come before any slash, question mark or hash; in "/a:b" the slash comes
    // first, so there is no scheme.
    if (schemeEnd != std::string::npos && schemeEnd > 0 && text[schemeEnd] == ':') {
        _scheme = text.substr(0, schemeEnd);
        i = schemeEnd + 1;
    }
    if (text.compare(i, 2, "//") == 0) {
        size_t end = text.find_first_of("/?#", i + 2);
        if (end == std::string::npos) end = n;
        parseAuthority(text.substr(i + 2, end - i - 2));
        i = end;
    }
    size_t pathEnd = text.find_first_of("?#", i);
    if (pathEnd == std::string::npos) pathEnd = n;
    _path = text.substr(i, pathEnd - i);
    i = pathEnd;
    if (i < n && text[i] == '?') {
        size_t end = text.find('#', i);
        if (end == std::string::npos) end = n;
        _query = text.substr(i + 1, end - i - 1);
        i = end;
    }
    if (i < n && text[i] == '#') _fragment = text.substr(i + 1);
}

void uri::parseAuthority(const std::string& authority) {
    std::string hostAndPort = authority;
    if (authority.find('@') != std::string::npos) {
        std::string info = authority.substr(0, authority.find('@'));
        hostAndPort = betweenFirstAndSecond(authority, '@');
        if (info.find(':') != std::string::npos) {
            _username = info.substr(0, info.find(':'));
            _password = betweenFirstAndSecond(info, ':');
        } else {
            _username = info;
        }
    }
    auto colon = hostAndPort.find(':');
    if (colon == std::string::npos) {
        _host = hostAndPort;
        return;
    }
    std::string portText = betweenFirstAndSecond(hostAndPort, ':');
    if (allDigits(portText)) {
        _host = hostAndPort.substr(0, colon);
        if (!portText.empty()) _port = portValue(portText);
    } else {
        // Text after the colon that is not a number stays in the host: "h:abc" is kept whole and
        // the port stays -1.
        _host = hostAndPort;
    }
}

std::string uri::userinfo() const {
    return _username.empty() ? "" : _username + ":" + _password;
}

std::string uri::authority() const {
    std::string info = userinfo();
    std::string a = info.empty() ? "" : info + "@";
    a += _host;
    // Only -1 means no port, so a port of 0 is written as ":0".
    if (!_host.empty() && _port != -1) a += ":" + std::to_string(_port);
    return a;
}

std::string uri::toString() const {
    std::string s;
    if (!_scheme.empty()) s += _scheme + ":";
    std::string a = authority();
    if (!a.empty())
        s += "//" + a;
    else if (_scheme == "file")
        s += "//";
    s += _path;
    if (!_query.empty()) s += "?" + _query;
    if (!_fragment.empty()) s += "#" + _fragment;
    return s;
}

std::string maskPasswords(const std::string& text) {
    std::string out;
    size_t i = 0;
    while (true) {
        size_t slashes = text.find("//", i);
        if (slashes == std::string::npos) break;
        size_t start = slashes + 2;
        size_t end = text.find_first_of("/?#", start);
        if (end == std::string::npos) end = text.size();
        out += text.substr(i, start - i);
        std::string authority = text.substr(start, end - start);
        size_t at = authority.find('@');
        size_t colon = authority.find(':');
        // Masks only a colon that stands before the "@" with something between them: "u:p@h"
        // becomes "u:***@h", while "h:80" and "u:@h" stay as they are.
        if (at != std::string::npos && colon != std::string::npos && colon < at && colon + 1 < at)
            authority = authority.substr(0, colon + 1) + "***" + authority.substr(at);
        out += authority;
        // Goes on at the delimiter itself, not after it, so that a "//" starting right there is
        // found as the next address.
        i = end;
    }
    return out + text.substr(i);
}

}  // namespace portal_sdk
