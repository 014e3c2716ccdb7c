/*
 * Drives the development-mode credits and currencies objects through tables of calls and compares
 * their events and debug lines with fixed expectations. Both services send their events before a
 * call returns, so each case can clear the recorder, make the call and look at the result at once.
 * Credits answer with records and write no debug lines, while currencies mostly write one line and
 * seldom send anything. The remaining tests cover icons, capability flags and the conversion of a
 * promotion record, where the number and truth rules for loosely typed values matter most.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/host/DebugOutput.h"
#include "portal_sdk/devmode/TelvarinCredits.h"
#include "portal_sdk/devmode/TelvarinCurrencies.h"
#include "portal_sdk/events/CommerceEvents.h"
#include "portal_sdk/gui/VendorIcon.h"

using namespace portal_sdk;
using platform::DebugCapture;

namespace {
// Keeps type and payload together for every event heard, in order of arrival. The listeners point
// back to this object, so it has to outlive the calls that send events.
struct Heard {
    std::vector<std::pair<std::string, Payload>> events;
    // The caller names the event class because it can't be deduced from the arguments. It must be
    // the class really sent for all the listed types.
    template <class E>
    void listen(IEventDispatcher& d, std::initializer_list<const char*> types) {
        for (const char* t : types)
            d.addEventListener(t, listenerOf(this, [this](platform::Event& e) {
                                   // The cast is unchecked: with the wrong E the behaviour is
                                   // undefined, where a dynamic_cast would have given null or
                                   // thrown.
                                   events.emplace_back(e.type(), static_cast<E&>(e).data());
                               }));
    }
};
}  // namespace

// Every credits request and its fixed answer, sent before the call returns.
TEST(TelvarinCredits, FixedAnswers) {
    TelvarinCredits c;
    Heard heard;
    // PURCHASED and ERROR are listened for although no case expects them. If either were sent, the
    // event count of that case would be wrong.
    heard.listen<CreditsEvent>(
        c,
        {CreditsEvent::TOPUP_WINDOW_OPENED, CreditsEvent::TOPUP_WINDOW_CLOSED, CreditsEvent::BALANCE,
         CreditsEvent::PURCHASE_FAILED, CreditsEvent::ITEM_QTY_DECREMENTED, CreditsEvent::GET_PRODUCT_BY_ID,
         CreditsEvent::GET_PRODUCT_BY_GAME_ID, CreditsEvent::ITEM_INFO, CreditsEvent::ITEM_TOTAL_USER_BALANCE,
         CreditsEvent::USER_ITEMS_BY_GAME_ID, CreditsEvent::PURCHASED, CreditsEvent::ERROR});
    const Value item = {{"description", "A test widget"},
                        {"enabled", "1"},
                        {"game_id", "0"},
                        {"id", "0"},
                        {"max_qty", "0"},
                        {"name", "Widget"}};
    // Text and numbers are mixed deliberately and must match by type: "enabled" is the text "1" on
    // the product but the number 1 on its item, whose "qty" is text again.
    const Value product = {{"credit_cost", "0"},
                           {"description", "test product"},
                           {"enabled", "1"},
                           {"game_id", "0"},
                           {"id", "0"},
                           {"items", Value::array({Value{{"enabled", 1},
                                                         {"game_id", 0},
                                                         {"item_id", 0},
                                                         {"lifetime", 0},
                                                         {"max_qty", 0},
                                                         {"qty", "1"},
                                                         {"name", "Test name"}}})}};
    struct Case {
        std::function<void()> call;
        // A null here stands for an event without a payload. A record whose result is null is
        // something else and is written r(true, nullptr).
        std::vector<std::pair<const char*, Value>> answers;  // null Value for no payload
    };
    // Builds the common answer shape, so r(false, 113) means {"success": false, "result": 113}.
    // The top-up answer has a third key and is therefore spelled out.
    auto r = [](bool s, Value v) { return Value{{"success", s}, {"result", v}}; };
    // The order of answers within a case counts: topupCredits() must send the opened event,
    // without a payload, before the closed one with its result of 1000.
    const Case cases[] = {
        {[&] { c.topupCredits(); },
         {{"topup_window_opened", nullptr},
          {"topup_window_closed", Value{{"success", true}, {"result", 1000}, {"description", ""}}}}},
        {[&] { c.getBalance(true); }, {{"credits_balance", r(true, 0)}}},
        {[&] { c.getBalance(); }, {{"credits_balance", r(true, 0)}}},
        {[&] { c.getUserItemsByGameId(); }, {{"credits_user_items_by_gameid", r(true, nullptr)}}},
        {[&] { c.getTotalUserItemBalance(3); }, {{"credits_item_toal_u_balance", r(true, 0)}}},
        {[&] { c.getItemInfo(3); }, {{"credits_i_info", r(true, item)}}},
        {[&] { c.decrementUserItemQuantity(1, 2); }, {{"credits_itemqnt_decremented", r(false, 113)}}},
        {[&] { c.purchaseProduct(1, 1); }, {{"credits_purchase_failed", r(false, 100)}}},
        {[&] { c.purchaseProducts(Value::array(), 1); }, {{"credits_purchase_failed", r(false, 100)}}},
        {[&] { c.getProductsByGameId(); }, {{"credits_product_by_gameid", r(false, 117)}}},
        {[&] { c.getProductById(9); }, {{"credits_product_byid", r(true, product)}}},
    };
    for (const auto& k : cases) {
        DebugCapture out;
        heard.events.clear();
        k.call();
        // Stops the test on a wrong count, because the loop below indexes both lists with the same
        // i.
        ASSERT_EQ(heard.events.size(), k.answers.size());
        for (size_t i = 0; i < k.answers.size(); ++i) {
            EXPECT_EQ(heard.events[i].first, k.answers[i].first);
            // The payload is dereferenced only in the other branch, once an answer is expected to
            // have a value.
            if (k.answers[i].second.is_null())
                EXPECT_TRUE(heard.events[i].second.isNone());
            else
                EXPECT_EQ(*heard.events[i].second.value(), k.answers[i].second) << k.answers[i].first;
        }
        // Credits calls must stay silent; the capture is new for each case, so a stray line is
        // pinned to the call that wrote it.
        EXPECT_TRUE(out.lines().empty());
    }
    // Each call builds its records anew.
    c.getItemInfo(1);
    c.getItemInfo(1);
    EXPECT_NE(heard.events[0].second.identity(), heard.events[1].second.identity());
}

TEST(TelvarinCredits, IconsAndCapabilities) {
    TelvarinCredits c;
    // Two calls give two different icon objects, so a caller that changes or places one doesn't
    // disturb another.
    auto a = c.getVendorIcon(), b = c.getVendorIcon();
    EXPECT_NE(a, b);
    EXPECT_EQ(a->width(), 45);
    EXPECT_EQ(c.getSecondaryVendorIcon()->height(), 45);
    EXPECT_EQ(c.getVendorLogo()->width(), 200);
    EXPECT_EQ(c.getVendorLogo()->height(), 45);
    auto caps = c.capabilities();
    // With no entries in the map both features count as available, and obj() is an empty object.
    EXPECT_TRUE(caps->getBalance());
    EXPECT_TRUE(caps->purchaseProducts());
    EXPECT_EQ(caps->obj(), Value::object());

    // Only a false-like value switches a feature off: false, 0 and the empty text do. Any
    // non-empty text leaves it on, even "false" and "0". A null entry is treated like a missing
    // one, so the feature stays on, and a key that isn't given keeps its default of true.
    const std::pair<Value, std::pair<bool, bool>> maps[] = {
        {Value{{"getBalance", false}}, {false, true}},
        {Value{{"getBalance", "false"}}, {true, true}},
        {Value{{"purchaseProducts", 0}}, {true, false}},
        {Value{{"purchaseProducts", nullptr}}, {true, true}},
        {Value{{"getBalance", ""}, {"purchaseProducts", "0"}}, {false, true}},
    };
    for (const auto& [map, flags] : maps) {
        CreditsCapabilities k(map);
        EXPECT_EQ(k.getBalance(), flags.first) << map.dump();
        EXPECT_EQ(k.purchaseProducts(), flags.second) << map.dump();
        Value copy = k.obj();
        copy["extra"] = 1;
        EXPECT_EQ(k.obj(), map);
    }
}

// Each currencies call: its debug line, what it returns and what it sends.
TEST(TelvarinCurrencies, DebugLinesAndAnswers) {
    TelvarinCurrencies c;
    Heard heard;
    // READY and BALANCE are included to show that init() and getBalance() write their line but
    // send neither event.
    heard.listen<CurrenciesEvent>(c, {CurrenciesEvent::READY, CurrenciesEvent::CURRENCIES_OFFER_UNAVAILABLE,
                                      CurrenciesEvent::CREDITS_OFFER_CLOSED, CurrenciesEvent::BALANCE});
    // One call with at most one debug line and at most one event. Null is an expectation in its
    // own right, so a call that starts writing or sending makes its case fail.
    struct Case {
        std::function<void()> call;
        const char* line;  // null: nothing written
        const char* sent;  // null: nothing sent
    };
    // The lines are matched exactly and don't always carry the method's name:
    // currenciesOfferAvailable() writes "creditsOfferAvailable()". Arguments appear in only some
    // of them, so purchaseBundle(1, 2) logs just its name. showOffer() is the reverse of most
    // cases, with an event and no line.
    const Case cases[] = {
        {[&] { c.init(); }, "TelvarinCurrencies::init();", nullptr},
        {[&] { EXPECT_TRUE(std::isnan(c.getConvertedAmount(1, 2, 300))); },
         "TelvarinCurrencies::getConvertedAmount(); src_id, des_id, src_amount: 1, 2, 300", nullptr},
        {[&] { c.convertCurrency(4, 5, -6); },
         "TelvarinCurrencies::convertCurrency(); src_id, des_id, src_amount: 4, 5, -6", nullptr},
        {[&] { c.getBalance(7); }, "TelvarinCurrencies::getBalance(); currency_id: 7", nullptr},
        {[&] { c.getBalances(); }, "TelvarinCurrencies::getBalances();", nullptr},
        {[&] { c.getUserItemQuantity(1); }, "TelvarinCurrencies::getUserItemQuantity();", nullptr},
        {[&] { c.getUserItemsByGameId(); }, "TelvarinCurrencies::getUserItemsByGameId();", nullptr},
        {[&] { c.getItemById(1); }, "TelvarinCurrencies::getItemById();", nullptr},
        {[&] { c.getItemsByGameId(); }, "TelvarinCurrencies::getItemsByGameId();", nullptr},
        {[&] { c.getBundles(1, Value::array()); }, "TelvarinCurrencies::getBundles();", nullptr},
        {[&] { c.getCurrencyById(1); }, "TelvarinCurrencies::getCurrencyById();", nullptr},
        {[&] { c.getAvailableCurrencies(); }, "TelvarinCurrencies::getAvailableCurrencies();", nullptr},
        {[&] { c.purchaseBundle(1, 2); }, "TelvarinCurrencies::purchaseBundle();", nullptr},
        {[&] { c.purchaseItem(1, 2, true); }, "TelvarinCurrencies::purchaseItem();", nullptr},
        {[&] { c.purchaseItems(Value::array(), 2, true); }, "TelvarinCurrencies::purchaseItems();", nullptr},
        {[&] { c.adjustCurrencyBalance(1, 2.5); }, "TelvarinCurrencies::adjustCurrencyBalance();", nullptr},
        {[&] { c.decrementItemBalance(1, 2); }, "TelvarinCurrencies::decrementItemBalance();", nullptr},
        {[&] { c.giveItem(1, 2); }, "TelvarinCurrencies::giveItem();", nullptr},
        {[&] { c.currenciesOfferAvailable(3, std::string(CurrencyOfferType::VIDEO)); },
         "TelvarinCurrencies::creditsOfferAvailable(); currencyID: 3 offerType: video",
         "currencies_offer_unavailable"},
        {[&] { c.showOffer(3, std::string(CurrencyOfferType::OFFER_WALL)); }, nullptr,
         "currencies_offer_closed"},
        {[&] { c.topupCurrency(); }, "TelvarinCurrencies::topupCurrency();", nullptr},
        {[&] { EXPECT_EQ(c.getCurrencyIcon(1, 2)->width(), 45); }, nullptr, nullptr},
    };
    for (const auto& k : cases) {
        DebugCapture out;
        heard.events.clear();
        k.call();
        // Comparing whole lists rather than searching for the line also catches extra output.
        EXPECT_EQ(out.lines(), k.line ? std::vector<std::string>{k.line} : std::vector<std::string>{});
        // Must come before the payload check, which reads the first event; a case with nothing to
        // send requires an empty list.
        ASSERT_EQ(heard.events.size(), k.sent ? 1u : 0u) << (k.line ? k.line : "");
        if (k.sent) {
            EXPECT_EQ(heard.events[0].first, k.sent);
            EXPECT_TRUE(heard.events[0].second.isNone());
        }
    }
    EXPECT_NE(c.getCurrencyIcon(1, 2), c.getCurrencyIcon(1, 2));
}

TEST(CurrencyPromotion, BuiltFromARecord) {
    {
        // The inner scope ends this capture before the next one starts, so the lines of the two
        // promotions are checked apart.
        DebugCapture out;
        // Built without a record, it still writes its class name, but no property lines and no
        // summary. Numbers start at 0 and texts at nullopt.
        CurrencyPromotion none;
        EXPECT_EQ(out.lines(), (std::vector<std::string>{"CurrencyPromotion"}));
        EXPECT_EQ(none.currencyId(), 0);
        EXPECT_EQ(none.startsAt(), std::nullopt);
        EXPECT_EQ(none.standardAmount(), 0);
        EXPECT_EQ(none.standardPrice(), 0);
        EXPECT_EQ(none.standardFreeAmount(), 0);
        EXPECT_EQ(none.toString(), "");
    }
    DebugCapture out;
    // Each entry tries another conversion: "12.9" is cut to 12, "lots" gives NaN, the spaces
    // around 5 are ignored, and the number 2 becomes the text "2". "standard_price" and
    // "expires_at" are left out to show the defaults.
    Value record = {{"currency_id", "12.9"},
                    {"starts_at", "2024-01-01"},
                    {"standard_amount", "lots"},
                    {"standard_free_amount", " 5 "},
                    {"standard_display_price", 2}};
    // The constructor takes the record by address, so it has to be a named variable and not a
    // temporary.
    CurrencyPromotion p(&record);
    EXPECT_EQ(p.currencyId(), 12);
    EXPECT_TRUE(std::isnan(p.standardAmount()));
    EXPECT_EQ(p.standardPrice(), 0);
    EXPECT_EQ(p.standardFreeAmount(), 5);
    EXPECT_EQ(p.standardDisplayPrice(), Text("2"));
    // After the class name comes one line for each key present, then a single summary line joined
    // with carriage returns. The summary also lists absent fields, as null, and shows raw text
    // next to its number, so " 5 " appears with its spaces beside 5. A missing price gets no "as
    // number" part.
    EXPECT_EQ(out.lines(),
              (std::vector<std::string>{
                  "CurrencyPromotion", "property: currency_id : 12.9", "property: starts_at : 2024-01-01",
                  "property: standard_amount : lots", "property: standard_free_amount :  5 ",
                  "property: standard_display_price : 2",
                  "_starts_at: 2024-01-01 \r_expires_at: null \r_currency_id: 12 \r_standard_amount: lots "
                  "as number: NaN \r_standard_price: null \r_standard_free_amount:  5  as number: 5 "
                  "\r_standard_display_price: 2"}));
    // The currency id is forced into a signed 32-bit integer: -3.5 is cut towards zero to -3, text
    // that isn't a number gives 0, and 4294967297, which is 2^32 + 1, wraps to 1. This differs
    // from the standard amount above, which keeps NaN.
    for (const auto& [id, expected] :
         std::vector<std::pair<Value, int>>{{"-3.5", -3}, {"abc", 0}, {4294967297.0, 1}}) {
        Value r = {{"currency_id", id}};
        EXPECT_EQ(CurrencyPromotion(&r).currencyId(), expected) << id.dump();
    }
}
