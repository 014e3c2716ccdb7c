/*
 * Creates, on first use, the one shared look-up over the platform's global class registry.
 */
#include "portal_sdk/util/ClassDomain.h"

namespace portal_sdk {

ClassDomain& ClassDomain::current() {
    static ClassDomain domain(platform::ClassRegistry::global());
    return domain;
}

}  // namespace portal_sdk
