#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

// A storage result. Its payload is held as text: on success as JSON (a text payload stays as it is),
// on failure as the payload's plain text form. Never bubbles, cannot be cancelled.
class StorageEvent : public platform::Event {
  public:
    static constexpr const char* LOADED = "loaded";
    static constexpr const char* SAVED = "saved";
    static constexpr const char* STORAGE_ERROR = "storage_error";
    static constexpr const char* DELETED = "deleted";
    static constexpr const char* SET = "set";
    static constexpr const char* GET = "get";
    static constexpr const char* GHOSTDATA_DELETED = "ghostdata_deleted";
    static constexpr const char* GHOSTDATA_SET = "ghostdata_set";
    static constexpr const char* GHOSTDATA_GET = "ghostdata_get";
    static constexpr const char* GHOSTDATA_LIST = "ghostdata_list";

    explicit StorageEvent(std::string type, bool success = false, const Value& payload = Value());

    bool success() const { return success_; }
    const std::string& data() const { return data_; }

    // Re-reads `data` as strict JSON and builds the event again from what it reads.
    std::shared_ptr<platform::Event> clone() const override;

  private:
    bool success_;
    std::string data_;
};

class StorageErrorEvent : public platform::Event {
  public:
    static constexpr const char* DATABASE = "database";
    static constexpr const char* LOGIN = "login";
    static constexpr const char* VALIDATION = "validation";
    static constexpr const char* SERVICES = "services";
    static constexpr const char* TIMEOUT = "timeout";
    static constexpr const char* ERROR = "error";

    explicit StorageErrorEvent(std::string type, std::string message = "", bool bubbles = false,
                               bool cancelable = false)
        : platform::Event(std::move(type), bubbles, cancelable), message_(std::move(message)) {}
    const std::string& message() const { return message_; }
    std::shared_ptr<platform::Event> clone() const override {
        return std::make_shared<StorageErrorEvent>(type(), message_, bubbles(), cancelable());
    }

  private:
    std::string message_;
};

}  // namespace portal_sdk
