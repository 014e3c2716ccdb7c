/*
 * Stands in for a currency service mainly by writing a line to the debug output and returning.
 * Most requests raise no event, so code that waits for a reply to a balance, item or purchase
 * request waits forever. The two offer calls are the exception: they dispatch a CurrenciesEvent
 * before returning, and their listeners must already be attached. No amounts are stored.
 */
#include "portal_sdk/devmode/TelvarinCurrencies.h"

#include <cmath>

#include "platform/host/DebugOutput.h"
#include "portal_sdk/events/CommerceEvents.h"
#include "portal_sdk/gui/VendorIcon.h"

namespace portal_sdk {
namespace {
void write(const std::string& line) {
    platform::DebugOutput::write(line);
}
// Shared by the two conversion calls so that their lines list the ids and amount in the same
// order; 1, 2 and 50 give "src_id, des_id, src_amount: 1, 2, 50".
std::string amounts(std::int32_t a, std::int32_t b, std::int32_t c) {
    return "src_id, des_id, src_amount: " + std::to_string(a) + ", " + std::to_string(b) + ", " +
           std::to_string(c);
}
}  // namespace

void TelvarinCurrencies::init() {
    write("TelvarinCurrencies::init();");
}
// Both arguments are ignored: a request for size 20 still gets a new icon built with 45 and 45.
std::shared_ptr<VendorIcon> TelvarinCurrencies::getCurrencyIcon(std::int32_t, std::int32_t) {
    return std::make_shared<VendorIcon>("", 45, 45);
}
// Returns NaN because no rate is known. NaN spreads through arithmetic and compares unequal even
// to itself, so callers must test it with std::isnan.
double TelvarinCurrencies::getConvertedAmount(std::int32_t a, std::int32_t b, std::int32_t c) {
    write("TelvarinCurrencies::getConvertedAmount(); " + amounts(a, b, c));
    return NAN;
}
// Logs the request only; no balance moves and no event reports a result.
void TelvarinCurrencies::convertCurrency(std::int32_t a, std::int32_t b, std::int32_t c) {
    write("TelvarinCurrencies::convertCurrency(); " + amounts(a, b, c));
}
void TelvarinCurrencies::getBalance(std::int32_t currency_id) {
    write("TelvarinCurrencies::getBalance(); currency_id: " + std::to_string(currency_id));
}
void TelvarinCurrencies::getBalances() {
    write("TelvarinCurrencies::getBalances();");
}
void TelvarinCurrencies::getUserItemQuantity(std::int32_t) {
    write("TelvarinCurrencies::getUserItemQuantity();");
}
void TelvarinCurrencies::getUserItemsByGameId() {
    write("TelvarinCurrencies::getUserItemsByGameId();");
}
void TelvarinCurrencies::getItemById(std::int32_t) {
    write("TelvarinCurrencies::getItemById();");
}
void TelvarinCurrencies::getItemsByGameId() {
    write("TelvarinCurrencies::getItemsByGameId();");
}
void TelvarinCurrencies::getBundles(std::int32_t, const Value&) {
    write("TelvarinCurrencies::getBundles();");
}
void TelvarinCurrencies::getCurrencyById(std::int32_t) {
    write("TelvarinCurrencies::getCurrencyById();");
}
void TelvarinCurrencies::getAvailableCurrencies() {
    write("TelvarinCurrencies::getAvailableCurrencies();");
}
// The purchase calls end without a success or a failure event, unlike the credits service, which
// answers a purchase with a failure.
void TelvarinCurrencies::purchaseBundle(std::int32_t, std::int32_t) {
    write("TelvarinCurrencies::purchaseBundle();");
}
void TelvarinCurrencies::purchaseItem(std::int32_t, std::int32_t, bool) {
    write("TelvarinCurrencies::purchaseItem();");
}
void TelvarinCurrencies::purchaseItems(const Value&, std::int32_t, bool) {
    write("TelvarinCurrencies::purchaseItems();");
}
void TelvarinCurrencies::adjustCurrencyBalance(std::int32_t, double) {
    write("TelvarinCurrencies::adjustCurrencyBalance();");
}
void TelvarinCurrencies::decrementItemBalance(std::int32_t, std::int32_t) {
    write("TelvarinCurrencies::decrementItemBalance();");
}
void TelvarinCurrencies::giveItem(std::int32_t, std::int32_t) {
    write("TelvarinCurrencies::giveItem();");
}

// Always answers that no offer is available, whatever the currency. offerType is optional, so it
// goes through textOrNull before being joined to the line.
void TelvarinCurrencies::currenciesOfferAvailable(std::int32_t currencyID, const Text& offerType) {
    write("TelvarinCurrencies::creditsOfferAvailable(); currencyID: " + std::to_string(currencyID) +
          " offerType: " + convert::textOrNull(offerType));
    CurrenciesEvent e(CurrenciesEvent::CURRENCIES_OFFER_UNAVAILABLE);
    dispatchEvent(e);
}

// Reports the offer as closed straight away without showing anything, so code that pauses while an
// offer is open can resume.
void TelvarinCurrencies::showOffer(std::int32_t, const Text&) {
    CurrenciesEvent e(CurrenciesEvent::CREDITS_OFFER_CLOSED);
    dispatchEvent(e);
}

void TelvarinCurrencies::topupCurrency() {
    write("TelvarinCurrencies::topupCurrency();");
}

}  // namespace portal_sdk
