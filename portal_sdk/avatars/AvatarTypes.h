/*
 * Carries the settings, anchor points, image types and events that avatar loading uses. Pimu keeps
 * the settings it is constructed with and turns them into the query of its module request. It
 * takes an anchor point to shift the loaded movie, and reports its outcome through AvatarEvent.
 * The anchor points and image types are closed sets: their constructors are private, so a new
 * value needs a static constant here and its definition in the source file.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/display/Geometry.h"
#include "portal_sdk/events/Payload.h"
#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

// The settings of one avatar request.
class AvatarConfigData {
  public:
    // Only the address and the user are required; by default the glow is on and the other switches
    // are off, with a null image record.
    AvatarConfigData(Text url, std::int32_t userID, bool showGlowEffect = true, bool showLoader = false,
                     bool cacheURL = false, bool debugMarker = false, Value avatarData = Value())
        : url_(std::move(url)),
          userID_(userID),
          showGlowEffect_(showGlowEffect),
          showLoader_(showLoader),
          cacheURL_(cacheURL),
          debugMarker_(debugMarker),
          avatarData_(std::move(avatarData)) {}

    const Text& url() const { return url_; }
    // Signed: every request carries this form.
    std::int32_t userID() const { return userID_; }
    bool showGlowEffect() const { return showGlowEffect_; }
    bool showLoader() const { return showLoader_; }
    bool cacheURL() const { return cacheURL_; }
    bool debugMarker() const { return debugMarker_; }
    // An avatar image record already at hand, or null.
    const Value& avatarData() const { return avatarData_; }
    // Lets a holder fill in or replace the record after construction; the other settings have no
    // setters.
    Value& avatarData() { return avatarData_; }

  private:
    // May hold no text at all; Pimu then requests an empty address.
    Text url_;
    std::int32_t userID_;
    bool showGlowEffect_;
    bool showLoader_;
    bool cacheURL_;
    bool debugMarker_;
    Value avatarData_;
};

// Named anchor points of the avatar movie, in its own units.
class AvatarRegistration {
  public:
    std::int32_t valueOf() const { return number_; }
    std::string toString() const { return "AvatarRegistration." + name_; }
    double x() const { return point_.x; }
    double y() const { return point_.y; }
    // Pimu moves its content by the negative of this, so the point lands on Pimu's own origin.
    const platform::Point& point() const { return point_; }

    static const AvatarRegistration origin;
    static const AvatarRegistration head;
    static const AvatarRegistration neck;
    static const AvatarRegistration center;
    static const AvatarRegistration feet;

  private:
    AvatarRegistration(std::int32_t number, std::string name, double x, double y)
        : number_(number), name_(std::move(name)), point_(x, y) {}
    std::int32_t number_;
    std::string name_;
    platform::Point point_;
};

// The two avatar image types.
class AvatarBitmapType {
  public:
    std::uint32_t value() const { return value_; }
    std::uint32_t valueOf() const { return value_; }
    const std::string& name() const { return name_; }
    std::string toString() const { return "AvatarBitmapType." + name_; }

    static const AvatarBitmapType cropped;
    static const AvatarBitmapType fullbody;

  private:
    AvatarBitmapType(std::uint32_t value, std::string name) : value_(value), name_(std::move(name)) {}
    std::uint32_t value_;
    std::string name_;
};

// The event of both avatar loaders.
class AvatarEvent : public DataEvent<AvatarEvent> {
  public:
    using DataEvent::DataEvent;
    static constexpr const char* READY = "ready";
    // Pimu also sends this itself, without data, when the loaded content is not a container.
    static constexpr const char* ERROR = "error";

  protected:
    const char* className() const override { return "AvatarEvent"; }
};

}  // namespace portal_sdk
