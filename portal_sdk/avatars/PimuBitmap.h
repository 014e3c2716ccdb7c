#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Container.h"
#include "portal_sdk/avatars/AvatarTypes.h"
#include "portal_sdk/events/EventListener.h"
#include "portal_sdk/util/PictureLoader.h"
#include "portal_sdk/util/URLLoader.h"

namespace portal_sdk {

// A still image of a user's avatar, fitted into W by H and centred. The picture comes from an
// avatar image record (given, or asked of the host's proxy) or from the direct image service.
// Sends AvatarEvent "ready" or "error", each with the loader itself. While it waits or downloads
// it is registered class-wide (weakly), so that the host's answers reach it.
class PimuBitmap : public Dispatcher<platform::Container> {
    struct Private {};

  public:
    // Starts at once: PimuBitmap::create(config, 64, 64).
    static std::shared_ptr<PimuBitmap> create(AvatarConfigData config, double width = 200,
                                              double height = 200,
                                              std::optional<AvatarBitmapType> type = std::nullopt);
    PimuBitmap(Private, AvatarConfigData config, double width, double height, AvatarBitmapType type);

    // The host's answer for some user (or none): goes to every registered loader it is for.
    static void avatarDataHandler(Value* answer);
    void _avatarDataHandler(Value* answer);
    // Downloads from the image record, or makes the direct request for none. The resized address
    // is written back into the record's url_string.
    void onAvatarData(Value* record);

    std::uint32_t id() const { return static_cast<std::uint32_t>(config_.userID()); }
    bool ready() const { return ready_; }
    // A new image over a new copy of the image data on every call; null while there is none.
    std::shared_ptr<platform::Bitmap> bitmap() const;

    // How many loaders wait for an answer or a download now.
    static std::size_t registeredCount();

  private:
    void start();
    void directRequest();
    void download(const URLRequest& request);
    void onDownloadComplete(platform::Event& e);
    void onDownloadFailure(platform::Event& e);
    void failedDownload(const std::string& address, const std::string& description);
    void onDecoded(platform::Event& e);
    void fail();
    void leaveRegistry();
    std::shared_ptr<PimuBitmap> self();

    AvatarConfigData config_;
    std::shared_ptr<URLLoader> download_;
    std::shared_ptr<PictureLoader> decoder_;
    std::shared_ptr<platform::BitmapData> imageData_;
    double w_;
    double h_;
    AvatarBitmapType type_;
    bool ready_ = false;
    std::shared_ptr<platform::Bitmap> shown_;
    std::shared_ptr<const Bytes> bytes_;
    bool failSafeUsed_ = false;
};

}  // namespace portal_sdk
