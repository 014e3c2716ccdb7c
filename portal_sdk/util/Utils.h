#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

// The error of a relative address that climbs above its base's root.
class URIError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Resolves a path against the address that the hosting application shows, or against an explicit
// base (counted only when it is a text). Outside the remote security sandbox, or with no base, the
// path comes back unchanged. Writes its steps to the debug output, passwords masked. Throws
// URIError for "../" against the root; listeners and timer handlers that call it are run by the
// platform, which catches such an error and writes it to the debug output.
// A public variable: other code may replace the function; it is called with the path alone or
// with an explicit base.
class AbsoluteURIFunction {
  public:
    using Function = std::function<Text(const Text& path, const Value& base)>;
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, AbsoluteURIFunction> &&
                                                std::is_constructible_v<Function, F>>>
    AbsoluteURIFunction(F fn) : fn_(std::move(fn)) {}

    Text operator()(const Text& path, const Value& base = Value()) const { return fn_(path, base); }

  private:
    Function fn_;
};
extern AbsoluteURIFunction absoluteURI;
Text resolveAbsoluteURI(const Text& path, const Value& base = Value());

// The SDK's address utility, one object for the run.
class Utils {
  public:
    // Only Utils makes one.
    class Key {
        Key() = default;
        friend class Utils;
    };
    // Fails with "Singelton!" without the token, that is from anywhere but `instance`.
    explicit Utils(const Key* key);
    Utils(const Utils&) = delete;
    Utils& operator=(const Utils&) = delete;

    static Utils& instance();

    // absoluteURI of the path with no explicit base.
    Text getAbsoluteURI(const Text& path);
};

}  // namespace portal_sdk
