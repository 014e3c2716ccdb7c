#pragma once

#include <map>
#include <memory>
#include <string>

#include "portal_sdk/contract/GameAvatars.h"

namespace portal_sdk {

// The development-mode avatar service: every request is built against the empty address.
class TelvarinAvatars : public SdkDispatcher, public GameAvatars {
  public:
    bool debugMarkers() const override { return debugMarkers_; }
    void setDebugMarkers(bool on) override { debugMarkers_ = on; }
    bool allowDuplicates() const override { return allowDuplicates_; }
    void setAllowDuplicates(bool on) override { allowDuplicates_ = on; }
    std::shared_ptr<Pimu> load(std::int32_t userId, bool glow = true, bool loader = false,
                               bool randomNumber = false) override;
    std::shared_ptr<PimuBitmap> loadBitmap(std::uint32_t userId, double width = 200, double height = 200,
                                           std::optional<AvatarBitmapType> type = std::nullopt) override;

  private:
    bool debugMarkers_ = false;
    bool allowDuplicates_ = true;
    // By user id in decimal; a destroyed avatar is replaced, never handed out again.
    std::map<std::string, std::shared_ptr<Pimu>> stored_;
};

}  // namespace portal_sdk
