/*
 * Hands out live avatars and still images by user id. With duplicates allowed, each load builds a
 * new avatar; otherwise one per user is kept and shared.
 */
#include "portal_sdk/avatars/TelvarinAvatars.h"

#include "portal_sdk/avatars/Pimu.h"
#include "portal_sdk/avatars/PimuBitmap.h"
#include "portal_sdk/logging/LogsHandler.h"

namespace portal_sdk {

std::shared_ptr<Pimu> TelvarinAvatars::load(std::int32_t userId, bool glow, bool loader, bool randomNumber) {
    LogsHandler::info("TelvarinAvatars.load()");
    AvatarConfigData config(std::string(), userId, glow, loader, randomNumber, debugMarkers_);
    if (allowDuplicates_) return std::make_shared<Pimu>(config);
    LogsHandler::debug("Pimu refid: " + std::to_string(userId));
    // A new id gets an empty entry here, which the next line fills. The flags are not part of the
    // key: a stored avatar keeps those of its first load.
    auto& stored = stored_[std::to_string(userId)];
    if (!stored || stored->destroyed()) stored = std::make_shared<Pimu>(config);
    return stored;
}

std::shared_ptr<PimuBitmap> TelvarinAvatars::loadBitmap(std::uint32_t userId, double width, double height,
                                                        std::optional<AvatarBitmapType> type) {
    LogsHandler::info("TelvarinAvatars.loadBitmap()");
    AvatarConfigData config(std::string(), convert::realToInt32(userId));
    return PimuBitmap::create(config, width, height, type);
}

}  // namespace portal_sdk
