#pragma once

#include "portal_sdk/contract/GameAvatars.h"

namespace portal_sdk {

class TelvarinAvatars : public SdkDispatcher, public GameAvatars {};

}  // namespace portal_sdk
