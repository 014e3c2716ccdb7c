/*
 * Hands an award number to the portal's services, and drops it silently when there are none.
 */
#include "editions/portal_web/Awards.h"

#include "portal_sdk/contract/GameServices.h"
#include "portal_sdk/contract/TelvarinAPI.h"

namespace portal_web {

void Awards::give(std::uint32_t award) {
    if (auto services = portal_sdk::TelvarinAPI::services()) services->giveAward(award);
}

}  // namespace portal_web
