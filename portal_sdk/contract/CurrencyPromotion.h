#pragma once

#include <cstdint>

#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

// One promotion of a currency, built from a record (which may be absent). Writes what it is built
// from to the debug output.
class CurrencyPromotion {
  public:
    explicit CurrencyPromotion(const Value* record = nullptr);

    const Text& startsAt() const { return _starts_at; }
    const Text& expiresAt() const { return _expires_at; }
    std::int32_t currencyId() const { return _currency_id; }
    double standardAmount() const { return number(_standard_amount); }
    double standardPrice() const { return number(_standard_price); }
    double standardFreeAmount() const { return number(_standard_free_amount); }
    const Text& standardDisplayPrice() const { return _standard_display_price; }
    std::string toString() const { return ""; }

  private:
    static double number(const Text& t) { return t ? convert::textToReal(*t) : 0; }
    std::int32_t _currency_id = 0;
    Text _starts_at;
    Text _expires_at;
    Text _standard_amount;
    Text _standard_price;
    Text _standard_free_amount;
    Text _standard_display_price;
};

}  // namespace portal_sdk
