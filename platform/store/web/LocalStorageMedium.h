#pragma once

#include <string>

#include "platform/store/StoreMedium.h"

namespace platform {

// The page's localStorage: one item per store, under the prefix and the store's name, holding the
// store's text. A write is one setItem of the whole text, which the browser makes as one step:
// a failure (storage full, storage refused) leaves the old text. Unreadable text is moved aside
// to a key of its own, never deleted.
class LocalStorageMedium : public StoreMedium {
  public:
    explicit LocalStorageMedium(std::string prefix = "vandrosk:") : prefix_(std::move(prefix)) {}

    std::string key(const std::string& storeName) const { return prefix_ + storeName; }

    Read read(const std::string& name) override;
    bool write(const std::string& name, const std::string& bytes, std::string& error) override;
    bool remove(const std::string& name, std::string& error) override;
    bool setAside(const std::string& name, std::string& movedTo, std::string& error) override;
    std::string where(const std::string& name) const override { return "localStorage \"" + key(name) + "\""; }

  private:
    std::string prefix_;
};

}  // namespace platform
