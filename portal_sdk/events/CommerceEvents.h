/*
 * Defines the events for credits and for currencies as two classes over the shared payload event.
 * Both add just their type texts; construction, payload access and copying come from DataEvent,
 * which rebuilds a copy as the class named in its template argument. A sender passes one of the
 * constants as the type, and a listener is registered under the same text.
 */
#pragma once

#include "portal_sdk/events/Payload.h"

namespace portal_sdk {

// The inherited constructor takes the type text, then an optional payload and the two flags, and
// does not check the text against this list. className is not overridden, so toString on a
// CreditsEvent begins with "[Event type=" and does not tell the class.
class CreditsEvent : public DataEvent<CreditsEvent> {
  public:
    using DataEvent::DataEvent;
    static constexpr const char* TOPUP_WINDOW_OPENED = "topup_window_opened";
    static constexpr const char* TOPUP_WINDOW_CLOSED = "topup_window_closed";
    static constexpr const char* BALANCE = "credits_balance";
    static constexpr const char* PURCHASED = "credits_purchased";
    static constexpr const char* PURCHASE_FAILED = "credits_purchase_failed";
    static constexpr const char* ITEM_QTY_DECREMENTED = "credits_itemqnt_decremented";
    static constexpr const char* PURCHASE_CANCELLED_BY_USER = "credits_purchase_cancelled";
    static constexpr const char* PURCHASE_ACCEPTED_BY_USER = "credits_purchase_accepted";
    static constexpr const char* GET_PRODUCT_BY_ID = "credits_product_byid";
    static constexpr const char* GET_PRODUCT_BY_GAME_ID = "credits_product_by_gameid";
    static constexpr const char* ITEM_INFO = "credits_i_info";
    static constexpr const char* ITEM_TOTAL_USER_BALANCE = "credits_item_toal_u_balance";
    static constexpr const char* USER_ITEMS_BY_GAME_ID = "credits_user_items_by_gameid";
    static constexpr const char* ERROR = "credits_error";
};

// Some constant names recur from CreditsEvent with other texts: PURCHASED is "credits_purchased"
// there and "currencies_purchased" here, so the class written before the constant decides which
// registration is reached. A member listener that expects a CreditsEvent is not given an event of
// this class either, because neither class derives from the other.
class CurrenciesEvent : public DataEvent<CurrenciesEvent> {
  public:
    using DataEvent::DataEvent;
    static constexpr const char* ERROR = "currencies_error";
    static constexpr const char* READY = "currencies_ready";
    static constexpr const char* CURRENCIES_INIT_FAILED = "currencies_init_failed";
    static constexpr const char* BALANCE = "currencies_balance";
    // Differs from BALANCE by the final "s" alone, in name and in text, yet it is a separate type.
    static constexpr const char* BALANCES = "currencies_balances";
    static constexpr const char* ITEM_QTY_DECREMENTED = "currencies_itemqnt_decremented";
    static constexpr const char* PURCHASE_CANCELLED_BY_USER = "currencies_purchase_cancelled";
    static constexpr const char* PURCHASE_ACCEPTED_BY_USER = "currencies_purchase_accepted";
    static constexpr const char* GET_ITEM_BY_ID = "currencies_item_byid";
    static constexpr const char* GET_ITEMS_BY_GAME_ID = "currencies_items_gameid";
    static constexpr const char* GET_BUNDLES = "currencies_bundles";
    static constexpr const char* GET_AVAILABLE_CURRENCIES = "currencies_available_currencies";
    static constexpr const char* GET_CURRENCY_BY_ID = "currencies_currency_byid";
    static constexpr const char* ADJUST_CURRENCY_BALANCE = "currencies_adjust_Currency_Balance";
    static constexpr const char* DECREMENT_ITEM_BALANCE = "currencies_decrement_Item_Balance";
    static constexpr const char* GIVE_ITEM = "currencies_give_item";
    static constexpr const char* USER_ITEM_QUANTITY = "currencies_user_item_quantity";
    static constexpr const char* USER_ITEMS_BY_GAME_ID = "currencies_user_items_by_gameid";
    static constexpr const char* PURCHASED = "currencies_purchased";
    static constexpr const char* BUNDLE_PURCHASED = "currencies_bundle_purchased";
    static constexpr const char* PURCHASE_FAILED = "currencies_purchase_failed";
    static constexpr const char* PURCHASE_BUNDLE_FAILED = "currencies_purchase_bundle_failed";
    static constexpr const char* CURRENCY_CONVERTED = "currencies_currency_converted";
    static constexpr const char* CONVERT_CANCELLED_BY_USER = "currencies_convert_cancelled";
    static constexpr const char* CONVERT_ACCEPTED_BY_USER = "currencies_convert_accepted";
    static constexpr const char* CONVERSION_FAILED = "currencies_conversion_failed";
    static constexpr const char* TOPUP_WINDOW_CLOSED = "currencies_topup_window_closed";
    static constexpr const char* CURRENCIES_OFFER_AVAILABLE = "currencies_offer_available";
    static constexpr const char* CURRENCIES_OFFER_UNAVAILABLE = "currencies_offer_unavailable";
    // Named for credits, but its text has the currencies prefix of the two offer types above.
    static constexpr const char* CREDITS_OFFER_CLOSED = "currencies_offer_closed";
};

}  // namespace portal_sdk
