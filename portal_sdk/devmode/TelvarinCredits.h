#pragma once

#include "portal_sdk/contract/GameCredits.h"

namespace portal_sdk {

class TelvarinCredits : public SdkDispatcher, public GameCredits {};

}  // namespace portal_sdk
