#pragma once

#include <cstdint>
#include <memory>

#include "portal_sdk/events/EventListener.h"
#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

class VendorIcon;

// The service's capability flags, around a record; a flag is true unless the record says otherwise.
class CreditsCapabilities {
  public:
    explicit CreditsCapabilities(Value capabilities = Value::object())
        : _capabilities(std::move(capabilities)) {}
    bool getBalance() const { return flag("getBalance"); }
    bool purchaseProducts() const { return flag("purchaseProducts"); }
    // A new record with every key and value (a shallow copy).
    Value obj() const { return _capabilities; }

  private:
    bool flag(const char* key) const {
        const Value* v = field(_capabilities, key);
        return !v || v->is_null() || convert::truth(v);
    }
    Value _capabilities;
};

// The portal's credits: balances, items and products, bought with credits. Answers come as
// CreditsEvents on the service.
class GameCredits : public virtual IEventDispatcher {
  public:
    virtual void topupCredits() = 0;
    virtual void getBalance(bool flag = false) = 0;
    virtual void getUserItemsByGameId(bool flag = false) = 0;
    virtual void getTotalUserItemBalance(std::int32_t item, bool flag = false) = 0;
    virtual void getItemInfo(std::int32_t item) = 0;
    virtual void decrementUserItemQuantity(std::int32_t item, std::int32_t quantity) = 0;
    virtual void purchaseProduct(std::int32_t product, std::int32_t quantity, const Text& text = std::nullopt,
                                 bool flag = false) = 0;
    virtual void purchaseProducts(const Value& products, std::int32_t quantity,
                                  const Text& text = std::nullopt, bool flag = false) = 0;
    virtual void getProductsByGameId(bool flag = true) = 0;
    virtual void getProductById(std::int32_t product) = 0;
    virtual std::shared_ptr<VendorIcon> getVendorIcon() = 0;
    virtual std::shared_ptr<VendorIcon> getSecondaryVendorIcon() = 0;
    virtual std::shared_ptr<VendorIcon> getVendorLogo() = 0;
    virtual std::shared_ptr<CreditsCapabilities> capabilities() = 0;
};

}  // namespace portal_sdk
