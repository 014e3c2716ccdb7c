#include <gtest/gtest.h>

#include "../support/DriverRig.h"
#include "platform/display/TextField.h"

using game::StandInBillingService;
using O = StandInBillingService::Outcome;

namespace {

std::string text(const platform::ClipPtr& button, const char* field) {
    return button->getChild<platform::TextField>(field)->text();
}

// The driver on its title screen with the donation screen opened.
struct Donating {
    // The settings go in before the game starts, because the tap at the end already sets billing
    // to work. When the constructor returns, the prices are still on their way.
    explicit Donating(StandInBillingService::Settings s = StandInBillingService::Settings()) {
        host.billing->settings = std::move(s);
        main = host.startToTitle();
        host.tap(main->settings->getChildByName("btnDonate"));
    }
    platform::ClipPtr button(int k) const {
        return main->donate->getChild<platform::Clip>("btnDonate" + std::to_string(k));
    }
    // The dialog opened last stands at the back of the list. There must be one open, as back() on
    // an empty list is undefined.
    platform::ClipPtr top() const {
        return std::dynamic_pointer_cast<platform::Clip>(main->dialogs().back());
    }
    void settle() { host.run(1); }

    // Members are destroyed in reverse order, so this struct lets go of the driver before the host
    // goes.
    rig::Host host;
    std::shared_ptr<game::Main> main;
};

}  // namespace

TEST(Donations, OpeningWaitsForThePricesThenEachButtonBuysItsOwnProduct) {
    // Sorting by price would move donate2 to the first button; by id it stays on the second, at
    // 1,00 €.
    StandInBillingService::Settings s;
    // Priced against the order of the ids: each price must still stand on the button that buys it.
    s.catalogue = {{"donate1", 5, "5,00 €"}, {"donate2", 1, "1,00 €"}, {"donate3", 3, "3,00 €"}};
    Donating d(s);
    ASSERT_TRUE(d.main->donate);
    EXPECT_TRUE(d.main->overlayOnScreen);
    EXPECT_FALSE(d.main->settings->visible());
    const char* captions[] = {"Thank you", "Generous", "You Rock!"};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(text(d.button(k), "donateText"), captions[k - 1]);
        EXPECT_EQ(text(d.button(k), "donationAmount"), "");
        EXPECT_TRUE(d.button(k)->getChildByName("loading")->visible());
    }
    // This tap comes too early to buy anything. The settle() after it gives a late purchase time
    // to show up in the log, and also brings in the prices.
    d.host.tap(d.button(2));
    d.settle();
    for (const auto& call : d.host.billing->calls)
        EXPECT_EQ(call.find("makePurchase"), std::string::npos) << "no buying before the prices are in";

    const char* prices[] = {"5,00 €", "1,00 €", "3,00 €"};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(text(d.button(k), "donationAmount"), prices[k - 1]);
        EXPECT_FALSE(d.button(k)->getChildByName("loading")->visible());
    }
    d.host.tap(d.button(2));
    EXPECT_EQ(d.host.billing->calls.back(), "makePurchase donate2 1");
}

TEST(Donations, SuccessShowsThanksAndTheScreenBuysAgain) {
    Donating d;
    d.settle();
    d.host.tap(d.button(1));
    d.settle();
    // The donation screen stays open beneath the thanks, so closing the thanks leads back to it.
    ASSERT_EQ(d.main->dialogs().size(), 2u);
    auto thanks = d.top();
    EXPECT_EQ(thanks->symbolName(), "Screen_Donate_Thanks");
    d.host.tap(thanks->getChildByName("btnBack"));
    ASSERT_EQ(d.main->dialogs().size(), 1u);
    EXPECT_EQ(d.main->dialogs()[0], d.main->donate);
    d.host.tap(d.button(3));
    d.settle();
    EXPECT_EQ(d.top()->symbolName(), "Screen_Donate_Thanks");
    // Store billing lets a product be bought again only after the earlier purchase is consumed;
    // one sale of donate3 must give exactly one such call.
    EXPECT_EQ(
        std::count(d.host.billing->calls.begin(), d.host.billing->calls.end(), "consumePurchase donate3"), 1);
}

TEST(Donations, FailureShowsTheErrorOverTheOpenScreenAndCancelShowsNothing) {
    StandInBillingService::Settings failing;
    // Only the purchase fails here. The products still load, which is why the screen remains open
    // under the error.
    failing.purchase = O::Fail;
    Donating d(failing);
    d.settle();
    d.host.tap(d.button(1));
    d.settle();
    auto error = d.top();
    EXPECT_EQ(error->symbolName(), "Screen_Error");
    EXPECT_EQ(
        error->getChild<platform::TextField>("errorText")->text(),
        "An error occurred. Please check your internet connection and wait a minute before trying again.");
    EXPECT_TRUE(d.main->donate);
    d.host.tap(error->getChildByName("btnBack"));
    EXPECT_EQ(d.main->dialogs().size(), 1u);

    // Changed while the game runs, so the same open screen meets a different outcome on its next
    // purchase.
    d.host.billing->settings.purchase = O::Cancel;
    d.host.tap(d.button(1));
    d.settle();
    EXPECT_EQ(d.main->dialogs().size(), 1u);
}

TEST(Donations, UnsupportedBillingLeavesTheScreenWaitingAndBackCloses) {
    StandInBillingService::Settings s;
    s.supported = false;
    Donating d(s);
    d.settle();
    EXPECT_TRUE(d.button(1)->getChildByName("loading")->visible());
    // Not even a setup call is logged, so the buttons keep their loading sign for as long as the
    // screen is open.
    EXPECT_TRUE(d.host.billing->calls.empty());
    d.host.tap(d.main->donate->getChildByName("btnBack"));
    EXPECT_FALSE(d.main->donate);
    EXPECT_TRUE(d.main->dialogs().empty());
    EXPECT_FALSE(d.main->overlayOnScreen);
    EXPECT_TRUE(d.main->settings->visible());
}

TEST(Donations, ProductsFailedShowsTheErrorAndClosesTheScreen) {
    StandInBillingService::Settings s;
    s.products = O::Fail;
    Donating d(s);
    d.settle();
    EXPECT_FALSE(d.main->donate);
    EXPECT_FALSE(d.main->overlayOnScreen);
    // The one dialog left is the error: the donation screen is already gone from the list.
    ASSERT_EQ(d.main->dialogs().size(), 1u);
    EXPECT_EQ(d.top()->symbolName(), "Screen_Error");
    EXPECT_TRUE(d.main->settings->visible());
    // The last child is drawn on top.
    EXPECT_EQ(d.main->getChildAt(d.main->numChildren() - 1), d.main->settings)
        << "the panel shows above the error";
}

TEST(Donations, AProductThatDidNotLoadIsNotOffered) {
    StandInBillingService::Settings s;
    // With donate2 absent, the second button is hidden and donate3 keeps the third instead of
    // moving up.
    s.catalogue = {{"donate1", 1, "1 €"}, {"donate3", 3, "3 €"}};
    Donating d(s);
    d.settle();
    EXPECT_TRUE(d.button(1)->visible());
    EXPECT_FALSE(d.button(2)->visible());
    EXPECT_EQ(text(d.button(3), "donationAmount"), "3 €");
}

TEST(Donations, ClosingBeforeThePricesArriveAndOpeningAgainStartsAfresh) {
    Donating d;
    d.host.tap(d.main->donate->getChildByName("btnBack"));
    // Any answer still due from the first opening arrives now, with the screen closed, and must
    // not bring it back.
    d.settle();
    EXPECT_FALSE(d.main->donate);
    d.host.tap(d.main->settings->getChildByName("btnDonate"));
    d.settle();
    EXPECT_EQ(text(d.button(1), "donationAmount"), "€0.99");
    // One setup for each opening: the second does not reuse the first.
    EXPECT_EQ(std::count(d.host.billing->calls.begin(), d.host.billing->calls.end(), "setup"), 2);
}

TEST(Donations, TheDonateButtonIsHiddenOnAppleDevices) {
    rig::Host host;
    platform::HostInfo info;
    info.osName = "iOS";
    // The platform has to be installed before the title is built, since the button's visibility is
    // checked straight after that.
    platform::HostInfo::install(info);
    auto main = host.startToTitle();
    EXPECT_FALSE(main->settings->getChildByName("btnDonate")->visible());
}
