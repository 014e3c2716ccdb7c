#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rules/CustomEvent.h"
#include "game/purchases/IAP.h"
#include "game/purchases/StandInBillingService.h"
#include "platform/host/HostInfo.h"
#include "platform/time/FrameClock.h"

using game::BillingService;
using game::IAP;
using game::StandInBillingService;

namespace {

// One event as it was heard; data is a JSON null when the event carried no result.
struct Heard {
    std::string type;
    nlohmann::json data;
};

// A wrapper over a stand-in store, with every event the wrapper sends written down.
struct Rig {
    Rig() : Rig(StandInBillingService::Settings()) {}
    // The host info and the billing service are installed for the whole program, and before the
    // wrapper is made: its constructor takes no arguments, and isIOS is already set before
    // startListeners.
    explicit Rig(StandInBillingService::Settings settings, std::string os = "Linux") {
        platform::HostInfo info;
        info.osName = std::move(os);
        platform::HostInfo::install(info);
        store = std::make_shared<StandInBillingService>(std::move(settings));
        BillingService::install(store);
        iap = std::make_unique<IAP>();
        for (const char* type :
             {IAP::GOT_PRODUCTS, IAP::PRODUCTS_FAILED, IAP::PURCHASE_SUCCESS, IAP::PURCHASE_END})
            iap->on(type, [this](platform::Event& e) {
                // The cast is unchecked, so a type added to the list above must also be sent as a
                // CustomEvent.
                auto& ce = static_cast<engine::CustomEvent&>(e);
                heard.push_back({e.type(), ce.result ? ce.result->data : nlohmann::json()});
            });
    }
    ~Rig() {
        // The wrapper goes first, while the service and host info it was made with are still
        // installed; clearing those keeps them from reaching the next test.
        iap.reset();
        BillingService::install(nullptr);
        platform::HostInfo::install(platform::HostInfo{});
    }
    // Long enough for a whole chain of answers, from set-up through the product list and the
    // restore to the last consume.
    void settle() { clock.advance(2000); }

    // Members are destroyed in reverse order, so the clock outlives the store and the wrapper.
    platform::FrameClock clock{30};
    std::shared_ptr<StandInBillingService> store;
    std::unique_ptr<IAP> iap;
    std::vector<Heard> heard;
};

}  // namespace

TEST(IAP, SetsUpWithTheBuildKeyLoadsProductsAndRestoresEarlierPurchases) {
    StandInBillingService::Settings s;
    // A purchase left over from before: the restore has to finish and consume it without sending
    // PURCHASE_SUCCESS.
    s.unconsumed = {{"donate2", "old-1"}};
    Rig rig(s);
    rig.iap->startListeners();
    EXPECT_TRUE(rig.heard.empty()) << "answers come later, never inside startListeners";
    rig.settle();

    EXPECT_EQ(rig.store->lastPublicKey, IAP::GOOGLE_PLAY_INAPP_BILLING_KEY());
    EXPECT_EQ(IAP::GOOGLE_PLAY_INAPP_BILLING_KEY().size(), 392u);
    std::vector<std::string> expected = {"setup", "getProducts donate1 donate2 donate3", "restorePurchases",
                                         "finishPurchase donate2", "consumePurchase donate2"};
    EXPECT_EQ(rig.store->calls, expected);
    ASSERT_EQ(rig.heard.size(), 1u) << "a restored purchase shows nothing";
    EXPECT_EQ(rig.heard[0].type, IAP::GOT_PRODUCTS);
    EXPECT_EQ(rig.heard[0].data["products"].size(), 3u);
    EXPECT_EQ(rig.heard[0].data["products"][1]["productId"], "donate2");
}

TEST(IAP, PurchaseOutcomes) {
    struct Case {
        StandInBillingService::Outcome outcome;
        std::string event;
        bool error;
        std::vector<std::string> tail;  // the store calls after the purchase
    };
    using O = StandInBillingService::Outcome;
    const std::vector<Case> cases = {
        {O::Succeed,
         IAP::PURCHASE_SUCCESS,
         false,
         {"makePurchase donate3 1", "finishPurchase donate3", "consumePurchase donate3"}},
        {O::Cancel, IAP::PURCHASE_END, false, {"makePurchase donate3 1"}},
        {O::Fail, IAP::PURCHASE_END, true, {"makePurchase donate3 1"}},
    };
    for (const auto& c : cases) {
        StandInBillingService::Settings s;
        s.purchase = c.outcome;
        Rig rig(s);
        rig.iap->startListeners();
        rig.settle();
        // The start has already left its own calls in the list; counting them here lets the tail
        // hold just what the purchase caused.
        auto before = rig.store->calls.size();
        rig.heard.clear();
        rig.iap->makePurchase("donate3");
        rig.settle();
        std::vector<std::string> tail(rig.store->calls.begin() + before, rig.store->calls.end());
        EXPECT_EQ(tail, c.tail) << c.event;
        ASSERT_EQ(rig.heard.size(), 1u) << c.event;
        EXPECT_EQ(rig.heard[0].type, c.event);
        // value() throws on a JSON null, so even a cancelled purchase has to send a result object;
        // the default covers one without an "error" entry.
        EXPECT_EQ(rig.heard[0].data.value("error", false), c.error);
        if (c.outcome == O::Succeed) {
            EXPECT_EQ(rig.heard[0].data["purchase"]["productId"], "donate3");
        }
    }
}

TEST(IAP, UnsupportedFailedOrThrowingSetUpStaysSilent) {
    using O = StandInBillingService::Outcome;
    StandInBillingService::Settings unsupported;
    unsupported.supported = false;
    StandInBillingService::Settings failing;
    failing.setup = O::Fail;
    StandInBillingService::Settings throwing;
    throwing.setup = O::Throw;
    for (const auto& s : {unsupported, failing, throwing}) {
        Rig rig(s);
        EXPECT_NO_THROW(rig.iap->startListeners());
        rig.settle();
        EXPECT_TRUE(rig.heard.empty());
        // The other two stores fail in set-up itself, so only the one without billing must see no
        // call.
        if (!s.supported) {
            EXPECT_TRUE(rig.store->calls.empty()) << "nothing is called without billing";
        }
    }
}

TEST(IAP, ProductsFailedIsReported) {
    StandInBillingService::Settings s;
    s.products = StandInBillingService::Outcome::Fail;
    Rig rig(s);
    rig.iap->startListeners();
    rig.settle();
    ASSERT_EQ(rig.heard.size(), 1u);
    EXPECT_EQ(rig.heard[0].type, IAP::PRODUCTS_FAILED);
}

TEST(IAP, DestroyDropsAnswersOnTheirWayAndTheNextStartBeginsAgain) {
    Rig rig;
    rig.iap->startListeners();
    // Set-up has been asked for but not answered. The late answer must neither send an event nor
    // lead on to getProducts, so the calls end with dispose.
    rig.iap->destroy();
    rig.settle();
    EXPECT_TRUE(rig.heard.empty());
    EXPECT_EQ(rig.store->calls, (std::vector<std::string>{"setup", "dispose"}));
    // The rig's listeners were added once, in its constructor, and still hear this second start:
    // destroy leaves them in place.
    rig.iap->startListeners();
    rig.settle();
    ASSERT_EQ(rig.heard.size(), 1u);
    EXPECT_EQ(rig.heard[0].type, IAP::GOT_PRODUCTS);
}

TEST(IAP, OnIOSTheIdsCarryTheAppIdentifierAndNoRestoreIsAsked) {
    Rig rig(StandInBillingService::Settings(), "iOS");
    auto& catalogue = rig.store->settings.catalogue;
    for (auto& p : catalogue) p.productId = IAP::appIdentifier() + "." + p.productId;
    ASSERT_TRUE(rig.iap->isIOS);
    rig.iap->startListeners();
    rig.settle();
    const std::string prefix = IAP::appIdentifier() + ".";
    // Call 0 is the set-up, so the product request is call 1.
    EXPECT_EQ(rig.store->calls[1],
              "getProducts " + prefix + "donate1 " + prefix + "donate2 " + prefix + "donate3");
    for (const auto& call : rig.store->calls) EXPECT_NE(call, "restorePurchases");
    ASSERT_EQ(rig.heard.size(), 1u);
    EXPECT_EQ(rig.heard[0].data["products"][0]["productId"], "donate1") << "the game sees its own ids";
    rig.iap->makePurchase("donate1");
    // The prefix is put back on for the store, and the call is recorded at once, without settle;
    // only the answer takes time.
    EXPECT_EQ(rig.store->calls.back(), "makePurchase " + prefix + "donate1 1");
}
