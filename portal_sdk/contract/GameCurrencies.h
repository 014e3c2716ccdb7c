/*
 * Abstract interface through which a game reads, converts, spends and adjusts its virtual
 * currencies and items. Two calls answer directly, the icon lookup and the conversion estimate;
 * the rest return void, so a caller has to be listening on the service before it makes the
 * request.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "portal_sdk/contract/CurrencyPromotion.h"
#include "portal_sdk/events/EventListener.h"
#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

// A forward declaration is enough here because the interface only passes the icon around in a
// shared_ptr.
class VendorIcon;

// The kinds of currency offer.
struct CurrencyOfferType {
    // These are plain C strings, so compare them by content, for instance as a Text; == between
    // two pointers would compare addresses.
    static constexpr const char* VIDEO = "video";
    static constexpr const char* OFFER_WALL = "offerwall";
};

// The portal's virtual currencies. Answers come as CurrenciesEvents on the service.
class GameCurrencies : public virtual IEventDispatcher {
  public:
    virtual void init() = 0;
    virtual std::shared_ptr<VendorIcon> getCurrencyIcon(std::int32_t currency, std::int32_t size) = 0;
    // The source amount is a whole number but the result is a double, so a conversion can yield a
    // fraction that a caller must not cut off unawares.
    virtual double getConvertedAmount(std::int32_t src_id, std::int32_t des_id, std::int32_t src_amount) = 0;
    virtual void convertCurrency(std::int32_t src_id, std::int32_t des_id, std::int32_t src_amount) = 0;
    virtual void getBalance(std::int32_t currency_id) = 0;
    virtual void getBalances() = 0;
    virtual void getUserItemQuantity(std::int32_t item) = 0;
    virtual void getUserItemsByGameId() = 0;
    virtual void getItemById(std::int32_t item) = 0;
    virtual void getItemsByGameId() = 0;
    virtual void getBundles(std::int32_t currency, const Value& list) = 0;
    virtual void getCurrencyById(std::int32_t currency) = 0;
    virtual void getAvailableCurrencies() = 0;
    virtual void purchaseBundle(std::int32_t bundle, std::int32_t currency) = 0;
    virtual void purchaseItem(std::int32_t item, std::int32_t currency, bool flag) = 0;
    virtual void purchaseItems(const Value& items, std::int32_t currency, bool flag) = 0;
    virtual void adjustCurrencyBalance(std::int32_t currency, double amount) = 0;
    virtual void decrementItemBalance(std::int32_t item, std::int32_t quantity) = 0;
    virtual void giveItem(std::int32_t item, std::int32_t quantity) = 0;
    // Returns void despite the question in its name, so the answer cannot be read from the call
    // itself.
    virtual void currenciesOfferAvailable(std::int32_t currencyID, const Text& offerType) = 0;
    virtual void showOffer(std::int32_t currency, const Text& offerType) = 0;
    virtual void topupCurrency() = 0;
};

}  // namespace portal_sdk
