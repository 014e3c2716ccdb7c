/*
 * Plays the part of a credits back end by turning each request into canned events, dispatched
 * before the call returns. Most requests build a success-and-result pair with the file-local
 * helpers and pass it to answer, which wraps it in a CreditsEvent. No balance or item count is
 * kept, so one request never changes the answer to the next. Listeners have to be in place before
 * a request is made.
 */
#include "portal_sdk/devmode/TelvarinCredits.h"

#include "portal_sdk/events/CommerceEvents.h"
#include "portal_sdk/gui/VendorIcon.h"

namespace portal_sdk {
namespace {
// When success is false, the result field holds a number instead of data, so listeners must check
// success before reading it.
Value result(bool success, const Value& result) {
    return Value{{"success", success}, {"result", result}};
}

Value testItem() {
    return Value{{"description", "A test widget"},
                 {"enabled", "1"},
                 {"game_id", "0"},
                 {"id", "0"},
                 {"max_qty", "0"},
                 {"name", "Widget"}};
}

// Field types are mixed on purpose of nothing but the data itself: the product has string values
// such as "1" for enabled, while its nested item has the number 1 there and a string only for qty.
Value testProduct() {
    Value item = {{"enabled", 1}, {"game_id", 0}, {"item_id", 0},       {"lifetime", 0},
                  {"max_qty", 0}, {"qty", "1"},   {"name", "Test name"}};
    return Value{{"credit_cost", "0"}, {"description", "test product"}, {"enabled", "1"}, {"game_id", "0"},
                 {"id", "0"},          {"items", Value::array({item})}};
}
}  // namespace

void TelvarinCredits::answer(const char* type, const Value& data) {
    CreditsEvent e(type, data);
    dispatchEvent(e);
}

// Opened is dispatched before closed, both within this call. The closing event reports 1000, yet a
// later getBalance still answers 0.
void TelvarinCredits::topupCredits() {
    CreditsEvent opened(CreditsEvent::TOPUP_WINDOW_OPENED);
    dispatchEvent(opened);
    answer(CreditsEvent::TOPUP_WINDOW_CLOSED,
           Value{{"success", true}, {"result", 1000}, {"description", ""}});
}

void TelvarinCredits::getBalance(bool) {
    answer(CreditsEvent::BALANCE, result(true, 0));
}
// Succeeds with a null result, so a listener must test the result even after checking success.
void TelvarinCredits::getUserItemsByGameId(bool) {
    answer(CreditsEvent::USER_ITEMS_BY_GAME_ID, result(true, nullptr));
}
void TelvarinCredits::getTotalUserItemBalance(std::int32_t, bool) {
    answer(CreditsEvent::ITEM_TOTAL_USER_BALANCE, result(true, 0));
}
void TelvarinCredits::getItemInfo(std::int32_t) {
    answer(CreditsEvent::ITEM_INFO, result(true, testItem()));
}
void TelvarinCredits::decrementUserItemQuantity(std::int32_t, std::int32_t) {
    answer(CreditsEvent::ITEM_QTY_DECREMENTED, result(false, 113));
}
// The outcome is carried by the event type as well as by success being false; no purchase event of
// another type comes from here.
void TelvarinCredits::purchaseProduct(std::int32_t, std::int32_t, const Text&, bool) {
    answer(CreditsEvent::PURCHASE_FAILED, result(false, 100));
}
void TelvarinCredits::purchaseProducts(const Value&, std::int32_t, const Text&, bool) {
    answer(CreditsEvent::PURCHASE_FAILED, result(false, 100));
}
void TelvarinCredits::getProductsByGameId(bool) {
    answer(CreditsEvent::GET_PRODUCT_BY_GAME_ID, result(false, 117));
}
void TelvarinCredits::getProductById(std::int32_t) {
    answer(CreditsEvent::GET_PRODUCT_BY_ID, result(true, testProduct()));
}

std::shared_ptr<VendorIcon> TelvarinCredits::getVendorIcon() {
    return std::make_shared<VendorIcon>("", 45, 45);
}
std::shared_ptr<VendorIcon> TelvarinCredits::getSecondaryVendorIcon() {
    return std::make_shared<VendorIcon>("", 45, 45);
}
std::shared_ptr<VendorIcon> TelvarinCredits::getVendorLogo() {
    return std::make_shared<VendorIcon>("", 200, 45);
}
std::shared_ptr<CreditsCapabilities> TelvarinCredits::capabilities() {
    return std::make_shared<CreditsCapabilities>();
}

}  // namespace portal_sdk
