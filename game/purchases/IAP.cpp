#include "game/purchases/IAP.h"

#include <exception>

#include "engine/rules/CustomEvent.h"
#include "platform/host/HostInfo.h"

#ifndef VANDROSK_BILLING_PUBLIC_KEY
#error "VANDROSK_BILLING_PUBLIC_KEY is a build setting (see game/CMakeLists.txt)"
#endif
#ifndef VANDROSK_APP_IDENTIFIER
#error "VANDROSK_APP_IDENTIFIER is a build setting (see game/CMakeLists.txt)"
#endif

namespace game {

namespace {
nlohmann::json toJson(const BillingPurchase& p) {
    return {{"productId", p.productId}, {"orderId", p.orderId}};
}
}  // namespace

const std::string& IAP::publicKey() {
    static const std::string key = VANDROSK_BILLING_PUBLIC_KEY;
    return key;
}

const std::string& IAP::appIdentifier() {
    static const std::string id = VANDROSK_APP_IDENTIFIER;
    return id;
}

const std::vector<std::string>& IAP::PRODUCT_IDS() {
    static const std::vector<std::string> ids = {"donate1", "donate2", "donate3"};
    return ids;
}

IAP::IAP() {
    init();
}

IAP::~IAP() {
    destroy();
}

void IAP::init() {
    try {
        isIOS = platform::HostInfo::current().osName.find("iOS") != std::string::npos;
    } catch (const std::exception&) {
        isIOS = false;
    }
}

std::string IAP::storeId(const std::string& productId) const {
    return isIOS ? appIdentifier() + "." + productId : productId;
}

std::string IAP::gameId(const std::string& storeProductId) const {
    std::string prefix = appIdentifier() + ".";
    if (isIOS && storeProductId.compare(0, prefix.size(), prefix) == 0)
        return storeProductId.substr(prefix.size());
    return storeProductId;
}

void IAP::subscribe(const char* kind, void (IAP::*handler)(BillingEvent&)) {
    auto id = service_->addEventListener(kind, [this, handler](platform::Event& e) {
        if (auto* be = dynamic_cast<BillingEvent*>(&e)) (this->*handler)(*be);
    });
    subscriptions_.emplace_back(kind, id);
}

void IAP::startListeners() {
    try {
        auto service = BillingService::current();
        if (!service || !service->isSupported()) return;
        if (service_) destroy();
        service_ = service;
        subscribe(BillingEvent::SETUP_SUCCESS, &IAP::setupSuccess);
        subscribe(BillingEvent::SETUP_FAILURE, &IAP::ignore);
        subscribe(BillingEvent::PRODUCTS_LOADED, &IAP::productsLoaded);
        subscribe(BillingEvent::PRODUCTS_FAILED, &IAP::productsFailed);
        subscribe(BillingEvent::PRODUCT_INVALID, &IAP::ignore);
        subscribe(BillingEvent::PURCHASE_SUCCESS, &IAP::purchaseSuccess);
        subscribe(BillingEvent::PURCHASE_RESTORED, &IAP::purchaseRestored);
        subscribe(BillingEvent::PURCHASE_CANCELLED, &IAP::purchaseCancelled);
        subscribe(BillingEvent::PURCHASE_FAILED, &IAP::purchaseFailed);
        subscribe(BillingEvent::RESTORE_SUCCESS, &IAP::ignore);
        subscribe(BillingEvent::RESTORE_FAILED, &IAP::ignore);
        subscribe(BillingEvent::CONSUME_SUCCESS, &IAP::ignore);
        subscribe(BillingEvent::CONSUME_FAILED, &IAP::ignore);
        service_->setup(publicKey());
    } catch (const std::exception&) {
        // A service that fails to set up leaves the donation screen waiting; only Back works.
    }
}

void IAP::destroy() {
    if (!service_) return;
    for (auto& [kind, id] : subscriptions_) service_->removeEventListener(id);
    subscriptions_.clear();
    auto service = std::move(service_);
    service_.reset();
    try {
        service->dispose();
    } catch (const std::exception&) {
    }
}

void IAP::makePurchase(const std::string& productId) {
    if (service_) service_->makePurchase(storeId(productId), 1);
}

void IAP::purchaseHandled(const BillingPurchase& purchase) {
    if (!service_) return;
    service_->finishPurchase(purchase);
    consume(purchase);
}

void IAP::consume(const BillingPurchase& purchase) {
    if (service_) service_->consumePurchase(purchase.productId);
}

void IAP::send(const char* type, nlohmann::json data) {
    auto result = engine::CustomEvent::emptyResult();
    result->data = std::move(data);
    engine::CustomEvent event(type, result);
    dispatchEvent(event);
}

void IAP::setupSuccess(BillingEvent&) {
    std::vector<std::string> ids;
    for (const auto& id : PRODUCT_IDS()) ids.push_back(storeId(id));
    service_->getProducts(ids);
}

void IAP::productsLoaded(BillingEvent& e) {
    if (!isIOS) service_->restorePurchases();
    nlohmann::json products = nlohmann::json::array();
    for (const auto& p : e.products)
        products.push_back(
            {{"productId", gameId(p.productId)}, {"price", p.price}, {"priceString", p.priceString}});
    send(GOT_PRODUCTS, {{"products", products}});
}

void IAP::productsFailed(BillingEvent&) {
    send(PRODUCTS_FAILED, nlohmann::json::object());
}

void IAP::purchaseSuccess(BillingEvent& e) {
    if (e.purchases.empty()) return;
    BillingPurchase purchase = e.purchases.front();
    purchaseHandled(purchase);
    send(PURCHASE_SUCCESS, {{"purchase", toJson(purchase)}});
}

void IAP::purchaseRestored(BillingEvent& e) {
    // A donation bought earlier and never consumed: make it buyable again, silently.
    if (e.purchases.empty() || !service_) return;
    service_->finishPurchase(e.purchases.front());
    consume(e.purchases.front());
}

void IAP::purchaseCancelled(BillingEvent& e) {
    if (!e.purchases.empty() && service_) service_->finishPurchase(e.purchases.front());
    send(PURCHASE_END, nlohmann::json::object());
}

void IAP::purchaseFailed(BillingEvent& e) {
    if (!e.purchases.empty() && service_) service_->finishPurchase(e.purchases.front());
    send(PURCHASE_END, {{"error", true}});
}

}  // namespace game
