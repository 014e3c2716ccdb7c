#pragma once

#include "portal_sdk/contract/GameCurrencies.h"

namespace portal_sdk {

class TelvarinCurrencies : public SdkDispatcher, public GameCurrencies {};

}  // namespace portal_sdk
