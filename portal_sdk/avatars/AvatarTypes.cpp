/*
 * Defines the named anchor points and image types; they are built during static initialization, so
 * static initializers in other source files must not rely on them.
 */
#include "portal_sdk/avatars/AvatarTypes.h"

namespace portal_sdk {

const AvatarRegistration AvatarRegistration::origin{0, "origin", 0, 0};
const AvatarRegistration AvatarRegistration::head{1, "head", 590.0 / 2, 10};
const AvatarRegistration AvatarRegistration::neck{2, "neck", 295, 84};
const AvatarRegistration AvatarRegistration::center{3, "center", 295, 200.0 / 2};
const AvatarRegistration AvatarRegistration::feet{4, "feet", 295, 200 - 10};

const AvatarBitmapType AvatarBitmapType::cropped{2, "cropped"};
const AvatarBitmapType AvatarBitmapType::fullbody{1, "fullbody"};

}  // namespace portal_sdk
