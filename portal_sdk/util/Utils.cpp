#include "portal_sdk/util/Utils.h"

#include <stdexcept>

namespace portal_sdk {

Utils::Utils(const Key* key) {
    if (!key) throw std::runtime_error("Singelton!");
}

Utils& Utils::instance() {
    static Key key;
    static Utils utils(&key);
    return utils;
}

Text Utils::getAbsoluteURI(const Text& path) {
    return path;
}

}  // namespace portal_sdk
