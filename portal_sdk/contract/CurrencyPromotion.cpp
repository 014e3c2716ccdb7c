/*
 * Copies a promotion's values out of a loose record and traces them to the debug output. Amounts
 * and prices are kept as text and turned into numbers only when an accessor is called.
 */
#include "portal_sdk/contract/CurrencyPromotion.h"

#include "platform/host/DebugOutput.h"

namespace portal_sdk {

using platform::DebugOutput;

CurrencyPromotion::CurrencyPromotion(const Value* record) {
    using convert::textOrNull;
    DebugOutput::write("CurrencyPromotion");
    // Without a record the texts stay none and the currency id stays 0, so the numeric accessors
    // answer 0.
    if (!record) return;
    if (record->is_object())
        for (const auto& [key, value] : record->items())
            DebugOutput::write("property: " + key + " : " + convert::toText(value));
    // A key that field() does not find stays none rather than becoming some text, which keeps it
    // apart from a value that was sent.
    auto text = [record](const char* key) -> Text {
        const Value* v = field(*record, key);
        return v ? Text(convert::toText(v)) : std::nullopt;
    };
    _starts_at = text("starts_at");
    _expires_at = text("expires_at");
    _standard_amount = text("standard_amount");
    _standard_price = text("standard_price");
    _standard_free_amount = text("standard_free_amount");
    _standard_display_price = text("standard_display_price");
    _currency_id = convert::toInt32(field(*record, "currency_id"));
    // Comes last because standardAmount() and standardFreeAmount() read the members filled above.
    DebugOutput::write("_starts_at: " + textOrNull(_starts_at) + " \r_expires_at: " +
                       textOrNull(_expires_at) + " \r_currency_id: " + std::to_string(_currency_id) +
                       " \r_standard_amount: " + textOrNull(_standard_amount) +
                       " as number: " + convert::numberText(standardAmount()) +
                       " \r_standard_price: " + textOrNull(_standard_price) +
                       " \r_standard_free_amount: " + textOrNull(_standard_free_amount) +
                       " as number: " + convert::numberText(standardFreeAmount()) +
                       " \r_standard_display_price: " + textOrNull(_standard_display_price));
}

}  // namespace portal_sdk
