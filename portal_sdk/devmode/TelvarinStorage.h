/*
 * Holds a data object and a notification switch in memory, for as long as the service lives.
 * Programs work on the data through the reference they are given, independently of the load and
 * save requests.
 */
#pragma once

#include <cstdint>

#include "portal_sdk/contract/GameStorage.h"

namespace portal_sdk {

// The development-mode storage: stores nothing and sends nothing; each request is one log entry.
class TelvarinStorage : public SdkDispatcher, public GameStorage {
  public:
    bool notifications() const override { return notifications_; }
    void setNotifications(bool on) override { notifications_ = on; }
    // Hands out the member itself, so writes through the reference are seen by later callers, and
    // the reference must not outlive this object.
    Value& data() override { return data_; }
    // A fixed figure; nothing in this class measures the data against it.
    std::uint32_t limit() const override { return 1024; }
    void load() override;
    void save() override;
    void set(const Text& text) override;
    void get(const Text& text) override;
    void deleteData(const Text& text) override;
    void cacheData(const Text& text) override;

    void listGhostData(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d = -1, double e = -1,
                       double f = -1);
    void listGhostDataByUserID(std::int32_t a, const Value& users);
    void deleteGhostData(std::uint32_t a, std::int32_t b);
    void setGhostData(std::uint32_t a, std::int32_t b, const Text& c, const Text& d = std::nullopt);
    void getGhostData(std::uint32_t a, std::int32_t b);

  private:
    Value data_ = Value::object();
    bool notifications_ = false;
};

}  // namespace portal_sdk
