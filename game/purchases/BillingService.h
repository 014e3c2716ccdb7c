#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

namespace game {

// A product of the device's store as the billing service loaded it.
struct BillingProduct {
    std::string productId;
    double price = 0;         // for sorting only
    std::string priceString;  // the store's own formatted price, shown as it comes
};

struct BillingPurchase {
    std::string productId;
    std::string orderId;
};

// Every answer of the billing service arrives later as one of these, dispatched on the service.
class BillingEvent : public platform::Event {
  public:
    static constexpr const char* SETUP_SUCCESS = "billingSetupSuccess";
    static constexpr const char* SETUP_FAILURE = "billingSetupFailure";
    static constexpr const char* PRODUCTS_LOADED = "billingProductsLoaded";
    static constexpr const char* PRODUCTS_FAILED = "billingProductsFailed";
    static constexpr const char* PRODUCT_INVALID = "billingProductInvalid";
    static constexpr const char* PURCHASE_SUCCESS = "billingPurchaseSuccess";
    static constexpr const char* PURCHASE_RESTORED = "billingPurchaseRestored";
    static constexpr const char* PURCHASE_CANCELLED = "billingPurchaseCancelled";
    static constexpr const char* PURCHASE_FAILED = "billingPurchaseFailed";
    static constexpr const char* RESTORE_SUCCESS = "billingRestoreSuccess";
    static constexpr const char* RESTORE_FAILED = "billingRestoreFailed";
    static constexpr const char* CONSUME_SUCCESS = "billingConsumeSuccess";
    static constexpr const char* CONSUME_FAILED = "billingConsumeFailed";

    // The thirteen kinds, in the order above.
    static const std::vector<std::string>& kinds();

    explicit BillingEvent(std::string type) : platform::Event(std::move(type)) {}
    std::shared_ptr<platform::Event> clone() const override { return std::make_shared<BillingEvent>(*this); }

    std::vector<BillingProduct> products;
    std::vector<BillingPurchase> purchases;
    std::string productId;  // the id that a PRODUCT_INVALID or a consume answer is about
    std::string message;
};

// The device store's in-app billing, as the purchase wrapper uses it. Every operation but
// isSupported() answers later, by events on the service.
class BillingService : public platform::EventDispatcher, public std::enable_shared_from_this<BillingService> {
  public:
    ~BillingService() override = default;

    virtual bool isSupported() const = 0;
    // Answers SETUP_SUCCESS or SETUP_FAILURE.
    virtual void setup(const std::string& publicKey) = 0;
    // Answers PRODUCTS_LOADED (at most the products asked for), PRODUCTS_FAILED, and a
    // PRODUCT_INVALID for each id the store does not know.
    virtual void getProducts(const std::vector<std::string>& productIds) = 0;
    // Answers PURCHASE_RESTORED for each earlier purchase not yet consumed, then RESTORE_SUCCESS or
    // RESTORE_FAILED.
    virtual void restorePurchases() = 0;
    // Runs the store's purchase dialogue; answers PURCHASE_SUCCESS, PURCHASE_CANCELLED or
    // PURCHASE_FAILED.
    virtual void makePurchase(const std::string& productId, int quantity) = 0;
    // Closes the store's transaction for the purchase.
    virtual void finishPurchase(const BillingPurchase& purchase) = 0;
    // Makes the product buyable again; answers CONSUME_SUCCESS or CONSUME_FAILED.
    virtual void consumePurchase(const std::string& productId) = 0;
    // Releases the service: answers still on their way are dropped, and a later set-up starts over.
    virtual void dispose() = 0;

    // The service of this run; a stand-in that reports no billing until a host installs another.
    static std::shared_ptr<BillingService> current();
    static void install(std::shared_ptr<BillingService> service);

  protected:
    std::shared_ptr<const void> retainForDispatch() const override { return weak_from_this().lock(); }
};

}  // namespace game
