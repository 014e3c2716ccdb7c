/*
 * Holds the program's one billing service in a function-local static, which install() replaces and
 * current() reads, filling it on demand.
 */
#include "game/purchases/BillingService.h"

#include "game/purchases/StandInBillingService.h"

namespace game {

const std::vector<std::string>& BillingEvent::kinds() {
    static const std::vector<std::string> all = {
        SETUP_SUCCESS,    SETUP_FAILURE,     PRODUCTS_LOADED,    PRODUCTS_FAILED, PRODUCT_INVALID,
        PURCHASE_SUCCESS, PURCHASE_RESTORED, PURCHASE_CANCELLED, PURCHASE_FAILED, RESTORE_SUCCESS,
        RESTORE_FAILED,   CONSUME_SUCCESS,   CONSUME_FAILED};
    return all;
}

namespace {
std::shared_ptr<BillingService>& installed() {
    static std::shared_ptr<BillingService> service;
    return service;
}
}  // namespace

std::shared_ptr<BillingService> BillingService::current() {
    auto& s = installed();
    // This also covers a null handed to install(): the next call puts in an unsupported service,
    // so callers get an object to ask, not null.
    if (!s) {
        StandInBillingService::Settings none;
        none.supported = false;
        s = std::make_shared<StandInBillingService>(none);
    }
    return s;
}

void BillingService::install(std::shared_ptr<BillingService> service) {
    installed() = std::move(service);
}

}  // namespace game
