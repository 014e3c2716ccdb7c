#include "portal_sdk/util/ClassDomain.h"

namespace portal_sdk {

ClassDomain& ClassDomain::current() {
    static ClassDomain domain;
    return domain;
}

}  // namespace portal_sdk
