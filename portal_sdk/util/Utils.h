#pragma once

#include <string>

#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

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

    // The path resolved against the address the hosting application shows, or the path unchanged.
    Text getAbsoluteURI(const Text& path);
};

}  // namespace portal_sdk
