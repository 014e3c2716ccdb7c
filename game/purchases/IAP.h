#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/purchases/BillingService.h"
#include "platform/events/EventDispatcher.h"

namespace game {

// The purchase wrapper: the only code that talks to the device's in-app billing. It sets the
// service up with the store's public key, loads the three donation products, buys them and makes
// each one buyable again, and reports to the driver with CustomEvents on itself:
//   "GotProducts"     data.products: [{productId, price, priceString}, ...] as loaded
//   "ProductsFailed"
//   "PurchaseSuccess" data.purchase: {productId, orderId}
//   "PurchaseEnd"     cancelled: no data; failed: data.error = true
class IAP : public platform::EventDispatcher {
  public:
    static constexpr const char* GOT_PRODUCTS = "GotProducts";
    static constexpr const char* PRODUCTS_FAILED = "ProductsFailed";
    static constexpr const char* PURCHASE_SUCCESS = "PurchaseSuccess";
    static constexpr const char* PURCHASE_END = "PurchaseEnd";

    // The build settings: the store's public key and the app's identifier for iOS product ids.
    static const std::string& GOOGLE_PLAY_INAPP_BILLING_KEY();
    static const std::string& appIdentifier();
    // "donate1", "donate2", "donate3".
    static const std::vector<std::string>& PRODUCT_IDS();
    // An Apple device: the runtime's system name says "iOS". Its store names products differently
    // and the game offers no donations there.
    static bool onAppleDevice();

    IAP();
    ~IAP() override;

    void init();
    // Subscribes to the billing service and sets it up, when the device supports billing. Errors
    // raised by the service here are ignored; then no event follows.
    void startListeners();
    void makePurchase(const std::string& productId);
    void purchaseHandled(const BillingPurchase& purchase);
    // Unsubscribes and disposes of the service; the next startListeners() starts over.
    void destroy();

    // The product id as the store knows it (with the app's identifier in front on iOS).
    std::string storeId(const std::string& productId) const;
    // The id as the game knows it (the app's identifier taken off again).
    std::string gameId(const std::string& storeProductId) const;

    bool isIOS = false;

  private:
    void subscribe(const char* kind, void (IAP::*handler)(BillingEvent&));
    void setup_successHandler(BillingEvent&);
    void products_loadedHandler(BillingEvent& e);
    void products_failedHandler(BillingEvent&);
    void purchase_successHandler(BillingEvent& e);
    void purchase_restoredHandler(BillingEvent& e);
    void purchase_cancelledHandler(BillingEvent& e);
    void purchase_failedHandler(BillingEvent& e);
    // Notifications the game has nothing to do with.
    void setup_failureHandler(BillingEvent&) {}
    void product_invalidHandler(BillingEvent&) {}
    void restorePurchases_successHandler(BillingEvent&) {}
    void restorePurchases_failedHandler(BillingEvent&) {}
    void consumePurchase_successHandler(BillingEvent&) {}
    void consumePurchase_failedHandler(BillingEvent&) {}
    void consume(const BillingPurchase& purchase);
    void send(const char* type, nlohmann::json data);

    std::shared_ptr<BillingService> service_;
    std::vector<std::pair<std::string, platform::ListenerId>> subscriptions_;
};

}  // namespace game
