#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Container.h"
#include "portal_sdk/events/EventListener.h"
#include "portal_sdk/util/URLLoader.h"

namespace portal_sdk {

// Decodes picture bytes (PNG) into a picture shown as its only child. Nothing in the bytes is ever
// run. The outcome comes later, on the frame clock: COMPLETE once `content` is there, or a TextEvent
// IO_ERROR for bytes that are no picture (or a picture larger than MAX_SIDE a side).
class PictureLoader : public Dispatcher<platform::Container> {
  public:
    // The largest side the SDK decodes or makes.
    static constexpr int MAX_SIDE = 8192;

    void loadBytes(std::shared_ptr<const Bytes> bytes);
    // The decoded picture, or null.
    const std::shared_ptr<platform::Bitmap>& content() const { return content_; }
    // Drops the picture (and stops anything it would play); a decoding still under way is dropped.
    void unloadAndStop();

    // The decoding itself, for any caller: null for bytes that are no picture.
    static std::shared_ptr<platform::BitmapData> decode(const Bytes& bytes);

  private:
    void finish(const std::shared_ptr<const Bytes>& bytes, std::uint64_t generation);
    std::shared_ptr<platform::Bitmap> content_;
    std::uint64_t generation_ = 0;
};

}  // namespace portal_sdk
