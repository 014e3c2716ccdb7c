/*
 * Every operation is logged in calls, settles its outcome at once from settings and the current
 * state, and, unless it has nothing to report, hands an event to answer(), which dispatches it
 * later. A successful setup() has to come first, because product requests and purchases fail until
 * setUp is true. Successful purchases collect in settings.unconsumed, where restorePurchases()
 * finds them and consumePurchase() takes them out. State therefore changes before listeners hear
 * of it.
 */
#include "game/purchases/StandInBillingService.h"

#include <algorithm>
#include <stdexcept>

#include "platform/time/Tween.h"

namespace game {

StandInBillingService::StandInBillingService() : settings() {}

std::vector<BillingProduct> StandInBillingService::defaultCatalogue() {
    return {{"donate1", 0.99, "€0.99"}, {"donate2", 2.49, "€2.49"}, {"donate3", 4.99, "€4.99"}};
}

// Writes to out only for a known name, so on false the caller's settings stay as they were.
bool StandInBillingService::settingsFromName(const std::string& name, Settings& out) {
    Settings s;
    // Nothing to change: the defaults already succeed.
    if (name == "succeed") {
    } else if (name == "fail") {
        s.purchase = Outcome::Fail;
    } else if (name == "cancel") {
        s.purchase = Outcome::Cancel;
    } else if (name == "unsupported") {
        s.supported = false;
    } else if (name == "no-products") {
        s.products = Outcome::Fail;
    } else {
        return false;
    }
    out = s;
    return true;
}

void StandInBillingService::answer(std::shared_ptr<BillingEvent> event) {
    // An answer still on its way when the service is disposed of is dropped, as a store would.
    int generation = generation_;
    // The weak pointer keeps a waiting answer from holding the service alive. It needs a service
    // owned by a shared_ptr; otherwise it is empty and the answer is dropped. An answer queued at
    // generation 0 finds 1 after dispose() and returns without dispatching.
    std::weak_ptr<BillingService> self = weak_from_this();
    platform::Tween::delayedCall(settings.answerSeconds, [self, generation, event]() {
        auto service = std::static_pointer_cast<StandInBillingService>(self.lock());
        if (!service || service->generation_ != generation) return;
        service->dispatchEvent(*event);
    });
}

void StandInBillingService::setup(const std::string& publicKey) {
    calls.push_back("setup");
    lastPublicKey = publicKey;
    // Raised before setUp changes and before an answer is queued, so the caller gets the exception
    // and no event.
    if (settings.setup == Outcome::Throw) throw std::runtime_error("billing set-up raised an error");
    // An empty key fails the set-up even when the chosen outcome is Succeed.
    bool ok = settings.setup == Outcome::Succeed && !publicKey.empty();
    setUp = ok;
    answer(std::make_shared<BillingEvent>(ok ? BillingEvent::SETUP_SUCCESS : BillingEvent::SETUP_FAILURE));
}

void StandInBillingService::getProducts(const std::vector<std::string>& productIds) {
    std::string line = "getProducts";
    for (const auto& id : productIds) line += " " + id;
    calls.push_back(line);
    if (!setUp || settings.products != Outcome::Succeed) {
        answer(std::make_shared<BillingEvent>(BillingEvent::PRODUCTS_FAILED));
        return;
    }
    auto loaded = std::make_shared<BillingEvent>(BillingEvent::PRODUCTS_LOADED);
    // Asked for "donate1" and "donate9" with the default catalogue, this queues PRODUCT_INVALID
    // for "donate9", then PRODUCTS_LOADED holding only "donate1". If no id is known, the loaded
    // event still goes out, with an empty list.
    for (const auto& id : productIds) {
        auto it = std::find_if(settings.catalogue.begin(), settings.catalogue.end(),
                               [&](const BillingProduct& p) { return p.productId == id; });
        if (it != settings.catalogue.end()) {
            loaded->products.push_back(*it);
        } else {
            auto invalid = std::make_shared<BillingEvent>(BillingEvent::PRODUCT_INVALID);
            invalid->productId = id;
            answer(invalid);
        }
    }
    answer(loaded);
}

void StandInBillingService::restorePurchases() {
    calls.push_back("restorePurchases");
    if (settings.restore != Outcome::Succeed) {
        answer(std::make_shared<BillingEvent>(BillingEvent::RESTORE_FAILED));
        return;
    }
    // One event per purchase. The list is not emptied, so a later restore reports the same
    // purchases until they are consumed.
    for (const auto& p : settings.unconsumed) {
        auto restored = std::make_shared<BillingEvent>(BillingEvent::PURCHASE_RESTORED);
        restored->purchases.push_back(p);
        answer(restored);
    }
    answer(std::make_shared<BillingEvent>(BillingEvent::RESTORE_SUCCESS));
}

void StandInBillingService::makePurchase(const std::string& productId, int quantity) {
    calls.push_back("makePurchase " + productId + " " + std::to_string(quantity));
    // The number is taken before the outcome is known: a failed first attempt uses up "order-1",
    // and the next purchase is "order-2".
    BillingPurchase purchase{productId, "order-" + std::to_string(++orders_)};
    std::shared_ptr<BillingEvent> event;
    bool known = std::any_of(settings.catalogue.begin(), settings.catalogue.end(),
                             [&](const BillingProduct& p) { return p.productId == productId; });
    // Throw counts as a plain failure here. This test comes before Cancel, so an unknown product
    // fails even when cancelling was chosen.
    if (!setUp || !known || settings.purchase == Outcome::Fail || settings.purchase == Outcome::Throw) {
        event = std::make_shared<BillingEvent>(BillingEvent::PURCHASE_FAILED);
        event->message = "the purchase could not be made";
    } else if (settings.purchase == Outcome::Cancel) {
        event = std::make_shared<BillingEvent>(BillingEvent::PURCHASE_CANCELLED);
    } else {
        event = std::make_shared<BillingEvent>(BillingEvent::PURCHASE_SUCCESS);
        event->purchases.push_back(purchase);
        settings.unconsumed.push_back(purchase);
    }
    answer(event);
}

// Only recorded: no event follows, and the purchase stays unconsumed.
void StandInBillingService::finishPurchase(const BillingPurchase& purchase) {
    calls.push_back("finishPurchase " + purchase.productId);
    finishedPurchases.push_back(purchase);
}

void StandInBillingService::consumePurchase(const std::string& productId) {
    calls.push_back("consumePurchase " + productId);
    auto& owned = settings.unconsumed;
    auto it = std::find_if(owned.begin(), owned.end(),
                           [&](const BillingPurchase& p) { return p.productId == productId; });
    // The event type is chosen before the erase below, which invalidates the iterator.
    auto event = std::make_shared<BillingEvent>(it != owned.end() ? BillingEvent::CONSUME_SUCCESS
                                                                  : BillingEvent::CONSUME_FAILED);
    event->productId = productId;
    // Removes one match, the oldest; a product bought twice has to be consumed twice.
    if (it != owned.end()) owned.erase(it);
    answer(event);
}

void StandInBillingService::dispose() {
    calls.push_back("dispose");
    // Outdates all answers still waiting. Unconsumed purchases and the order count survive, so a
    // new setup() carries on from them.
    ++generation_;
    setUp = false;
}

}  // namespace game
