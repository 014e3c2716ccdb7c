#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/purchases/BillingService.h"

namespace game {

// Our own billing service for machines without a device store: it answers every operation like a
// store would, after a short delay on the frame clock, with outcomes chosen beforehand. It lets
// every screen of the donation flow be reached in tests, the headless player and the desktop app.
class StandInBillingService : public BillingService {
  public:
    enum class Outcome { Succeed, Fail, Cancel, Throw };

    struct Settings {
        bool supported = true;
        Outcome setup = Outcome::Succeed;     // Throw: setup() raises an exception
        Outcome products = Outcome::Succeed;  // Fail: PRODUCTS_FAILED
        Outcome purchase = Outcome::Succeed;  // Succeed, Cancel or Fail
        Outcome restore = Outcome::Succeed;
        // The store's catalogue; ids asked for that are not in it are answered PRODUCT_INVALID.
        std::vector<BillingProduct> catalogue = defaultCatalogue();
        // Purchases bought and not consumed yet: a restore hands them back.
        std::vector<BillingPurchase> unconsumed;
        double answerSeconds = 0.2;
    };

    // Three donations, priced in the order of their ids.
    static std::vector<BillingProduct> defaultCatalogue();
    // "succeed", "fail" (every purchase fails), "cancel", "unsupported", "no-products" (the product
    // request fails); false for anything else.
    static bool settingsFromName(const std::string& name, Settings& out);

    StandInBillingService();
    explicit StandInBillingService(Settings settings) : settings(std::move(settings)) {}

    bool isSupported() const override { return settings.supported; }
    void setup(const std::string& publicKey) override;
    void getProducts(const std::vector<std::string>& productIds) override;
    void restorePurchases() override;
    void makePurchase(const std::string& productId, int quantity) override;
    void finishPurchase(const BillingPurchase& purchase) override;
    void consumePurchase(const std::string& productId) override;
    void dispose() override;

    Settings settings;

    // What the wrapper asked for, in order ("setup", "getProducts donate1 donate2", ...).
    std::vector<std::string> calls;
    std::string lastPublicKey;
    bool setUp = false;
    std::vector<BillingPurchase> finishedPurchases;

  private:
    void answer(std::shared_ptr<BillingEvent> event);
    int generation_ = 0;
    int orders_ = 0;
};

}  // namespace game
