/*
 * Hands out the one shared registry, built on first use.
 */
#include "platform/assets/ClassRegistry.h"

namespace platform {

ClassRegistry& ClassRegistry::global() {
    static ClassRegistry r;
    return r;
}

}  // namespace platform
