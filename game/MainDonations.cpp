// Donations: the donation screen with its three price buttons, the thank-you and error screens.
#include "engine/rules/CustomEvent.h"
#include "engine/util/Common.h"
#include "game/Main.h"
#include "game/RecordFields.h"
#include "game/purchases/IAP.h"
#include "platform/display/TextField.h"
#include "platform/events/PointerEvent.h"

namespace game {

using engine::Common;

namespace {
constexpr const char* ERROR_MESSAGE =
    "An error occurred. Please check your internet connection and wait a minute before trying again.";
const char* const CAPTIONS[] = {"Thank you", "Generous", "You Rock!"};

// A null screen gives a null button, so callers test one result whether the screen or the button
// is absent.
platform::ClipPtr priceButton(const platform::ClipPtr& screen, int k) {
    return screen ? screen->getChild<platform::Clip>("btnDonate" + std::to_string(k)) : nullptr;
}

void setText(const platform::ClipPtr& button, const char* field, const std::string& text) {
    if (!button) return;
    if (auto t = button->getChild<platform::TextField>(field)) t->setText(text);
}

// When the event carries no JSON object, the shared empty one is returned, so handlers can look up
// fields without a null check. Otherwise the reference points into the event's result and must not
// be kept after the handler returns.
const nlohmann::json& payload(platform::Event& e) {
    static const nlohmann::json none = nlohmann::json::object();
    auto* ce = dynamic_cast<engine::CustomEvent*>(&e);
    return ce && ce->result && ce->result->data.is_object() ? ce->result->data : none;
}
}  // namespace

// overlayOnScreen stays true from here until closeDonate, which keeps a second tap from opening
// another donation screen over this one.
void Main::onClickDonate() {
    if (endingRunning || overlayOnScreen || !iap) return;
    playClickSound();
    settings->setVisible(false);
    overlayOnScreen = true;
    donate = Common::getClipFromName("Screen_Donate");
    donate->setName("donate");
    addDialog(donate);
    onClick(donate, "btnBack", [this]() { closeDonate(true); });
    // Buttons count from 1 and captions from 0, so btnDonate2 reads "Generous". The amount stays
    // blank and the loading sign stays up until onGotProducts fills in the price.
    for (int k = 1; k <= 3; ++k) {
        auto button = priceButton(donate, k);
        if (!button) continue;
        button->gotoAndStop(1);
        setText(button, "donateText", CAPTIONS[k - 1]);
        setText(button, "donationAmount", "");
        if (auto loading = button->getChildByName("loading")) loading->setVisible(true);
    }
    iap->startListeners();
    // Registered by key, so an opening while an earlier one's "GotProducts" is still awaited does
    // not hear it twice.
    platform::ListenerOptions o;
    // One options object serves all four registrations, so its key has to be changed before each
    // call; closeDonate later uses the same keys to take listeners off.
    o.key = key(Listening::GotProducts);
    iap->addEventListener(
        IAP::GOT_PRODUCTS, [this](platform::Event& e) { onGotProducts(e); }, o);
    o.key = key(Listening::PurchaseSuccess);
    iap->addEventListener(
        IAP::PURCHASE_SUCCESS, [this](platform::Event& e) { onPurchased(e); }, o);
    o.key = key(Listening::PurchaseEnd);
    iap->addEventListener(
        IAP::PURCHASE_END, [this](platform::Event& e) { purchaseEnd(e); }, o);
    o.key = key(Listening::ProductsFailed);
    iap->addEventListener(
        IAP::PRODUCTS_FAILED, [this](platform::Event& e) { productsFailed(e); }, o);
}

// This listens for one answer only and takes itself off first. closeDonate leaves this listener in
// place, so the answer may come after the screen has closed; donate is then null and nothing is
// touched.
void Main::onGotProducts(platform::Event& e) {
    iap->removeEventListener(IAP::GOT_PRODUCTS, key(Listening::GotProducts));
    if (!donate) return;
    const auto& products = field(payload(e), "products");
    for (int k = 1; k <= 3; ++k) {
        auto button = priceButton(donate, k);
        if (!button) continue;
        const std::string id = IAP::PRODUCT_IDS()[k - 1];
        // Each button shows the price of the product it buys; one whose product did not load is
        // not offered at all.
        const nlohmann::json* product = nullptr;
        // The search does not stop at a match, so if two records share an id the last one supplies
        // the price.
        if (products.is_array())
            for (const auto& p : products)
                if (text(p, "productId") == id) product = &p;
        if (!product) {
            button->setVisible(false);
            continue;
        }
        setText(button, "donationAmount", text(*product, "priceString"));
        if (auto loading = button->getChildByName("loading")) loading->setVisible(false);
        button->setButtonMode(true);
        button->addEventListener(platform::PointerEvent::DOWN, [this](platform::Event& e) { overBtn(e); });
        button->addEventListener(platform::PointerEvent::UP, [this](platform::Event& e) { offBtn(e); });
        // The table turns the button number into its handler: for k = 1 it picks clickDonate1,
        // which calls clickDonate(1), which buys PRODUCT_IDS()[0].
        void (Main::*const clicks[])() = {&Main::clickDonate1, &Main::clickDonate2, &Main::clickDonate3};
        button->addEventListener(platform::PointerEvent::CLICK,
                                 [this, click = clicks[k - 1]](platform::Event&) { (this->*click)(); });
    }
}

void Main::clickDonate1() {
    clickDonate(1);
}
void Main::clickDonate2() {
    clickDonate(2);
}
void Main::clickDonate3() {
    clickDonate(3);
}
// k must be 1 to 3, as it indexes the product ids without a check.
void Main::clickDonate(int k) {
    playClickSound();
    if (iap) iap->makePurchase(IAP::PRODUCT_IDS()[k - 1]);
}

// currentTarget is the button the listener sits on, even when the press landed on a text field
// inside it.
void Main::overBtn(platform::Event& e) {
    if (auto button = dynamic_cast<platform::Clip*>(e.currentTarget())) button->gotoAndStop(2);
}
void Main::offBtn(platform::Event& e) {
    if (auto button = dynamic_cast<platform::Clip*>(e.currentTarget())) button->gotoAndStop(1);
}

void Main::onPurchased(platform::Event&) {
    auto thanks = Common::getClipFromName("Screen_Donate_Thanks");
    thanks->setName("thanks");
    // The handler is stored on a button inside this very screen. A shared pointer there would make
    // the screen own itself and never be freed, so the handler holds a weak one; showError does
    // the same.
    std::weak_ptr<platform::Clip> weak = thanks;
    onClick(thanks, "btnBack", [this, weak]() {
        if (auto t = weak.lock()) removeDialog(t);
    });
    addDialog(thanks);
}

void Main::purchaseEnd(platform::Event& e) {
    // Only a JSON true counts as a failure; the number 1 or the text "true" would not compare
    // equal.
    if (field(payload(e), "error") == true) showError(ERROR_MESSAGE);
}

// The error screen is a dialog of its own, so it stays up when the donation screen beneath it is
// closed. False is passed because no button was clicked, and so no click sound is played.
void Main::productsFailed(platform::Event&) {
    showError(ERROR_MESSAGE);
    closeDonate(false);
}

void Main::showError(const std::string& err) {
    auto screen = Common::getClipFromName("Screen_Error");
    screen->setName("error");
    if (auto t = screen->getChild<platform::TextField>("errorText")) t->setText(err);
    std::weak_ptr<platform::Clip> weak = screen;
    onClick(screen, "btnBack", [this, weak]() {
        if (auto s = weak.lock()) removeDialog(s);
    });
    addDialog(screen);
}

// Both the back button and a failed product load end here. The steps check their objects for null,
// so a call with no donation screen open still restores the settings and clears the overlay mark.
void Main::closeDonate(bool byClick) {
    if (byClick) playClickSound();
    overlayOnScreen = false;
    if (settings) settings->setVisible(true);
    if (donate) {
        // This copy keeps the clip alive while its listeners are stripped, whatever becomes of the
        // member meanwhile.
        auto closing = donate;
        removeDialog(closing);
        if (auto b = closing->getChildByName("btnBack"))
            b->removeEventListeners(platform::PointerEvent::CLICK);
        // One call per button drops the press, release and click handlers that onGotProducts
        // added.
        for (int k = 1; k <= 3; ++k)
            if (auto b = priceButton(closing, k)) b->removeAllEventListeners();
    }
    if (iap) {
        iap->removeEventListener(IAP::PURCHASE_SUCCESS, key(Listening::PurchaseSuccess));
        iap->removeEventListener(IAP::PURCHASE_END, key(Listening::PurchaseEnd));
        iap->removeEventListener(IAP::PRODUCTS_FAILED, key(Listening::ProductsFailed));
        iap->destroy();
    }
    // A null donate is what tells a late onGotProducts that there are no buttons left to fill.
    donate.reset();
}

}  // namespace game
