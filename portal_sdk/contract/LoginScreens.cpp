/*
 * Defines the six login screen constants, numbered 0 to 5; equality compares the number alone, so
 * a new screen needs a number of its own.
 */
#include "portal_sdk/contract/LoginScreens.h"

namespace portal_sdk {

const LoginScreens LoginScreens::login{0, "login"};
const LoginScreens LoginScreens::signup{1, "signup"};
// The constructor is private, so constants outside the class have to go through the befriended
// make().
const LoginScreens gm_internal::LoginScreens::player = LoginScreensInternal::make(2, "player");
const LoginScreens gm_internal::LoginScreens::game = LoginScreensInternal::make(3, "game");
const LoginScreens gm_internal::LoginScreens::external = LoginScreensInternal::make(4, "external");
const LoginScreens gm_internal::LoginScreens::signupad = LoginScreensInternal::make(5, "signupad");

}  // namespace portal_sdk
