/*
 * Turns a relative path into an absolute address, measured from a base that the caller or the host
 * supplies. Outside the Remote sandbox, or without a base, the path comes back unchanged.
 * Otherwise the base is reduced to its directory and the path is joined to it, climbing for each
 * leading "../". The steps are logged along the way, through a helper that masks passwords.
 */
#include "portal_sdk/util/Utils.h"

#include <optional>

#include "platform/host/DebugOutput.h"
#include "portal_sdk/util/ClassDomain.h"
#include "portal_sdk/util/HostApplication.h"
#include "portal_sdk/util/Security.h"
#include "portal_sdk/util/uri.h"

namespace portal_sdk {
namespace {

void write(const std::string& line) {
    platform::DebugOutput::write(maskPasswords(line));
}

bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The base path as a directory: a last segment that looks like a file name is cut off.
std::string directoryOf(const std::string& path) {
    // Examples: "/a/index.html" and "/a/b.png" give "/a/", while "/a/b" counts as a directory and
    // gives "/a/b/".
    if (path == "/" || (!path.empty() && path.back() == '/')) return path;
    std::string last4 = path.size() < 4 ? path : path.substr(path.size() - 4);
    if (last4 == "html" || last4.find('.') != std::string::npos) {
        auto slash = path.rfind('/');
        return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    }
    return path + "/";
}

// The base's path is already its directory, so the error quotes the base as it now stands.
std::string climb(std::string basePath, std::string path, const uri& base) {
    // The root has no parent, so a path starting with "../" is an error here. The message carries
    // a full address and is therefore masked.
    if (basePath == "/")
        throw URIError(maskPasswords("Can not navigate to parent directory \"" + path +
                                     "\"\nwhen there is no parent \"" + base.toString() + "\""));
    if (!basePath.empty() && basePath.back() == '/') basePath.pop_back();
    // Each "../" removes one segment from the base: "/a/b" with "../c" becomes "/a" and "c",
    // joined below as "/a/c". The closing slash was cut first because rfind would otherwise find
    // it and remove no segment.
    while (startsWith(path, "../") && basePath.size() > 1) {
        path.erase(0, 3);
        auto slash = basePath.rfind('/');
        basePath = slash == std::string::npos ? std::string() : basePath.substr(0, slash);
    }
    if (basePath != "/" && (basePath.empty() || basePath.back() != '/')) basePath += "/";
    return basePath + path;
}

std::string resolve(uri base, const std::string& path) {
    // The base's query and fragment belong to its own page and must not carry over into the
    // result. `base` is a copy, so the caller's stays whole.
    base.setQuery("");
    base.setFragment("");
    if (base.path().empty()) base.setPath("/");
    std::string dir = directoryOf(base.path());
    // Set before climbing because climb() quotes the base in its error.
    base.setPath(dir);
    if (startsWith(path, "/"))
        dir = path;
    else if (startsWith(path, "../"))
        dir = climb(dir, path, base);
    else if (startsWith(path, "./"))
        dir += path.substr(2);
    else
        dir += path;
    base.setPath(dir);
    return base.toString();
}

// The host's current address, or none when the host has not made one known.
std::optional<uri> hostBase() {
    auto blackBox = ClassDomain::current().getDefinition<host::BlackBox>(host::BLACK_BOX);
    if (!blackBox) return std::nullopt;
    const Value* url = field(blackBox->current, "url");
    // A missing url and a stored null both mean no base; without this test a null would become the
    // text "null".
    if (!url || url->is_null()) return std::nullopt;
    return uri(convert::toText(url));
}

}  // namespace

Text resolveAbsoluteURI(const Text& pathText, const Value& explicitBase) {
    const std::string path = convert::textOrNull(pathText);
    write("AbsoluteURI - path = " + path);
    // Only the Remote sandbox resolves paths; elsewhere even an explicit base is ignored.
    if (Security::sandboxType() != Security::Sandbox::Remote) return pathText;
    write("AbsoluteURI - Found the GameManager");
    std::optional<uri> base = hostBase();
    if (base)
        write("AbsoluteURI - BlackBox.current.url = " + base->toString());
    else
        write("AbsoluteURI - Not Loaded by the GameManager");
    // A text given by the caller overrides the host's address; a value of another type is ignored
    // and the host's stays.
    if (explicitBase.is_string()) base = uri(explicitBase.get<std::string>());
    if (!base) {
        write("AbsoluteURI - return path = " + path);
        return pathText;
    }
    // With a base, a path that is none resolves like an empty one and yields the base's directory;
    // without a base it is returned as none.
    std::string result = resolve(*base, pathText ? *pathText : std::string());
    write("AbsoluteURI - return uri = " + result);
    return result;
}

// Utils::getAbsoluteURI calls through this variable, not resolveAbsoluteURI directly, so what it
// holds decides how paths are resolved there.
AbsoluteURIFunction absoluteURI = resolveAbsoluteURI;

Utils::Utils(const Key* key) {
    // instance() passes the address of its own static key; a null key is refused with an
    // exception.
    if (!key) throw std::runtime_error("Singelton!");
}

Utils& Utils::instance() {
    static Key key;
    static Utils utils(&key);
    return utils;
}

Text Utils::getAbsoluteURI(const Text& path) {
    return absoluteURI(path);
}

}  // namespace portal_sdk
