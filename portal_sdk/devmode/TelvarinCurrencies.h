/*
 * Declares a stateless currency service whose requests mostly return void and leave only a debug
 * trace. Results cannot be read back from it: the conversion getter gives NaN, and the offer calls
 * reply by event. Callers should not block on an answer to the other requests.
 */
#pragma once

#include "portal_sdk/contract/GameCurrencies.h"

namespace portal_sdk {

// Development-mode currencies: one debug line for most calls; only the two offer calls answer.
class TelvarinCurrencies : public SdkDispatcher, public GameCurrencies {
  public:
    void init() override;
    // The returned icon has fixed dimensions and does not follow size.
    std::shared_ptr<VendorIcon> getCurrencyIcon(std::int32_t currency, std::int32_t size) override;
    // The result is never a usable number; check it before showing or adding it.
    double getConvertedAmount(std::int32_t src_id, std::int32_t des_id, std::int32_t src_amount) override;
    void convertCurrency(std::int32_t src_id, std::int32_t des_id, std::int32_t src_amount) override;
    void getBalance(std::int32_t currency_id) override;
    void getBalances() override;
    void getUserItemQuantity(std::int32_t item) override;
    void getUserItemsByGameId() override;
    void getItemById(std::int32_t item) override;
    void getItemsByGameId() override;
    void getBundles(std::int32_t currency, const Value& list) override;
    void getCurrencyById(std::int32_t currency) override;
    void getAvailableCurrencies() override;
    void purchaseBundle(std::int32_t bundle, std::int32_t currency) override;
    void purchaseItem(std::int32_t item, std::int32_t currency, bool flag) override;
    void purchaseItems(const Value& items, std::int32_t currency, bool flag) override;
    void adjustCurrencyBalance(std::int32_t currency, double amount) override;
    void decrementItemBalance(std::int32_t item, std::int32_t quantity) override;
    void giveItem(std::int32_t item, std::int32_t quantity) override;
    // The reply is an event, not a return value, and it arrives during the call.
    void currenciesOfferAvailable(std::int32_t currencyID, const Text& offerType) override;
    void showOffer(std::int32_t currency, const Text& offerType) override;
    // Raises no event, whereas topupCredits in the credits service reports both an opened and a
    // closed window.
    void topupCurrency() override;
};

}  // namespace portal_sdk
