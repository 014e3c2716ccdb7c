/*
 * Runs donations through the billing service and reports to the game by its own events.
 * startListeners() subscribes a handler for each kind of answer and starts the set-up; a
 * successful set-up asks for the products, and their arrival sends GOT_PRODUCTS. A purchase is
 * finished and consumed before PURCHASE_SUCCESS goes out, so the same donation can be made again.
 * service_ is non-null only between startListeners() and destroy(), and the operations called from
 * outside do nothing without it.
 */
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

const std::string& IAP::GOOGLE_PLAY_INAPP_BILLING_KEY() {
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

bool IAP::onAppleDevice() {
    return platform::HostInfo::current().osName.find("iOS") != std::string::npos;
}

IAP::IAP() {
    init();
}

IAP::~IAP() {
    destroy();
}

// The platform is read once and kept, so storeId() and gameId() agree for the object's whole life.
void IAP::init() {
    isIOS = onAppleDevice();
}

std::string IAP::storeId(const std::string& productId) const {
    return isIOS ? appIdentifier() + "." + productId : productId;
}

// Undoes storeId(). With the identifier "a.b" on iOS, "a.b.donate1" loses its four-character
// prefix and becomes "donate1"; an id without the prefix passes unchanged.
std::string IAP::gameId(const std::string& storeProductId) const {
    std::string prefix = appIdentifier() + ".";
    if (isIOS && storeProductId.compare(0, prefix.size(), prefix) == 0)
        return storeProductId.substr(prefix.size());
    return storeProductId;
}

void IAP::subscribe(const char* kind, void (IAP::*handler)(BillingEvent&)) {
    // The listener holds a bare this, so it must be removed before the object dies; the destructor
    // sees to that through destroy(). Events of another class are ignored by the cast.
    auto id = service_->addEventListener(kind, [this, handler](platform::Event& e) {
        if (auto* be = dynamic_cast<BillingEvent*>(&e)) (this->*handler)(*be);
    });
    subscriptions_.emplace_back(kind, id);
}

void IAP::startListeners() {
    try {
        auto service = BillingService::current();
        if (!service || !service->isSupported()) return;
        // A second start first drops the old subscriptions, or each answer would be handled twice.
        // This comes after the support check, so an unsupported service leaves a running one
        // alone.
        if (service_) destroy();
        service_ = service;
        subscribe(BillingEvent::SETUP_SUCCESS, &IAP::setup_successHandler);
        subscribe(BillingEvent::SETUP_FAILURE, &IAP::setup_failureHandler);
        subscribe(BillingEvent::PRODUCTS_LOADED, &IAP::products_loadedHandler);
        subscribe(BillingEvent::PRODUCTS_FAILED, &IAP::products_failedHandler);
        subscribe(BillingEvent::PRODUCT_INVALID, &IAP::product_invalidHandler);
        subscribe(BillingEvent::PURCHASE_SUCCESS, &IAP::purchase_successHandler);
        subscribe(BillingEvent::PURCHASE_RESTORED, &IAP::purchase_restoredHandler);
        subscribe(BillingEvent::PURCHASE_CANCELLED, &IAP::purchase_cancelledHandler);
        subscribe(BillingEvent::PURCHASE_FAILED, &IAP::purchase_failedHandler);
        subscribe(BillingEvent::RESTORE_SUCCESS, &IAP::restorePurchases_successHandler);
        subscribe(BillingEvent::RESTORE_FAILED, &IAP::restorePurchases_failedHandler);
        subscribe(BillingEvent::CONSUME_SUCCESS, &IAP::consumePurchase_successHandler);
        subscribe(BillingEvent::CONSUME_FAILED, &IAP::consumePurchase_failedHandler);
        // Last, so that even an answer given during this call finds its listener.
        service_->setup(GOOGLE_PLAY_INAPP_BILLING_KEY());
    } catch (const std::exception&) {
        // A service that fails to set up leaves the donation screen waiting; only Back works.
    }
}

void IAP::destroy() {
    if (!service_) return;
    for (auto& [kind, id] : subscriptions_) service_->removeEventListener(id);
    subscriptions_.clear();
    // service_ is emptied before dispose(), so a call that comes back into this object meanwhile
    // finds no service and returns.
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
    // The purchase came from the store and already carries the store's id, so storeId() is not
    // applied again.
    if (service_) service_->consumePurchase(purchase.productId);
}

void IAP::send(const char* type, nlohmann::json data) {
    auto result = engine::CustomEvent::emptyResult();
    result->data = std::move(data);
    engine::CustomEvent event(type, result);
    dispatchEvent(event);
}

void IAP::setup_successHandler(BillingEvent&) {
    std::vector<std::string> ids;
    for (const auto& id : PRODUCT_IDS()) ids.push_back(storeId(id));
    service_->getProducts(ids);
}

void IAP::products_loadedHandler(BillingEvent& e) {
    // Outside iOS, earlier purchases that were never consumed are asked for here, so that
    // purchase_restoredHandler() can free them.
    if (!isIOS) service_->restorePurchases();
    // Starts as an explicit array, so an empty product list is sent as [] and not as null.
    nlohmann::json products = nlohmann::json::array();
    for (const auto& p : e.products)
        products.push_back(
            {{"productId", gameId(p.productId)}, {"price", p.price}, {"priceString", p.priceString}});
    send(GOT_PRODUCTS, {{"products", products}});
}

void IAP::products_failedHandler(BillingEvent&) {
    send(PRODUCTS_FAILED, nlohmann::json::object());
}

void IAP::purchase_successHandler(BillingEvent& e) {
    if (e.purchases.empty()) return;
    // A copy, so the data for the event below doesn't depend on what the calls in between do.
    BillingPurchase purchase = e.purchases.front();
    purchaseHandled(purchase);
    send(PURCHASE_SUCCESS, {{"purchase", toJson(purchase)}});
}

void IAP::purchase_restoredHandler(BillingEvent& e) {
    // A donation bought earlier and never consumed: make it buyable again, silently.
    if (e.purchases.empty() || !service_) return;
    service_->finishPurchase(e.purchases.front());
    consume(e.purchases.front());
}

void IAP::purchase_cancelledHandler(BillingEvent& e) {
    // If the answer carries a purchase, its transaction is closed before the game hears of the
    // end. A cancellation sends no error flag; a failure does.
    if (!e.purchases.empty() && service_) service_->finishPurchase(e.purchases.front());
    send(PURCHASE_END, nlohmann::json::object());
}

void IAP::purchase_failedHandler(BillingEvent& e) {
    if (!e.purchases.empty() && service_) service_->finishPurchase(e.purchases.front());
    send(PURCHASE_END, {{"error", true}});
}

}  // namespace game
